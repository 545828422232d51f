/*
 * The start window: a fixed-size window laid out in twips, with two lists, a prompt, an error
 * line, a text field and four clickable choice lines. The choice lines' captions, targets and
 * visibility come from DecritEtat for the current etat_. A click, or Enter on the highlighted
 * line, goes to ChoixEtat. ChoixEtat gathers the window's state into a SaisieDepart, lets
 * ::ChoixEtat decide, runs the decision's effect in Applique, then redraws with AfficheEtat.
 * Surligne keeps at most one line highlighted, the one Enter takes. An application-wide event
 * filter handles Enter, Tab and F8. Demarre must run before the window is used.
 */
#include "users/Depart.h"

#include "core/Controles.h"
#include "core/Demarrage.h"
#include "core/EtiquetteCliquable.h"
#include "core/FenetreModale.h"
#include "core/MiseAJour.h"
#include "modules/EditeurModules.h"
#include "platform/Prechargement.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "users/ChoixDepart.h"
#include "users/ClavierDepart.h"
#include "users/Comptes.h"
#include "users/Cours.h"
#include "users/Gestion.h"
#include "users/Lecons.h"

#include <QApplication>

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <algorithm>

namespace {

// The window is laid out in twips; 15 twips make a pixel at 96 dots per inch.
QRect EnPixels(int gauche, int haut, int largeur, int hauteur) {
    // Integer division truncates: 1860 twips give 124 pixels, 435 give 29.
    return {gauche / 15, haut / 15, largeur / 15, hauteur / 15};
}

// Every text of the window is 14.25 points.
constexpr double kTaillePolice = 14.25;

// WindowText colours the labels and Text the line edit, so the same helper serves both.
void Colore(QWidget& widget, const QColor& couleur) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, couleur);
    palette.setColor(QPalette::Text, couleur);
    widget.setPalette(palette);
}

constexpr std::array<int, 4> kHautLignes = {3360, 2820, 3900, 4380};
constexpr std::array<int, 4> kHauteurLignes = {435, 435, 375, 375};
constexpr int kHautClavier = 4800;

} // namespace

