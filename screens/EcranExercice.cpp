/*
 * Runs the common life of an exercise screen as a modal dialog. Charge loads sounds and settings,
 * lays out the frame, reads the exercise file and resets the state. Then the button row drives a
 * cycle of start, check, step and end through Clique, while Commence, Verifie, EtapeSuivante and
 * ChargeModele supply the exercise's own part. The flags fige_, termine_, etapeFinie_ and
 * enVerification_ gate input and repeated checks. They also decide what Suite, Enter, Escape and
 * the close box do. The screen also places the instruction, builds the on-screen keyboard on
 * demand and tells assistive technology which element is read as focused.
 */
#include "screens/EcranExercice.h"

#include "core/Collecteur.h"
#include "core/Controles.h"
#include "core/EtiquetteCliquable.h"
#include "core/FenetreModale.h"
#include "core/Msagbox.h"
#include "core/RegistreEcrans.h"
#include "media/Cues.h"
#include "regles/DispositionClavier.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"
#include "screens/ClavierEcran.h"
#include "screens/ElementActivable.h"
#include "screens/RangeeBoutons.h"
#include "screens/RoutageClavier.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace {

// Makes a one-pixel plain horizontal rule. Its geometry is set once the scale is known.
QFrame* Ligne(QWidget* parent, const QString& nom) {
    auto* ligne = new QFrame(parent);
    ligne->setObjectName(nom);
    ligne->setFrameShape(QFrame::HLine);
    ligne->setFrameShadow(QFrame::Plain);
    ligne->setLineWidth(1);
    return ligne;
}

// A name that is not simple gives an empty string. The joined path then equals the folder itself,
// and SonARepeter, JoueSonEcran and Icones_Actives read that as having no sound or no link.
QString NomSimpleOuRien(const QString& nom) {
    return EstNomSimple(nom) ? nom : QString();
}

} // namespace

EcranExercice::EcranExercice(const TypeEcran& type, QList<DefinitionBouton> boutons, QStringList cues,
                             QWidget* parent)
    : QDialog(parent), type_(type), cues_(std::move(cues)),
      boutons_(new RangeeBoutons(std::move(boutons), *this)), etiqConsigne_(new QLabel(this)),
      etiqCommentaire_(new QLabel(this)), ligneConsigne_(Ligne(this, QStringLiteral("LigneConsigne"))),
      ligneBasse_(Ligne(this, QStringLiteral("LigneBasse"))) {
    etiqConsigne_->setObjectName(QStringLiteral("EtiqConsigne"));
    etiqCommentaire_->setObjectName(QStringLiteral("Etiq_Commentaire"));
    // Every button click arrives here by index, and Clique dispatches it by the button's role.
    connect(boutons_, &RangeeBoutons::clique, this, &EcranExercice::Clique);
}

EcranExercice::~EcranExercice() = default;

EtiquetteCliquable* EcranExercice::Btn(int index) const {
    return boutons_->Btn(index);
}

int EcranExercice::NombreBtn() const {
    return boutons_->Nombre();
}

EtiquetteCliquable* EcranExercice::BtnDuRole(RoleBouton role) const {
    return boutons_->DuRole(role);
}

// The order is needed. pleinEcran_ must be settled before DisposeEcran sizes the window. The
// layout must exist before ChargeExercice places the instruction with echelle_ and places_. The
// reset must come before the empty check.
void EcranExercice::Charge(const OuvertureEcran& ouverture) {
    setWindowTitle(G().reglages.TitreApplication + VersQString(type_.suffixeLegende));
    for (const QString& cue : std::as_const(cues_)) {
        // A chooser given in the opening takes precedence over looking the cue up in the resources
        // folder.
        sons_.insert(cue, ouverture.choisitCue ? ouverture.choisitCue(cue)
                                               : ChoisitSon(G().dossiers.Ressources, cue));
    }
    pleinEcran_ = ouverture.pleinEcran || G().reglages.PleinEcran;
    DisposeEcran();
    ChargeExercice(ouverture.chemin);
    EcranInitialiser();
    if (EstVide()) {
        EcranSansExercice(QStringLiteral("Exercice vide !"));
        return;
    }
    Demarre();
    DonnePremierFocus();
}

void EcranExercice::EcranSansExercice(const QString& message) {
    LesMessages().Affiche(IconeMessage::Attention, windowTitle(), message);
    // Nothing to do but go on: the close box and Enter act as Suite, nothing is counted.
    termine_ = true;
    fige_ = true;
    Icones_Actives(false);
    MontreBouton(RoleBouton::Suite, true);
    DonnePremierFocus();
}

