// The word-dictation screen driven from the keyboard alone: the word heard, given letters, typing,
// Enter to check and to go on, the bin of wrong words, autovalidation, Passer and the end.
#include "screens/ExoDicteeMots.h"
#include "core/EtiquetteCliquable.h"
#include "media/Cues.h"
#include "screens/ClavierEcran.h"
#include "screens/ElementActivable.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/ClicFenetre.h"
#include "tests/support/Frappe.h"

#include <QAccessible>
#include <QListWidget>

using namespace Qt::StringLiterals;

class ExoDicteeMotsTest : public TestEcran {
protected:
    void SetUp() override {
        TestEcran::SetUp();
        RegardeLesSons({"reussi", "echec"});
        // The file only needs to exist, with a RIFF header, so that SON00 names a sound the screen
        // plays when the word opens.
        ASSERT_TRUE(EcritOctets(Chemin(u"exo/arbre.wav"_s), "RIFF"));
    }
    std::unique_ptr<ExoDicteeMots> OuvreDictee(const QString& cles) {
        return Ouvre<ExoDicteeMots>(cles, u"DIM_essai.txt"_s);
    }
    // Joins the text of every box in order, so a word reads as one string: given letters as they
    // are, letters still to type as bullets (U+2022), and typed letters as typed.
    QString Montre(const ExoDicteeMots& ecran) const {
        QString texte;
        for (const auto* boite : ecran.Boites()) {
            texte += boite->text();
        }
        return texte;
    }
};

