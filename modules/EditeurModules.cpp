/*
 * A dialog that builds a module, a lesson made of screens of the current course. granules_ holds
 * the module's granules as "title|file" lines shown in the upper list; titres_ holds the course's
 * screens of the chosen type, shown row for row in the lower list. Ouvrir unpacks an archive into
 * the unpacking folder and reads its description; Enregistrer and TesterModule both rebuild that
 * folder through ConstruitModule while holding a ReservationTampon, then pack or play it.
 * remplissage_ is raised while lists are refilled so their selection signals do nothing, and
 * modifie_ records unsaved changes that Nouveau, Ouvrir and closing ask before losing.
 * MetAJourBoutons derives every button's state from one EtatEditeurModules.
 */
#include "modules/EditeurModules.h"

#include "core/Chemins.h"
#include "core/CmDialog.h"
#include "core/Collecteur.h"
#include "core/CurseurOccupe.h"
#include "core/FenetreModale.h"
#include "core/IconesOutils.h"
#include "core/LanceurQt.h"
#include "core/RegistreEcrans.h"
#include "core/SuppressionFichier.h"
#include "fiches/FichesDuFichier.h"
#include "modules/C_EncapsulationZIP.h"
#include "modules/ContenuModule.h"
#include "modules/DossierTest.h"
#include "modules/IndexationModule.h"
#include "modules/ParamCours.h"
#include "modules/ReservationTampon.h"
#include "platform/Restes.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"
#include "regles/ParametresCours.h"
#include "regles/QuestionsEdition.h"
#include "regles/Script.h"
#include "regles/ValeurSaisie.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The key of the course title read from the course's description in LitCours.
const QString kCleTitre = QStringLiteral("[TITRE]");
const QString kSuffixeLegende = QStringLiteral(" - Editeur de Modules regroupant plusieurs écrans");

// A shortcut that acts only while its button may: a disabled or hidden command does nothing.
void Raccourci(QPushButton* bouton, const QKeySequence& touches, QWidget* portee,
               Qt::ShortcutContext contexte = Qt::WindowShortcut) {
    // The shortcut is a child of portee, so it lives as long as that widget; with
    // Qt::WidgetShortcut it fires only while that widget has focus.
    auto* raccourci = new QShortcut(touches, portee);
    raccourci->setContext(contexte);
    // The button's state is checked when the key is pressed, so the shortcut follows whatever
    // MetAJourBoutons or setVisible did without further wiring.
    QObject::connect(raccourci, &QShortcut::activated, bouton, [bouton] {
        if (bouton->isEnabled() && bouton->isVisible()) {
            bouton->click();
        }
    });
    const QString texte = touches.toString(QKeySequence::NativeText);
    // The key text is appended after any description already set, so accessibility tools read the
    // shortcut with the button.
    bouton->setAccessibleDescription(
        bouton->accessibleDescription().isEmpty()
            ? QString(QStringLiteral("Raccourci : ") + texte)
            : QString(bouton->accessibleDescription() + QStringLiteral(", ") + texte));
}

// Single selection: LigneChoisie never sees more than one chosen row.
QListWidget* Liste(const char* nom, const QString& accessible, QWidget* parent) {
    auto* liste = new QListWidget(parent);
    liste->setObjectName(QString::fromLatin1(nom));
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setAccessibleName(accessible);
    return liste;
}

int LigneChoisie(const QListWidget& liste) {
    const QList<QListWidgetItem*> choisies = liste.selectedItems();
    // -1 when nothing is chosen, else the row of the chosen item.
    return choisies.isEmpty() ? -1 : liste.row(choisies.constFirst());
}

// A row out of range, -1 included, clears both the selection and the current index, so no row is
// left current.
void Choisit(QListWidget& liste, int ligne) {
    if (ligne >= 0 && ligne < liste.count()) {
        liste.setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
    } else {
        liste.clearSelection();
        liste.setCurrentIndex(QModelIndex());
    }
}

} // namespace

