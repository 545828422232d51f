/*
 * Runs the sentence-ordering window. The sentence's elements are all drawn by one ZoneElements,
 * each at a place this screen computes. Each element has a home in the pool row, fixed at Commence
 * in the shuffled order. Elements the game puts in the answer row are packed from the left there
 * instead. After every change, Affiche recomputes all places, appearances and the keyboard order
 * from PartieDesordre. Clique and Verifie forward to the game and respond to its result with cues,
 * hints and the final remark.
 */
#include "screens/ExoDesordrePhrase.h"

#include "core/Controles.h"
#include "media/Cues.h"
#include "regles/Globales.h"
#include "screens/ZoneElements.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace {

// Rows of the screen, in canvas units.
constexpr double kLigneConsigne = 125;
// These are the top of the pool row, the second rule and the top of the answer row, in canvas
// units; the answer row starts 5 units below that rule.
constexpr double kHautReserve = 130;
constexpr double kTrait = 166;
constexpr double kHautRangee = 171;

const QColor kMarine{0x00, 0x00, 0x80};
const QColor kCyan{0x00, 0xFF, 0xFF};
const QColor kVert{0x00, 0x80, 0x00};
const QColor kRouge{0xFF, 0x00, 0x00};
const QColor kRougeFonce{0x80, 0x00, 0x00};
const QColor kJaune{0xFF, 0xFF, 0x00};
const QColor kViolet{0x80, 0x00, 0x80};

// A hidden horizontal rule of the given thickness; Demarre shows it.
QFrame* Trait(QWidget* parent, const QString& nom, int epaisseur) {
    auto* trait = new QFrame(parent);
    trait->setObjectName(nom);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Plain);
    trait->setLineWidth(epaisseur);
    trait->hide();
    return trait;
}

ApparenceElement Apparence(AspectElement aspect) {
    switch (aspect) {
    case AspectElement::Reserve:
        return {kMarine, kCyan};
    case AspectElement::Juste:
        return {kVert, Qt::white};
    case AspectElement::Barre:
        return {kRouge, Qt::white, false, true};
    case AspectElement::Montre:
        return {kRougeFonce, Qt::white};
    case AspectElement::Apercu:
        return {Qt::black, kJaune};
    }
    return {};
}

// What a screen reader says of an element besides its text.
QString Etat(const ElementEnJeu& e) {
    // The order of the tests matters: a crossed-out element is described as crossed out even when
    // placed, and a shown solution wins over placement.
    if (e.aspect == AspectElement::Barre) {
        return QStringLiteral("barré");
    }
    if (e.aspect == AspectElement::Apercu || e.aspect == AspectElement::Montre) {
        return QStringLiteral("solution");
    }
    if (e.place) {
        return QStringLiteral("bien placé");
    }
    return e.dansReponse ? QStringLiteral("dans la phrase") : QStringLiteral("à placer");
}

} // namespace

// All labels and rules are created once here; ChargeModele gives them their text and geometry.
ExoDesordrePhrase::ExoDesordrePhrase(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsStandard(), {cue::Echec}, parent), zone_(new ZoneElements(this)),
      depart_(new QLabel(this)), modele_(new QLabel(this)), commenter_(new QLabel(this)),
      ligneEtiquettes_(Trait(this, QStringLiteral("LigneEtiquettes"), 1)),
      trait_(Trait(this, QStringLiteral("Trait"), 3)), trait2_(Trait(this, QStringLiteral("Trait2"), 3)) {
    setObjectName(QStringLiteral("ExoDesordrePhrase"));
    zone_->Genre(GenreElement::Mot, QStringLiteral("Mots de la phrase"));
    // The zone paints no background of its own, so what lies under it stays visible.
    zone_->setAutoFillBackground(false);
    connect(zone_, &ZoneElements::clique, this, &ExoDesordrePhrase::Clique);
    depart_->setObjectName(QStringLiteral("Etiq_Depart"));
    modele_->setObjectName(QStringLiteral("EtiqModele"));
    commenter_->setObjectName(QStringLiteral("Etiq_Commenter"));
    commenter_->setAlignment(Qt::AlignCenter);
    commenter_->setWordWrap(true);
    QPalette palette = commenter_->palette();
    palette.setColor(QPalette::WindowText, kViolet);
    commenter_->setPalette(palette);
    for (QFrame* trait : {trait_, trait2_}) {
        QPalette gris = trait->palette();
        gris.setColor(QPalette::WindowText, Qt::gray);
        trait->setPalette(gris);
    }
}

