/*
 * Runs a text-reconstruction screen. The text shows as tokens, each hidden word drawn as bullets
 * of its own length, and the pupil types words into an input line. PartieReconstitution places
 * each word, and any word not in the text goes to the bin. A limited number of previews show the
 * whole text for a while, with a countdown ticking each second. DisposeReconstitution lays the
 * tokens out in canvas units, and a single ZoneElements draws them inside a scrolling area.
 * Libelles caches the bullet strings and screen-reader descriptions by length.
 */
#include "screens/ExoReconstitution.h"

#include "core/Controles.h"
#include "core/EtiquetteCliquable.h"
#include "media/Cues.h"
#include "regles/Globales.h"
#include "regles/TexteUtil.h"
#include "screens/AireDefilante.h"
#include "screens/CouleursPlacement.h"
#include "screens/ZoneElements.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

const QColor kViolet{0x80, 0x00, 0x80};
// The vertical centre of the input row, in canvas units.
constexpr double kYLigneSaisie = 265;

QList<DefinitionBouton> BoutonsReconstitution() {
    QList<DefinitionBouton> boutons = BoutonsStandard();
    // Placer takes the Verifier role and Ecouter the Repeter role.
    boutons[ExoReconstitution::kPlacer] = {QStringLiteral("Placer"), RoleBouton::Verifier};
    boutons[ExoReconstitution::kEcouter] = {QStringLiteral("Ecouter"), RoleBouton::Repeter};
    // This screen cannot be restarted.
    boutons[6] = {QString(), RoleBouton::Recommencer};
    boutons[7] = {QStringLiteral("Aide"), RoleBouton::Aide};
    // An extra button with the Autre role; its clicks come to CliqueAutre.
    boutons.append({QStringLiteral("Aperçu"), RoleBouton::Autre});
    return boutons;
}

void Couleur(QWidget& widget, QPalette::ColorRole role, const QColor& couleur) {
    QPalette palette = widget.palette();
    palette.setColor(role, couleur);
    widget.setPalette(palette);
}

// Tokens are never clickable, and spaces and line breaks are invisible. Normal and masked tokens
// keep the default text colour.
ApparenceElement ApparenceDe(AspectJeton aspect, bool espace) {
    ApparenceElement apparence;
    apparence.actif = false;
    apparence.visible = !espace;
    switch (aspect) {
    case AspectJeton::Normal:
    case AspectJeton::Masque:
        break;
    case AspectJeton::Apercu:
        apparence.texte = kViolet;
        break;
    case AspectJeton::Trouve:
        apparence.texte = couleurs_trous::Vert;
        break;
    case AspectJeton::Corrige:
        apparence.texte = couleurs_trous::Rouge;
        break;
    }
    return apparence;
}

} // namespace

// What a screen reader says of a token besides its text; the masked words' texts are shared by
// length, so that a long text builds a handful of strings rather than one per word.
class ExoReconstitution::Libelles {
public:
    const QString& Puces(qsizetype lettres) {
        return DeLongueur(puces_, lettres, [](qsizetype n) { return QString(n, QChar(u'\u2022')); });
    }
    const QString& Description(AspectJeton aspect, qsizetype lettres) {
        static const QString apercu = QStringLiteral("aperçu");
        static const QString trouve = QStringLiteral("trouvé");
        static const QString solution = QStringLiteral("solution");
        static const QString rien;
        switch (aspect) {
        case AspectJeton::Masque:
            return DeLongueur(masques_, lettres, [](qsizetype n) {
                return n > 1 ? QStringLiteral("mot caché de %1 lettres").arg(n)
                             : QStringLiteral("mot caché d'une lettre");
            });
        case AspectJeton::Apercu:
            return apercu;
        case AspectJeton::Trouve:
            return trouve;
        case AspectJeton::Corrige:
            return solution;
        case AspectJeton::Normal:
            break;
        }
        return rien;
    }

private:
    template <typename Fabrique>
    static const QString& DeLongueur(QStringList& cache, qsizetype n, Fabrique fabrique) {
        while (cache.size() <= n) {
            cache.append(fabrique(cache.size()));
        }
        return cache[n];
    }
    QStringList puces_;
    QStringList masques_;
};