// Construit must run first: the type list filled below and every later call use its widgets. Each
// type from type_exos.txt becomes a line of listeExos_ with its prefix as tooltip, in the order of
// types_, which ChoisitType relies on.
EditeurModules::EditeurModules(JoueurLecon joueLecon, QWidget* parent)
    : QDialog(parent), joueLecon_(std::move(joueLecon)) {
    setObjectName(QStringLiteral("EditeurModules"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(960, 720);
    Construit();
    types_ = LitTypesExos(LitFichier(G().dossiers.Ressources + QStringLiteral("type_exos.txt")));
    for (const TypeExo& type : std::as_const(types_)) {
        auto* element = new QListWidgetItem(type.libelle, listeExos_);
        element->setToolTip(type.prefixe);
    }
    // The course's author (or whoever takes a course nobody claims) gives it its contact details
    // before anything else: the pupils' lessons show them.
    const QString description = LitCours();
    // A save cut short by a crash left its temporary archive or copy beside the course's files.
    if (!G().CoursCourant.isEmpty()) {
        for (const char* sous : {"mod", "exo"}) {
            // Both course folders that receive saved files are cleaned, given the start time of
            // this process.
            plateforme::NettoieRestes(DossierCours(sous), plateforme::DebutDuProcessus());
        }
    }
    // The user counts as the author when the course names no author or names this user's code.
    const bool auteur = auteurCours_.isEmpty() || auteurCours_ == G().Fiche.CodeAuteur;
    if (!G().CoursCourant.isEmpty() && auteur &&
        LitCle(QStringLiteral("[CONTACT]"), description).trimmed().isEmpty()) {
        // The course is read again afterwards so the title label and the author code reflect what
        // the parameters dialog saved.
        OuvreParamCours(parent);
        LitCours();
    }
    // Missing "exo", "img" and "son" folders are created before the editor starts from an empty
    // module.
    CreeDossiersDuCours();
    Vide();
    // Only the course's author sees the course parameters button.
    editerCours_->setVisible(EstAuteurDuCours(G().CoursCourant));
    saisies_[0]->setFocus();
}

// index chooses both the object name "Btng<index>" and the slot in btng_, so btng_ must already
// hold kNombreBtng slots. Without auto-default a focused button does not take Return as the
// dialog's default, leaving Return to the list shortcuts. Every such button goes through Commande.
QPushButton* EditeurModules::BoutonCommande(int index, const QString& texte, const QString& bulle,
                                            const QString& nom) {
    auto* bouton = new QPushButton(texte, this);
    bouton->setObjectName(QStringLiteral("Btng%1").arg(index));
    bouton->setToolTip(bulle);
    bouton->setAccessibleName(nom);
    bouton->setAutoDefault(false);
    connect(bouton, &QPushButton::clicked, this, [this, index] { Commande(index); });
    btng_[index] = bouton;
    return bouton;
}

void EditeurModules::Construit() {
    // Top: the course.
    titreCours_ = new QLabel(this);
    titreCours_->setObjectName(QStringLiteral("Etiq_TitreCours"));
    editerCours_ = new QPushButton(QStringLiteral("&Paramètres du cours"), this);
    editerCours_->setObjectName(QStringLiteral("Btn_EditerCours"));
    editerCours_->setAutoDefault(false);
    editerCours_->setAccessibleName(QStringLiteral("Paramètres du cours"));
    reindexer_ = new QPushButton(QStringLiteral("Reinde&xer"), this);
    reindexer_->setObjectName(QStringLiteral("Btn_Reindexer"));
    reindexer_->setToolTip(QStringLiteral("Recrée l'index si un problème est rencontré"));
    reindexer_->setAutoDefault(false);
    reindexer_->setAccessibleName(QStringLiteral("Reindexer les modules du cours"));
    aide_ = new QToolButton(this);
    aide_->setObjectName(QStringLiteral("Btn_Aide"));
    aide_->setText(QStringLiteral("?"));
    aide_->setToolTip(QStringLiteral("Aide"));
    aide_->setAccessibleName(QStringLiteral("Aide de l'éditeur de modules"));
    aide_->setAccessibleDescription(QStringLiteral("Raccourci : F1"));
    aide_->setFocusPolicy(Qt::StrongFocus);
    connect(editerCours_, &QPushButton::clicked, this, [this] {
        OuvreParamCours(this);
        LitCours();
    });
    // The busy cursor lives in its own scope so it ends before the result is announced.
    connect(reindexer_, &QPushButton::clicked, this, [this] {
        ResultatReindexation resultat;
        {
            const CurseurOccupe occupe;
            resultat = ReecritIndexCours(G().CoursCourant);
        }
        AnnonceReindexation(resultat, windowTitle());
    });
    connect(aide_, &QToolButton::clicked, this, [] { AfficheAide(QStringLiteral("MOD_")); });
    // F1 anywhere in the dialog clicks the help button.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, aide_, &QToolButton::click);

    // The row Nouveau, Ouvrir, Enregistrer, Tester, one after the other.
    const QList<std::pair<QString, QKeySequence>> rangee = {
        {QStringLiteral("Nouveau"), QKeySequence(QStringLiteral("Ctrl+N"))},
        {QStringLiteral("Ouvrir"), QKeySequence(QStringLiteral("Ctrl+O"))},
        {QStringLiteral("Enregistrer"), QKeySequence(QStringLiteral("Ctrl+S"))},
        {QStringLiteral("Tester"), QKeySequence(QStringLiteral("F5"))},
    };
    auto* ligneRangee = new QHBoxLayout;
    for (int i = 0; i < rangee.size(); ++i) {
        auto* bouton = new QToolButton(this);
        bouton->setObjectName(QStringLiteral("Btn%1").arg(i));
        bouton->setIcon(IconeOutil(rangee[i].first));
        bouton->setIconSize(QSize(24, 24));
        bouton->setFixedSize(34, 34);
        bouton->setToolTip(rangee[i].first);
        bouton->setAccessibleName(rangee[i].first + QStringLiteral(" (module)"));
        bouton->setAccessibleDescription(QStringLiteral("Raccourci : ") +
                                         rangee[i].second.toString(QKeySequence::NativeText));
        bouton->setFocusPolicy(Qt::StrongFocus);
        bouton->setCursor(Qt::PointingHandCursor);
        auto* raccourci = new QShortcut(rangee[i].second, this);
        // These window-wide shortcuts check only that the button is enabled, unlike Raccourci,
        // which also needs it visible.
        connect(raccourci, &QShortcut::activated, bouton, [bouton] {
            if (bouton->isEnabled()) {
                bouton->click();
            }
        });
        ligneRangee->addWidget(bouton);
        rangee_.append(bouton);
    }
    ligneRangee->addStretch();
    connect(rangee_[kNouveau], &QToolButton::clicked, this, &EditeurModules::Nouveau);
    connect(rangee_[kOuvrir], &QToolButton::clicked, this, &EditeurModules::Ouvrir);
    connect(rangee_[kEnregistrer], &QToolButton::clicked, this, &EditeurModules::Enregistrer);
    connect(rangee_[kTester], &QToolButton::clicked, this, &EditeurModules::TesterModule);

    // Field 0 is the title, field 1 a hidden field holding the author code read from an archive,
    // field 2 the read-only dates.
    for (int i = 0; i < 3; ++i) {
        auto* saisie = new QLineEdit(this);
        saisie->setObjectName(QStringLiteral("Saisie%1").arg(i));
        saisies_.append(saisie);
    }
    saisies_[0]->setToolTip(QStringLiteral("C'est le titre qui apparait dans la liste des cours"));
    saisies_[0]->setAccessibleName(QStringLiteral("Titre du module"));
    saisies_[1]->setVisible(false);
    saisies_[2]->setReadOnly(true);
    saisies_[2]->setToolTip(
        QStringLiteral("Date de création suivie éventuellement des dates de modification"));
    saisies_[2]->setAccessibleName(QStringLiteral("Date de création"));
    // textEdited fires only when the user types, so text set by Vide or Ouvrir does not mark the
    // module modified; textChanged below refreshes the buttons in both cases.
    connect(saisies_[0], &QLineEdit::textEdited, this, [this] {
        // Typing the title is a change the author would not want to lose.
        modifie_ = true;
        MetAJourBoutons();
    });
    connect(saisies_[0], &QLineEdit::textChanged, this, &EditeurModules::MetAJourBoutons);

    // Sized before the first BoutonCommande, which writes into btng_ by index.
    btng_.resize(kNombreBtng);
    listeGranules_ = Liste("Liste_Granules", QStringLiteral("Granules du module, dans l'ordre du jeu"), this);
    listeGranules_->setAccessibleDescription(
        QStringLiteral("Flèches pour choisir, Ctrl+Haut et Ctrl+Bas pour déplacer, Suppr pour enlever, "
                       "Entrée pour modifier"));
    auto* monter = BoutonCommande(kMonter, QStringLiteral("&Monter"),
                                  QStringLiteral(" Monter le granule dans la chronologie du module"),
                                  QStringLiteral("Monter le granule"));
    auto* descendre = BoutonCommande(kDescendre, QStringLiteral("&Descendre"),
                                     QStringLiteral(" Descendre le granule dans la chronologie du module"),
                                     QStringLiteral("Descendre le granule"));
    auto* enlever = BoutonCommande(kEnlever, QStringLiteral("&Enlever"),
                                   QStringLiteral("Enlever le granule sélectionné du module"),
                                   QStringLiteral("Enlever le granule du module"));
    auto* testerGranule = BoutonCommande(kTesterGranule, QStringLiteral("Te&ster"),
                                         QStringLiteral(" Tester le granule sélectionné"),
                                         QStringLiteral("Tester le granule du module"));
    auto* modifierGranule = BoutonCommande(kModifierGranule, QStringLiteral("M&odifier"),
                                           QStringLiteral(" Modifier le granule sélectionné"),
                                           QStringLiteral("Modifier le granule du module"));
    auto* renommer = BoutonCommande(kRenommer, QStringLiteral("Re&nommer"),
                                    QStringLiteral("Renommer tous les granules de ce module"),
                                    QStringLiteral("Renommer les granules du module"));
    auto* imprimer = BoutonCommande(
        kImprimer, QStringLiteral("Imp&rimer"),
        QStringLiteral("Envoyer dans l'éditeur de texte la liste des granules faisant partie du module"),
        QStringLiteral("Imprimer la liste des granules"));
    fiche_ = new QPushButton(QStringLiteral("Fic&he"), this);
    fiche_->setObjectName(QStringLiteral("Btn_Fiche"));
    fiche_->setToolTip(
        QStringLiteral("Écrire la fiche à imprimer, ou son corrigé, du granule choisi ou de tout le module"));
    fiche_->setAccessibleName(QStringLiteral("Fiches à imprimer"));
    fiche_->setCursor(Qt::PointingHandCursor);
    auto* menuFiche = new QMenu(fiche_);
    menuFiche->setObjectName(QStringLiteral("Menu_Fiche"));
    menuFiche->setAccessibleName(QStringLiteral("Fiches à imprimer"));
    // Four entries; the two about the chosen granule are kept in fichesDuGranule_ so
    // MetAJourBoutons can disable them when no granule is chosen.
    const struct {
        const char* texte;
        bool toutLeModule;
        bool corrige;
    } fiches[] = {{"Fiche du &granule choisi", false, false},
                  {"Corrigé du g&ranule choisi", false, true},
                  {"Fiches de tout le &module", true, false},
                  {"Corrigés de tout le m&odule", true, true}};
    for (const auto& f : fiches) {
        QAction* action = menuFiche->addAction(QString::fromUtf8(f.texte));
        // The entry is captured by value, so each action keeps its own two flags.
        connect(action, &QAction::triggered, this, [this, f] { EcritFiches(f.toutLeModule, f.corrige); });
        if (!f.toutLeModule) {
            fichesDuGranule_.append(action);
        }
    }
    fiche_->setMenu(menuFiche);
    // Ctrl+Up, Ctrl+Down, Delete and Return act on the granules only while that list has focus;
    // Delete and Return are bound to the titles list as well, and the widget context keeps the two
    // bindings apart.
    Raccourci(monter, QKeySequence(Qt::CTRL | Qt::Key_Up), listeGranules_, Qt::WidgetShortcut);
    Raccourci(descendre, QKeySequence(Qt::CTRL | Qt::Key_Down), listeGranules_, Qt::WidgetShortcut);
    Raccourci(enlever, QKeySequence(Qt::Key_Delete), listeGranules_, Qt::WidgetShortcut);
    Raccourci(modifierGranule, QKeySequence(Qt::Key_Return), listeGranules_, Qt::WidgetShortcut);

    listeExos_ = Liste("Liste_Exos", QStringLiteral("Types d'écrans"), this);
    listeTitres_ = Liste("Liste_titres", QStringLiteral("Écrans du cours de ce type"), this);
    listeTitres_->setAccessibleDescription(
        QStringLiteral("Flèches pour choisir, Entrée pour modifier, Suppr pour supprimer le fichier"));
    nombre_ = new QLabel(this);
    nombre_->setObjectName(QStringLiteral("etiq_nombre"));
    chemin_ = new QLabel(this);
    chemin_->setObjectName(QStringLiteral("Etiq_Chemin"));
    chemin_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nomFichier_ = new QLabel(this);
    nomFichier_->setObjectName(QStringLiteral("etiq_nomfic"));
    auto* ajouter = BoutonCommande(kAjouter, QStringLiteral("&Ajouter"),
                                   QStringLiteral(" AJouter au module le granule sélectionné"),
                                   QStringLiteral("Ajouter l'écran au module"));
    auto* inserer = BoutonCommande(kInserer, QStringLiteral("&Insérer"),
                                   QStringLiteral(" Insérer dans le module le granule sélectionné"),
                                   QStringLiteral("Insérer l'écran avant le granule choisi"));
    auto* testerTitre = BoutonCommande(kTesterTitre, QStringLiteral("Tester"),
                                       QStringLiteral(" Tester le granule sélectionné"),
                                       QStringLiteral("Tester l'écran du cours"));
    auto* modifierTitre = BoutonCommande(kModifierTitre, QStringLiteral("Modi&fier"),
                                         QStringLiteral(" Modifier le granule sélectionné"),
                                         QStringLiteral("Modifier l'écran du cours"));
    auto* nouveauTitre =
        BoutonCommande(kNouveauTitre, QStringLiteral("Nou&veau"), QStringLiteral("Créer un nouveau granule"),
                       QStringLiteral("Créer un nouvel écran de ce type"));
    auto* supprimerTitre = BoutonCommande(kSupprimerTitre, QStringLiteral("Supprimer"),
                                          QStringLiteral("Supprimer définitivement le granule sélectionné"),
                                          QStringLiteral("Supprimer le fichier de l'écran du cours"));
    // Ctrl+T works anywhere in the window and tests the chosen course screen.
    Raccourci(testerTitre, QKeySequence(QStringLiteral("Ctrl+T")), this);
    Raccourci(supprimerTitre, QKeySequence(Qt::Key_Delete), listeTitres_, Qt::WidgetShortcut);
    Raccourci(modifierTitre, QKeySequence(Qt::Key_Return), listeTitres_, Qt::WidgetShortcut);
    pleinEcran_ = new QCheckBox(QStringLiteral("Tests en p&lein écran"), this);
    pleinEcran_->setObjectName(QStringLiteral("Coche_PleinEcran"));
    pleinEcran_->setAccessibleName(QStringLiteral("Tests en plein écran"));

    // Clearing or refilling a list emits itemSelectionChanged; without the remplissage_ guard,
    // MontreGranules clearing the list would overwrite granules_.choisi with -1 before restoring
    // the choice from it.
    connect(listeGranules_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!remplissage_) {
            granules_.choisi = LigneChoisie(*listeGranules_);
            MetAJourBoutons();
        }
    });
    connect(listeExos_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!remplissage_) {
            ChoisitType();
        }
    });
    connect(listeTitres_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!remplissage_) {
            TitreChange();
        }
    });
    // A double-click acts as the Modifier button, and does nothing while that button is disabled.
    connect(listeGranules_, &QListWidget::itemDoubleClicked, modifierGranule, &QPushButton::click);
    connect(listeTitres_, &QListWidget::itemDoubleClicked, modifierTitre, &QPushButton::click);
    // F8 asks to print the list of every screen of the course.
    connect(new QShortcut(QKeySequence(Qt::Key_F8), this), &QShortcut::activated, this,
            &EditeurModules::ImprimeTousLesEcrans);

    // Layout, in the order of Tab.
    auto* cours = new QGroupBox(QStringLiteral("Cours"), this);
    auto* ligneCours = new QHBoxLayout(cours);
    ligneCours->addWidget(titreCours_, 1);
    ligneCours->addWidget(editerCours_);
    ligneCours->addWidget(reindexer_);
    ligneCours->addWidget(aide_);

    auto* module = new QGroupBox(QStringLiteral("Module"), this);
    auto* grilleModule = new QGridLayout(module);
    grilleModule->addLayout(ligneRangee, 0, 0, 1, 2);
    auto* etiqTitre = new QLabel(QStringLiteral("&Titre du module :"), this);
    etiqTitre->setBuddy(saisies_[0]);
    auto* etiqDate = new QLabel(QStringLiteral("Date création :"), this);
    etiqDate->setBuddy(saisies_[2]);
    grilleModule->addWidget(etiqTitre, 1, 0);
    grilleModule->addWidget(saisies_[0], 1, 1);
    grilleModule->addWidget(etiqDate, 2, 0);
    grilleModule->addWidget(saisies_[2], 2, 1);
    auto* etiqGranules = new QLabel(QStringLiteral("&Granules du module :"), this);
    etiqGranules->setBuddy(listeGranules_);
    grilleModule->addWidget(etiqGranules, 3, 0, 1, 2);
    auto* colonneModule = new QVBoxLayout;
    for (QPushButton* b :
         {monter, descendre, enlever, testerGranule, modifierGranule, renommer, imprimer, fiche_}) {
        colonneModule->addWidget(b);
    }
    colonneModule->addStretch();
    auto* corpsModule = new QHBoxLayout;
    corpsModule->addWidget(listeGranules_, 1);
    corpsModule->addLayout(colonneModule);
    grilleModule->addLayout(corpsModule, 4, 0, 1, 2);

    auto* ecrans = new QGroupBox(QStringLiteral("Granules"), this);
    auto* grilleEcrans = new QGridLayout(ecrans);
    auto* etiqTypes = new QLabel(QStringLiteral("T&ypes d'écrans :"), this);
    etiqTypes->setBuddy(listeExos_);
    auto* etiqTitres = new QLabel(QStringLiteral("Écrans du &cours :"), this);
    etiqTitres->setBuddy(listeTitres_);
    grilleEcrans->addWidget(etiqTypes, 0, 0);
    grilleEcrans->addWidget(etiqTitres, 0, 1);
    grilleEcrans->addWidget(nombre_, 0, 2);
    grilleEcrans->addWidget(listeExos_, 1, 0);
    grilleEcrans->addWidget(listeTitres_, 1, 1, 1, 2);
    auto* colonneEcrans = new QVBoxLayout;
    for (QPushButton* b : {ajouter, inserer, testerTitre, modifierTitre, nouveauTitre, supprimerTitre}) {
        colonneEcrans->addWidget(b);
    }
    colonneEcrans->addStretch();
    grilleEcrans->addLayout(colonneEcrans, 1, 3);
    grilleEcrans->addWidget(chemin_, 2, 0, 1, 2);
    grilleEcrans->addWidget(nomFichier_, 2, 2);
    grilleEcrans->addWidget(pleinEcran_, 3, 0, 1, 4);
    grilleEcrans->setColumnStretch(1, 1);

    auto* fenetre = new QVBoxLayout(this);
    fenetre->addWidget(cours);
    fenetre->addWidget(module, 1);
    fenetre->addWidget(ecrans, 1);

    // Tab follows the layout from the course row down to the full-screen box; the hidden field 1
    // is not in the chain.
    const QList<QWidget*> ordre = {editerCours_, reindexer_,  aide_,         rangee_[0],    rangee_[1],
                                   rangee_[2],   rangee_[3],  saisies_[0],   saisies_[2],   listeGranules_,
                                   monter,       descendre,   enlever,       testerGranule, modifierGranule,
                                   renommer,     imprimer,    listeExos_,    listeTitres_,  ajouter,
                                   inserer,      testerTitre, modifierTitre, nouveauTitre,  supprimerTitre,
                                   pleinEcran_};
    // Each widget is chained to the next one, pair by pair.
    for (int i = 1; i < ordre.size(); ++i) {
        setTabOrder(ordre[i - 1], ordre[i]);
    }
}

