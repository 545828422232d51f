/*
 * Runs the highlighting window, where the pupil colours, underlines or strikes out elements of a
 * text. The elements are drawn by one ZoneElements inside a scroll area, and the colour options
 * are checkable buttons in one button group. A click goes to PartieSurligne::Clique with the
 * chosen option; the returned Effet carries the sounds, an optional automatic comment and the end.
 * Verifie plays the cues element by element, repaints everything and may open a modal comment
 * window. Demarre must run DisposeChoix and the layout after the game is prepared, since both read
 * its state.
 */
#include "screens/ExoSurligne.h"

#include "core/Commentaire.h"
#include "core/Controles.h"
#include "core/FenetreModale.h"
#include "media/Cues.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "screens/AireDefilante.h"
#include "screens/ZoneElements.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <cmath>

namespace {

// The option colours in button order. Fond maps Jaune, Rouge, Bleu and Vert onto these same
// entries, so a coloured element matches its button.
const std::array<QColor, kNombreCouleurs> kCouleursOptions = {QColor(192, 192, 48), QColor(255, 128, 128),
                                                              QColor(128, 128, 255), QColor(128, 170, 128)};

QColor Fond(FondElement fond) {
    switch (fond) {
    case FondElement::Blanc:
        return Qt::white;
    case FondElement::Jaune:
        return kCouleursOptions[0];
    case FondElement::Rouge:
        return kCouleursOptions[1];
    case FondElement::Bleu:
        return kCouleursOptions[2];
    case FondElement::Vert:
        return kCouleursOptions[3];
    case FondElement::JauneFonce:
        // Dark yellow and grey are backgrounds the game uses that no option button offers.
        return {176, 176, 48};
    case FondElement::Gris:
        return {192, 192, 192};
    }
    return Qt::white;
}

QColor Texte(TexteElement couleur) {
    switch (couleur) {
    case TexteElement::Noir:
        return Qt::black;
    case TexteElement::Blanc:
        return Qt::white;
    case TexteElement::Vert:
        return {0, 128, 0};
    case TexteElement::RougeFonce:
        return {128, 0, 0};
    case TexteElement::Rouge:
        return {255, 0, 0};
    case TexteElement::Violet:
        return {128, 0, 128};
    }
    return Qt::black;
}

QString NomDeCue(CueSurligne cue) {
    switch (cue) {
    case CueSurligne::Reussi:
        return cue::Reussi;
    case CueSurligne::Echec:
        return cue::Echec;
    case CueSurligne::Annule:
        return cue::Annule;
    case CueSurligne::Possible:
        return cue::Possible;
    // No cue maps to an empty name.
    case CueSurligne::Aucune:
        break;
    }
    return {};
}

} // namespace

ExoSurligne::ExoSurligne(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsStandard(), {cue::Reussi, cue::Echec, cue::Annule, cue::Possible}, parent),
      defilement_(new AireDefilante(this)), zone_(new ZoneElements(defilement_)),
      commentaireAuto_(new QLabel(this)) {
    setObjectName(QStringLiteral("ExoSurligne"));
    zone_->Genre(GenreElement::Mot, QStringLiteral("Texte"));
    defilement_->setObjectName(QStringLiteral("CadreTexte"));
    defilement_->Porte(zone_);
    defilement_->Suit(*zone_);
    connect(zone_, &ZoneElements::clique, this, &ExoSurligne::Clique);
    commentaireAuto_->setObjectName(QStringLiteral("EtiqCommentaireAutocorrection"));
    // A button group is exclusive by default, so checking one option unchecks the others; each
    // button's id is its option index.
    auto* groupe = new QButtonGroup(this);
    for (int i = 0; i < kNombreCouleurs; ++i) {
        auto* option = new QToolButton(this);
        option->setObjectName(QStringLiteral("OptionCouleur%1").arg(i));
        option->setCheckable(true);
        option->setFocusPolicy(Qt::StrongFocus);
        // The chosen colour stands out at a glance: a thick dark frame, the others a thin grey one.
        const QString couleur = kCouleursOptions[static_cast<std::size_t>(i)].name();
        option->setStyleSheet(
            QStringLiteral("QToolButton { background-color: %1; color: black; border: 1px solid "
                           "#A0A0A0; } QToolButton:checked { border: 4px solid black; }"
                           "QToolButton:focus { outline: 1px dotted black; }")
                .arg(couleur));
        // Kept hidden until DisposeChoix decides which options show.
        option->hide();
        groupe->addButton(option, i);
        options_[static_cast<std::size_t>(i)] = option;
    }
}

ExoSurligne::~ExoSurligne() = default;

int ExoSurligne::OptionChoisie() const {
    for (int i = 0; i < kNombreCouleurs; ++i) {
        if (options_[static_cast<std::size_t>(i)]->isChecked()) {
            return i;
        }
    }
    // When no button is checked, the game's own choice is used, or option 0 before a game exists.
    return partie_ ? partie_->Choix().choisie : 0;
}