ExoReconstitution::ExoReconstitution(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsReconstitution(), {cue::Echec}, parent),
      defilement_(new AireDefilante(this)), zone_(new ZoneElements(defilement_)),
      poubelle_(new QListWidget(this)), nombreFlash_(new QLabel(this)),
      invite_(new QLabel(QStringLiteral("Saisissez un mot du texte :"), this)), saisie_(new QLineEdit(this)),
      compteARebours_(new QLabel(this)), minuterie_(new QTimer(this)), rebours_(new QTimer(this)),
      libelles_(std::make_unique<Libelles>()) {
    setObjectName(QStringLiteral("ExoReconstitution"));
    defilement_->setObjectName(QStringLiteral("CadreTexte"));
    // The zone lives inside the scrolling area, which follows it.
    defilement_->Porte(zone_);
    defilement_->Suit(*zone_);
    zone_->Genre(GenreElement::Mot, QStringLiteral("Texte"));

    poubelle_->setObjectName(QStringLiteral("Liste_Poubelle"));
    poubelle_->setAccessibleName(QStringLiteral("Mots qui ne sont pas dans le texte"));
    Couleur(*poubelle_, QPalette::Text, couleurs_trous::Rouge);
    poubelle_->hide();

    nombreFlash_->setObjectName(QStringLiteral("Etiq_NombreFlash"));
    nombreFlash_->setAlignment(Qt::AlignCenter);
    invite_->setObjectName(QStringLiteral("etiq_saisie"));
    saisie_->setObjectName(QStringLiteral("Saisie_Mot"));
    saisie_->setAccessibleName(QStringLiteral("Saisissez un mot du texte"));
    // The filter catches a space typed in the input line.
    saisie_->installEventFilter(this);
    // Placer's enabled state follows every change of the input text.
    connect(saisie_, &QLineEdit::textChanged, this, &ExoReconstitution::ActualisePlacer);
    invite_->setBuddy(saisie_);
    Btn(kApercu)->setAccessibleDescription(QStringLiteral("Montre tout le texte quelques secondes"));

    compteARebours_->setObjectName(QStringLiteral("Etiq_CompteARebours"));
    compteARebours_->hide();
    minuterie_->setObjectName(QStringLiteral("minuterie"));
    // minuterie_ fires once to end a preview; rebours_ ticks every second for the countdown.
    minuterie_->setSingleShot(true);
    connect(minuterie_, &QTimer::timeout, this, &ExoReconstitution::FinApercu);
    rebours_->setInterval(1000);
    connect(rebours_, &QTimer::timeout, this, &ExoReconstitution::AnnonceRebours);

    for (QWidget* element : {static_cast<QWidget*>(nombreFlash_), static_cast<QWidget*>(invite_),
                             static_cast<QWidget*>(saisie_)}) {
        element->hide();
    }
}

ExoReconstitution::~ExoReconstitution() = default;

void ExoReconstitution::ChargeModele(const QString& texteFichier) {
    // The game is built when the model loads; Demarre only calls Prepare on it.
    partie_ = std::make_unique<PartieReconstitution>(LitExerciceReconstitution(texteFichier), suivi_);
    const Echelle& e = LEchelle();
    const QFont police = Police(QStringLiteral("Arial"), e.Police(14));
    QFont italique = police;
    italique.setItalic(true);
    QFont barree = police;
    barree.setStrikeOut(true);
    for (QWidget* element : {static_cast<QWidget*>(nombreFlash_), static_cast<QWidget*>(saisie_),
                             static_cast<QWidget*>(compteARebours_)}) {
        element->setFont(police);
    }
    invite_->setFont(italique);
    poubelle_->setFont(barree);
    // The bin is a sixth of the canvas wide, 15 from the right edge; the text stops 5 units to its
    // left.
    const double largeurListe = kLargeurCanevas / 6;
    const double gaucheListe = kLargeurCanevas - 15 - largeurListe;
    poubelle_->setGeometry(
        e.Rect(gaucheListe, Places().yLigneConsigne + 15, largeurListe, kHauteurCanevas / 2.5));
    droiteTexte_ = gaucheListe - 5;
    DisposeLigneSaisie();
}

void ExoReconstitution::DisposeLigneSaisie() {
    const Echelle& e = LEchelle();
    // Measured with "00", so the counter fits two digits.
    nombreFlash_->setText(QStringLiteral("00"));
    nombreFlash_->adjustSize();
    invite_->adjustSize();
    saisie_->resize(e.X(kLargeurCanevas / 5), saisie_->sizeHint().height());
    const QList<QWidget*> rangee = {Btn(kApercu), nombreFlash_, invite_, saisie_, Btn(kPlacer)};
    const double t = kLargeurCanevas / 100;
    // The row is the sum of the widths plus a gap t between each pair, which is why the sum starts
    // at -t. With a width of 1000, t = 10 and widths 100, 30, 200, 200 and 80, the row is 650 wide
    // and starts at 175.
    double largeur = -t;
    for (const QWidget* element : rangee) {
        largeur += e.UnitesX(element->width()) + t;
    }
    double x = (kLargeurCanevas - largeur) / 2;
    for (QWidget* element : rangee) {
        // Each widget is centred vertically on the input row's line.
        element->move(e.X(x), e.Y(kYLigneSaisie - e.UnitesY(element->height()) / 2));
        x += e.UnitesX(element->width()) + t;
    }
    compteARebours_->move(e.X(15), e.Y(kYLigneSaisie - e.UnitesY(saisie_->height()) / 2));
    // The text above the input row; a long one scrolls.
    const int haut = LigneConsigne()->y() + 1;
    // The area spans from just below the instruction line down to 5 units above the input.
    defilement_->setGeometry(0, haut, e.X(droiteTexte_ + 5), saisie_->y() - e.Y(5) - haut);
}