TEST_F(ExoDicteeMotsTest, DicteeAuClavier) {
    // Braces mark given letters: {l'}arbre shows "l'" and leaves five letters to type. STYLE01
    // puts only the second word in autovalidation.
    auto ecran = OuvreDictee(u"[TITRE]Dictée\r\n[MOT00]{l'}arbre\r\n[SON00]arbre.wav\r\n[MOT01]été\r\n"
                             "[STYLE01]Autovalidation\r\n"_s);
    // ATrouver counts the words presented so far: one at opening, then two once été is presented.
    EXPECT_EQ(ecran->Suivi().compteurs.ATrouver, 1);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Dictée de mots"_s);
    EXPECT_EQ(regard->sons, QStringList{Chemin(u"exo/arbre.wav"_s)}) << "the word is heard at once";
    // Seven boxes: two given letters, then five bullets.
    EXPECT_EQ(Montre(*ecran), u"l'\u2022\u2022\u2022\u2022\u2022"_s);
    // Box 2, the first box to type, carries the cursor background; the given box 0 has its own
    // text colour.
    EXPECT_EQ(ecran->Boites()[2]->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(ecran->Boites()[0]->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    // Vérifier stays hidden until every box is filled, and shows once the five letters are typed.
    EXPECT_TRUE(ecran->Btn(ExoDicteeMots::kVerifier)->isHidden());
    TapeTexte(ecran.get(), u"arbra"_s);
    EXPECT_FALSE(ecran->Btn(ExoDicteeMots::kVerifier)->isHidden());
    // Enter on a wrong word puts the whole word, given letters included, in the bin list. The
    // cursor stays on the last box, which holds a typed letter.
    QTest::keyClick(ecran.get(), Qt::Key_Return);
    EXPECT_FALSE(ecran->Poubelle()->isHidden());
    EXPECT_EQ(ecran->Poubelle()->item(0)->text(), u"l'arbra"_s);
    EXPECT_EQ(ecran->Boites()[6]->accessibleDescription(), u"tapée, curseur"_s);
    // The letter typed overwrites the one under the cursor, turning "arbra" into "arbre".
    TapeTexte(ecran.get(), u"e"_s);
    QTest::keyClick(ecran.get(), Qt::Key_Return); // checks, then goes on to the next word
    // été has three boxes and no given letter.
    EXPECT_EQ(Montre(*ecran), u"\u2022\u2022\u2022"_s);
    EXPECT_EQ(ecran->Suivi().compteurs.ATrouver, 2);

    // Autovalidation: a wrong letter turns dark red, no error; the last right letter ends the word.
    TapeTexte(ecran.get(), u"Et"_s);
    EXPECT_EQ(ecran->Boites()[0]->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));
    // Left moves back and the letters are retyped. Once every letter is right, the word ends and
    // Suite shows without Vérifier.
    QTest::keyClick(ecran.get(), Qt::Key_Left);
    TapeTexte(ecran.get(), u"éé"_s);
    EXPECT_FALSE(ecran->Btn(ExoDicteeMots::kSuite)->isHidden());
    QTest::keyClick(ecran.get(), Qt::Key_Return);
    EXPECT_FALSE(ecran->isVisible()) << "the last Suite closes the screen";
    EXPECT_EQ(G().Bilan.Termines, 1);
    EXPECT_EQ(G().Bilan.ATrouver, 2);
    EXPECT_EQ(G().Bilan.Trouves, 2);
    // Only "l'arbra" counts as an error; the wrong letter in autovalidation added none.
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    // The log lists only the wrong word, with its given letters.
    EXPECT_EQ(Collecteur(), u"2024/03/05 Dictée de mots : Dictée : l'arbra - \r\n"_s);
}

// The window takes the keys; a screen reader reads the box with the cursor as the focused object,
// and follows it as the pupil types and moves: exactly one object is focused, that box.
TEST_F(ExoDicteeMotsTest, LeLecteurDEcranSuitLaBoiteDuCurseur) {
    auto ecran = OuvreDictee(u"[MOT00]{l'}arbre\r\n[SON00]arbre.wav\r\n"_s);
    // The window itself holds keyboard focus; the boxes only report focus through accessibility.
    ASSERT_EQ(Focus(), ecran.get());
    QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(ecran.get());
    // Checks that exactly box number boite reports itself focused and the window does not. The
    // window's focus child must be that box, carrying the expected name.
    const auto lu = [&](int boite, const QString& nom) {
        for (int i = 0; i < ecran->Boites().size(); ++i) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(ecran->Boites()[i])->state().focused, i == boite)
                << "boîte " << i;
        }
        EXPECT_FALSE(fenetre->state().focused);
        QAccessibleInterface* focus = fenetre->focusChild();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->object(), ecran->Boites()[boite]);
        EXPECT_EQ(focus->text(QAccessible::Name), nom);
    };
    // The name gives the position among all seven boxes (given ones included), the box's state,
    // and the cursor.
    lu(2, u"Lettre 3 sur 7, à taper, curseur"_s);
    // Each step: a key, the box that should then hold the cursor, and that box's expected name.
    // Right reaches box 4 even though box 3 is still empty. Backspace brings the cursor back to
    // box 2, whose name still reports the "a" as typed.
    const struct {
        Qt::Key touche;
        int boite;
        QString nom;
    } pas[] = {
        {Qt::Key_A, 3, u"Lettre 4 sur 7, à taper, curseur"_s},
        {Qt::Key_Right, 4, u"Lettre 5 sur 7, à taper, curseur"_s},
        {Qt::Key_Left, 3, u"Lettre 4 sur 7, à taper, curseur"_s},
        {Qt::Key_Backspace, 2, u"Lettre 3 sur 7, tapée, curseur"_s},
    };
    for (const auto& [touche, boite, nom] : pas) {
        QTest::keyClick(ecran.get(), touche);
        lu(boite, nom);
    }

    // On a caption, the box is no longer what is focused.
    QTest::keyClick(ecran.get(), Qt::Key_Tab);
    // Tab takes the focus off the window onto a caption.
    ASSERT_NE(Focus(), ecran.get());
    for (ElementActivable* boite : ecran->Boites()) {
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(boite)->state().focused);
    }
}

