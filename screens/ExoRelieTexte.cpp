/*
 * Runs the linking exercise window. ChargeModele reads the exercise, and Demarre builds a
 * PartieRelie from it. A single ZoneElements then holds every left text followed by every right
 * text. Clicks arrive from the zone as element indices, are turned back into a side and a row, and
 * go to PartieRelie::Clique, whose Effet decides the redraw, the cues, the Vérifier button and
 * success. Affiche recomputes every position, colour and spoken state from the rows, so it must
 * run after each change to partie_. VideEcran drops the game and restores the error trace captured
 * at load.
 */
#include "screens/ExoRelieTexte.h"

#include "media/Cues.h"
#include "regles/Globales.h"
#include "screens/AireDefilante.h"
#include "screens/ZoneElements.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kMarine{0x00, 0x00, 0x80};
const QColor kCyanClair{0x80, 0xFF, 0xFF};
const QColor kBleu{0x00, 0x00, 0xFF};
const QColor kVert{0x00, 0x80, 0x00};
const QColor kRougeFonce{0x80, 0x00, 0x00};
const QColor kJaune{0xFF, 0xFF, 0x00};

// Navy text on white by default: blue once linked, green when found, dark red when refused or
// shown, and a yellow background for the preview. Found, refused, shown and preview elements are
// made inactive. Selection then replaces whatever background the aspect chose with light cyan.
ApparenceElement Apparence(AspectRelie aspect, bool selectionne) {
    ApparenceElement apparence{kMarine, Qt::white};
    apparence.selectionne = selectionne;
    switch (aspect) {
    case AspectRelie::Libre:
        break;
    case AspectRelie::Relie:
        apparence.texte = kBleu;
        break;
    case AspectRelie::Trouve:
        apparence.texte = kVert;
        apparence.actif = false;
        break;
    case AspectRelie::Refuse:
    case AspectRelie::Montre:
        apparence.texte = kRougeFonce;
        apparence.actif = false;
        break;
    case AspectRelie::Apercu:
        apparence.fond = kJaune;
        apparence.actif = false;
        break;
    }
    if (selectionne) {
        apparence.fond = kCyanClair;
    }
    return apparence;
}

// What a screen reader says of a text besides the text itself: its state, and its partner once
// the two are drawn together.
QString Etat(AspectRelie aspect, bool selectionne, const QString& partenaire) {
    // Built once for the three aspects that add the partner after a comma; a partner "  chat "
    // gives ", relié à « chat »".
    const QString avec = QStringLiteral(", relié à « %1 »").arg(partenaire.trimmed());
    switch (aspect) {
    case AspectRelie::Libre:
        return selectionne ? QStringLiteral("sélectionné") : QStringLiteral("à relier");
    case AspectRelie::Relie:
        return QStringLiteral("relié à « %1 »").arg(partenaire.trimmed());
    case AspectRelie::Trouve:
        return QStringLiteral("juste") + avec;
    case AspectRelie::Refuse:
        return QStringLiteral("refusé");
    case AspectRelie::Montre:
        return QStringLiteral("solution") + avec;
    case AspectRelie::Apercu:
        return QStringLiteral("modèle") + avec;
    }
    // Reached only for a value outside the listed aspects.
    return {};
}

} // namespace

ExoRelieTexte::ExoRelieTexte(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsStandard(), {cue::Echec, cue::Annule}, parent),
      aire_(new AireDefilante(this)), zone_(new ZoneElements(aire_)) {
    setObjectName(QStringLiteral("ExoRelieTexte"));
    zone_->Genre(GenreElement::Element, QStringLiteral("Éléments à relier"));
    aire_->setObjectName(QStringLiteral("AireRelie"));
    aire_->Porte(zone_);
    aire_->Suit(*zone_);
    connect(zone_, &ZoneElements::clique, this, &ExoRelieTexte::Clique);
}

ExoRelieTexte::~ExoRelieTexte() = default;

void ExoRelieTexte::ChargeModele(const QString& texteFichier) {
    exercice_ = LitExerciceRelie(texteFichier);
    // The trace as it stands just after loading; VideEcran puts it back so each new attempt starts
    // its error line from there.
    debutTrace_ = suivi_.traceErreurs;
}

bool ExoRelieTexte::EstVide() const {
    return exercice_.paires.isEmpty();
}

int ExoRelieTexte::Nombre() const {
    return static_cast<int>(exercice_.paires.size());
}

int ExoRelieTexte::Element(Cote cote, int rangee) const {
    const RangeeRelie& r = partie_->Rangees()[rangee];
    // Left texts keep the pair index; right texts come after all N left ones, so with N = 4 a row
    // whose droite is 2 gives element 6.
    return cote == Cote::Gauche ? r.gauche : Nombre() + r.droite;
}

void ExoRelieTexte::VideEcran() {
    zone_->Prepare({}, PoliceDuTexte());
    places_.clear();
    partie_.reset();
    suivi_.traceErreurs = debutTrace_;
}