bool ExoReconstitution::EstVide() const {
    return !partie_ || partie_->EstVide();
}

void ExoReconstitution::VideEcran() {
    minuterie_->stop();
    rebours_->stop();
    compteARebours_->hide();
    // The zone is emptied by preparing it with no texts.
    zone_->Prepare({}, PoliceDuTexte());
    poubelle_->clear();
    poubelle_->hide();
    saisie_->clear();
}

void ExoReconstitution::Demarre() {
    partie_->Prepare();
    // Measured as they first show: masked, unless the whole text is shown before Commencer.
    QStringList textes;
    textes.reserve(partie_->Jetons().size());
    for (int i = 0; i < partie_->Jetons().size(); ++i) {
        const QString& texte = partie_->Jetons()[i].texte;
        const bool masque = partie_->Aspect(i, partie_->Montrer()) == AspectJeton::Masque;
        textes.append(masque ? libelles_->Puces(texte.size()) : texte);
    }
    zone_->Prepare(textes, PoliceDuTexte());
    // With no preview before Commencer the screen starts at once; otherwise the text shows in full
    // next to a Commencer button.
    if (!partie_->Montrer()) {
        ActionCommencer(false);
        return;
    }
    PlaceMots(true);
    MontreBouton(RoleBouton::Commencer, true);
}

void ExoReconstitution::Commence() {
    PlaceMots(false);
    Commente(QStringLiteral("Les mots peuvent être saisis dans le désordre"));
}

void ExoReconstitution::PlaceMots(bool montrer) {
    const QList<JetonReconstitution>& jetons = partie_->Jetons();
    for (int i = 0; i < jetons.size(); ++i) {
        const JetonReconstitution& jeton = jetons[i];
        const bool masque = partie_->Aspect(i, montrer) == AspectJeton::Masque;
        // The texts change first, so that Avance measures what is now shown before the layout.
        zone_->ChangeTexte(i, masque ? libelles_->Puces(jeton.texte.size()) : jeton.texte);
    }
    const Echelle& e = LEchelle();
    const int haut = defilement_->y();
    const QList<QPointF> places = DisposeReconstitution(
        jetons, [&](int i) { return e.UnitesX(zone_->Avance(i)); }, e.UnitesY(zone_->Hauteur()),
        e.UnitesY(LigneConsigne()->y()) + 5, droiteTexte_);
    QList<QPoint> coins;
    coins.reserve(places.size());
    for (const QPointF& place : places) {
        // Canvas units become pixels, relative to the top of the scrolling area that holds the
        // zone.
        coins.append({e.X(place.x()), e.Y(place.y()) - haut});
    }
    zone_->PlaceTextes(coins);
    for (int i = 0; i < jetons.size(); ++i) {
        const AspectJeton aspect = partie_->Aspect(i, montrer);
        // Line breaks and single-space tokens count as spaces.
        const bool espace = jetons[i].genre == JetonReconstitution::Genre::Saut || jetons[i].texte == u" ";
        zone_->Montre(i, ApparenceDe(aspect, espace), libelles_->Description(aspect, jetons[i].texte.size()));
    }
}

IssueVerification ExoReconstitution::Verifie(bool passer) {
    if (passer) {
        // Passing reveals every word.
        partie_->Passe();
        PlaceMots(true);
        return IssueVerification::Passe;
    }
    const PartieReconstitution::Placement placement = partie_->Place(saisie_->text());
    // The input is cleared whatever the result.
    saisie_->clear();
    if (placement.erreur) {
        poubelle_->addItem(placement.mot);
        poubelle_->show();
        // The newest wrong word is selected in the bin.
        poubelle_->setCurrentRow(poubelle_->count() - 1);
        if (const QString son = Son(cue::Echec); !son.isEmpty()) {
            LeMedia().JoueCue(son, true);
        }
    } else if (!placement.trouves.isEmpty()) {
        // The display changes only when words were found, so the layout is redone only then.
        PlaceMots(false);
    }
    if (placement.fin) {
        return IssueVerification::Reussi;
    }
    Commente(CommentaireRestants(partie_->Restants()));
    return IssueVerification::Continue;
}

