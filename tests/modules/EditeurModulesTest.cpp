// The module editor driven as an author would, with the keyboard and the mouse: a lesson built from
// the course's screens, saved, opened again, tried and renamed; the seams answer every dialog and
// stand in for the editors, the players and the lesson runner.
#include "modules/EditeurModules.h"

#include "core/Collecteur.h"
#include "core/RegistreEcrans.h"
#include "modules/C_EncapsulationZIP.h"
#include "modules/IndexationModule.h"
#include "platform/Systeme.h"
#include "regles/Codec1252.h"
#include "regles/Script.h"
#include "regles/TexteUtil.h"
#include "tests/modules/OutilsArchives.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/ClicFenetre.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Frappe.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// A fixed instant: the date field ("2024/03/05") and the day number in the module's file name both
// come from it.
const QDateTime kMaintenant(QDate(2024, 3, 5), QTime(10, 0));
}

// Each test points the global folders at its own directory, makes ABC the course's author and
// administrator, and replaces the clock, the random draws, the file choosers, the launcher and the
// modal dialogs with doubles whose records the tests read.
class FenetreEditeurModules : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        G().reglages.TitreApplication = u"Quillane4"_s;
        G().CoursCourant = cours;
        G().dossiers.Tampon = Chemin(u"tampon/"_s);
        G().dossiers.Sorties = Chemin(u"sorties/"_s);
        G().dossiers.Ressources = Chemin(u"ressources/"_s);
        G().Fiche.CodeAuteur = u"ABC"_s;
        G().Fiche.EstAdmin = true;
        ASSERT_TRUE(QDir().mkpath(G().dossiers.Tampon));
        ASSERT_TRUE(QDir().mkpath(G().dossiers.Sorties));
        // With a fixed clock, the date shown and the name pattern checked in the first test are
        // known in advance.
        G().services.horloge = std::make_unique<HorlogeFixe>(kMaintenant);
        // A fixed sequence of draws, so that any value the editor draws is the same from run to
        // run.
        G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0, 0.0, 0.5, 0.5, 0.9, 0.9});
        // Raw pointers to the choosers and the launcher are kept before ownership moves into
        // G().services. Tests set titreChoisi before Ouvrir and read motifs and ouverts
        // afterwards.
        auto choix = std::make_unique<ChoisisseursScriptes>();
        choisisseurs = choix.get();
        G().services.choisisseurs = std::move(choix);
        auto lanceur = std::make_unique<LanceurEnregistre>();
        lance = lanceur.get();
        G().services.lanceur = std::move(lanceur);
        // Every modal dialog is recorded by its objectName and rejected at once, so no dialog
        // blocks the test. Tests that expect a dialog compare ouvertes.
        G().services.ouvreurModal = [this](QDialog& fenetre) {
            ouvertes.append(fenetre.objectName());
            return QDialog::Rejected;
        };
        // The course's [IDA] is ABC encrypted with the course key, which matches the logged-in
        // author code. The last test shows that a different code hides the course editing button
        // and keeps the parameters closed.
        const QString ida = Chiffre(u"ABC"_s, G().reglages.CleCours);
        // The descriptions are written in Windows-1252. The contact is filled, so opening the
        // window does not ask for the parameters. TRO_A links TXT_D, whose GIF and MP3 must travel
        // with it into the archive.
        EcritArbre(
            cours,
            {
                {u"descr.txt"_s,
                 VersCp1252(u"[TITRE]Français\r\n[CONTACT]Mme Martin\r\n[IDA]"_s + ida + u"\r\n"_s)},
                {u"exo/TRO_A.txt"_s, VersCp1252(u"[TITRE]Leçon - Un\r\n[SON]chat.wav\r\n[IMG]chat."
                                                u"jpg\r\n[LIEN]TXT_D.txt\r\n[EXERCICE]Un {chat}\r\n"_s)},
                {u"exo/TRO_B.txt"_s, "[TITRE]Lecon - Deux\r\n[EXERCICE]Deux {chats}\r\n"},
                {u"exo/TRO_C.txt"_s, "[TITRE]Lecon - Trois\r\n[EXERCICE]Trois {chiens}\r\n"},
                {u"exo/TXT_D.txt"_s, "[TITRE]Document\r\n[IMG]doc.gif\r\n[SON]doc.mp3\r\n"},
                {u"img/chat.jpg"_s, "jpg"},
                {u"img/doc.gif"_s, "gif"},
                {u"son/chat.wav"_s, "wav"},
                {u"son/doc.mp3"_s, "mp3"},
            });
    }
    // Empties the TRO_ editor and player registrations, so that a registration whose lambda
    // captures a test's locals does not reach the next test.
    void TearDown() override {
        EnregistreEditeur(u"TRO_", {});
        EnregistreLecteur(u"TRO_", {});
        TestQuillane::TearDown();
    }

    // The callback stands in for the lesson runner: it does not play, it only appends the
    // unpacking folder's script.dat to lecons. The window must be active before Touche sends keys
    // to whatever has the focus.
    std::unique_ptr<EditeurModules> Ouvre() {
        auto fenetre = std::make_unique<EditeurModules>(
            [this](QWidget*) { lecons.append(LitFichier(G().dossiers.Tampon + kNomScript)); });
        fenetre->show();
        fenetre->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        return fenetre;
    }
    // A key as the author presses it: to the control that has the focus.
    static void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = {}) {
        // Keys go to the focused control, as the author's would, so a test that forgets to place
        // the focus fails here.
        QWidget* cible = QApplication::focusWidget();
        ASSERT_NE(cible, nullptr);
        QTest::keyClick(cible, touche, modificateurs);
        // An Alt mnemonic clicks a Qt button through an animated click that ends later, so the
        // test waits for it before reading the result.
        if (modificateurs & Qt::AltModifier) {
            EXPECT_TRUE(AttendLesClicsAnimes());
        }
    }
    // Clicks the centre of the row's rectangle in the viewport, so that selection and current-row
    // changes arrive as they do from a mouse. The row must be in view.
    static void Clique(QListWidget* liste, int ligne) {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(ligne)).center());
    }
    // Matches on the start of the text, so "Document texte" finds "Document texte et image". When
    // nothing matches it records a failure and returns -1.
    static int Ligne(QListWidget* liste, const QString& debut) {
        for (int i = 0; i < liste->count(); ++i) {
            if (liste->item(i)->text().startsWith(debut)) {
                return i;
            }
        }
        ADD_FAILURE() << "pas de ligne " << debut.toStdString();
        return -1;
    }
    // Chooses a kind, then a title, and adds it with Alt+A.
    static void Ajoute(EditeurModules& f, const QString& type, const QString& titre) {
        // The kind is chosen first because choosing it refills the list of titles.
        Clique(f.ListeExos(), Ligne(f.ListeExos(), type));
        Clique(f.ListeTitres(), Ligne(f.ListeTitres(), titre));
        Touche(Qt::Key_A, Qt::AltModifier);
    }
    // Lists the archive's entry names with unzip -Z1, one per line, and sorts them so that the
    // comparison does not depend on the order stored in the archive.
    QStringList Entrees(const QString& archive) const {
        QStringList noms =
            QString::fromUtf8(Lance(u"unzip"_s, {u"-Z1"_s, archive}).texte).split(u'\n', Qt::SkipEmptyParts);
        noms.sort();
        return noms;
    }
    // Sorts with the program's own TrieListe, so expected index lines come in the order the editor
    // writes them.
    static QStringList Trie(QStringList lignes) {
        TrieListe(lignes);
        return lignes;
    }
    // Index lines have the form "archive||title", separated by kFinLigne.
    QStringList Index() const {
        return LitFichier(cours + u"mod/index.txt"_s).split(kFinLigne, Qt::SkipEmptyParts);
    }
    // The module of three screens and the document, titled and saved.
    QString ConstruitEtEnregistre(EditeurModules& f) {
        // The three cloze screens and then the document, in this order: [00] to [03] in the
        // script, and row 1 is TRO_B.
        Ajoute(f, u"Texte à trous"_s, u"Leçon - Un"_s);
        Ajoute(f, u"Texte à trous"_s, u"Lecon - Deux"_s);
        Ajoute(f, u"Texte à trous"_s, u"Lecon - Trois"_s);
        Ajoute(f, u"Document texte et image"_s, u"Document"_s);
        f.Saisie(0)->setFocus();
        TapeTexte(f.Saisie(0), u"Les animaux"_s);
        // With no archive yet, Ctrl+S saves without a question: the first test finds no message
        // afterwards.
        Touche(Qt::Key_S, Qt::ControlModifier);
        return f.NomModule();
    }

    // The course folder ends with "/", so paths below are joined by plain concatenation.
    const QString cours = Chemin(u"cours/"_s);
    ChoisisseursScriptes* choisisseurs = nullptr;
    LanceurEnregistre* lance = nullptr;
    QStringList ouvertes;
    QStringList lecons;
};