void EcranExercice::DisposeEcran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // Without a primary screen, the default window size serves as the surface.
    const QRect surface = ecran ? ecran->geometry() : QRect(QPoint(), kTailleEcran);
    const QSize taille = TailleFenetreEcran(surface.size(), pleinEcran_);
    setFixedSize(taille);
    if (pleinEcran_) {
        setWindowFlag(Qt::FramelessWindowHint);
        // The offset is half of the space left on each axis, which centres the full-screen window
        // on its screen.
        move(surface.topLeft() +
             QPoint((surface.width() - taille.width()) / 2, (surface.height() - taille.height()) / 2));
    }
    // Every later canvas-to-pixel position and font size goes through echelle_, so it must be set
    // before anything below it.
    echelle_ = Echelle(taille, kLargeurCanevas, kHauteurCanevas, kTailleEcran.height());

    const QFont police = Police(QStringLiteral("Arial"), echelle_.Police(14));
    places_ = boutons_->Dispose(echelle_, police);
    // The band height is kept apart because places_.yLigneConsigne is moved again when the
    // instruction is placed.
    bandeHaut_ = places_.yLigneConsigne;
    etiqCommentaire_->setFont(police);
    etiqConsigne_->setFont(Police(QStringLiteral("Arial"), echelle_.Police(10)));
    ligneConsigne_->setGeometry(echelle_.X(15), echelle_.Y(places_.yLigneConsigne), echelle_.X(970), 1);
    ligneBasse_->setGeometry(echelle_.X(15), echelle_.Y(places_.yLigneBasse), echelle_.X(970), 1);
}

void EcranExercice::ChargeExercice(const QString& chemin) {
    const QString texte = LitFichier(chemin);
    dossierExercice_ = DossierDuFichier(chemin);
    const auto cle = [&](const char* nom) { return LitCle(QString::fromLatin1(nom), texte); };
    // This uses windowTitle, which Charge has already set. It also uses the file's [TITRE].
    suivi_.traceErreurs = DebutTraceErreurs(LHorloge().Maintenant().date(), windowTitle(), cle("[TITRE]"));
    // Names read from a file may only name a file of the exercise's own folder.
    tagSon_ = dossierExercice_ + NomSimpleOuRien(cle("[SON]"));
    tagLien_ = dossierExercice_ + NomSimpleOuRien(cle("[LIEN]"));
    etiqConsigne_->setText(cle("[CONSIGNE]"));
    etiqConsigne_->adjustSize();
    DisposeConsigne();
    // The font is bold only when [FB] reads exactly 1.
    policeExercice_ = PoliceExercice(ValeurEntiere(cle("[FN]")), ValeurEntiere(cle("[FS]")),
                                     ValeurNombre(cle("[FB]")) == 1.0, FacteurPolice());
    ChargeModele(texte);
}

void EcranExercice::DisposeConsigne() {
    ConsigneDansBandeDuHaut();
}

// The label is first measured on one line. If it is wider than allowed, it is wrapped to the
// maximum width and given the height that width needs.
void EcranExercice::AjusteConsigne(double largeur) {
    etiqConsigne_->setWordWrap(false);
    etiqConsigne_->adjustSize();
    // The width is taken as the difference of two scaled positions, so it rounds the same way as
    // the positions it spans.
    const int largeurMax = echelle_.X(15 + largeur) - echelle_.X(15);
    if (etiqConsigne_->width() > largeurMax) {
        etiqConsigne_->setWordWrap(true);
        etiqConsigne_->resize(largeurMax, etiqConsigne_->heightForWidth(largeurMax));
    }
}