void ExoSurligne::ChargeModele(const QString& texteFichier) {
    exercice_ = LitExerciceSurligne(texteFichier);
    const Echelle& e = LEchelle();
    // The automatic comment uses the text's family and weight at the frame's size 14.
    QFont police = Police(PoliceDuTexte().family(), e.Police(14), PoliceDuTexte().bold());
    commentaireAuto_->setFont(police);
    if (exercice_.mode != ModeSurligne::Couleur) {
        // The error line names the instruction: what was to be underlined or struck out.
        suivi_.traceErreurs.chop(3);
        suivi_.traceErreurs += QStringLiteral(" - ") + exercice_.consigne + QStringLiteral(" : ");
    }
    for (int i = 0; i < kNombreCouleurs; ++i) {
        const QString& etiquette = exercice_.etiquettes[static_cast<std::size_t>(i)];
        options_[static_cast<std::size_t>(i)]->setText(etiquette);
        options_[static_cast<std::size_t>(i)]->setAccessibleName(etiquette);
    }
    // Laid out again because loading can change the instruction.
    DisposeConsigne();
}

void ExoSurligne::DisposeConsigne() {
    ConsigneSousLigneHaute();
}

bool ExoSurligne::EstVide() const {
    // A text with at most one entry counts as empty.
    return exercice_.texte.size() <= 1;
}

void ExoSurligne::VideEcran() {
    zone_->Prepare({}, PoliceDuTexte());
    places_.clear();
    partie_.reset();
    commentaireAuto_->clear();
    for (QToolButton* option : options_) {
        option->hide();
    }
}

void ExoSurligne::DisposeChoix() {
    const Echelle& e = LEchelle();
    const ChoixCouleurs& choix = partie_->Choix();
    const QFont police = Police(QStringLiteral("Arial"), e.Police(choix.taillePolice), choix.gras);
    // The visible buttons share the room left of Répéter. With Répéter at x = 455, each is (455 −
    // 35) / 4 = 105 wide, placed at 15, 125, 235 and 345; the last ends at 450.
    const double largeur =
        std::round((Places().boutons[static_cast<std::size_t>(RoleBouton::Repeter)].x() - 35) / 4);
    const double hauteur = e.UnitesY(static_cast<int>(std::ceil(QFontMetricsF(police).height()))) + 10;
    // Vertically centred in the band above the instruction line.
    const double haut = (Places().yLigneConsigne - hauteur) / 2;
    double x = 15;
    for (int i = 0; i < kNombreCouleurs; ++i) {
        QToolButton* option = options_[static_cast<std::size_t>(i)];
        option->setFont(police);
        option->setChecked(i == choix.choisie);
        // Hidden options take no room; the following visible ones slide left.
        const bool visible = !choix.cache && choix.visibles[static_cast<std::size_t>(i)];
        option->setVisible(visible);
        if (visible) {
            option->setGeometry(e.Rect(x, haut, largeur, hauteur));
            x += largeur + 5;
        }
    }
}

void ExoSurligne::Demarre() {
    partie_ = std::make_unique<PartieSurligne>(exercice_, suivi_);
    partie_->Prepare();
    DisposeChoix();
    const Echelle& e = LEchelle();
    QStringList textes;
    for (const ElementSurligne& element : partie_->Elements()) {
        textes.append(element.texte);
    }
    zone_->Prepare(textes, PoliceDuTexte());
    // A space is measured in the elements' font, at the frame's size outside the colour mode.
    QFont policeEspace = PoliceDuTexte();
    if (exercice_.mode != ModeSurligne::Couleur) {
        policeEspace.setPointSizeF(e.Police(14));
    }
    const double espace = e.UnitesX(QFontMetrics(policeEspace).horizontalAdvance(u' '));
    // The zone's top sits one pixel below the instruction line; corners are made relative to it.
    const int hautZone = LigneConsigne()->y() + 1;
    places_ = DisposeSurligne(
        partie_->Morceaux(), [&](int i) { return e.UnitesX(zone_->Avance(i)); }, espace,
        e.UnitesY(zone_->Hauteur()), e.UnitesY(LigneConsigne()->y()) + 5);
    QList<QPoint> coins;
    coins.reserve(places_.size());
    for (const QPointF& place : std::as_const(places_)) {
        coins.append({e.X(place.x()), e.Y(place.y()) - hautZone});
    }
    zone_->PlaceTextes(coins);
    defilement_->setGeometry(0, hautZone, width(), LigneBasse()->y() - hautZone);
    // Each start shows the text from its top.
    defilement_->verticalScrollBar()->setValue(0);
    JoueSonEcran();
    if (!exercice_.montrer) {
        ActionCommencer();
        return;
    }
    partie_->MontreSolution();
    AfficheTout();
    MontreBouton(RoleBouton::Commencer, true);
}

void ExoSurligne::Commence() {
    static const std::array<QString, 3> consignes = {QStringLiteral("Cliquez sur les éléments à colorier."),
                                                     QStringLiteral("Cliquez sur les éléments à souligner."),
                                                     QStringLiteral("Cliquez sur les éléments à barrer.")};
    // The mode's numeric value picks the sentence, so this array must follow the order of
    // ModeSurligne.
    Commente(consignes[static_cast<std::size_t>(exercice_.mode)]);
    partie_->Commence();
    AfficheTout();
    MontreBouton(RoleBouton::Verifier, !exercice_.autocorrection);
}