// CoursCourant is used as a prefix ending with a separator; the result ends with one too, so a
// file name can be appended directly.
QString EditeurModules::DossierCours(const char* sousDossier) const {
    return G().CoursCourant + QString::fromLatin1(sousDossier) + QDir::separator();
}

QString EditeurModules::LitCours() {
    // The author code is read from the course description with the course key from the settings.
    const QString description = LitFichier(G().CoursCourant + QStringLiteral("descr.txt"));
    auteurCours_ = CodeAuteurDuCours(description, G().reglages.CleCours);
    titreCours_->setText(QStringLiteral("Titre du cours : ") + LitCle(kCleTitre, description));
    titreCours_->setAccessibleName(titreCours_->text());
    return description;
}

// Without a current course nothing is created.
void EditeurModules::CreeDossiersDuCours() {
    if (G().CoursCourant.isEmpty()) {
        return;
    }
    // "mod" is left to Enregistrer, which creates it when the first module is saved.
    for (const char* sous : {"exo", "img", "son"}) {
        if (!EstDossier(DossierCours(sous))) {
            CreeDossier(DossierCours(sous));
        }
    }
}

// The title shows " - non enregistré" until the module has a file name.
void EditeurModules::MetLegende() {
    setWindowTitle(
        G().reglages.TitreApplication + kSuffixeLegende +
        (nomModule_.isEmpty() ? QStringLiteral(" - non enregistré") : QStringLiteral(" - ") + nomModule_));
}