TEST_F(FenetreEditeurModules, UnModuleConstruitEnregistreEtRouvert) {
    auto f = Ouvre();
    // A new window says it is unsaved. Enregistrer stays disabled while the module is empty, and
    // the 13 kinds of screen are listed.
    EXPECT_EQ(f->windowTitle(),
              u"Quillane4 - Editeur de Modules regroupant plusieurs écrans - non enregistré"_s);
    EXPECT_EQ(f->EtiqTitreCours()->text(), u"Titre du cours : Français"_s);
    EXPECT_TRUE(f->BtnEditerCours()->isVisible());
    EXPECT_EQ(f->Saisie(2)->text(), u"2024/03/05"_s);
    EXPECT_FALSE(f->Btn(EditeurModules::kEnregistrer)->isEnabled());
    EXPECT_EQ(f->ListeExos()->count(), 13);
    EXPECT_TRUE(ouvertes.isEmpty()) << "le contact est rempli : les paramètres ne s'ouvrent pas";

    const QString nom = ConstruitEtEnregistre(*f);
    // The expected name is MOD_, the author code, the day number in hexadecimal from kMaintenant,
    // then two capitals or digits.
    EXPECT_TRUE(QRegularExpression(u"^MOD_ABC_"_s + NumeroDuJourHexa(kMaintenant) + u"[A-Z0-9]{2}\\.zip$"_s)
                    .match(nom)
                    .hasMatch())
        << nom.toStdString();
    EXPECT_FALSE(f->Modifie());
    EXPECT_TRUE(f->windowTitle().endsWith(u" - "_s + nom));
    // After saving, the path label shows the course's exo folder in native separators.
    EXPECT_EQ(f->EtiqChemin()->text(), QDir::toNativeSeparators(cours + u"exo/"_s));
    // Flat, each file once: the document's picture and sound came with it.
    EXPECT_EQ(Entrees(cours + u"mod/"_s + nom),
              (QStringList{u"TRO_A.txt"_s, u"TRO_B.txt"_s, u"TRO_C.txt"_s, u"TXT_D.txt"_s, u"chat.jpg"_s,
                           u"chat.wav"_s, u"doc.gif"_s, u"doc.mp3"_s, u"script.dat"_s}));
    // TexteDuFichier decodes the script read from inside the archive, so the "ç" of "Leçon"
    // compares as Unicode.
    const QString script = TexteDuFichier(LitFichierDuModule(cours + u"mod/"_s + nom, kNomScript));
    EXPECT_EQ(LitCle(u"[00]"_s, script), u"Leçon - Un|TRO_A.txt"_s);
    EXPECT_EQ(LitCle(u"[03]"_s, script), u"Document|TXT_D.txt"_s);
    EXPECT_EQ(LitCle(u"[DATES]"_s, script), u"2024/03/05"_s);
    // One index line for the new archive, with an empty middle field before the title.
    EXPECT_EQ(Index(), QStringList{nom + u"||Les animaux"_s});
    EXPECT_TRUE(messages->messages.isEmpty());

    // Nouveau empties the module; Ouvrir finds the same granules.
    const QStringList granules = f->Granules();
    // The module is unmodified after saving, so Ctrl+N empties it without asking anything.
    Touche(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(f->Granules().isEmpty());
    EXPECT_TRUE(f->windowTitle().endsWith(u" - non enregistré"_s));
    // The chooser double answers the open dialog with this name and records the filter it was
    // asked with.
    choisisseurs->titreChoisi = nom;
    Touche(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(choisisseurs->motifs.last(), u"MOD_*.zip"_s);
    EXPECT_EQ(f->Granules(), granules);
    EXPECT_EQ(f->Saisie(0)->text(), u"Les animaux"_s);
    EXPECT_FALSE(f->Modifie());

    // Printing the module's list.
    f->Btng(EditeurModules::kImprimer)->click();
    // The launcher double records the file instead of opening it. The list holds the granule lines
    // exactly as the editor shows them, one per line.
    const QString liste = G().dossiers.Sorties + NomListeModule(nom);
    EXPECT_EQ(lance->ouverts, QStringList{liste});
    EXPECT_EQ(LitFichier(liste).split(kFinLigne, Qt::SkipEmptyParts), granules);
}

// The worksheets, reached as an author does: the Fiche button clicked where it shows in the window
// (or Alt+H), then a line of its menu clicked or chosen with its letter.
TEST_F(FenetreEditeurModules, FichesDuGranuleChoisiEtDeToutLeModule) {
    auto f = Ouvre();
    // Checked before anything is added: an empty module has no worksheet.
    EXPECT_FALSE(f->BtnFiche()->isEnabled()) << "un module vide n'a pas de fiche";
    const QString nom = ConstruitEtEnregistre(*f);
    // pdftotext writes UTF-8 to standard output. simplified() joins the lines, so a word is found
    // whatever the page layout.
    const auto pdfTexte = [](const QString& pdf) {
        return QString::fromUtf8(Lance(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}).texte)
            .simplified();
    };
    // What the menu does, once it shows.
    const auto dansLeMenu = [](std::function<void(QMenu*)> geste) {
        // Queued before the key or click that opens the menu, since a popup menu can hold that
        // call in its own event loop. The zero timer runs inside that loop and finds the menu as
        // the active popup.
        QTimer::singleShot(0, [geste] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "le menu des fiches ne s'est pas ouvert";
            EXPECT_EQ(menu->objectName(), u"Menu_Fiche"_s);
            geste(menu);
        });
    };

    // The whole module by the keyboard, with one screen file gone: the others' answer keys and a
    // warning that names the missing one.
    ASSERT_TRUE(QFile::remove(cours + u"exo/TRO_C.txt"_s));
    messages->messages.clear();
    f->ListeGranules()->setFocus();
    // The letter O in the menu chooses the whole module's answer key. Alt+H, which opens the menu,
    // is sent right after.
    dansLeMenu([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_O); });
    Touche(Qt::Key_H, Qt::AltModifier);
    // The file name is Corrige_ followed by the archive's base name without .zip.
    const QString pdf = G().dossiers.Sorties + u"Corrige_"_s + QFileInfo(nom).completeBaseName() + u".pdf"_s;
    ASSERT_EQ(lance->ouverts.last(), pdf);
    const QString texte = pdfTexte(pdf);
    for (const QString& present : {u"Les animaux"_s, u"chat"_s, u"chats"_s, u"Document"_s}) {
        EXPECT_TRUE(texte.contains(present)) << present.toStdString() << " dans " << texte.toStdString();
    }
    // "chiens" appears only in the deleted TRO_C, so its absence shows the missing screen was
    // skipped and not read from elsewhere.
    EXPECT_FALSE(texte.contains(u"chiens"_s));
    ASSERT_FALSE(messages->messages.isEmpty());
    EXPECT_EQ(messages->messages.last().texte,
              u"Ces granules sont introuvables et n'ont pas de fiche :"_s + kFinLigne + u"TRO_C.txt"_s);

    // The chosen granule, by the mouse: its sheet, then its answer key.
    Clique(f->ListeGranules(), 1);
    for (const bool corrige : {false, true}) {
        dansLeMenu([corrige](QMenu* menu) {
            // The first action is the worksheet and the second the answer key. Clicking the
            // action's rectangle picks it as the mouse would.
            QAction* action = menu->actions()[corrige ? 1 : 0];
            EXPECT_TRUE(action->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        });
        CliqueAuPoint(f->BtnFiche());
        const QString pdf = G().dossiers.Sorties + (corrige ? u"Corrige_TRO_B.pdf"_s : u"Fiche_TRO_B.pdf"_s);
        ASSERT_EQ(lance->ouverts.last(), pdf);
        const QString texte = pdfTexte(pdf);
        EXPECT_TRUE(texte.contains(u"Français"_s)) << texte.toStdString();
        EXPECT_TRUE(texte.contains(u"Deux"_s)) << texte.toStdString();
        // "chats" is the answer hidden in TRO_B's gap, so it shows only in the answer key.
        EXPECT_EQ(texte.contains(u"chats"_s), corrige) << texte.toStdString();
        // TRO_B's sheet does not include the other granules of the module.
        EXPECT_FALSE(texte.contains(u"Trois"_s)) << "le granule seul";
    }
}