// Both lists share one rectangle; only one is shown at a time (RemplitCours hides the lessons,
// MontreLecons hides the courses). The window is 954 by 510 pixels.
Depart::Depart(QWidget* parent)
    : QWidget(parent), listeCours_(new QListWidget(this)), listeLecons_(new QListWidget(this)),
      invite_(new QLabel(this)), aide_(new QLabel(this)), saisie_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("Depart"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(14310 / 15, 7650 / 15);
    setAutoFillBackground(true);
    QPalette blanc = palette();
    blanc.setColor(QPalette::Window, Qt::white);
    setPalette(blanc);

    for (auto* liste : {listeCours_, listeLecons_}) {
        liste->setGeometry(EnPixels(1860, 240, 10815, 1920));
        liste->setFont(Police(QStringLiteral("Courier New"), kTaillePolice));
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The path after the title is out of sight, not shown as "…".
        liste->setTextElideMode(Qt::ElideNone);
        liste->setUniformItemSizes(true);
        liste->hide();
        // A click on the line already chosen also makes Enter take it.
        connect(liste, &QListWidget::itemClicked, this, [this] { Surligne(0); });
        // So does a line chosen with Space or the arrows, even the line that was current already.
        connect(liste, &QListWidget::itemSelectionChanged, this, [this, liste] {
            // remplissage_ is set while a list is filled: selecting its first row then is not a
            // choice by the user and must not highlight a line.
            if (!remplissage_ && !liste->selectedItems().isEmpty()) {
                Surligne(0);
            }
        });
    }
    listeCours_->setObjectName(QStringLiteral("Liste_Cours"));
    listeCours_->setAccessibleName(QStringLiteral("Liste des cours"));
    listeLecons_->setObjectName(QStringLiteral("Liste_Lecons"));
    listeLecons_->setAccessibleName(QStringLiteral("Liste des leçons"));
    connect(listeCours_, &QListWidget::currentRowChanged, this, &Depart::ChoisitCours);
    connect(listeLecons_, &QListWidget::currentRowChanged, this, [this](int rang) {
        if (!remplissage_ && rang >= 0) {
            Surligne(0);
        }
    });

    invite_->setObjectName(QStringLiteral("etiq_Commentaire"));
    invite_->setGeometry(EnPixels(1800, 2280, 10875, 435));
    QFont italique = Police(QStringLiteral("Arial"), kTaillePolice);
    italique.setItalic(true);
    invite_->setFont(italique);
    invite_->setAlignment(Qt::AlignCenter);
    Colore(*invite_, QColor(0x40, 0x40, 0x40));

    aide_->setObjectName(QStringLiteral("etiq_aide"));
    aide_->setGeometry(EnPixels(1800, 4320, 10875, 435));
    aide_->setFont(Police(QStringLiteral("Arial"), kTaillePolice));
    aide_->setAlignment(Qt::AlignCenter);
    Colore(*aide_, QColor(0xC0, 0x00, 0x00));

    saisie_->setObjectName(QStringLiteral("Saisie"));
    saisie_->setGeometry(EnPixels(5520, 2820, 3495, 435));
    saisie_->setFont(Police(QStringLiteral("Arial"), kTaillePolice));
    saisie_->setAlignment(Qt::AlignCenter);
    Colore(*saisie_, QColor(0x00, 0x00, 0xC0));
    connect(saisie_, &QLineEdit::textChanged, this, [this](const QString& texte) {
        if (saisie_->isVisible()) {
            Surligne(texte.isEmpty() ? -1 : 0);
        }
    });

    // Hovering a line highlights it and a click chooses it; the index is copied into each lambda
    // because the loop variable does not outlive the loop.
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        auto* ligne = new EtiquetteCliquable(QString(), this);
        ligne->setObjectName(QStringLiteral("Etiq_Sensible%1").arg(i));
        ligne->setGeometry(EnPixels(1800, kHautLignes[i], 10875, kHauteurLignes[i]));
        ligne->setFont(Police(QStringLiteral("Arial"), kTaillePolice));
        ligne->setAlignment(Qt::AlignCenter);
        ligne->hide();
        const int index = static_cast<int>(i);
        connect(ligne, &EtiquetteCliquable::clique, this, [this, index] { ChoixEtat(index); });
        connect(ligne, &EtiquetteCliquable::survolee, this, [this, index] { Surligne(index); });
        lignes_[i] = ligne;
    }
    // Tab goes down the window: the lists, the text field, then the lines from top to bottom.
    std::array<std::size_t, 4> ordre{0, 1, 2, 3};
    // The sort by top gives the order 1, 0, 2, 3.
    std::sort(ordre.begin(), ordre.end(),
              [](std::size_t a, std::size_t b) { return kHautLignes[a] < kHautLignes[b]; });
    QWidget* precedent = saisie_;
    QWidget::setTabOrder(listeCours_, listeLecons_);
    QWidget::setTabOrder(listeLecons_, saisie_);
    for (const std::size_t i : ordre) {
        QWidget::setTabOrder(precedent, lignes_[i]);
        precedent = lignes_[i];
    }
    // Key presses go to whichever child has the focus, so the filter is installed on the whole
    // application and removed again in the destructor.
    qApp->installEventFilter(this);
}

Depart::~Depart() {
    qApp->removeEventFilter(this);
}

// Order matters: installation parameters and working folders come first, then the shared
// parameters, then the keyboard over the text field, and AfficheEtat last of all. The window is
// then centred on its screen's free area.
void Depart::Demarre(const QString& dossierProgramme) {
    ChargeParametresInstallation(dossierProgramme);
    CreeDossiersDeTravail();
    for (auto* ligne : lignes_) {
        ligne->setCursor(Qt::PointingHandCursor);
    }
    setWindowTitle(G().reglages.TitreApplication);
    setWindowIcon(QIcon(G().dossiers.Ressources + QStringLiteral("icone.ico")));
    G().ChaineEchange.clear();
    etat_ = Accueil;
    coursAChoisir_.clear();
    VerifieEmplacement();
    ChargeParametresPartages();
    clavier_ = new ClavierDepart(*saisie_, this);
    clavier_->move((width() - clavier_->width()) / 2, kHautClavier / 15);
    clavier_->hide();
    AfficheEtat();
    if (const QScreen* ecran = screen()) {
        move(ecran->availableGeometry().center() - rect().center());
    }
}

// An index of -1 (or any index that is not a line's) clears every highlight.
void Depart::Surligne(int ligne) {
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        lignes_[i]->SetSurlignee(static_cast<int>(i) == ligne);
    }
}

void Depart::Erreur(const QString& message) {
    aide_->setText(message);
}