// Lists are cleared under remplissage_ so their selection signals do not run ChoisitType or
// TitreChange on a half-cleared editor. The date field starts with today's date, and the buttons
// are refreshed once the flag is lowered.
void EditeurModules::Vide() {
    remplissage_ = true;
    modifie_ = false;
    saisies_[0]->clear();
    saisies_[1]->clear();
    saisies_[2]->setText(DateModule(LHorloge().Maintenant()));
    granules_ = {};
    listeGranules_->clear();
    titres_.clear();
    listeTitres_->clear();
    // No type chosen, so the titles list stays empty until the user chooses one.
    Choisit(*listeExos_, -1);
    chemin_->clear();
    nomFichier_->clear();
    nombre_->clear();
    nomModule_.clear();
    remplissage_ = false;
    MetLegende();
    MetAJourBoutons();
}

void EditeurModules::MetAJourBoutons() {
    EtatEditeurModules etat;
    // Only the editor's state is gathered here; BoutonsActifs decides which commands are open.
    etat.titreRempli = !saisies_[0]->text().trimmed().isEmpty();
    etat.granules = static_cast<int>(granules_.lignes.size());
    etat.granuleChoisi = granules_.choisi;
    etat.titreChoisi = TitreChoisi() >= 0;
    etat.typeChoisi = LigneChoisie(*listeExos_) >= 0;
    etat.nomFichier = !nomModule_.isEmpty();
    const BoutonsModule actifs = BoutonsActifs(etat);
    rangee_[kEnregistrer]->setEnabled(actifs.enregistrer);
    btng_[kMonter]->setEnabled(actifs.monter);
    btng_[kDescendre]->setEnabled(actifs.descendre);
    for (int i : {kEnlever, kTesterGranule, kModifierGranule}) {
        btng_[i]->setEnabled(actifs.granule);
    }
    for (int i : {kAjouter, kTesterTitre, kModifierTitre}) {
        btng_[i]->setEnabled(actifs.titre);
    }
    btng_[kInserer]->setEnabled(actifs.inserer);
    btng_[kNouveauTitre]->setEnabled(actifs.typeEcran);
    btng_[kSupprimerTitre]->setEnabled(actifs.typeEcran);
    btng_[kImprimer]->setEnabled(actifs.imprimer);
    // The sheet menu needs granules only: the whole-module entries work without a choice, while
    // the single-granule entries follow actifs.granule below.
    fiche_->setEnabled(etat.granules > 0);
    for (QAction* action : std::as_const(fichesDuGranule_)) {
        action->setEnabled(actifs.granule);
    }
}