void EcranExercice::ConsigneDansBandeDuHaut() {
    // The search starts from the right edge, 985, and keeps the leftmost shown top-row button. For
    // example, with Abandonner at 885 and Passer at 795, the instruction gets 795 - 10 - 15 = 770
    // units.
    double gaucheBoutons = 985;
    for (const RoleBouton role :
         {RoleBouton::Abandonner, RoleBouton::Passer, RoleBouton::Recommencer, RoleBouton::Repeter}) {
        if (BtnDuRole(role) != nullptr) {
            gaucheBoutons = std::min(gaucheBoutons, places_.boutons[static_cast<std::size_t>(role)].x());
        }
    }
    AjusteConsigne(gaucheBoutons - 10 - 15);
    const double hauteur = echelle_.UnitesY(etiqConsigne_->height());
    // If the instruction fits the band with 2 to spare, it is centred vertically. With a band of
    // 40 and a height of 30, it goes at y 5. If it is 50 high, the rule moves down to 2 + 50 + 3 =
    // 55.
    if (hauteur + 2 <= bandeHaut_) {
        places_.yLigneConsigne = bandeHaut_;
        etiqConsigne_->move(echelle_.X(15), echelle_.Y((bandeHaut_ - hauteur) / 2));
    } else {
        places_.yLigneConsigne = 2 + hauteur + 3;
        etiqConsigne_->move(echelle_.X(15), echelle_.Y(2));
    }
    ligneConsigne_->setGeometry(echelle_.X(15), echelle_.Y(places_.yLigneConsigne), echelle_.X(970), 1);
}

void EcranExercice::ConsigneSousLigneHaute() {
    // The extra rule is created on the first call only, and later calls just move it.
    if (ligneHaute_ == nullptr) {
        ligneHaute_ = Ligne(this, QStringLiteral("LigneHaute"));
        ligneHaute_->show();
    }
    ligneHaute_->setGeometry(echelle_.X(15), echelle_.Y(bandeHaut_), echelle_.X(970), 1);
    AjusteConsigne(970);
    etiqConsigne_->move(echelle_.X(15), echelle_.Y(bandeHaut_ + 5));
    // The rule goes 5 below the instruction. With a band of 40 and an instruction 20 high, it
    // lands at 40 + 5 + 20 + 5 = 70.
    const double y = bandeHaut_ + 5 + echelle_.UnitesY(etiqConsigne_->height()) + 5;
    ligneConsigne_->setGeometry(echelle_.X(15), echelle_.Y(y), echelle_.X(970), 1);
}

void EcranExercice::Commente(const QString& texte) {
    etiqCommentaire_->setText(texte);
    etiqCommentaire_->adjustSize();
    const double largeur = echelle_.UnitesX(etiqCommentaire_->width());
    // The comment is centred across the canvas width, on the top of the bottom row.
    etiqCommentaire_->move(echelle_.X((kLargeurCanevas - largeur) / 2), echelle_.Y(places_.hautLigneBasse));
}

// Brings the screen back to its state before Commencer, both on loading and on Recommencer. Input
// stays frozen until ActionCommencer.
void EcranExercice::EcranInitialiser() {
    VideEcran();
    for (const RoleBouton role : {RoleBouton::Commencer, RoleBouton::Verifier, RoleBouton::Suite}) {
        MontreBouton(role, false);
    }
    Icones_Actives(false);
    AfficheClavier(false);
    Commente(QString());
    const std::int16_t aides = suivi_.compteurs.Aides;
    suivi_.compteurs = {};
    // The counters are cleared, but the help count survives a restart when the screen asks for it.
    if (AidesGardeesAuRecommencer()) {
        suivi_.compteurs.Aides = aides;
    }
    fige_ = true;
    termine_ = false;
    etapeFinie_ = false;
}

void EcranExercice::MontreBouton(RoleBouton role, bool visible) {
    boutons_->Montre(role, visible);
}

void EcranExercice::Icones_Actives(bool actif) {
    for (const RoleBouton role : {RoleBouton::Passer, RoleBouton::Abandonner, RoleBouton::Recommencer}) {
        MontreBouton(role, actif);
    }
    // Répéter shows only when there is a sound, and Aide only when a link name was accepted.
    MontreBouton(RoleBouton::Repeter, actif && !SonARepeter().isEmpty());
    MontreBouton(RoleBouton::Aide, actif && tagLien_ != dossierExercice_);
    IconesDuLecteur(actif);
}

void EcranExercice::Clique(int index) {
    switch (boutons_->Role(index)) {
    case RoleBouton::Commencer:
        ActionCommencer(SonAuCommencer());
        break;
    case RoleBouton::Verifier:
        Verification(false);
        break;
    case RoleBouton::Suite:
        Suite();
        break;
    case RoleBouton::Abandonner:
        Abandonne();
        break;
    case RoleBouton::Passer:
        // Passer is a check run with passer set, and only after the pupil confirms.
        if (Confirme(Confirmation::Passer, pleinEcran_)) {
            Verification(true);
        }
        break;
    case RoleBouton::Recommencer:
        if (Confirme(Confirmation::Recommencer, pleinEcran_)) {
            // The text in memory, not the file again; the error line keeps what it holds.
            EcranInitialiser();
            Demarre();
            DonnePremierFocus();
        }
        break;
    case RoleBouton::Repeter:
        if (const QString son = SonARepeter(); !son.isEmpty()) {
            LeMedia().JoueSon(son);
        }
        break;
    case RoleBouton::Aide:
        Aide();
        break;
    case RoleBouton::Autre:
        CliqueAutre(index);
        break;
    }
}