TEST_F(FenetreEditeurModules, NonAuRemplacementAjouteUnDeriveOuiRemplaceLaLigneSurPlace) {
    auto f = Ouvre();
    const QString premier = ConstruitEtEnregistre(*f);
    // Non: a second archive; both are listed.
    f->ListeGranules()->setFocus();
    // Ctrl+Up on the list moves the selected granule up one row, which marks the module modified.
    QTest::keyClick(f->ListeGranules(), Qt::Key_Up, Qt::ControlModifier);
    ASSERT_TRUE(f->Modifie());
    // Non to the replace question: the editor saves under a new name and keeps the first archive.
    messages->reponses = {Reponse::Non};
    Touche(Qt::Key_S, Qt::ControlModifier);
    const QString second = f->NomModule();
    ASSERT_NE(second, premier);
    EXPECT_TRUE(QFile::exists(cours + u"mod/"_s + premier));
    // The index holds both archives, each with its own line, in sorted order.
    EXPECT_EQ(Index(), Trie({premier + u"||Les animaux"_s, second + u"||Les animaux"_s}));
    EXPECT_EQ(
        messages->messages.first().texte,
        u"Enregistrement : \r\nOUI - On remplace le fichier existant ?\r\nNON - Un dérivé sera créé avec un "
        u"nom de fichier différent."_s);
    // Oui: the same archive, the line changed where it stands.
    f->Saisie(0)->setFocus();
    TapeTexte(f->Saisie(0), u" (2)"_s);
    // Oui: the same archive is written again, and its index line changes in place instead of being
    // added.
    messages->reponses = {Reponse::Oui};
    f->Btn(EditeurModules::kEnregistrer)->click();
    EXPECT_EQ(f->NomModule(), second);
    EXPECT_EQ(Index(), Trie({premier + u"||Les animaux"_s, second + u"||Les animaux (2)"_s}));
    // Annuler: nothing saved, still modified.
    f->ListeGranules()->setFocus();
    QTest::keyClick(f->ListeGranules(), Qt::Key_Down, Qt::ControlModifier);
    ASSERT_TRUE(f->Modifie());
    // Annuler writes nothing and leaves the module marked modified, so the changes can still be
    // saved.
    messages->reponses = {Reponse::Annuler};
    f->Btn(EditeurModules::kEnregistrer)->click();
    EXPECT_TRUE(f->Modifie());
    EXPECT_EQ(Index().size(), 2);
}