// Rebuilds the list from granules_.lignes and then restores granules_.choisi; a line carrying
// kMarqueAbsent is read out with "Absent : " before its title.
void EditeurModules::MontreGranules() {
    remplissage_ = true;
    listeGranules_->clear();
    for (const QString& ligne : std::as_const(granules_.lignes)) {
        auto* element = new QListWidgetItem(ligne, listeGranules_);
        element->setData(Qt::AccessibleTextRole, ligne.startsWith(kMarqueAbsent)
                                                     ? QStringLiteral("Absent : ") + TitreDeGranule(ligne)
                                                     : TitreDeGranule(ligne));
    }
    Choisit(*listeGranules_, granules_.choisi);
    remplissage_ = false;
    MetAJourBoutons();
}

// With no type chosen only the buttons are refreshed; the titles list keeps what it showed.
void EditeurModules::ChoisitType() {
    const int type = LigneChoisie(*listeExos_);
    if (type < 0) {
        MetAJourBoutons();
        return;
    }
    chemin_->setText(QDir::toNativeSeparators(DossierCours("exo")));
    RemplitTitres();
}

void EditeurModules::RemplitTitres() {
    const int type = LigneChoisie(*listeExos_);
    remplissage_ = true;
    listeTitres_->clear();
    // titres_ and the list rows stay parallel: row i shows titres_[i], and TitreChoisi's row
    // indexes titres_ directly.
    titres_ = type < 0 ? QList<TitreEcran>{} : TitresDuType(DossierCours("exo"), types_[type].prefixe);
    for (const TitreEcran& titre : std::as_const(titres_)) {
        auto* element = new QListWidgetItem(titre.titre, listeTitres_);
        element->setToolTip(titre.fichier);
    }
    nombre_->setText(QString::number(titres_.size()));
    nomFichier_->clear();
    // No current line either: the list would take its first line as current without choosing it,
    // and the first Down would then choose the second title (a one-line list, none at all).
    Choisit(*listeTitres_, -1);
    remplissage_ = false;
    MetAJourBoutons();
}

// Shows the chosen screen's file name, empty when none is chosen.
void EditeurModules::TitreChange() {
    nomFichier_->setText(FichierTitreChoisi());
    MetAJourBoutons();
}

int EditeurModules::TitreChoisi() const {
    return LigneChoisie(*listeTitres_);
}

QString EditeurModules::FichierTitreChoisi() const {
    const int ligne = TitreChoisi();
    return ligne < 0 ? QString() : titres_[ligne].fichier;
}

// choisi is checked against the line count, so a stale choice gives an empty name rather than an
// index past the end.
QString EditeurModules::FichierGranuleChoisi() const {
    const int ligne = granules_.choisi;
    return ligne < 0 || ligne >= granules_.lignes.size() ? QString()
                                                         : FichierDeGranule(granules_.lignes[ligne]);
}

// Each line is passed through LigneRafraichie against the course's "exo" folder, then the list is
// redrawn.
void EditeurModules::RafraichitGranules() {
    for (QString& ligne : granules_.lignes) {
        ligne = LigneRafraichie(ligne, DossierCours("exo"));
    }
    MontreGranules();
}

// The question is asked only when something would be lost.
void EditeurModules::Nouveau() {
    if (modifie_ && !AbandonConfirme(windowTitle(), QStringLiteral("ce module"))) {
        return;
    }
    Vide();
}

