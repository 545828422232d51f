/*
 * Runs the fill-in-the-gaps screen: the text is cut into words and holes that the pupil fills by
 * typing, by picking labels from a pool, or by placing one label at a time in sequence, while
 * PartieTrous keeps the rules and each hole's state. ChargeModele measures the font; Demarre then
 * builds the elements, sizes the holes and lays out the labels above the text, after which
 * Condense places every element and AjusteDefilement fits the scroll bar. Hole boxes are made
 * lazily by SaisieDuTrou, only when their hole is laid out within the canvas or scrolled into
 * sight. Every rule outcome comes back through Traite or Affiche, which copy PartieTrous's state
 * onto the boxes that exist.
 */
#include "screens/ExoTrous.h"

#include "media/Cues.h"
#include "regles/DispositionTrous.h"
#include "regles/EtiquettesTrous.h"
#include "regles/Globales.h"
#include "regles/TypesEcrans.h"
#include "screens/ElementsTrous.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// A box needs a few pixels around its text (the line edit's own margins and its caret).
constexpr int kMargePixels = 8;
} // namespace

ExoTrous::ExoTrous(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsStandard(), {cue::Echec}, parent), cadreTexte_(new QWidget(this)),
      defilement_(new QScrollBar(Qt::Vertical, this)), mots_(new ZoneMots(cadreTexte_)),
      ligneEtiquettes_(new QFrame(mots_)), reserve_(new ReserveEtiquettes(*mots_)) {
    setObjectName(QStringLiteral("ExoTrous"));
    cadreTexte_->setObjectName(QStringLiteral("CadreTexte"));
    defilement_->setObjectName(QStringLiteral("Defilement"));
    defilement_->hide();
    // Moving the bar shifts the words' zone and makes boxes for holes that come into view.
    connect(defilement_, &QScrollBar::valueChanged, this, &ExoTrous::PlaceZone);
    ligneEtiquettes_->setObjectName(QStringLiteral("LigneEtiquettes"));
    ligneEtiquettes_->setFrameShape(QFrame::HLine);
    ligneEtiquettes_->setFrameShadow(QFrame::Plain);
    ligneEtiquettes_->hide();
    // A pool click counts only on a live screen with a game in labels mode; in sequence mode the
    // single label ignores it.
    connect(reserve_, &ReserveEtiquettes::clique, this, [this](int index) {
        if (!Fige() && partie_ && exercice_.mode == ModeTrous::Etiquettes) {
            partie_->ChoisitEtiquette(index);
            Affiche();
        }
    });
}

ExoTrous::~ExoTrous() = default;

const QList<EtiquetteAPlacer*>& ExoTrous::EtiquettesAPlacer() const {
    return reserve_->Etiquettes();
}

bool ExoTrous::EnSaisie() const {
    return exercice_.mode == ModeTrous::Saisie;
}

// Widths are in canvas units: the pixel advance times kLargeurCanevas over the window's width. If
// kLargeurCanevas were 1000, a 120-pixel word in a 1200-pixel window would be 100 units. Results
// are cached by text alone, so the cache holds only for one font and window width.
double ExoTrous::Largeur(const QString& texte) const {
    const auto trouve = mesures_.constFind(texte);
    if (trouve != mesures_.cend()) {
        return *trouve;
    }
    const double largeur = mesure_.horizontalAdvance(texte) * kLargeurCanevas / width();
    mesures_.insert(texte, largeur);
    return largeur;
}

void ExoTrous::ChargeModele(const QString& texteFichier) {
    exercice_ = LitExerciceTrous(texteFichier);
    // The font may change with each model, so earlier widths are dropped.
    mesures_.clear();
    mesure_ = QFontMetricsF(PoliceDuTexte());
    // The words keep the window's coordinates; only the area between the rules shows them.
    const int haut = LEchelle().Y(Places().yLigneConsigne) + 1;
    cadreTexte_->setGeometry(0, haut, width(), LEchelle().Y(Places().yLigneBasse) - haut);
    // Shifted up by the frame's top, the zone keeps the window's coordinates inside the frame.
    mots_->setGeometry(0, -haut, width(), height());
    defilement_->setValue(0);
    mots_->setFont(PoliceDuTexte());
    // A hole is one font line plus 2 pixels high, in units.
    hauteurTrou_ = LEchelle().UnitesY(QFontMetrics(PoliceDuTexte()).height() + 2);
    marge_ = LEchelle().UnitesX(kMargePixels);
}