void ExoRelieTexte::Demarre() {
    // The game must exist before drawing, since Affiche reads its rows; the texts are listed left
    // side first, matching Element's numbering.
    partie_ = std::make_unique<PartieRelie>(exercice_, suivi_);
    partie_->Prepare();
    QStringList textes;
    for (const PaireRelie& paire : std::as_const(exercice_.paires)) {
        textes.append(paire.gauche);
    }
    for (const PaireRelie& paire : std::as_const(exercice_.paires)) {
        textes.append(paire.droite);
    }
    zone_->Prepare(textes, PoliceDuTexte());
    aire_->setGeometry(AireExercice());
    // One default place per element; Affiche overwrites them by element index.
    places_.fill({}, 2 * Nombre());
    // Without a model to show, the exercise starts at once; otherwise the pairs are drawn and the
    // Commencer button waits.
    if (!exercice_.montrer) {
        ActionCommencer();
        return;
    }
    Affiche();
    MontreBouton(RoleBouton::Commencer, true);
}

void ExoRelieTexte::Commence() {
    partie_->Commence();
    Commente(QStringLiteral("Cliquez sur les éléments pour les relier"));
    Affiche();
}

void ExoRelieTexte::Affiche() {
    const Echelle& e = LEchelle();
    const int n = Nombre();
    const double h = e.UnitesY(zone_->Hauteur());
    // Centred on the canvas when the rows fit between the rules; from the top of the area, scrolled,
    // when they do not.
    const double hautAire = e.UnitesY(aire_->y());
    // When half of what the canvas leaves around the block is less than 5 units below the area's
    // top, the block starts at that top plus 5 and the area scrolls.
    const double haut = std::max(hautAire + 5, (kHauteurCanevas - (h * n + 5 * (n - 1))) / 2);
    QList<QPoint> coins(2 * n);
    QList<int> ordre;
    ordre.reserve(2 * n);
    for (int r = 0; r < n; ++r) {
        const RangeeRelie& rangee = partie_->Rangees()[r];
        // Apart while unlinked, touching once linked; the pairs shown first stand in between.
        const double ecart = rangee.aspectGauche == AspectRelie::Apercu ? 5 : (rangee.relie ? 0 : 10);
        const double y = haut + r * (h + 5);
        for (const Cote cote : {Cote::Gauche, Cote::Droite}) {
            const int i = Element(cote, r);
            const bool gauche = cote == Cote::Gauche;
            const double largeur = e.UnitesX(zone_->Largeur(i));
            // The left text is right-aligned against the gap: a width of 120 with ecart 10 puts it
            // at x = 370, ending at 490, and its partner starts at 510.
            places_[i] = {gauche ? 500 - ecart - largeur : 500 + ecart, y};
            // Pixel corners are relative to the scroll area, whose own top is subtracted because
            // the zone lives inside it.
            coins[i] = {gauche ? e.X(500 - ecart) - zone_->Largeur(i) : e.X(500 + ecart),
                        e.Y(y) - aire_->y()};
            const AspectRelie aspect = gauche ? rangee.aspectGauche : rangee.aspectDroit;
            const bool selectionne = partie_->Selectionne(cote, r);
            // The text on the other side of the same row, named in the spoken state.
            const QString partenaire = partie_->Texte(gauche ? Cote::Droite : Cote::Gauche, r);
            zone_->Montre(i, Apparence(aspect, selectionne), Etat(aspect, selectionne, partenaire));
            ordre.append(i);
        }
    }
    zone_->Place(coins);
    // The keyboard reads the rows as the eye does: left text, then right text, row after row.
    zone_->OrdreClavier(ordre);
}

void ExoRelieTexte::Clique(int element) {
    // Ignores clicks while the screen is frozen, before a game exists, or outside the 2N elements.
    if (Fige() || !partie_ || element < 0 || element >= 2 * Nombre()) {
        return;
    }
    const Cote cote = element < Nombre() ? Cote::Gauche : Cote::Droite;
    int rangee = 0;
    while (rangee < Nombre() && Element(cote, rangee) != element) {
        ++rangee;
    }
    // Without autocorrection, any previous comment is cleared on every accepted click.
    if (!exercice_.autocorrection) {
        Commente(QString());
    }
    const PartieRelie::Effet effet = partie_->Clique(cote, rangee);
    if (!effet.change) {
        return;
    }
    Affiche();
    if (effet.annule) {
        JoueCue(cue::Annule, false);
    }
    if (effet.erreur) {
        JoueCue(cue::Echec, false);
    }
    // Vérifier appears only without autocorrection and only once every row is linked.
    MontreBouton(RoleBouton::Verifier, !exercice_.autocorrection && partie_->TousRelies());
    if (effet.reussi) {
        EcranReussi();
    }
}

IssueVerification ExoRelieTexte::Verifie(bool passer) {
    // The wrong count is marked on screen before VerificationGlobale decides. The first callback
    // lets the game pass and redraws; the second re-shows Vérifier under the same rule as Clique.
    const int faux = partie_->Verifie();
    Affiche();
    return VerificationGlobale(
        faux, passer, partie_->Restants(),
        [this] {
            partie_->Passe();
            Affiche();
        },
        [this] { MontreBouton(RoleBouton::Verifier, !exercice_.autocorrection && partie_->TousRelies()); });
}