void EditeurModules::Ouvrir() {
    if (modifie_ && !AbandonConfirme(windowTitle(), QStringLiteral("ce module"))) {
        return;
    }
    // Only a simple name is accepted, so the path built below stays in the course's "mod" folder.
    const QString nom = ChoisitTitre(QStringLiteral("MOD_*.zip"));
    if (nom.isEmpty() || !EstNomSimple(nom)) {
        return;
    }
    // The reservation comes before Vide, so a refused reservation leaves the current module
    // untouched.
    const ReservationTampon reservation(windowTitle());
    if (!reservation.Obtenue()) {
        return;
    }
    // Vide clears nomModule_ first, so no earlier name stays attached whatever the unpacking
    // gives.
    Vide();
    const QString tampon = G().dossiers.Tampon;
    bool lu = false;
    {
        const CurseurOccupe occupe;
        // The result of the unpacking is not used: the module opens whenever its description
        // landed, even if some entries were skipped.
        DecompresseModule(tampon, DossierCours("mod") + nom);
        lu = !tampon.isEmpty() && FichierExiste(tampon + kNomScript);
    }
    if (!lu) {
        // Saving an empty module under that name would replace the archive with nothing of it.
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(),
                              QStringLiteral("Le module « %1 » ne peut pas être ouvert : son archive est "
                                             "absente, abîmée ou trop volumineuse.")
                                  .arg(nom));
        return;
    }
    const ScriptModule script = LitScriptModule(LitFichier(tampon + kNomScript));
    nomModule_ = nom;
    saisies_[0]->setText(script.titre);
    saisies_[1]->setText(script.ida);
    saisies_[2]->setText(script.dates);
    // RestaureDepuisModule is given the unpacked folder and the course before the granule lines
    // are refreshed against the course's screens.
    RestaureDepuisModule(tampon, G().CoursCourant, script.granules);
    granules_.lignes = script.granules;
    // No granule is chosen after opening.
    granules_.choisi = -1;
    RafraichitGranules();
    // A module just opened counts as unchanged.
    modifie_ = false;
    MetLegende();
    MetAJourBoutons();
}

// Checks the title, empties the unpacking folder, gathers the module into it, marks the granules
// left out and reports every missing or refused file. True only when the description was written.
// Both callers hold a ReservationTampon while calling it.
bool EditeurModules::ConstruitModule() {
    // The title is the lesson's line in the course's index and its title in every record.
    const QString erreur = ErreurValeurSaisie(saisies_[0]->text(), QStringLiteral("le titre du module"));
    if (!erreur.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(), erreur);
        saisies_[0]->setFocus();
        return false;
    }
    const QString tampon = G().dossiers.Tampon;
    // An empty unpacking path is refused here, before anything is gathered.
    if (tampon.isEmpty() || !VideDossier(tampon)) {
        return false;
    }
    DescriptionModule description;
    description.titre = saisies_[0]->text();
    description.ida = saisies_[1]->text();
    description.dates = saisies_[2]->text();
    // The description takes title and file from each line, in the order of the list.
    for (const QString& ligne : std::as_const(granules_.lignes)) {
        description.granules.append({TitreDeGranule(ligne), FichierDeGranule(ligne)});
    }
    ContenuModule contenu;
    {
        const CurseurOccupe occupe;
        contenu = ConstruitContenuModule(G().CoursCourant, tampon, description);
    }
    // The author sees which granules were left out: their lines are marked.
    for (QString& ligne : granules_.lignes) {
        const QString titre = TitreDeGranule(ligne);
        const QString fichier = FichierDeGranule(ligne);
        // Marks are recomputed on each build: a line is marked only when this build left its
        // screen out.
        ligne =
            contenu.absents.contains(fichier) ? MarqueAbsent(titre + u'|' + fichier) : titre + u'|' + fichier;
    }
    MontreGranules();
    // One message per help document that could not be found.
    for (const QString& lien : std::as_const(contenu.liensAbsents)) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(), lien + QStringLiteral(" non trouvé !"));
    }
    QStringList manques;
    for (const QString& nom : std::as_const(contenu.mediasAbsents)) {
        manques.append(QStringLiteral("absent du cours : ") + nom);
    }
    for (const QString& nom : std::as_const(contenu.nomsRefuses)) {
        manques.append(QStringLiteral("hors du cours, refusé : ") + nom);
    }
    if (!manques.isEmpty()) {
        LesMessages().Affiche(
            IconeMessage::Attention, windowTitle(),
            QStringLiteral("Ces fichiers nommés par les écrans ne sont pas dans le module :") + kFinLigne +
                manques.join(kFinLigne));
    }
    // Without the description neither saving nor testing goes on.
    if (!contenu.scriptEcrit) {
        LesMessages().Affiche(
            IconeMessage::Erreur, windowTitle(),
            QStringLiteral("La description du module n'a pas pu être écrite dans le dossier "
                           "de décompression :") +
                kFinLigne + QDir::toNativeSeparators(tampon));
        return false;
    }
    return true;
}

// The same rule as the button: a direct call does nothing while saving is disabled.
void EditeurModules::Enregistrer() {
    if (!rangee_[kEnregistrer]->isEnabled()) {
        return;
    }
    // Held through packing, so the folder built by ConstruitModule is the one packed.
    const ReservationTampon reservation(windowTitle());
    if (!reservation.Obtenue() || !ConstruitModule()) {
        return;
    }
    QString nom = nomModule_;
    if (!nom.isEmpty()) {
        // Annuler stops after the folder was built; Non saves under a new name, leaving the opened
        // archive as it was.
        const Reponse reponse = DemandeRemplacement(windowTitle());
        if (reponse == Reponse::Annuler) {
            return;
        }
        if (reponse == Reponse::Non) {
            nom.clear();
        }
    }
    const QString dossierMod = DossierCours("mod");
    QDir().mkpath(dossierMod);
    if (nom.isEmpty()) {
        // A new name is made from the author code and the current time; it is empty when none is
        // free.
        nom = NomNouveauModule(dossierMod, G().Fiche.CodeAuteur, LHorloge().Maintenant());
    }
    if (nom.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("Aucun nom de fichier libre n'a été trouvé pour ce module "
                                             "aujourd'hui. Il n'a pas été enregistré."));
        return;
    }
    bool compresse = false;
    {
        const CurseurOccupe occupe;
        // The archive is replaced whole or not at all: a failed save keeps the previous one.
        compresse = CompresseDossier(G().dossiers.Tampon, dossierMod + nom);
    }
    if (!compresse) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("Le module n'a pas été enregistré : l'archive « %1 » n'a pas pu "
                                             "être écrite (disque plein ou protégé ?). L'archive précédente "
                                             "et l'index des modules sont inchangés.")
                                  .arg(QDir::toNativeSeparators(dossierMod + nom)));
        return;
    }
    // The name and the modified flag change only once the archive is written.
    nomModule_ = nom;
    modifie_ = false;
    MetLegende();
    MetAJourBoutons();
    // The index is updated after the archive exists; a failure leaves the archive saved and asks
    // for a reindexing.
    if (!IndexationModule(dossierMod, nom, saisies_[0]->text())) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(),
                              QStringLiteral("Le module est enregistré, mais l'index des modules n'a pas pu "
                                             "être mis à jour : utilisez « Reindexer »."));
    }
}

// Rebuilds the unpacking folder and plays it as a lesson; the reservation is held for the whole
// play. Nothing happens without granules or without a player callback.
void EditeurModules::TesterModule() {
    if (granules_.lignes.isEmpty()) {
        return;
    }
    const ReservationTampon reservation(windowTitle());
    if (!reservation.Obtenue() || !ConstruitModule()) {
        return;
    }
    if (joueLecon_) {
        // The author tries the lesson: nothing of it goes into the author's results.
        const EssaiDAuteur essai;
        joueLecon_(this);
    }
}