TEST_F(FenetreEditeurModules, ArchiveInfoZipRouverteSansRienEcraserEtIdaRendu) {
    // A module made elsewhere with zip -j, naming a screen the course already has in its own version.
    const QString source = Chemin(u"source/"_s);
    EcritArbre(source, {{u"script.dat"_s, "[DATES]2020/01/02\r\n[IDA]0F1E2D\r\n[TITRE]Venu d'ailleurs\r\n"
                                          "[00]Vieux titre|TRO_A.txt\r\n[01]Autre|TRO_Z.txt\r\n"},
                        {u"TRO_A.txt"_s, "[TITRE]Version du module\r\n"},
                        {u"TRO_Z.txt"_s, "[TITRE]Zed - nouveau\r\n"},
                        {u"chat.jpg"_s, "autre"},
                        {u"neuf.wav"_s, "neuf"}});
    ASSERT_TRUE(QDir().mkpath(cours + u"mod"_s));
    const QString archive = cours + u"mod/MOD_XYZ_1.zip"_s;
    // zip -j drops the folders, so the archive is flat like the ones the editor writes.
    ASSERT_EQ(Lance(u"zip"_s, {u"-j"_s, u"-q"_s, archive, source + u"script.dat"_s, source + u"TRO_A.txt"_s,
                               source + u"TRO_Z.txt"_s, source + u"chat.jpg"_s, source + u"neuf.wav"_s})
                  .code,
              0);
    auto f = Ouvre();
    choisisseurs->titreChoisi = u"MOD_XYZ_1.zip"_s;
    f->Btn(EditeurModules::kOuvrir)->click();
    // The course's files win; what it lacked is restored; titles follow the screens.
    EXPECT_EQ(f->Granules(), (QStringList{u"Leçon - Un|TRO_A.txt"_s, u"Zed - nouveau|TRO_Z.txt"_s}));
    EXPECT_EQ(LitCleFichier(u"[TITRE]"_s, cours + u"exo/TRO_A.txt"_s), u"Leçon - Un"_s);
    // The course's picture is not replaced by the archive's picture of the same name. The sound
    // the course lacked is put in son/.
    EXPECT_EQ(LitOctets(cours + u"img/chat.jpg"_s), "jpg");
    EXPECT_EQ(LitOctets(cours + u"son/neuf.wav"_s), "neuf");
    // The date field takes the module's [DATES], not today's date.
    EXPECT_EQ(f->Saisie(2)->text(), u"2020/01/02"_s);
    // The archive already exists, so saving asks; Oui keeps its name.
    messages->reponses = {Reponse::Oui};
    f->Btn(EditeurModules::kEnregistrer)->click();
    EXPECT_EQ(f->NomModule(), u"MOD_XYZ_1.zip"_s);
    const QString script = TexteDuFichier(LitFichierDuModule(archive, kNomScript));
    // The [IDA] read from the module is written back unchanged, not replaced by this author's
    // code.
    EXPECT_EQ(LitCle(u"[IDA]"_s, script), u"0F1E2D"_s);
    EXPECT_EQ(LitCle(u"[01]"_s, script), u"Zed - nouveau|TRO_Z.txt"_s);
    // The module's own title becomes its index line.
    EXPECT_EQ(Index(), QStringList{u"MOD_XYZ_1.zip||Venu d'ailleurs"_s});
}