// Reads the shared parameters on every display, so locks set from another computer take effect at
// the next state. The administrator lock only counts in the Role state.
void Depart::AfficheEtat() {
    if ((etat_ == ChoixCours || etat_ == ChoixLecon) && !bibliothequesDemandees_) {
        // The lesson to come would otherwise load the sound libraries and libzip itself; the idle
        // start window does not hold them.
        bibliothequesDemandees_ = true;
        plateforme::PrechargeBibliotheques();
    }
    const QString partages = LitFichier(FichierParametresPartages());
    const VerrousDepart verrous{EstActif(LitCle(QStringLiteral("[ELEVE_VERROUILLE]"), partages)),
                                EstActif(LitCle(QStringLiteral("[SANS_LIBREMENT]"), partages)),
                                etat_ == Role &&
                                    EstActif(LitCle(QStringLiteral("[ADMIN_VERROUILLE]"), partages))};
    const DescriptionEtat d = DecritEtat(etat_, verrous);

    // Each line's geometry is set again, which undoes the move made when it shared the error
    // line's row. A line with an empty caption is hidden.
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        lignes_[i]->setText(d.lignes[i].legende);
        lignes_[i]->setProperty("tag", d.lignes[i].vers);
        lignes_[i]->setAccessibleName(d.lignes[i].legende);
        lignes_[i]->setGeometry(EnPixels(1800, kHautLignes[i], 10875, kHauteurLignes[i]));
        lignes_[i]->setVisible(!d.lignes[i].legende.isEmpty());
    }
    saisie_->hide();
    saisie_->clear();
    // A course title is long: its field takes the width of the choice lines.
    saisie_->setGeometry(etat_ == NouveauCours ? EnPixels(1800, 2820, 10875, 435)
                                               : EnPixels(5520, 2820, 3495, 435));
    saisie_->setEchoMode(d.masquee ? QLineEdit::Password : QLineEdit::Normal);
    saisie_->setAccessibleName(d.invite);
    invite_->setText(d.invite);

    // The error line and the last choice line share a row: when both show, the line moves under
    // the message, and the keyboard with it.
    const bool decale = !lignes_[3]->isHidden() && !aide_->text().isEmpty();
    // (4320 + 435) / 15 = 317 pixels puts the line right under the 29-pixel error line, which
    // starts at 288.
    if (decale) {
        lignes_[3]->move(lignes_[3]->x(), (4320 + 435) / 15);
    }
    if (clavier_ != nullptr) {
        // When the line moves down, the keyboard moves down by 375 / 15 = 25 pixels.
        clavier_->move(clavier_->x(), kHautClavier / 15 + (decale ? kHauteurLignes[3] / 15 : 0));
        clavier_->setVisible(d.clavier && G().reglages.AvecClavier);
    }

    // Back at the welcome state the signed-in user is reset, which signs them out.
    if (etat_ == Accueil) {
        G().Fiche = FicheUtilisateur{};
        listeCours_->hide();
        listeLecons_->hide();
    } else if (etat_ == MenuAuteur) {
        RemplitCours(coursAChoisir_);
    } else if (etat_ == ChoixCours) {
        RemplitCours(QString());
    }
    if (d.saisie) {
        saisie_->show();
        if (etat_ == CodeAuteur) {
            saisie_->setText(CodeAuteurPropose(G().Fiche.Identifiant));
        }
        saisie_->setFocus();
    } else if (!listeLecons_->isHidden()) {
        listeLecons_->setFocus();
    } else if (!listeCours_->isHidden()) {
        listeCours_->setFocus();
    } else if (!lignes_[0]->isHidden()) {
        lignes_[0]->setFocus();
    }
    focusDonne_ = qobject_cast<EtiquetteCliquable*>(focusWidget());
    // Last, since moving the focus may have highlighted a line on its way. A list that holds the
    // focus with a line chosen counts as a click in it, so Enter takes that line.
    const auto* liste = qobject_cast<const QListWidget*>(focusWidget());
    const bool listeChoisie = liste != nullptr && liste->currentRow() >= 0;
    Surligne(d.ligne0Surlignee || !saisie_->text().isEmpty() || listeChoisie ? 0 : -1);
}