// Monte, Descend and Enleve tell whether the list changed; the list is redrawn either way so the
// choice shown matches granules_.choisi.
void EditeurModules::Commande(int index) {
    switch (index) {
    case kMonter:
        if (granules_.Monte()) {
            modifie_ = true;
        }
        MontreGranules();
        break;
    case kDescendre:
        if (granules_.Descend()) {
            modifie_ = true;
        }
        MontreGranules();
        break;
    case kAjouter:
        AjouteOuInsere(false);
        break;
    case kInserer:
        AjouteOuInsere(true);
        break;
    case kEnlever:
        if (granules_.Enleve()) {
            modifie_ = true;
        }
        MontreGranules();
        break;
    case kTesterTitre:
        // Both test commands go through the member TesteEcran with a file name of the course's
        // "exo" folder.
        TesteEcran(FichierTitreChoisi());
        break;
    case kModifierTitre:
        ModifieTitre();
        break;
    case kNouveauTitre:
        NouveauTitre();
        break;
    case kSupprimerTitre:
        SupprimeTitre();
        break;
    case kTesterGranule:
        TesteEcran(FichierGranuleChoisi());
        break;
    case kModifierGranule:
        ModifieGranule();
        break;
    case kRenommer:
        Renomme();
        break;
    case kImprimer:
        Imprime();
        break;
    default:
        break;
    }
}

// Adds the chosen course screen at the end, or with inserer before the chosen granule. A full
// module is refused with a message naming kGranulesMax.
void EditeurModules::AjouteOuInsere(bool inserer) {
    const int ligne = TitreChoisi();
    if (ligne < 0) {
        return;
    }
    if (granules_.Pleine()) {
        LesMessages().Affiche(
            IconeMessage::Attention, windowTitle(),
            QStringLiteral("Un module compte au plus %1 granules : enlevez-en un avant d'en "
                           "ajouter un autre.")
                .arg(kGranulesMax));
        return;
    }
    // The granule line is built from the screen's title and file name.
    const QString granule = LigneGranule(titres_[ligne].titre, titres_[ligne].fichier);
    if (inserer ? granules_.Insere(granule) : granules_.Ajoute(granule)) {
        // Adding is a change too: closing must not lose a module built by adding screens.
        modifie_ = true;
    }
    MontreGranules();
}

// Deletes the chosen screen's file from the course after asking, and only then updates the list.
void EditeurModules::SupprimeTitre() {
    const int ligne = TitreChoisi();
    if (ligne < 0) {
        return;
    }
    const QString fichier = titres_[ligne].fichier;
    const QString chemin = DossierCours("exo") + fichier;
    if (SupprimeApresQuestion(chemin, windowTitle()) != Suppression::Faite) {
        return;
    }
    // titres_ and the list lose the same row, under remplissage_, so they stay parallel and no
    // selection signal runs halfway.
    titres_.removeAt(ligne);
    remplissage_ = true;
    delete listeTitres_->takeItem(ligne);
    remplissage_ = false;
    nombre_->setText(QString::number(titres_.size()));
    // The same row is chosen again, or the last one: deleting row 4 of 5 chooses row 3, and
    // deleting the only row gives -1, which clears the choice.
    Choisit(*listeTitres_, std::min(ligne, static_cast<int>(titres_.size()) - 1));
    TitreChange();
    modifie_ = true;
}

// Plays a copy of a course screen from the unpacking folder under the same file name. The name
// must be simple, the text non-empty and the type known from the file name.
void EditeurModules::TesteEcran(const QString& fichier) {
    if (!EstNomSimple(fichier)) {
        return;
    }
    const QString texte = LitFichier(DossierCours("exo") + fichier);
    const TypeEcran* type = TypeDuFichier(fichier);
    if (texte.isEmpty() || type == nullptr) {
        return;
    }
    // The copy plays from the unpacking folder: the course's file is never touched.
    const ReservationTampon reservation(windowTitle());
    if (!reservation.Obtenue()) {
        return;
    }
    const QString chemin = G().dossiers.Tampon + fichier;
    if (G().dossiers.Tampon.isEmpty() || !EcritFichier(chemin, texte) ||
        !PrepareDossierTest(chemin, G().CoursCourant)) {
        return;
    }
    if (auto ecran = CreeLecteur(*type, OuvertureEcran{chemin, pleinEcran_->isChecked()}, this)) {
        const EssaiDAuteur essai;
        OuvreModal(*ecran);
    }
    // Whatever the screen left in the exchange string is dropped after the play, and also when no
    // player could be made.
    G().ChaineEchange.clear();
}

// False when the prefix names no type (silently) or no editor exists for it (with a message); true
// once the modal editor has closed. An empty fichier opens the editor on a new screen.
bool EditeurModules::OuvreEditeur(const QString& prefixe, const QString& fichier) {
    const TypeEcran* type = TypeDuPrefixe(prefixe);
    if (type == nullptr) {
        return false;
    }
    auto editeur = CreeEditeur(*type, OuvertureEcran{fichier, pleinEcran_->isChecked()}, this);
    if (!editeur) {
        LesMessages().Affiche(IconeMessage::Information, windowTitle(),
                              QStringLiteral("L'éditeur des écrans « %1 » n'existe pas encore : cet écran ne "
                                             "peut pas être modifié ici pour le moment.")
                                  .arg(VersQString(type->libelle)));
        return false;
    }
    OuvreModal(*editeur);
    G().ChaineEchange.clear();
    return true;
}

void EditeurModules::ModifieTitre() {
    const int ligne = TitreChoisi();
    const QString fichier = FichierTitreChoisi();
    // The first four characters of the file name are taken as the prefix of its type.
    if (fichier.isEmpty() || !OuvreEditeur(fichier.left(4), fichier)) {
        return;
    }
    // Titles are refilled, as the edited title may have changed, and the same row is chosen again,
    // clamped to the new count.
    RemplitTitres();
    Choisit(*listeTitres_, std::min(ligne, static_cast<int>(titres_.size()) - 1));
    TitreChange();
    // Granule lines are refreshed only when one of them uses the edited file.
    const bool granule = std::any_of(granules_.lignes.cbegin(), granules_.lignes.cend(),
                                     [&](const QString& l) { return FichierDeGranule(l) == fichier; });
    if (granule) {
        RafraichitGranules();
    }
    // The saved archive holds its own copy of each screen, so an edited screen counts as a change
    // to the module.
    modifie_ = true;
}