// Hides Commencer, optionally plays the screen's sound and lets the exercise start. It opens input
// only if the start did not already end the screen.
void EcranExercice::ActionCommencer(bool avecSon) {
    MontreBouton(RoleBouton::Commencer, false);
    if (avecSon) {
        JoueSonEcran();
    }
    Commence();
    // What the start set may already solve the screen (a starting sentence already accepted).
    if (termine_) {
        return;
    }
    fige_ = false;
    Icones_Actives(true);
    DonnePremierFocus();
}

void EcranExercice::Verification(bool passer) {
    // A check waits for its cue sounds; nothing may start a second one meanwhile.
    if (enVerification_ || termine_ || etapeFinie_) {
        return;
    }
    enVerification_ = true;
    MontreBouton(RoleBouton::Verifier, false);
    fige_ = true;
    Icones_Actives(false);
    const IssueVerification issue = Verifie(passer);
    // The flag is cleared before the outcome is handled. Continue reopens input. A won or passed
    // step goes to FinEtape. Any other outcome ends the screen.
    enVerification_ = false;
    if (issue == IssueVerification::Continue) {
        Icones_Actives(true);
        fige_ = false;
        return;
    }
    if (issue == IssueVerification::EtapeReussie || issue == IssueVerification::EtapePassee) {
        FinEtape(issue);
        return;
    }
    FinEcran(issue);
}

// Lets the exercise end a step without a check. It is ignored once the step or the screen has
// ended.
void EcranExercice::EtapeReussie() {
    if (!termine_ && !etapeFinie_) {
        FinEtape(IssueVerification::EtapeReussie);
    }
}

void EcranExercice::FinEtape(IssueVerification issue) {
    if (issue == IssueVerification::EtapePassee) {
        // Only a passed step is counted in the overall Passes total.
        ++G().Bilan.Passes;
    }
    etapeFinie_ = true;
    fige_ = true;
    MontreBouton(RoleBouton::Verifier, false);
    Icones_Actives(false);
    MontreBouton(RoleBouton::Suite, true);
    FocusSurSuite();
}

void EcranExercice::FocusSurSuite() {
    // The elements take no more input: the keyboard, and a screen reader, go on from "Suite".
    if (EtiquetteCliquable* suite = BtnDuRole(RoleBouton::Suite); suite && !suite->isHidden()) {
        suite->setFocus(Qt::TabFocusReason);
    }
}

void EcranExercice::Suite() {
    // With no step pending, Suite closes the dialog as accepted. This is the case after FinEcran
    // or on an empty screen.
    if (!etapeFinie_) {
        done(QDialog::Accepted);
        return;
    }
    etapeFinie_ = false;
    MontreBouton(RoleBouton::Suite, false);
    // EtapeSuivante returning true means another step follows, so input reopens on it.
    if (EtapeSuivante()) {
        fige_ = false;
        Icones_Actives(true);
        DonnePremierFocus();
        return;
    }
    // After the last step the screen ends and closes at once.
    FinEcran(IssueVerification::Reussi);
    done(QDialog::Accepted);
}

// Goes through Clique with the button's index, so a shortcut acts exactly as a mouse click does. A
// missing, hidden or disabled button does nothing and gives false.
bool EcranExercice::CliqueSiVisible(RoleBouton role) {
    const EtiquetteCliquable* bouton = BtnDuRole(role);
    if (bouton == nullptr || bouton->isHidden() || !bouton->isEnabled()) {
        return false;
    }
    for (int i = 0; i < NombreBtn(); ++i) {
        if (Btn(i) == bouton) {
            Clique(i);
            return true;
        }
    }
    return false;
}

QString EcranExercice::SonARepeter() const {
    // Without a sound name, tagSon_ is just the folder, which means there is nothing to repeat.
    return tagSon_ != dossierExercice_ ? tagSon_ : QString();
}