// Matching uses contains() on the whole line, hidden folder included, so a bare folder name
// selects its course; otherwise the first row, or -1 when the list is empty. ChoisitCours is
// called by hand after remplissage_ is cleared: the signal sent while filling set CoursCourant,
// but it could not highlight anything.
void Depart::RemplitCours(const QString& aSelectionner) {
    remplissage_ = true;
    listeLecons_->hide();
    listeCours_->clear();
    listeCours_->addItems(::ListeCours());
    NomsAccessiblesAvantBarre(*listeCours_);
    AjusteHauteur(*listeCours_);
    listeCours_->show();
    int rang = listeCours_->count() > 0 ? 0 : -1;
    if (!aSelectionner.isEmpty()) {
        for (int i = 0; i < listeCours_->count(); ++i) {
            if (listeCours_->item(i)->text().contains(aSelectionner)) {
                rang = i;
                break;
            }
        }
    }
    listeCours_->setCurrentRow(rang);
    remplissage_ = false;
    ChoisitCours(rang);
}

// The list shows whole rows only: its height is cut down to the last row that fits.
void Depart::AjusteHauteur(QListWidget& liste) {
    // Example: a 128-pixel area, rows 22 pixels tall and a 1-pixel frame: (128 - 2) / 22 = 5 rows,
    // so the list is 2 + 110 = 112 pixels tall. An empty list keeps the full height.
    const QRect place = EnPixels(1860, 240, 10815, 1920);
    const int ligne = liste.count() > 0 ? liste.sizeHintForRow(0) : 0;
    const int cadre = 2 * liste.frameWidth();
    const int hauteur = ligne > 0 ? cadre + (place.height() - cadre) / ligne * ligne : place.height();
    liste.setGeometry(place.x(), place.y(), place.width(), hauteur);
}

void Depart::ChoisitCours(int rang) {
    if (rang < 0 || rang >= listeCours_->count()) {
        return;
    }
    G().CoursCourant = SuiteDeLigne(listeCours_->item(rang)->text());
    if (!remplissage_ && listeCours_->isVisible()) {
        Surligne(0);
    }
}

// The chosen line's target comes from the "tag" property that AfficheEtat set. Only signing in and
// choosing an author code read the accounts index. Any error is shown whether or not the decision
// is then applied. When Applique fails the state stays as it is, except in the case handled below.
void Depart::ChoixEtat(int ligne) {
    aide_->clear();
    auto& fiche = G().Fiche;
    SaisieDepart saisie;
    saisie.etat = etat_;
    saisie.ligne = ligne;
    saisie.vers = lignes_[static_cast<std::size_t>(ligne)]->property("tag").toInt();
    saisie.texte = saisie_->text();
    saisie.motDePasseNouveau = fiche.MotDePasse;
    saisie.estAdmin = fiche.EstAdmin;
    saisie.codeSecurite = G().reglages.CodeSecurite;
    saisie.leconChoisie = listeLecons_->currentItem() != nullptr;
    saisie.coursChoisi = listeCours_->isVisible() && listeCours_->currentItem() != nullptr;
    saisie.nombreLecons = listeLecons_->count();
    saisie.motDePasseReconnu = [](const QString& tape) { return MotDePasseReconnu(tape); };
    if (ligne == 0 && (etat_ == NouvelIdentifiant || etat_ == Identification)) {
        saisie.comptes = IndexPourIdentification(saisie.texte.trimmed());
    } else if (ligne == 0 && etat_ == CodeAuteur) {
        saisie.comptes = IndexUtilisateurs(); // every author code
    }
    const DecisionDepart decision = ::ChoixEtat(saisie);
    if (!decision.erreur.isEmpty()) {
        Erreur(decision.erreur);
    }
    if (Applique(decision)) {
        etat_ = decision.suivant;
    } else if (G().Fiche.NomFichier.isEmpty() &&
               TrouveIdentifiant(IndexPourIdentification(G().Fiche.Identifiant), G().Fiche.Identifiant) >=
                   0) {
        // Another computer registered the identifier meanwhile: the pupil chooses another one.
        etat_ = NouvelIdentifiant;
    }
    AfficheEtat();
}