// Opens the editor on a new screen of the chosen type, then refills the titles so a saved screen
// appears; the module itself is not marked modified.
void EditeurModules::NouveauTitre() {
    const int type = LigneChoisie(*listeExos_);
    if (type < 0 || !OuvreEditeur(types_[type].prefixe, QString())) {
        return;
    }
    const int ligne = TitreChoisi();
    RemplitTitres();
    Choisit(*listeTitres_, std::min(ligne, static_cast<int>(titres_.size()) - 1));
    TitreChange();
}

// Edits the chosen granule's screen in the course. Afterwards the unpacking folder's copy is
// replaced by the edited course file, when that folder is set and the file exists.
void EditeurModules::ModifieGranule() {
    const QString fichier = FichierGranuleChoisi();
    if (!EstNomSimple(fichier) || !OuvreEditeur(fichier.left(4), fichier)) {
        return;
    }
    const QString source = DossierCours("exo") + fichier;
    const QString copie = G().dossiers.Tampon + fichier;
    if (!G().dossiers.Tampon.isEmpty() && QFile::exists(source)) {
        QFile::remove(copie);
        QFile::copy(source, copie);
    }
    modifie_ = true;
    RafraichitGranules();
    RemplitTitres();
}

// Asks for a prefix; an empty answer does nothing and a bad one is refused with
// ErreurPrefixeRenommage's message. RenommeGranules renames the files in "exo", rewrites the lines
// in place and returns one line per problem.
void EditeurModules::Renomme() {
    const QString prefixe =
        LesMessages()
            .Demande(
                windowTitle(),
                QStringLiteral("Préfixe qui précédera le tiret (par exemple 'A12'). Il sera automatiquement "
                               "suivi d'un espace et d'un numéro d'ordre sur 2 chiffres."))
            .trimmed();
    if (prefixe.isEmpty()) {
        return;
    }
    const QString erreur = ErreurPrefixeRenommage(prefixe);
    if (!erreur.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(), erreur);
        return;
    }
    const QStringList avant = granules_.lignes;
    const QStringList rapport = RenommeGranules(DossierCours("exo"), granules_.lignes, prefixe);
    if (granules_.lignes != avant) {
        // The archive still names the old files until the module is saved again.
        modifie_ = true;
    }
    MontreGranules();
    // The titles are refilled because their files were renamed.
    RemplitTitres();
    if (rapport.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Information, windowTitle(),
                              QStringLiteral("Terminé. Pensez à sauver le module !"));
    } else {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(),
                              QStringLiteral("Terminé mais quelques problèmes :") + kFinLigne +
                                  rapport.join(kFinLigne));
    }
}

// The output name comes from nomModule_ through NomListeModule, so an unsaved module cannot be
// printed. The list is written to the outputs folder and then opened.
void EditeurModules::Imprime() {
    if (granules_.lignes.isEmpty() || nomModule_.isEmpty()) {
        return;
    }
    const QString chemin = G().dossiers.Sorties + NomListeModule(nomModule_);
    if (!EcritListe(chemin, granules_.lignes)) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("La liste des granules n'a pas pu être écrite dans :") +
                                  kFinLigne + QDir::toNativeSeparators(chemin));
        return;
    }
    LanceFichierEcrit(chemin);
}

// Asks first; a course without screens writes nothing.
void EditeurModules::ImprimeTousLesEcrans() {
    if (LesMessages().Affiche(IconeMessage::Question, windowTitle(),
                              QStringLiteral("Voulez-vous imprimer la liste de tous les exercices (par "
                                             "l'éditeur de texte) ?"),
                              BoutonsMessage::OuiNon) != Reponse::Oui) {
        return;
    }
    const QStringList lignes = LignesTousLesEcrans(DossierCours("exo"));
    if (lignes.isEmpty()) {
        return;
    }
    const QString chemin = G().dossiers.Sorties + QStringLiteral("orventis_titres.txt");
    if (!EcritListe(chemin, lignes)) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("La liste des titres n'a pas pu être écrite dans :") +
                                  kFinLigne + QDir::toNativeSeparators(chemin));
        return;
    }
    LanceFichierEcrit(chemin);
}

// Writes the printable sheets, or their answers, as a PDF in the outputs folder: of every granule
// or of the chosen one.
void EditeurModules::EcritFiches(bool toutLeModule, bool corrige) {
    QStringList chemins;
    if (toutLeModule) {
        for (const QString& ligne : std::as_const(granules_.lignes)) {
            chemins.append(DossierCours("exo") + FichierDeGranule(ligne));
        }
    } else if (!FichierGranuleChoisi().isEmpty()) {
        chemins.append(DossierCours("exo") + FichierGranuleChoisi());
    }
    if (chemins.isEmpty()) {
        return;
    }
    // The lesson's title as typed, so that an unsaved module prints under the title it will have.
    const QString lecon = toutLeModule ? saisies_[0]->text().trimmed() : QString();
    // The busy cursor stays until the function returns, through the messages below.
    const CurseurOccupe occupe;
    LectureFichesEcrans lecture = FichesDesEcrans(chemins, lecon, corrige);
    if (!lecture.erreur.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(), lecture.erreur);
        return;
    }
    if (!toutLeModule) {
        // For a single granule the sheet takes the screen's own title as the lesson's title.
        lecture.document.lecon = lecture.document.ecrans.first().titre;
    }
    // The PDF is named after the module, "module" while unsaved, or after the granule's file.
    const QString source = toutLeModule ? (nomModule_.isEmpty() ? QStringLiteral("module") : nomModule_)
                                        : FichierGranuleChoisi();
    const QString chemin = G().dossiers.Sorties + NomDuPdfDeFiches(source, corrige);
    if (!EcritPdfFiches(lecture.document, chemin)) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("La fiche n'a pas pu être écrite dans :") + kFinLigne +
                                  QDir::toNativeSeparators(chemin));
        return;
    }
    // The granules without a sheet are reported after the PDF is written.
    if (!lecture.absents.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(),
                              QStringLiteral("Ces granules sont introuvables et n'ont pas de fiche :") +
                                  kFinLigne + lecture.absents.join(kFinLigne));
    }
    LanceFichierEcrit(chemin);
}

// Escape and the close button end here: a modified module needs confirmation, and the exchange
// string is cleared before the dialog closes.
void EditeurModules::reject() {
    if (modifie_ && !AbandonConfirme(windowTitle(), QStringLiteral("ce module"))) {
        return;
    }
    G().ChaineEchange.clear();
    QDialog::reject();
}

// The editor lives on the stack for the time of its modal run.
void OuvreEditeurModules(const JoueurLecon& joueLecon, QWidget* parent) {
    EditeurModules editeur(joueLecon, parent);
    OuvreModal(editeur);
}