TEST_F(FenetreEditeurModules, GranuleAbsentMarqueEtLaisseHorsDuModule) {
    auto f = Ouvre();
    Ajoute(*f, u"Texte à trous"_s, u"Leçon - Un"_s);
    Ajoute(*f, u"Texte à trous"_s, u"Lecon - Deux"_s);
    Ajoute(*f, u"Texte à trous"_s, u"Lecon - Trois"_s);
    // Removed after it was added, so the module names a screen that is no longer there.
    ASSERT_TRUE(QFile::remove(cours + u"exo/TRO_B.txt"_s));
    TapeTexte(f->Saisie(0), u"Trous"_s);
    f->Btn(EditeurModules::kEnregistrer)->click();
    // The missing screen stays in the list, marked "Absent - ", and is left out of the archive.
    EXPECT_EQ(f->Granules()[1], u"Absent - Lecon - Deux|TRO_B.txt"_s);
    const QString script = TexteDuFichier(LitFichierDuModule(cours + u"mod/"_s + f->NomModule(), kNomScript));
    // The script is numbered without a gap: TRO_C moves up to [01].
    EXPECT_EQ(LitCle(u"[01]"_s, script), u"Lecon - Trois|TRO_C.txt"_s) << "numérotés sans trou";
    EXPECT_TRUE(LitCle(u"[02]"_s, script).isEmpty());
    // The whole module plays from the unpacking folder, as it stands.
    Touche(Qt::Key_F5);
    ASSERT_EQ(lecons.size(), 1);
    EXPECT_EQ(LitCle(u"[00]"_s, lecons[0]), u"Leçon - Un|TRO_A.txt"_s);
}