bool ExoTrous::EstVide() const {
    return AnalyseTrous(exercice_.texte).isEmpty();
}

void ExoTrous::VideEcran() {
    // Only the boxes made so far exist; the null entries of holes never shown are skipped by the
    // delete.
    qDeleteAll(trous_);
    trous_.clear();
    reserve_->Vide();
    partie_.reset();
    elements_.clear();
    largeursMots_.clear();
    largeursTrous_.clear();
    elementDuTrou_.clear();
    ligneEtiquettes_->hide();
    mots_->Prepare({}, {}, {}, 0);
    mots_->PlaceMots({}, LEchelle());
}

// Order matters: elements need the game's holes, sizing needs the box list, and the label layout
// sets the text's top, which Condense reads.
void ExoTrous::Demarre() {
    partie_ = std::make_unique<PartieTrous>(exercice_, suivi_);
    if (!partie_->Demarre()) {
        EcranSansExercice(QStringLiteral("Exercice vide !"));
        return;
    }
    CreeElements();
    DimensionneTrous();
    DisposeEtiqAPlacer();
    if (!exercice_.montrer) {
        ActionCommencer();
        return;
    }
    partie_->MontreSolution();
    Affiche();
    // The solution is shown with found and shown holes shrunk to their words.
    Condense(true);
    MontreBouton(RoleBouton::Commencer, true);
}

void ExoTrous::CreeElements() {
    // Labels first, then holes: the focus goes through the pool, then the holes in their order.
    reserve_->Cree(static_cast<int>(partie_->Etiquettes().size()));
    const int nombreTrous = static_cast<int>(partie_->EnJeu().size());
    trous_.fill(nullptr, nombreTrous); // each box is made when its hole first comes into the canvas

    elements_ = DecoupeTexte(exercice_.texte, partie_->Trous());
    largeursMots_.resize(elements_.size());
    // A hole keeps -1 when no element of the cut text stands for it.
    elementDuTrou_.fill(-1, nombreTrous);
    for (qsizetype k = 0; k < elements_.size(); ++k) {
        const ElementTexte& element = elements_[k];
        if (element.genre == ElementTexte::Genre::Mot) {
            largeursMots_[k] = Largeur(exercice_.texte.mid(element.debut, element.longueur));
        } else if (element.genre == ElementTexte::Genre::Trou) {
            elementDuTrou_[element.trou] = static_cast<int>(k);
        }
    }
    mots_->Prepare(exercice_.texte, elements_, largeursMots_, hauteurTrou_);
}

// Every hole gets the widest pool entry's width. In typing mode, a widest entry of 84.3 units and
// an "m" of 9.6 give 93.9, rounded to 94, plus the margin.
void ExoTrous::DimensionneTrous() {
    double largeur = 0;
    longueurMax_ = 0;
    for (const QString& entree : partie_->Pool()) {
        largeur = std::max(largeur, Largeur(entree));
        longueurMax_ = std::max(longueurMax_, static_cast<int>(entree.size()));
    }
    if (EnSaisie()) {
        // A typed word may be a little wider than every answer ("plumes" for "Pierrot"): room for
        // one more wide letter, so that the start of what the pupil typed never scrolls away.
        largeur += Largeur(QStringLiteral("m"));
    }
    largeurTrou_ = std::round(largeur);
    largeursTrous_.fill(largeurTrou_ + marge_, trous_.size());
}