ExoDesordrePhrase::~ExoDesordrePhrase() = default;

void ExoDesordrePhrase::ChargeModele(const QString& texteFichier) {
    exercice_ = LitExerciceDesordre(texteFichier);
    const Echelle& e = LEchelle();
    for (QLabel* etiquette : {depart_, modele_, commenter_}) {
        etiquette->setFont(PoliceDuTexte());
    }
    // One line of text plus 4 pixels, converted to units; it sizes the bands between the rules.
    hauteur_ = e.UnitesY(QFontMetrics(PoliceDuTexte()).height() + 4);
    LigneConsigne()->setGeometry(e.X(15), e.Y(kLigneConsigne), e.X(970), 1);
    depart_->setText(exercice_.depart);
    depart_->adjustSize();
    // The starting text sits above the instruction line with 10 units of clearance, whatever its
    // height.
    depart_->move(e.X(15), e.Y(kLigneConsigne - 10 - e.UnitesY(depart_->height())));
    ligneEtiquettes_->setGeometry(e.X(15), e.Y(kLigneConsigne + hauteur_ + 10), e.X(970), 1);
    trait_->setGeometry(e.X(15), e.Y(kTrait), e.X(970), 3);
    trait2_->setGeometry(e.X(15), e.Y(kTrait + hauteur_ + 10), e.X(970), 3);
    modele_->move(e.X(15), e.Y(kTrait + hauteur_ + 10 + 15));
    // The comment label is two lines tall, at a fixed position in units.
    commenter_->setGeometry(e.Rect(15, 333, 970, hauteur_ * 2));
    DisposeConsigne();
}

void ExoDesordrePhrase::DisposeConsigne() {
    const Echelle& e = LEchelle();
    EtiqConsigne()->setFont(Police(QStringLiteral("Arial"), e.Police(14)));
    AjusteConsigne(970);
    // The instruction sits 5 units below its line; ChargeModele calls this again, so it follows a
    // reloaded font.
    EtiqConsigne()->move(e.X(15), e.Y(Places().yLigneConsigne + 5));
}

bool ExoDesordrePhrase::EstVide() const {
    return exercice_.reponse.size() < 3;
}

void ExoDesordrePhrase::VideEcran() {
    // Passing an empty list of texts clears the zone's elements.
    zone_->Prepare({}, PoliceDuTexte());
    domiciles_.clear();
    places_.clear();
    partie_.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{trait_, trait2_, ligneEtiquettes_}) {
        w->hide();
    }
    commenter_->clear();
    modele_->clear();
}

void ExoDesordrePhrase::Demarre() {
    partie_ = std::make_unique<PartieDesordre>(exercice_, suivi_);
    partie_->Prepare();
    for (QWidget* w : std::initializer_list<QWidget*>{trait_, trait2_, ligneEtiquettes_}) {
        w->show();
    }
    if (exercice_.modele) {
        // The model sentence is the answer with its '/' separators removed.
        modele_->setText(QString(exercice_.reponse).remove(u'/'));
        modele_->adjustSize();
    }
    QStringList textes;
    for (const ElementEnJeu& element : partie_->Elements()) {
        textes.append(element.texte);
    }
    // The zone gets the elements in the game's order, so from here on element i of the game is
    // item i of the zone.
    zone_->Prepare(textes, PoliceDuTexte());
    // Over both rows, from the instruction's line down.
    const Echelle& e = LEchelle();
    // The +1 keeps the zone just below the 1-pixel instruction line.
    zone_->move(0, e.Y(kLigneConsigne) + 1);
    // Every home starts at the left margin until Commence spreads them out; places_ gets one entry
    // per element.
    domiciles_.fill(15, Nombre());
    places_.fill({}, Nombre());
    if (!exercice_.montrer) {
        ActionCommencer();
        return;
    }
    Affiche();
    MontreBouton(RoleBouton::Commencer, true);
}

void ExoDesordrePhrase::Commence() {
    Commente(QStringLiteral("Cliquez sur les éléments dans l'ordre où vous voulez les mettre."));
    partie_->Commence();
    // The home places, left to right in the shuffled order; the pool does not wrap.
    double x = 15;
    // For example, with widths of 40 and 62 units the homes are 15, then round(15 + 40 + 5) = 60,
    // and the next x becomes 127.
    for (const int i : partie_->Reserve()) {
        domiciles_[i] = x;
        x = std::round(x + Largeur(i) + 5);
    }
    Affiche();
    // With auto-correction on there is no Vérifier button, because the game judges each click.
    MontreBouton(RoleBouton::Verifier, !exercice_.autocorrection);
}