void ExoReconstitution::ToucheEntree() {
    // Once the screen has ended Enter goes to Suite; an empty input does nothing.
    if (Termine()) {
        CliqueSiVisible(RoleBouton::Suite);
    } else if (!Fige() && !saisie_->text().isEmpty()) {
        ActionVerifier();
    }
}

bool ExoReconstitution::eventFilter(QObject* objet, QEvent* evenement) {
    // A space after a word places it, as Enter does. A hyphen or an apostrophe may stand inside a
    // word (« A-t-elle », « aujourd'hui »): it goes on with the word being typed.
    if (objet == saisie_ && evenement->type() == QEvent::KeyPress && !saisie_->text().isEmpty() && !Fige()) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // Only plain, Shift or keypad presses count; with other modifiers the key goes on to the
        // base screen.
        if (touche->modifiers() == Qt::NoModifier || touche->modifiers() == Qt::ShiftModifier ||
            touche->modifiers() == Qt::KeypadModifier) {
            // The key counts when FormesTypographiquesSimples reduces its text to a single space.
            // Returning true keeps the space out of the field.
            if (FormesTypographiquesSimples(touche->text()) == u" ") {
                ActionVerifier();
                return true;
            }
        }
    }
    return EcranExercice::eventFilter(objet, evenement);
}

QLineEdit* ExoReconstitution::SaisieClavier() {
    // Null while the input is hidden.
    return saisie_->isVisible() ? saisie_ : nullptr;
}

void ExoReconstitution::IconesDuLecteur(bool actif) {
    // actif_ is kept for ActualisePlacer and Apercu.
    actif_ = actif;
    // The input row goes with the side captions: hidden while a word is placed, during a preview
    // and once the screen has ended.
    for (QWidget* element : {static_cast<QWidget*>(nombreFlash_), static_cast<QWidget*>(invite_),
                             static_cast<QWidget*>(saisie_)}) {
        element->setVisible(actif);
    }
    Btn(kPlacer)->setVisible(actif);
    Btn(kApercu)->setVisible(actif);
    // Without a game there are 0 previews left: Aperçu is disabled and the counter turns red.
    const int restants = partie_ ? partie_->ApercusRestants() : 0;
    Btn(kApercu)->setEnabled(actif && restants > 0);
    nombreFlash_->setText(QString::number(restants));
    nombreFlash_->setAccessibleName(QStringLiteral("Aperçus restants : %1").arg(restants));
    Couleur(*nombreFlash_, QPalette::WindowText, restants > 0 ? couleurs_trous::Vert : couleurs_trous::Rouge);
    ActualisePlacer();
    AfficheClavier(actif);
    if (actif) {
        saisie_->setFocus();
    }
}

void ExoReconstitution::ActualisePlacer() {
    // Input made only of whitespace leaves Placer disabled.
    Btn(kPlacer)->setEnabled(actif_ && !saisie_->text().trimmed().isEmpty());
}

void ExoReconstitution::CliqueAutre(int index) {
    if (index == kApercu) {
        Apercu();
    }
}

void ExoReconstitution::Apercu() {
    // Nothing happens while the screen is frozen or inactive, while a preview is running, or when
    // the game refuses one.
    if (Fige() || !actif_ || minuterie_->isActive() || !partie_->Apercu()) {
        return;
    }
    // The buttons go inactive for the preview; FinApercu reactivates them.
    Icones_Actives(false);
    PlaceMots(true);
    const int duree = DureeApercuMs(partie_->Restants());
    minuterie_->start(duree);
    // Whole seconds, counted by the ticks themselves: what the timer reports may run a little over.
    secondesRestantes_ = (duree + 999) / 1000;
    compteARebours_->show();
    AnnonceRebours();
    rebours_->start();
}

void ExoReconstitution::AnnonceRebours() {
    // Shows the current count, then lowers it; the floor of 1 covers ticks that outrun the count.
    const int secondes = std::max(1, secondesRestantes_--);
    const QString texte = secondes > 1 ? QStringLiteral("Aperçu : encore %1 secondes").arg(secondes)
                                       : QStringLiteral("Aperçu : encore 1 seconde");
    // The label's text is what a screen reader announces, as the pupil sees it.
    compteARebours_->setText(texte);
    compteARebours_->adjustSize();
}

void ExoReconstitution::FinApercu() {
    rebours_->stop();
    compteARebours_->hide();
    // The text is masked again, except for the words already found.
    PlaceMots(false);
    Icones_Actives(true);
}

void ExoReconstitution::changeEvent(QEvent* evenement) {
    EcranExercice::changeEvent(evenement);
    // When the window is activated again, the focus returns to the input if it is visible.
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow() && saisie_->isVisible()) {
        saisie_->setFocus();
    }
}