SaisieTrou* ExoTrous::SaisieDuTrou(int trou) {
    if (trous_[trou]) {
        return trous_[trou];
    }
    auto* saisie = new SaisieTrou(trou, static_cast<int>(trous_.size()), mots_);
    // The pupil can type no more letters than the longest pool entry has.
    saisie->setMaxLength(longueurMax_);
    connect(saisie, &QLineEdit::textEdited, this,
            [this, trou](const QString& texte) { SaisitDansTrou(trou, texte); });
    connect(saisie, &SaisieTrou::active, this, [this, saisie](int index) {
        AssureVisible(*saisie);
        if (partie_ && !Fige()) {
            partie_->ActiveTrou(index);
            Affiche();
        }
    });
    connect(saisie, &SaisieTrou::clique, this, [this](int index) {
        if (partie_ && !Fige()) {
            Traite(partie_->ClicTrou(index));
        }
    });
    // The focus order follows the holes' order, whenever a box is made.
    for (int precedent = trou - 1; precedent >= 0; --precedent) {
        // The new box goes after the nearest earlier box already made, so a box made late still
        // falls in hole order.
        if (trous_[precedent]) {
            QWidget::setTabOrder(trous_[precedent], saisie);
            break;
        }
    }
    trous_[trou] = saisie;
    const TrouEnJeu& etat = partie_->EnJeu()[trou];
    saisie->setText(etat.texte);
    saisie->AppliqueEtat(etat.etat, EnSaisie(), !EnSaisie());
    const QPointF place = PlaceTrou(trou);
    // A hole not yet laid out has (-1, -1) and gets its place at the next Condense.
    if (place.y() >= 0) {
        saisie->setGeometry(LEchelle().Rect(place.x(), place.y(), largeursTrous_[trou], hauteurTrou_));
        saisie->show();
    }
    return saisie;
}

void ExoTrous::DisposeEtiqAPlacer() {
    const double yDepart = Places().yLigneConsigne + 5;
    const Echelle& e = LEchelle();
    double yLigne = 0;
    switch (exercice_.mode) {
    case ModeTrous::Saisie:
        // Typing mode has no labels and no rule: the text starts under the instruction.
        yTexte_ = yDepart;
        return;
    case ModeTrous::Etiquettes: {
        QStringList legendes;
        QList<double> largeurs;
        for (const auto& etiquette : partie_->Etiquettes()) {
            legendes.append(etiquette.legende);
            largeurs.append(Largeur(etiquette.legende) + marge_);
        }
        const PlacesEtiquettes places = DisposeEtiquettes(legendes, largeurs, hauteurTrou_, yDepart);
        for (int j = 0; j < legendes.size(); ++j) {
            EtiquetteAPlacer* etiquette = EtiquettesAPlacer()[j];
            etiquette->Montre(legendes[j], false);
            etiquette->setGeometry(
                e.Rect(places.places[j].x(), places.places[j].y(), largeurs[j], hauteurTrou_));
        }
        yLigne = places.yLigneEtiquettes;
        break;
    }
    case ModeTrous::Sequence:
        // The sequence shows a single label at the left margin, one hole high, with the rule 5
        // units under it.
        EtiquettesAPlacer()[0]->move(e.X(kMargeGauche), e.Y(std::round(yDepart)));
        yLigne = std::round(yDepart) + hauteurTrou_ + 5;
        break;
    }
    ligneEtiquettes_->setGeometry(e.X(kMargeGauche), e.Y(yLigne), e.X(kMargeDroite - kMargeGauche), 1);
    ligneEtiquettes_->show();
    // Every mode with labels puts the text 5 units under the rule.
    yTexte_ = yLigne + 5;
}

void ExoTrous::Condense(bool ajuste) {
    if (!partie_) {
        return;
    }
    const auto& enJeu = partie_->EnJeu();
    for (int i = 0; i < enJeu.size(); ++i) {
        // Without adjustment all holes go back to the common width; with it, only found or shown
        // holes shrink, and the others keep their current width.
        if (!ajuste) {
            largeursTrous_[i] = largeurTrou_ + marge_;
        } else if (enJeu[i].Trouve() || enJeu[i].etat == EtatTrou::Montre) {
            // The word alone (its box draws no room around it), and a pixel for the caret's place.
            largeursTrous_[i] = Largeur(enJeu[i].texte) + LEchelle().UnitesX(2);
        }
    }
    QList<QPointF> places =
        ::Condense(elements_, largeursMots_, largeursTrous_, yTexte_, PasDeLigne(hauteurTrou_));
    const Echelle& e = LEchelle();
    mots_->PlaceMots(places, e);
    for (int i = 0; i < trous_.size(); ++i) {
        const int k = elementDuTrou_[i];
        if (k < 0) {
            continue; // nested in another hole's braces: never laid out, never made
        }
        // A text too long for the canvas leaves its last holes below it: their boxes wait.
        if (!trous_[i] && places[k].y() >= kHauteurCanevas) {
            continue;
        }
        SaisieTrou* trou = SaisieDuTrou(i);
        trou->setGeometry(e.Rect(places[k].x(), places[k].y(), largeursTrous_[i], hauteurTrou_));
        trou->show();
    }
    // The layout may have grown or shrunk the text, so the bar's range is recomputed.
    AjusteDefilement();
}