// Returns false only when SauveUtilisateur fails; every other effect reports success, so the state
// moves on.
bool Depart::Applique(const DecisionDepart& decision) {
    auto& fiche = G().Fiche;
    switch (decision.effet) {
    case EffetDepart::Aucun:
        return true;
    case EffetDepart::RetientIdentifiant:
        fiche.Identifiant = decision.valeur;
        return true;
    case EffetDepart::RetientMotDePasse:
        fiche.MotDePasse = decision.valeur;
        return true;
    case EffetDepart::ChargeCompte:
        ChargeUtilisateurDepuisIndex(decision.valeur);
        return true;
    case EffetDepart::DevientAuteur:
        fiche.EstAdmin = true;
        LesMessages().Affiche(
            IconeMessage::Information, G().reglages.TitreApplication,
            QStringLiteral("Un administrateur/auteur ne peut pas effectuer les exercices") + kFinLigne +
                QStringLiteral("(sauf depuis le module de gestion des cours).") + kFinLigne +
                QStringLiteral("Vous vous créerez au besoin un compte élève avec un pseudo différent") +
                kFinLigne + QStringLiteral("ou utiliserez la possibilité de tester librement."));
        return true;
    case EffetDepart::EnregistreEleve:
        fiche.EstAdmin = false;
        return SauveUtilisateur();
    case EffetDepart::EnregistreAuteur:
        fiche.CodeAuteur = decision.valeur;
        return SauveUtilisateur();
    case EffetDepart::MontreLecons:
        listeCours_->hide();
        listeLecons_->clear();
        // Without a chosen course the lesson list is shown empty.
        if (listeCours_->currentRow() >= 0) {
            listeLecons_->addItems(::ListeLecons(G().CoursCourant));
            NomsAccessiblesAvantBarre(*listeLecons_);
        }
        AjusteHauteur(*listeLecons_);
        listeLecons_->show();
        return true;
    case EffetDepart::CreeCours: {
        const QString nom = CreeCours(decision.valeur);
        if (!nom.isEmpty()) {
            coursAChoisir_ = nom;
        }
        return true;
    }
    case EffetDepart::LanceLecon:
        LanceLecon(ArchiveDeLecon(listeLecons_->currentItem()->text()), this);
        return true;
    // Opens the module editor, which returns before the list is filled again.
    case EffetDepart::ModifieCours:
        // The module editor, which gives the course's author the course parameters too.
        OuvreEditeurModules([](QWidget* parent) { JoueLecon(parent); }, this);
        // The list is filled again (the title may have changed): the same course stays chosen.
        coursAChoisir_ = QDir(G().CoursCourant).dirName();
        return true;
    case EffetDepart::OuvreGestion: {
        Gestion gestion(this);
        OuvreModal(gestion);
        return true;
    }
    case EffetDepart::Informe:
        LesMessages().Affiche(IconeMessage::Information, G().reglages.TitreApplication, decision.valeur);
        return true;
    }
    return true;
}

// FocusIn on a list returns false, so the focus change itself goes on. Key presses count only
// while this window is active and only for widgets inside it, so dialogs opened from here keep
// their own keys.
bool Depart::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::FocusIn && (objet == listeCours_ || objet == listeLecons_)) {
        // Enter takes the list's line, not a caption the focus passed over on its way (Déconnexion).
        const auto* liste = static_cast<const QListWidget*>(objet);
        Surligne(liste->currentRow() >= 0 ? 0 : -1);
        return false;
    }
    if (evenement->type() != QEvent::KeyPress || !isActiveWindow()) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(objet);
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche->key() == Qt::Key_Tab && touche->modifiers() == Qt::NoModifier && focusDonne_ != nullptr &&
        focusDonne_->hasFocus() && !focusDonne_->CadreVisible()) {
        // The line the state gave the focus to shows no frame yet: the first Tab shows where the focus
        // is (the line Enter takes) rather than moving past the lines above it.
        focusDonne_->MontreCadre();
        focusDonne_ = nullptr;
        return true;
    }
    if (touche->key() == Qt::Key_F8) {
        LesMessages().Affiche(IconeMessage::Information, G().reglages.TitreApplication,
                              QStringLiteral("Le dossier de décompression est : ") + G().dossiers.Tampon);
        return true;
    }
    // Enter is always consumed, even when no visible line is highlighted.
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
        for (int i = 0; i < static_cast<int>(lignes_.size()); ++i) {
            if (lignes_[static_cast<std::size_t>(i)]->isVisible() &&
                lignes_[static_cast<std::size_t>(i)]->EstSurlignee()) {
                ChoixEtat(i);
                break;
            }
        }
        return true;
    }
    return false;
}

// EtapesDeSortie runs before the window accepts the close.
void Depart::closeEvent(QCloseEvent* evenement) {
    EtapesDeSortie();
    evenement->accept();
}