double ExoDesordrePhrase::Largeur(int element) const {
    // The zone measures widths in pixels; they are converted to units here.
    return LEchelle().UnitesX(zone_->Largeur(element));
}

int ExoDesordrePhrase::Nombre() const {
    return zone_->Nombre();
}

void ExoDesordrePhrase::Affiche() {
    const Echelle& e = LEchelle();
    const auto& etats = partie_->Elements();
    for (int i = 0; i < Nombre(); ++i) {
        // Every element first goes to its home; the answer-row loop below overrides the ones that
        // are in the answer.
        places_[i] = {domiciles_[i], kHautReserve};
    }
    // The answer row packed from the left, each element right after the previous one.
    double x = 15;
    for (const int i : partie_->Rangee()) {
        places_[i] = {x, kHautRangee};
        // Answer-row elements are 1 unit apart, not rounded, unlike the 5-unit, rounded steps of
        // the pool.
        x += Largeur(i) + 1;
    }
    QList<QPoint> coins;
    coins.reserve(Nombre());
    for (int i = 0; i < Nombre(); ++i) {
        // Corners are made relative to the zone, which starts at the instruction line.
        coins.append({e.X(places_[i].x()), e.Y(places_[i].y()) - zone_->y()});
        ApparenceElement apparence = Apparence(etats[i].aspect);
        // Before Commencer only the answer's elements show, in the answer row.
        apparence.visible = partie_->Visible(i) && (etats[i].dansReponse || !partie_->Reserve().isEmpty());
        // Only the elements the game calls free take clicks.
        apparence.actif = etats[i].Libre();
        zone_->Montre(i, apparence, Etat(etats[i]));
    }
    zone_->Place(coins);
    // The keyboard goes through the answer row, then the pool, as they read on screen.
    QList<int> ordre = partie_->Rangee();
    for (const int i : partie_->Reserve()) {
        if (!etats[i].dansReponse) {
            ordre.append(i);
        }
    }
    for (int i = 0; i < Nombre(); ++i) {
        if (!ordre.contains(i)) {
            ordre.append(i);
        }
    }
    zone_->OrdreClavier(ordre);
}

void ExoDesordrePhrase::Clique(int element) {
    if (Fige() || !partie_) {
        return;
    }
    // The hint is written even when the click turns out to change nothing.
    Commente(exercice_.autocorrection
                 ? QStringLiteral("Seuls les mots correctement placés dans l'ordre s'affichent.")
                 : QStringLiteral("Cliquez sur un élément placé pour l'enlever."));
    // The final remark from an earlier success is cleared on any click.
    commenter_->clear();
    const PartieDesordre::Effet effet = partie_->Clique(element);
    if (!effet.change) {
        return;
    }
    Affiche();
    if (effet.erreur) {
        JoueCue(cue::Echec, false);
    }
    if (effet.reussi) {
        // The final remark is set before the success screen takes over.
        commenter_->setText(partie_->CommentaireFinal());
        EcranReussi();
    }
}

IssueVerification ExoDesordrePhrase::Verifie(bool passer) {
    commenter_->clear();
    const PartieDesordre::Resultat resultat = partie_->Verifie();
    Affiche();
    if (resultat == PartieDesordre::Resultat::Faux) {
        JoueCue(cue::Echec, true);
    }
    if (resultat == PartieDesordre::Resultat::Juste) {
        commenter_->setText(partie_->CommentaireFinal());
        return IssueVerification::Reussi;
    }
    // Skipping is handled only when the answer was not right, since a right answer has already
    // returned Reussi.
    if (passer) {
        partie_->Passe();
        Affiche();
        return IssueVerification::Passe;
    }
    // Only a wrong answer tells how many elements remain to be found.
    if (resultat == PartieDesordre::Resultat::Faux) {
        Commente(QStringLiteral("Il en reste %1 à trouver").arg(partie_->Restants()));
    }
    MontreBouton(RoleBouton::Verifier, !exercice_.autocorrection);
    return IssueVerification::Continue;
}

void ExoDesordrePhrase::CacheElementsMobiles() {
    // There is nothing to hide before Demarre has created the game.
    if (!partie_) {
        return;
    }
    for (int i = 0; i < Nombre(); ++i) {
        ApparenceElement apparence = zone_->Apparence(i);
        // Each element keeps its appearance and description, and only the ones outside the answer
        // are hidden.
        apparence.visible = partie_->Visible(i) && partie_->Elements()[i].dansReponse;
        zone_->Montre(i, apparence, zone_->Description(i));
    }
}