TEST_F(FenetreEditeurModules, AuClavierDeplacerEnleverEtFermerSansPerdre) {
    auto f = Ouvre();
    Ajoute(*f, u"Texte à trous"_s, u"Leçon - Un"_s);
    Ajoute(*f, u"Texte à trous"_s, u"Lecon - Deux"_s);
    EXPECT_TRUE(f->Modifie()) << "un module fait d'ajouts n'est pas perdu en silence";
    f->ListeGranules()->setFocus();
    // Ctrl+Up puts Deux first. Monter is then disabled, since the top row cannot rise.
    QTest::keyClick(f->ListeGranules(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(f->Granules(), (QStringList{u"Lecon - Deux|TRO_B.txt"_s, u"Leçon - Un|TRO_A.txt"_s}));
    EXPECT_FALSE(f->Btng(EditeurModules::kMonter)->isEnabled());
    // Alt+D moves the selected row down, here to the end.
    Touche(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(f->Granules().last(), u"Lecon - Deux|TRO_B.txt"_s);
    // Delete removes the selected granule.
    QTest::keyClick(f->ListeGranules(), Qt::Key_Delete);
    EXPECT_EQ(f->Granules(), QStringList{u"Leçon - Un|TRO_A.txt"_s});
    // Every control speaks; every button has a key.
    for (QPushButton* b : f->findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
        EXPECT_TRUE(b->text().contains(u'&') || !b->accessibleDescription().isEmpty())
            << b->objectName().toStdString();
    }
    for (QToolButton* b : f->findChildren<QToolButton*>()) {
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
        EXPECT_FALSE(b->accessibleDescription().isEmpty()) << b->objectName().toStdString();
    }
    // Escape asks before losing the module; Non keeps the window.
    messages->reponses = {Reponse::Non};
    Touche(Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(messages->messages.last().texte,
              u"Voulez-vous abandonner ce module sans sauver les modifications ?"_s);
    messages->reponses = {Reponse::Oui};
    // After Oui the window hides and G().ChaineEchange is empty.
    G().ChaineEchange = u"reste"_s;
    Touche(Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(G().ChaineEchange.isEmpty());
}

TEST_F(FenetreEditeurModules, EditeursEtEcransOuvertsParLeurPrefixe) {
    auto f = Ouvre();
    // No editor for a kind yet: said in French, nothing opened.
    Clique(f->ListeExos(), Ligne(f->ListeExos(), u"Document texte"_s));
    // Row 0 of the titles under the document kind, which has no registered editor.
    Clique(f->ListeTitres(), 0);
    Touche(Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(ouvertes.isEmpty());
    EXPECT_EQ(
        messages->messages.last().texte,
        u"L'éditeur des écrans « Document texte et image » n'existe pas encore : cet écran ne peut pas être "
        u"modifié ici pour le moment."_s);
    // The cloze editor receives the bare name; a test plays a copy from the unpacking folder.
    QStringList recus;
    // Both registrations record the path they receive and return a dialog whose name the modal
    // double records.
    EnregistreEditeur(u"TRO_", [&](const TypeEcran&, const OuvertureEcran& o, QWidget* parent) {
        recus.append(o.chemin);
        auto d = std::make_unique<QDialog>(parent);
        d->setObjectName(u"EditeurTRO"_s);
        return d;
    });
    EnregistreLecteur(u"TRO_", [&](const TypeEcran&, const OuvertureEcran& o, QWidget* parent) {
        recus.append(o.chemin);
        auto d = std::make_unique<QDialog>(parent);
        d->setObjectName(u"ExoTrous"_s);
        return d;
    });
    Clique(f->ListeExos(), 0);
    Clique(f->ListeTitres(), Ligne(f->ListeTitres(), u"Leçon - Un"_s));
    Touche(Qt::Key_A, Qt::AltModifier);
    // Editing passes the bare file name. The next line, Nouveau titre, passes an empty path.
    Touche(Qt::Key_F, Qt::AltModifier);
    f->Btng(EditeurModules::kNouveauTitre)->click();
    const QByteArray avant = LitOctets(cours + u"exo/TRO_A.txt"_s);
    f->CochePleinEcran()->setChecked(true);
    // Trying a single granule plays a copy in the unpacking folder, together with its sound and
    // its linked document. The course file is left byte for byte as it was.
    Touche(Qt::Key_S, Qt::AltModifier); // Tester the granule
    EXPECT_EQ(ouvertes, (QStringList{u"EditeurTRO"_s, u"EditeurTRO"_s, u"ExoTrous"_s}));
    EXPECT_EQ(recus, (QStringList{u"TRO_A.txt"_s, QString(), G().dossiers.Tampon + u"TRO_A.txt"_s}));
    EXPECT_EQ(LitOctets(G().dossiers.Tampon + u"chat.wav"_s), "wav");
    EXPECT_EQ(LitOctets(G().dossiers.Tampon + u"TXT_D.txt"_s), LitOctets(cours + u"exo/TXT_D.txt"_s));
    EXPECT_EQ(LitOctets(cours + u"exo/TRO_A.txt"_s), avant);
}

TEST_F(FenetreEditeurModules, RenommerGardeLeModuleJouable) {
    auto f = Ouvre();
    ConstruitEtEnregistre(*f);
    // The answer is trimmed, so "  A12 " renames with A12.
    messages->saisies = {u"  A12 "_s};
    Touche(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(messages->messages.last().texte, u"Terminé. Pensez à sauver le module !"_s);
    // Each cloze screen becomes TRO_A12_nn.TXT, numbered in module order, and "A12 nn" replaces
    // the part of its title before " - ". The document is not renamed.
    EXPECT_EQ(f->Granules(), (QStringList{u"A12 01 - Un|TRO_A12_01.TXT"_s, u"A12 02 - Deux|TRO_A12_02.TXT"_s,
                                          u"A12 03 - Trois|TRO_A12_03.TXT"_s, u"Document|TXT_D.txt"_s}));
    messages->reponses = {Reponse::Oui};
    f->Btn(EditeurModules::kEnregistrer)->click();
    // After saving, F5 finds the renamed files in the unpacking folder, so the module still plays.
    Touche(Qt::Key_F5);
    ASSERT_EQ(lecons.size(), 1);
    EXPECT_EQ(LitCle(u"[02]"_s, lecons[0]), u"A12 03 - Trois|TRO_A12_03.TXT"_s);
    EXPECT_TRUE(QFile::exists(G().dossiers.Tampon + u"TRO_A12_03.TXT"_s));
    // A blank answer does nothing.
    messages->saisies = {u"  "_s};
    const qsizetype vus = messages->messages.size();
    f->Btng(EditeurModules::kRenommer)->click();
    EXPECT_EQ(messages->messages.size(), vus + 1);
}

TEST_F(FenetreEditeurModules, ContactVideOuvreLesParametresPourLAuteur) {
    // A description without [CONTACT], for the course's own author.
    ASSERT_TRUE(EcritFichier(cours + u"descr.txt"_s,
                             u"[TITRE]Français\r\n[IDA]"_s + Chiffre(u"ABC"_s, G().reglages.CleCours)));
    {
        auto f = Ouvre();
        // The missing contact opens the parameters for this author at once. The course's exo
        // folder exists after opening.
        EXPECT_EQ(ouvertes, QStringList{u"ParamCours"_s});
        EXPECT_TRUE(QDir(cours + u"exo"_s).exists());
    }
    ouvertes.clear();
    // Another author code. son/ is removed to show that opening rebuilds the course folders even
    // for that author.
    G().Fiche.CodeAuteur = u"XYZ"_s;
    QDir(cours + u"son"_s).removeRecursively();
    auto f = Ouvre();
    EXPECT_TRUE(ouvertes.isEmpty()) << "un autre auteur ne touche pas aux paramètres de ce cours";
    EXPECT_FALSE(f->BtnEditerCours()->isVisible());
    EXPECT_TRUE(QDir(cours + u"son"_s).exists());
}

// The author's tries, of the whole lesson (F5) or of one screen, write nothing into the author's
// results: neither the record nor the error lines.
TEST_F(FenetreEditeurModules, LesEssaisNEnregistrentRienDansLesBilans) {
    // The results folder, with an existing record for the author.
    G().dossiers.Bilans = Chemin(u"bilans/"_s);
    ASSERT_TRUE(QDir().mkpath(G().dossiers.Bilans));
    G().Fiche.NomFichier = u"USR_AUTEUR"_s;
    const QString fiche = G().dossiers.Bilans + u"USR_AUTEUR.txt"_s;
    ASSERT_TRUE(EcritOctets(fiche, "[ID]Agn\xE8s\r\n"));
    // What a lesson and a screen write at their end.
    const auto resultats = [] {
        AjouteAuxResultats(G().dossiers.Bilans + u"USR_AUTEUR.txt"_s, u"[DAT]2024-03-05|[MOD]Essai|"_s);
        EcritCollecteur(u"2024/03/05 Exercice à trous : Un : chien - "_s);
    };
    EnregistreLecteur(u"TRO_", [](const TypeEcran&, const OuvertureEcran&, QWidget* parent) {
        auto d = std::make_unique<QDialog>(parent);
        d->setObjectName(u"ExoTrous"_s);
        return d;
    });
    // Every modal dialog stands for a played screen: it writes the results, then is accepted.
    G().services.ouvreurModal = [&](QDialog&) {
        resultats();
        return QDialog::Accepted;
    };
    EditeurModules f([&](QWidget*) { resultats(); });
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Ajoute(f, u"Texte à trous"_s, u"Leçon - Un"_s);
    f.Saisie(0)->setText(u"Essai"_s);
    // A whole-lesson try, a try of the chosen title and a try of the granule, each of which would
    // write results.
    f.Btn(EditeurModules::kTester)->click();
    f.Btng(EditeurModules::kTesterTitre)->click();
    f.Btng(EditeurModules::kTesterGranule)->click();
    // The record is unchanged and no .dat file was made, so all three tries wrote nothing.
    EXPECT_EQ(LitOctets(fiche), "[ID]Agn\xE8s\r\n");
    EXPECT_FALSE(QFile::exists(G().dossiers.Bilans + u"USR_AUTEUR.dat"_s));
    // Once the tries are over, a lesson is recorded again.
    resultats();
    EXPECT_EQ(LitOctets(fiche), "[ID]Agn\xE8s\r\n[DAT]2024-03-05|[MOD]Essai|\r\n");
}

// The title is the lesson's line in the index and its title in every record: a key, a "|" or a
// line break pasted into it would break the pupils' list. Nothing is saved or played.
TEST_F(FenetreEditeurModules, TitreDuModuleQuiCasseraitLIndex) {
    auto f = Ouvre();
    Ajoute(*f, u"Texte à trous"_s, u"Leçon - Un"_s);
    const struct {
        QString titre;
        QString message;
    } cas[] = {
        {u"Les animaux\r\nMOD_FAUX.zip"_s,
         u"Un retour à la ligne ne peut pas figurer dans le titre du module."_s},
        {u"Lire | écrire"_s, u"Le caractère | ne peut pas figurer dans le titre du module."_s},
        {u"Exercice [TITRE] piège - 3"_s,
         u"« [TITRE] » ne peut pas figurer dans le titre du module : le programme le lirait comme une clé. "
         u"Mettez ce mot entre parenthèses."_s},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre.toStdString());
        // setText, not typing, so that line breaks and "|" reach the field intact.
        f->Saisie(0)->setText(c.titre);
        messages->messages.clear();
        // Saving and trying each refuse with the same message and give the focus back to the title
        // field.
        f->Btn(EditeurModules::kEnregistrer)->click();
        f->Btn(EditeurModules::kTester)->click();
        ASSERT_EQ(messages->messages.size(), 2);
        EXPECT_EQ(messages->messages[0].texte, c.message);
        EXPECT_EQ(messages->messages[1].texte, c.message);
        EXPECT_EQ(QApplication::focusWidget(), f->Saisie(0));
    }
    // No archive name, no index line and no lesson played in any case.
    EXPECT_TRUE(f->NomModule().isEmpty());
    EXPECT_TRUE(Index().isEmpty());
    EXPECT_TRUE(lecons.isEmpty());
}

// The titles of a kind chosen with the keyboard: the first Down (or Home) chooses the first title,
// also when there is only one, so that Ajouter can act.
TEST_F(FenetreEditeurModules, ListeDesTitresAuClavier) {
    // A kind with a single title, the case where the first Down could otherwise select nothing.
    ASSERT_TRUE(EcritFichier(cours + u"exo/QCM_A.txt"_s, u"[TITRE]Seule question"_s));
    auto f = Ouvre();
    for (const auto& [type, titres] : {std::pair{u"Texte à trous"_s, 3}, std::pair{u"Questionnaire"_s, 1}}) {
        SCOPED_TRACE(type.toStdString());
        for (const Qt::Key touche : {Qt::Key_Down, Qt::Key_Home}) {
            f->ListeExos()->setFocus();
            const int ligne = Ligne(f->ListeExos(), type);
            // Moving to the last kind and back forces the selection of the kind to change, so the
            // titles are refilled.
            QTest::keyClick(f->ListeExos(), Qt::Key_End); // another kind first: the titles are refilled
            QTest::keyClick(f->ListeExos(), Qt::Key_Home);
            for (int i = 0; i < ligne; ++i) {
                QTest::keyClick(f->ListeExos(), Qt::Key_Down);
            }
            ASSERT_EQ(f->ListeTitres()->count(), titres);
            // Tab moves the focus from the kinds to the titles.
            QTest::keyClick(f->ListeExos(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), f->ListeTitres());
            QTest::keyClick(f->ListeTitres(), touche);
            EXPECT_EQ(f->ListeTitres()->currentRow(), 0);
            EXPECT_TRUE(f->ListeTitres()->item(0)->isSelected());
            // With a title now current and selected, Ajouter becomes available.
            EXPECT_TRUE(f->Btng(EditeurModules::kAjouter)->isEnabled());
        }
    }
}

// Another instance of the program (a second session of the account, or one started with another
// temporary folder) plays a lesson from the same unpacking folder: saving, trying or opening a
// module here leaves that lesson whole, and tells why; once the folder is free, they work.
TEST_F(FenetreEditeurModules, DossierDeDecompressionDUneAutreSession) {
    // The pupil's script and screen, written in the unpacking folder before the editor opens.
    const QByteArray script = "[TITRE]Le\xE7on de l'\xE9l\xE8ve\r\n[00]Un|TRO_X.txt\r\n";
    ASSERT_TRUE(EcritOctets(G().dossiers.Tampon + kNomScript, script));
    ASSERT_TRUE(EcritOctets(G().dossiers.Tampon + u"TRO_X.txt"_s, "[TITRE]Un\r\n"));
    auto f = Ouvre();
    ConstruitEtEnregistre(*f);
    const QString nom = f->NomModule();
    ASSERT_FALSE(nom.isEmpty());
    // The pupil's lesson, unpacked again by the other instance.
    ASSERT_TRUE(DecompresseModule(G().dossiers.Tampon, cours + u"mod/"_s + nom));
    // A snapshot of the unpacking folder, compared after the refused actions.
    const QStringList lecon = QDir(G().dossiers.Tampon).entryList(QDir::Files, QDir::Name);
    lecons.clear();
    {
        // Holding this folder lock stands for the other session. It is released when the block
        // ends.
        const plateforme::VerrouDossier autreSession(G().dossiers.Tampon);
        ASSERT_EQ(autreSession.Resultat(), plateforme::VerrouDossier::Etat::Pris);
        messages->messages.clear();
        choisisseurs->titreChoisi = nom;
        f->Btn(EditeurModules::kEnregistrer)->click();
        f->Btn(EditeurModules::kTester)->click();
        f->Btng(EditeurModules::kTesterGranule)->click();
        f->Btn(EditeurModules::kOuvrir)->click();
        // Saving, trying the module, trying the granule and opening each refuse once, all with the
        // same message.
        ASSERT_EQ(messages->messages.size(), 4);
        for (const auto& m : std::as_const(messages->messages)) {
            EXPECT_EQ(m.texte,
                      u"Le dossier de décompression est utilisé en ce moment par une autre session du "
                      u"programme :\r\n"_s +
                          QDir::toNativeSeparators(G().dossiers.Tampon) +
                          u"\r\nRéessayez quand la leçon qui s'y déroule sera terminée."_s);
        }
        // The pupil's lesson is left file for file, no lesson is played, no second archive
        // appears, and the module being edited stays.
        EXPECT_EQ(QDir(G().dossiers.Tampon).entryList(QDir::Files, QDir::Name), lecon);
        EXPECT_TRUE(lecons.isEmpty());
        EXPECT_EQ(QDir(cours + u"mod"_s).entryList({u"MOD_*"_s}, QDir::Files), QStringList{nom});
        EXPECT_EQ(f->Granules().size(), 4) << "le module en cours reste là";
    }
    // The other session has ended: the lesson is tried here.
    f->Btn(EditeurModules::kTester)->click();
    EXPECT_EQ(lecons.size(), 1);
}

// The help of the window speaks of what the window shows: every caption it quotes is a button, a
// part or a tool of the window; the tips and questions name no program this computer lacks.
TEST_F(FenetreEditeurModules, LAideParleDeCeQueMontreLaFenetre) {
    // The window's help is the [MOD_] entry of the program's aides.txt, joined into one text by
    // DepuisUneLigne.
    const QString aide = DepuisUneLigne(
        LitCleFichier(u"[MOD_]"_s, QStringLiteral(QUILLANE_PROGRAMME_DIR "/Ressources/aides.txt")));
    ASSERT_FALSE(aide.isEmpty());
    auto f = Ouvre();
    QStringList legendes;
    // Captions without their "&" mnemonic, plus tooltips and group titles: what the help may
    // quote.
    for (const QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
        legendes << QString(b->text()).remove(u'&') << b->toolTip();
    }
    for (const QGroupBox* g : f->findChildren<QGroupBox*>()) {
        legendes << g->title();
    }
    // A quotation is the text between « and », without the spaces next to the marks.
    static const QRegularExpression citation(u"« ([^»]+) »"_s);
    int citees = 0;
    // citees counts the quotations, so that a help text that quotes nothing cannot pass.
    for (auto it = citation.globalMatch(aide); it.hasNext(); ++citees) {
        const QString legende = it.next().captured(1);
        EXPECT_TRUE(legendes.contains(legende)) << legende.toStdString();
    }
    EXPECT_GE(citees, 5);
    for (const QWidget* w : f->findChildren<QWidget*>()) {
        // No tooltip names Bloc-Note.
        EXPECT_FALSE(w->toolTip().contains(u"Bloc-Note"_s)) << w->objectName().toStdString();
    }
    messages->reponses = {Reponse::Non};
    // F8 asks before printing the list of all exercises. Answering Non prints nothing.
    QTest::keyClick(f.get(), Qt::Key_F8);
    ASSERT_FALSE(messages->messages.isEmpty());
    EXPECT_EQ(messages->messages.last().texte,
              u"Voulez-vous imprimer la liste de tous les exercices (par l'éditeur de texte) ?"_s);
}