// The focus goes to the first of these that applies: a shown Commencer; an element the player
// already focused, while the screen is running; a shown Suite on an ended screen; PremierElement;
// the first tabbable widget outside the button row; or finally the window itself.
void EcranExercice::DonnePremierFocus() {
    // Given as from the keyboard, so that the dashed frame shows where the pupil starts.
    if (EtiquetteCliquable* commencer = BtnDuRole(RoleBouton::Commencer);
        commencer && !commencer->isHidden()) {
        commencer->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget* actuel = focusWidget();
    if (actuel != nullptr && actuel != this && !boutons_->Contient(actuel) && actuel->isVisibleTo(this) &&
        !termine_) {
        actuel->setFocus(Qt::TabFocusReason); // the player has put the pupil on an element already
        return;
    }
    if (termine_) {
        if (EtiquetteCliquable* suite = BtnDuRole(RoleBouton::Suite); suite && !suite->isHidden()) {
            suite->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (QWidget* element = PremierElement()) {
        element->setFocus(Qt::TabFocusReason);
        return;
    }
    // The walk follows the focus chain until it wraps back to the dialog.
    for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
        if (!boutons_->Contient(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // No element takes the focus (the dictation's boxes): the window takes the keys itself.
    setFocus(Qt::OtherFocusReason);
}

ElementActivable* EcranExercice::FocusLu() const {
    return focusLu_;
}

// Exactly one element at a time holds the read focus. The old one is released before the new one
// is told, and setting the same element again does nothing.
void EcranExercice::FocusLuSur(ElementActivable* element) {
    if (element == focusLu_) {
        return;
    }
    if (focusLu_) {
        focusLu_->TientLeFocusDe(nullptr);
    }
    focusLu_ = element;
    if (element != nullptr) {
        element->TientLeFocusDe(this);
        AnnonceFocusLu();
    }
}

void EcranExercice::AnnonceFocusLu() {
    // This is only announced while the dialog itself has the keyboard focus, because otherwise a
    // screen reader would speak an element of an inactive window.
    if (focusLu_ && hasFocus()) {
        QAccessibleEvent evenement(focusLu_.data(), QAccessible::Focus);
        QAccessible::updateAccessibility(&evenement);
    }
}

void EcranExercice::focusInEvent(QFocusEvent* evenement) {
    QDialog::focusInEvent(evenement);
    // Qt tells assistive technology that the window has the focus once this returns: the element
    // read as focused is told afterwards, so that it is what a screen reader says.
    if (focusLu_) {
        QMetaObject::invokeMethod(this, &EcranExercice::AnnonceFocusLu, Qt::QueuedConnection);
    }
}

// QRect's bottom is inclusive, hence the +1. The area runs from just under the instruction rule to
// the bottom rule's top.
QRect EcranExercice::AireExercice() const {
    const int haut = ligneConsigne_->geometry().bottom() + 1;
    return {0, haut, width(), ligneBasse_->y() - haut};
}

void EcranExercice::EcranReussi() {
    if (!termine_) {
        FinEcran(IssueVerification::Reussi);
    }
}

// Freezes input, hides moving elements, the keyboard and the icons, and clears the comment.
// PasseSansBilan ends the screen without adding to the totals or writing the error trace.
void EcranExercice::FinEcran(IssueVerification issue) {
    fige_ = true; // an ended screen takes no more input
    termine_ = true;
    CacheElementsMobiles();
    AfficheClavier(false);
    Icones_Actives(false);
    Commente(QString());
    if (issue != IssueVerification::PasseSansBilan) {
        AjouteAuBilan(G().Bilan, suivi_.compteurs, issue == IssueVerification::Reussi);
        EcritCollecteur(suivi_.traceErreurs);
    }
    MontreBouton(RoleBouton::Suite, true);
    FocusSurSuite();
}

// An empty sound name plays nothing. attendre is handed to the media player as it is.
void EcranExercice::JoueCue(const QString& cue, bool attendre) const {
    const QString son = Son(cue);
    if (!son.isEmpty()) {
        LeMedia().JoueCue(son, attendre);
    }
}

void EcranExercice::JoueSonEcran() {
    if (tagSon_ != dossierExercice_) {
        LeMedia().JoueSon(tagSon_);
    }
}

void EcranExercice::Aide() {
    if (tagLien_.isEmpty()) {
        return;
    }
    // The help counts as used even when the link opens nothing.
    ++suivi_.compteurs.Aides;
    // Only a document serves as help; any other file opens nothing, the use still counts.
    if (const TypeEcran* type = TypeDAide(tagLien_.mid(dossierExercice_.size()))) {
        if (auto lecteur = CreeLecteur(*type, OuvertureEcran{tagLien_, false}, this)) {
            // Over the exercise, frame on frame (Qt would centre it on the client area, a title
            // bar's height higher).
            if (!pleinEcran_ && lecteur->size() == size()) {
                lecteur->move(pos());
            }
            OuvreModal(*lecteur);
        }
    }
}

void EcranExercice::Abandonne() {
    if (Confirme(Confirmation::Abandonner, pleinEcran_)) {
        // The abandon flag is set only after confirmation. A refusal leaves the screen running.
        G().Bilan.Abandon = 1;
        done(QDialog::Rejected);
    }
}

// Every close made here goes through this method, so sounds and media are stopped before the
// dialog ends.
void EcranExercice::done(int resultat) {
    LeMedia().FermeTout();
    QDialog::done(resultat);
}

void EcranExercice::reject() {
    // Escape asks, as Abandonner does.
    Abandonne();
}

void EcranExercice::closeEvent(QCloseEvent* evenement) {
    // Ignored so that the window closes only through done, after the checks below.
    evenement->ignore();
    // Once the screen has ended its result is counted: the close box goes on as Suite does.
    if (termine_) {
        done(QDialog::Accepted);
        return;
    }
    Abandonne();
}

void EcranExercice::keyPressEvent(QKeyEvent* evenement) {
    // Enter is accepted here so that QDialog's default-button handling never sees it.
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
        ToucheEntree();
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

bool EcranExercice::event(QEvent* evenement) {
    // The first time the window is active the pupil's starting place gets the focus for real (a
    // focus given before showing would come as the window's, with no focus frame).
    if (evenement->type() == QEvent::WindowActivate && !dejaActive_) {
        dejaActive_ = true;
        const bool resultat = QDialog::event(evenement);
        DonnePremierFocus();
        return resultat;
    }
    return QDialog::event(evenement);
}

bool EcranExercice::focusNextPrevChild(bool suivant) {
    // The window activated with nothing focused yet: the pupil starts on the exercise.
    if (focusWidget() == nullptr) {
        DonnePremierFocus();
        return true;
    }
    // The screen's own Tabulation gets the first chance, and Qt's chain is used only if it
    // declines.
    return Tabulation(suivant) || QDialog::focusNextPrevChild(suivant);
}

void EcranExercice::AfficheClavier(bool visible) {
    // The keyboard is hidden when it is not wanted or when the settings turn it off. It is never
    // destroyed.
    if (!visible || !G().reglages.AvecClavier) {
        if (clavier_) {
            clavier_->hide();
        }
        return;
    }
    // The keyboard is built once, in the panel above the bottom rule. Its router gets no target
    // while fige_ is set, so keys type nothing while input is frozen.
    if (!clavier_) {
        const QRectF panneau = PanneauClavier(places_.yLigneBasse);
        const QRect place = echelle_.Rect(panneau.x(), panneau.y(), panneau.width(), panneau.height());
        clavier_ = new ClavierEcran(place.size(), echelle_.Police(18), FormeDuClavier(), this);
        clavier_->move(place.topLeft());
        new RoutageClavier(
            *clavier_, [this] { return fige_ ? nullptr : SaisieClavier(); }, FlechesClavier());
    }
    clavier_->show();
    clavier_->raise();
}

// Plays one waited failure cue per wrong answer. Then a pass calls passe and gives Passe.
// Otherwise, remaining answers give a comment, then reprend, then Continue, and none remaining
// gives Reussi. For example, faux 2 and restants 3 play two cues, show "Il en reste 3 à trouver !"
// and give Continue.
IssueVerification EcranExercice::VerificationGlobale(int faux, bool passer, int restants,
                                                     const std::function<void()>& passe,
                                                     const std::function<void()>& reprend) {
    for (int i = 0; i < faux; ++i) {
        JoueCue(cue::Echec, true);
    }
    if (passer) {
        passe();
        return IssueVerification::Passe;
    }
    if (restants > 0) {
        Commente(QStringLiteral("Il en reste %1 à trouver !").arg(restants));
        reprend();
        return IssueVerification::Continue;
    }
    return IssueVerification::Reussi;
}