void ExoSurligne::Affiche(int i) {
    const ElementSurligne& etat = partie_->Elements()[i];
    QStringList description;
    if (etat.fond != FondElement::Blanc) {
        const QString libelle = partie_->LibelleDuFond(etat.fond);
        // Grey reads as accepted; any other colour reads as coloured, with its label in guillemets
        // when there is one, e.g. « verbe ».
        description.append(etat.fond == FondElement::Gris
                               ? QStringLiteral("accepté")
                               : QStringLiteral("coloré") +
                                     (libelle.isEmpty()
                                          ? QString()
                                          : QStringLiteral(" « ") + libelle + QStringLiteral(" »")));
    }
    if (etat.souligne) {
        description.append(QStringLiteral("souligné"));
    }
    if (etat.barre) {
        description.append(QStringLiteral("barré"));
    }
    // White text counts as right only on a fixed element; red and dark red read as corrected. The
    // parts are joined with ", ".
    if (etat.couleur == TexteElement::Vert || (etat.couleur == TexteElement::Blanc && etat.fige)) {
        description.append(QStringLiteral("juste"));
    } else if (etat.couleur == TexteElement::RougeFonce || etat.couleur == TexteElement::Rouge) {
        description.append(QStringLiteral("corrigé"));
    }
    // Fixed elements are drawn inactive.
    zone_->Montre(i, {Texte(etat.couleur), Fond(etat.fond), etat.souligne, etat.barre, !etat.fige},
                  description.join(QStringLiteral(", ")));
}

void ExoSurligne::AfficheTout() {
    for (int i = 0; i < partie_->Elements().size(); ++i) {
        Affiche(i);
    }
}

void ExoSurligne::Joue(const SonSurligne& son) {
    const QString chemin = Son(NomDeCue(son.cue));
    if (!chemin.isEmpty()) {
        LeMedia().JoueCue(chemin, son.attendre);
    }
}

void ExoSurligne::CommenteRestants() {
    Commente(QStringLiteral("Il en reste %1 à trouver !").arg(partie_->Restants()));
}

void ExoSurligne::Clique(int element) {
    if (Fige() || !partie_) {
        return;
    }
    const PartieSurligne::Effet effet = partie_->Clique(element, OptionChoisie());
    if (!effet.change) {
        return;
    }
    Affiche(element);
    if (effet.commentaireChange) {
        // The '|' characters are stripped before the comment is shown.
        commentaireAuto_->setText(QString(effet.commentaire).remove(u'|'));
        QPalette palette = commentaireAuto_->palette();
        palette.setColor(QPalette::WindowText, Texte(effet.couleurCommentaire));
        commentaireAuto_->setPalette(palette);
        commentaireAuto_->adjustSize();
        const Echelle& e = LEchelle();
        // Sized to its text and set at x = 10, its bottom 3 canvas units above the low rule.
        commentaireAuto_->move(e.X(10),
                               e.Y(Places().yLigneBasse - 3 - e.UnitesY(commentaireAuto_->height())));
    }
    if (!exercice_.autocorrection) {
        Commente(QStringLiteral("Cliquez sur un élément pour l'annuler."));
    }
    // Every sound of the effect plays, in the order given.
    for (const SonSurligne& son : effet.sons) {
        Joue(son);
    }
    if (effet.fin) {
        // The end repaints every element, not only the clicked one.
        AfficheTout();
        EcranReussi();
    } else if (exercice_.autocorrection) {
        CommenteRestants();
    }
}

void ExoSurligne::OuvreCommentaires(const QString& texte) {
    // The text and the full-screen flag are written as tagged lines into the shared exchange
    // string before the Commentaire window is built.
    G().ChaineEchange = QStringLiteral("[TEXTE]") + texte + kFinLigne + QStringLiteral("[PLEIN_ECRAN]") +
                        (PleinEcran() ? QStringLiteral("1") : QStringLiteral("0")) + kFinLigne;
    Commentaire fenetre(this);
    // Along the bottom edge of the screen, as wide as it.
    fenetre.move(x(), y() + height() - fenetre.height());
    OuvreModal(fenetre);
}

IssueVerification ExoSurligne::Verifie(bool passer) {
    // Any automatic comment from the last click is cleared.
    commentaireAuto_->clear();
    const PartieSurligne::Verification v = partie_->Verifie(passer);
    // The elements that sound are shown one by one, each before its cue.
    for (const SonSurligne& son : v.sons) {
        Affiche(son.element);
        Joue(son);
    }
    // After the cues, every element is repainted, including those that made no sound.
    AfficheTout();
    if (!v.commentaires.isEmpty()) {
        OuvreCommentaires(v.commentaires);
    }
    if (v.issue == IssueVerification::Continue) {
        CommenteRestants();
        MontreBouton(RoleBouton::Verifier, true);
    }
    return v.issue;
}