// A text longer than its area scrolls: a bar at the right, the wheel, and the keyboard's focus
// brought into sight.
void ExoTrous::AjusteDefilement() {
    double bas = 0;
    for (const QPointF& place : mots_->Places()) {
        bas = std::max(bas, place.y());
    }
    // The content's bottom, in window pixels, is the lowest element's top plus one hole, plus 2
    // pixels. With content ending at 900 and the frame at 700, the bar runs from 0 to 200.
    const int contenu = LEchelle().Y(bas + hauteurTrou_) + 2;
    const int visible = cadreTexte_->y() + cadreTexte_->height();
    const bool defile = contenu > visible;
    // The zone is at least the window's height so that nothing is clipped when no scrolling is
    // needed.
    mots_->resize(width(), std::max(height(), contenu));
    defilement_->setRange(0, defile ? contenu - visible : 0);
    defilement_->setPageStep(cadreTexte_->height());
    defilement_->setSingleStep(LEchelle().Y(PasDeLigne(hauteurTrou_)));
    const int largeur = defilement_->sizeHint().width();
    defilement_->setGeometry(width() - largeur, cadreTexte_->y(), largeur, cadreTexte_->height());
    defilement_->setVisible(defile);
    PlaceZone();
}

void ExoTrous::PlaceZone() {
    // The zone sits above the frame's top by the scroll value, so a value of 200 shows the words
    // 200 pixels lower in the text.
    mots_->move(0, -cadreTexte_->y() - defilement_->value());
    if (!partie_) {
        return;
    }
    // Holes that come into sight get their box.
    const double haut = LEchelle().UnitesY(cadreTexte_->y() + defilement_->value());
    // The visible band, in units, runs from the frame's top to its bottom, offset by the scroll
    // value.
    const double bas = LEchelle().UnitesY(cadreTexte_->y() + cadreTexte_->height() + defilement_->value());
    for (int i = 0; i < trous_.size(); ++i) {
        const QPointF place = PlaceTrou(i);
        if (!trous_[i] && place.y() >= haut && place.y() <= bas) {
            SaisieTrou* trou = SaisieDuTrou(i);
            trou->setGeometry(LEchelle().Rect(place.x(), place.y(), largeursTrous_[i], hauteurTrou_));
        }
    }
}

void ExoTrous::AssureVisible(const QWidget& element) {
    if (defilement_->isHidden()) {
        return;
    }
    // haut is the value that puts the element's top at the frame's top; bas is the value that puts
    // its bottom at the frame's bottom. A frame at 100, 400 high, and a box at 650, 30 high, give
    // 550 and 180: from value 0 the bar moves to 180.
    const int haut = element.y() - cadreTexte_->y();
    const int bas = haut + element.height() - cadreTexte_->height();
    if (haut < defilement_->value()) {
        defilement_->setValue(haut);
    } else if (bas > defilement_->value()) {
        defilement_->setValue(bas);
    }
}

void ExoTrous::wheelEvent(QWheelEvent* evenement) {
    if (defilement_->isVisible()) {
        // While the bar shows, the wheel scrolls the text instead of reaching the frame.
        QCoreApplication::sendEvent(defilement_, evenement);
        return;
    }
    EcranExercice::wheelEvent(evenement);
}

QPointF ExoTrous::PlaceTrou(int trou) const {
    const int k = elementDuTrou_.value(trou, -1);
    // (-1, -1) marks a hole with no element or one not laid out yet; callers test y against 0.
    return k < 0 || k >= mots_->Places().size() ? QPointF(-1, -1) : mots_->Places()[k];
}

void ExoTrous::Commence() {
    partie_->Commence();
    Affiche();
    // Back to the common width, so that a box's size no longer gives away the solution shown
    // before.
    Condense(false);
    if (EnSaisie()) {
        AfficheClavier(true);
        SaisieDuTrou(partie_->TrouCourant())->setFocus();
    } else {
        // The keyboard starts where the pupil acts: on the pool, or on the holes for the sequence.
        QWidget* premier = exercice_.mode == ModeTrous::Etiquettes
                               ? static_cast<QWidget*>(reserve_->Premiere())
                               : SaisieDuTrou(0);
        if (premier) {
            premier->setFocus();
        }
    }
}