TEST_F(ExoDicteeMotsTest, PasserUnMotEtSonManquant) {
    // absent.wav is never written, so word 0 has no sound. Word 1 has "ch" given.
    auto ecran = OuvreDictee(u"[MOT00]chat\r\n[SON00]absent.wav\r\n[MOT01]{ch}ien\r\n"_s);
    // Passer after two letters shows the word whole, with box 2, the first letter not typed, in
    // dark red.
    TapeTexte(ecran.get(), u"ch"_s);
    QTest::mouseClick(ecran->Btn(ExoDicteeMots::kPasser), Qt::LeftButton);
    EXPECT_EQ(questions, QStringList{u"On passe cet écran ?"_s});
    EXPECT_EQ(Montre(*ecran), u"chat"_s);
    EXPECT_EQ(ecran->Boites()[2]->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(G().Bilan.Passes, 1);
    // After Passer, Enter goes on to the next word.
    QTest::keyClick(ecran.get(), Qt::Key_Return);
    EXPECT_EQ(Montre(*ecran), u"ch\u2022\u2022\u2022"_s);
    EXPECT_TRUE(ecran->Btn(ExoDicteeMots::kEcouter)->isHidden()) << "no sound named for this word";
    TapeTexte(ecran.get(), u"ien"_s);
    // The first Enter checks the right word; the second goes on from Suite and closes the screen.
    QTest::keyClick(ecran.get(), Qt::Key_Return);
    QTest::keyClick(ecran.get(), Qt::Key_Return);
    EXPECT_FALSE(ecran->isVisible());
    // The passed word does not count as found.
    EXPECT_EQ(G().Bilan.Trouves, 1);
}

TEST_F(ExoDicteeMotsTest, ClavierAEcranEtRaz) {
    // The setting is made before opening, so the screen builds its on-screen keyboard.
    G().reglages.AvecClavier = true;
    auto ecran = OuvreDictee(u"[MOT00]{l}a\r\n[MOT01]si\r\n"_s);
    ClavierEcran* clavier = ecran->Clavier();
    ASSERT_TRUE(clavier);
    EXPECT_TRUE(clavier->isVisible());
    // The backspace key is labelled "raz" on this screen.
    EXPECT_EQ(clavier->BtnBackspace()->text(), u"raz"_s);
    // Pressing shows the pressed colour. Releasing outside the key, at (-5, -5), is no click: the
    // next key still types into "l" with nothing erased.
    QTest::mousePress(clavier->BtnBackspace(), Qt::LeftButton);
    EXPECT_EQ(clavier->BtnBackspace()->palette().color(QPalette::Window), QColor(0xE0, 0xF0, 0xFF));
    QTest::mouseRelease(clavier->BtnBackspace(), Qt::LeftButton, {}, QPoint(-5, -5)); // let go elsewhere

    // "raz" twice: the word presented again each time, typed letters lost, counted three times.
    CliqueTouche(*clavier, u"z"_s);
    EXPECT_EQ(Montre(*ecran), u"lz"_s);
    QTest::mouseClick(clavier->BtnBackspace(), Qt::LeftButton);
    EXPECT_EQ(Montre(*ecran), u"l\u2022"_s);
    QTest::mouseClick(clavier->BtnBackspace(), Qt::LeftButton);
    // Three words presented: the first presentation plus one for each raz.
    EXPECT_EQ(ecran->Suivi().compteurs.ATrouver, 3);
    CliqueTouche(*clavier, u"a"_s);
    EXPECT_EQ(Montre(*ecran), u"la"_s);
    EXPECT_FALSE(ecran->Btn(ExoDicteeMots::kVerifier)->isHidden());
    QTest::keyClick(ecran.get(), Qt::Key_Return); // checks, and goes on at once
    EXPECT_EQ(Montre(*ecran), u"\u2022\u2022"_s);
    for (const QString& touche : {u"s"_s, u"i"_s}) {
        CliqueTouche(*clavier, touche);
    }
    QTest::keyClick(ecran.get(), Qt::Key_Return);
    EXPECT_FALSE(ecran->isVisible());
    // Three presentations of "la" plus one of "si"; both words found.
    EXPECT_EQ(G().Bilan.ATrouver, 4);
    EXPECT_EQ(G().Bilan.Trouves, 2);
}

TEST_F(ExoDicteeMotsTest, BoutonsDuCadreALeurPlaceALaSourisEtAuClavier) {
    // The first word gets a sound, so Ecouter shows.
    ASSERT_TRUE(EcritOctets(Chemin(u"exo/chat.wav"_s), "RIFF"));
    auto ecran =
        OuvreDictee(u"[CONSIGNE]Écoutez le mot et écrivez-le, lettre par lettre, puis vérifiez-le\r\n"
                    "[MOT00]chat\r\n[SON00]chat.wav\r\n[MOT01]lune\r\n[MOT02]mer\r\n"_s);
    VerifieDisposition(*ecran, "dictée");
    // Passer left of Abandonner on the top row, Ecouter left of Passer; Vérifier at the bottom right.
    const QRect passer = ecran->Btn(ExoDicteeMots::kPasser)->geometry();
    const QRect abandonner = ecran->BtnDuRole(RoleBouton::Abandonner)->geometry();
    EXPECT_EQ(passer.top(), abandonner.top());
    EXPECT_LT(passer.right(), abandonner.left());
    EXPECT_LT(ecran->Btn(ExoDicteeMots::kEcouter)->geometry().right(), passer.left());
    TapeTexte(ecran.get(), u"chat"_s);
    ASSERT_FALSE(ecran->Btn(ExoDicteeMots::kVerifier)->isHidden());
    // Vérifier sits in the lower right quarter of the screen.
    EXPECT_GT(ecran->Btn(ExoDicteeMots::kVerifier)->y(), ecran->height() / 2);
    EXPECT_GT(ecran->Btn(ExoDicteeMots::kVerifier)->x(), ecran->width() / 2);
    VerifieDisposition(*ecran, "dictée, mot tapé");
    CliqueAuPoint(ecran->Btn(ExoDicteeMots::kEcouter));
    // Two sounds: the one played at opening and the replay.
    EXPECT_EQ(regard->sons.size(), 2) << "Ecouter plays the word again";
    CliqueAuPoint(ecran->Btn(ExoDicteeMots::kVerifier));
    ASSERT_FALSE(ecran->Btn(ExoDicteeMots::kSuite)->isHidden());
    CliqueAuPoint(ecran->Btn(ExoDicteeMots::kSuite));

    // The second word passed with the mouse, the third with Alt+P; Enter then goes on.
    CliqueAuPoint(ecran->Btn(ExoDicteeMots::kPasser));
    EXPECT_EQ(G().Bilan.Passes, 1);
    // After Passer, Suite is among the visible buttons and Enter goes on to the third word.
    EXPECT_EQ(BoutonsVisibles(*ecran).contains(u"Suite"_s), true);
    QTest::keyClick(ecran.get(), Qt::Key_Return);
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(G().Bilan.Passes, 2);
    // Each Passer asks the same question, recorded in order.
    EXPECT_EQ(questions, (QStringList{u"On passe cet écran ?"_s, u"On passe cet écran ?"_s}));
    QTest::keyClick(ecran.get(), Qt::Key_Return);
    EXPECT_FALSE(ecran->isVisible());
    EXPECT_EQ(G().Bilan.Termines, 1);
    // Three words presented and only "chat" found; the other two were passed.
    EXPECT_EQ(G().Bilan.ATrouver, 3);
    EXPECT_EQ(G().Bilan.Trouves, 1);
}

TEST_F(ExoDicteeMotsTest, LettresDeWindows1252EtFormesTypographiques) {
    // œ, € and the typographic apostrophe from the physical keyboard; ’ typed for ' counts as right.
    auto ecran =
        OuvreDictee(u"[MOT00]cœur\r\n[MOT01]aujourd'hui\r\n[MOT02]5 €\r\n[STYLE02]Autovalidation\r\n"_s);
    // "aujourd’hui" is typed with the typographic apostrophe while MOT01 has the straight one.
    // Vérifier shows for both words, and no error is counted at the end.
    for (const QString& mot : {u"cœur"_s, u"aujourd’hui"_s}) {
        TapeTexte(ecran.get(), mot);
        EXPECT_FALSE(ecran->Btn(ExoDicteeMots::kVerifier)->isHidden()) << mot.toStdString();
        QTest::keyClick(ecran.get(), Qt::Key_Return);
    }
    // The third word is in autovalidation: a non-breaking space typed for the space in "5 €" ends
    // it.
    TapeTexte(ecran.get(), u"5\u00A0€"_s);
    EXPECT_FALSE(ecran->Btn(ExoDicteeMots::kSuite)->isHidden()) << "a non-breaking space is a space";
    QTest::keyClick(ecran.get(), Qt::Key_Return);
    EXPECT_FALSE(ecran->isVisible());
    EXPECT_EQ(G().Bilan.Trouves, 3);
    EXPECT_EQ(G().Bilan.Erreurs, 0);
}