void ExoTrous::Affiche() {
    if (!partie_) {
        return;
    }
    const bool saisie = EnSaisie();
    const auto& enJeu = partie_->EnJeu();
    for (int i = 0; i < trous_.size(); ++i) {
        if (!trous_[i]) {
            continue;
        }
        // setText moves the caret to the end, so it is called only when the text differs, leaving
        // the pupil's caret alone while typing.
        if (trous_[i]->text() != enJeu[i].texte) {
            trous_[i]->setText(enJeu[i].texte);
        }
        trous_[i]->AppliqueEtat(enJeu[i].etat, saisie, !saisie);
    }
    const auto& etiquettes = partie_->Etiquettes();
    reserve_->Affiche(etiquettes);
    if (exercice_.mode == ModeTrous::Sequence) {
        const Echelle& e = LEchelle();
        EtiquettesAPlacer()[0]->resize(e.X(Largeur(etiquettes[0].legende) + marge_), e.Y(hauteurTrou_));
    }
    if (EtiqCommentaire()->text() != partie_->Commentaire()) {
        Commente(partie_->Commentaire());
    }
    if (!exercice_.autocorrection) {
        // Without autocorrection, Vérifier appears once every hole is filled and stays hidden on a
        // frozen screen.
        MontreBouton(RoleBouton::Verifier, !Fige() && partie_->Complet());
    }
}

void ExoTrous::Traite(const Effet& effet) {
    Affiche();
    if (effet.trouve) {
        // A found hole shrinks to its word, which reflows the text.
        Condense(true);
    }
    if (effet.erreur) {
        const QString son = Son(cue::Echec);
        if (!son.isEmpty()) {
            LeMedia().JoueCue(son, false);
        }
    }
    // A success ends the screen before any focus is moved.
    if (effet.reussi) {
        EcranReussi();
        return;
    }
    if (effet.focus >= 0) {
        SaisieDuTrou(effet.focus)->setFocus();
    }
}

void ExoTrous::SaisitDansTrou(int trou, const QString& texte) {
    if (partie_ && !Fige()) {
        Traite(partie_->SaisitTexte(trou, texte));
    }
}

IssueVerification ExoTrous::Verifie(bool passer) {
    // For the wrong hole, the callback shows it in red and plays the failure sound.
    const Effet effet = partie_->Verifie(passer, [this](int) {
        Affiche(); // the wrong hole in red while the failure sound lasts
        const QString son = Son(cue::Echec);
        if (!son.isEmpty()) {
            LeMedia().JoueCue(son, true);
        }
    });
    Affiche();
    Condense(true);
    // A pass is reported as Passe even when every hole is right; only a real check can succeed.
    if (effet.reussi && !passer) {
        return IssueVerification::Reussi;
    }
    if (passer) {
        return IssueVerification::Passe;
    }
    if (effet.focus >= 0) {
        SaisieDuTrou(effet.focus)->setFocus();
    }
    return IssueVerification::Continue;
}

void ExoTrous::CacheElementsMobiles() {
    if (partie_) {
        partie_->Termine();
        Affiche();
    }
}

bool ExoTrous::AvanceAuTrouSuivant() {
    const int suivant = partie_->TrouSuivant();
    if (suivant < 0) {
        return false;
    }
    // The focus is given as Tab gives it, so the box can treat it like a tab arrival.
    SaisieDuTrou(suivant)->setFocus(Qt::TabFocusReason);
    return true;
}

// Tab goes from open hole to open hole; after the last one it goes on to the captions.
bool ExoTrous::Tabulation(bool suivant) {
    // Only forward Tab in a live typing game is handled; Shift+Tab and the other modes keep the
    // frame's order, and false after the last open hole lets Tab reach the captions.
    if (!partie_ || !EnSaisie() || Fige() || !suivant) {
        return false;
    }
    return AvanceAuTrouSuivant();
}

void ExoTrous::ToucheEntree() {
    if (partie_ && EnSaisie() && !Fige()) {
        // Enter behaves like Tab, but after the last open hole it goes nowhere.
        AvanceAuTrouSuivant();
    }
}

QLineEdit* ExoTrous::SaisieClavier() {
    if (!partie_ || !EnSaisie()) {
        return nullptr;
    }
    // The on-screen keyboard types into the current hole, whose box is made here if it has not
    // been yet.
    return SaisieDuTrou(partie_->TrouCourant());
}
