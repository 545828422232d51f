// The reconstruction screen driven as a pupil would: words typed and placed with the mouse, with
// Enter or a space (a hyphen goes on with the word); a preview and its countdown with the keyboard alone; the
// solution shown first; Passer; the on-screen keyboard.
#include "screens/ExoReconstitution.h"
#include "screens/ZoneElements.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/Fichiers.h"
#include "tests/support/Frappe.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Found words, passed words, and words shown by the solution or a preview.
const QColor kVert{0x00, 0x80, 0x00};
const QColor kRouge{0xFF, 0x00, 0x00};
const QColor kViolet{0x80, 0x00, 0x80};

// {mange} is given: it shows from the start and is not counted, which leaves four words to find.
const QString kChat = u"[TITRE]Le chat\r\n[SON]texte.wav\r\n[CONSIGNE]Retrouvez le texte.\r\n"
                      "[EXERCICE]Le chat {mange} la souris.\r\n"_s;
// Tokens of kChat: Le, " ", chat, " ", mange, " ", la, " ", souris, ".", "|".
constexpr int kLe = 0;
// Odd indices are the spaces between words.
constexpr int kChatMot = 2;
constexpr int kMange = 4;
constexpr int kLa = 6;
constexpr int kSouris = 8;
} // namespace

class ExoReconstitutionTest : public TestEcran {
protected:
    void SetUp() override {
        TestEcran::SetUp();
        RegardeLesSons({"echec"});
    }
    std::unique_ptr<ExoReconstitution> OuvreREC(const QString& cles) {
        return Ouvre<ExoReconstitution>(cles, u"REC_essai.txt"_s);
    }
    // Unlike BoutonsVisibles, keeps only buttons that are both shown and enabled, so a greyed
    // Aperçu drops out.
    static QStringList Offerts(const EcranExercice& ecran) {
        QStringList offerts;
        for (int i = 0; i < ecran.NombreBtn(); ++i) {
            if (!ecran.Btn(i)->isHidden() && ecran.Btn(i)->isEnabled()) {
                offerts.append(ecran.Btn(i)->text());
            }
        }
        return offerts;
    }
    // Types into whatever has focus, the word box in most steps.
    void Tape(const QString& texte) { TapeTexte(Focus(), texte); }
    // Waits for the preview to end on its own.
    static void AttendFinApercu(const ExoReconstitution& ecran) {
        // Polls every 50 ms, at most 100 times (about five seconds), then asserts that the timer
        // stopped.
        for (int i = 0; i < 100 && ecran.Minuterie()->isActive(); ++i) {
            QTest::qWait(50);
        }
        ASSERT_FALSE(ecran.Minuterie()->isActive());
    }
};

TEST_F(ExoReconstitutionTest, MotsPlacesALaSourisEtAuClavier) {
    auto ecran = OuvreREC(kChat);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Reconstitution de texte"_s);
    const ZoneElements& zone = *ecran->Zone();
    // A hidden word shows one bullet per letter: "Le" shows two.
    EXPECT_EQ(zone.Texte(kLe), u"••"_s);
    EXPECT_EQ(zone.Texte(kMange), u"mange"_s);
    EXPECT_EQ(zone.Description(kSouris), u"mot caché de 6 lettres"_s);
    EXPECT_TRUE(regard->sons.isEmpty()) << "the sound plays on Ecouter only";
    EXPECT_EQ(Offerts(*ecran), (QStringList{u"Abandonner"_s, u"Passer"_s, u"Ecouter"_s, u"Aperçu"_s}));
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Les mots peuvent être saisis dans le désordre"_s);
    // One preview left.
    EXPECT_EQ(ecran->NombreFlash()->text(), u"1"_s);
    ASSERT_EQ(Focus(), ecran->SaisieMot());

    // Placer places the typed word in green and counts down the words left. The box is then
    // emptied and keeps the focus.
    Tape(u"la"_s);
    EXPECT_TRUE(Offerts(*ecran).contains(u"Placer"_s));
    QTest::mouseClick(ecran->Btn(ExoReconstitution::kPlacer), Qt::LeftButton);
    EXPECT_EQ(zone.Texte(kLa), u"la"_s);
    EXPECT_EQ(zone.Apparence(kLa).texte, kVert);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 3 à trouver."_s);
    EXPECT_TRUE(ecran->SaisieMot()->text().isEmpty());
    EXPECT_EQ(Focus(), ecran->SaisieMot());

    // A word not in the text goes to the bin with a failure cue that is waited for.
    Tape(u"chien"_s);
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_FALSE(ecran->ListePoubelle()->isHidden());
    EXPECT_EQ(ecran->ListePoubelle()->item(0)->text(), u"chien"_s);
    ASSERT_EQ(regard->cues.size(), 1);
    EXPECT_EQ(regard->cues[0], std::make_pair(QString(G().dossiers.Ressources + u"echec01.wav"_s), true));

    Tape(u"mange"_s); // a given word: neither found nor wrong
    QTest::keyClick(Focus(), Qt::Key_Return);
    // The bin still holds only "chien".
    EXPECT_EQ(ecran->ListePoubelle()->count(), 1);
    Tape(u"Le "_s); // the space places the word
    EXPECT_EQ(zone.Texte(kLe), u"Le"_s);
    Tape(u"chat\u00A0"_s); // and so does a non-breaking space
    EXPECT_EQ(zone.Texte(kChatMot), u"chat"_s);
    EXPECT_TRUE(ecran->SaisieMot()->text().isEmpty());
    Tape(u"  "_s); // spaces alone: emptied, nothing counted
    EXPECT_TRUE(ecran->SaisieMot()->text().isEmpty());
    EXPECT_EQ(ecran->ListePoubelle()->count(), 1);

    QTest::mouseClick(ecran->Btn(ExoReconstitution::kEcouter), Qt::LeftButton);
    EXPECT_EQ(regard->sons, QStringList{Chemin(u"exo/texte.wav"_s)});
    Tape(u"souris"_s);
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_TRUE(ecran->SaisieMot()->isHidden());
    EXPECT_EQ(G().Bilan.Termines, 1);
    // Four to find and four found; "chien" is the one error.
    EXPECT_EQ(G().Bilan.ATrouver, 4);
    EXPECT_EQ(G().Bilan.Trouves, 4);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    // The log lists each wrong word followed by " / ".
    EXPECT_EQ(Collecteur(), u"2024/03/05 Reconstitution de texte : Le chat : chien / \r\n"_s);
    QTest::keyClick(ecran.get(), Qt::Key_Return); // Enter after the end goes on
    EXPECT_FALSE(ecran->isVisible());
    // Enter after the end closes the dialog as accepted.
    EXPECT_EQ(ecran->result(), int(QDialog::Accepted));
}

TEST_F(ExoReconstitutionTest, MotsAvecTraitDUnionEtTexteSansEspaceAjoute) {
    // With no braces every word is hidden.
    auto ecran = OuvreREC(u"[EXERCICE]Hier, A-t-elle vu l'oiseau ?\r\n"_s);
    const ZoneElements& zone = *ecran->Zone();
    // Tokens: Hier "," " " A-t-elle " " vu " " l'oiseau " " "?".
    Tape(u"A-t-elle "_s);
    EXPECT_EQ(zone.Texte(3), u"A-t-elle"_s);
    EXPECT_EQ(ecran->ListePoubelle()->count(), 0);
    Tape(u"l'oiseau"_s);
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(zone.Texte(7), u"l'oiseau"_s);
    // The comma stands right after "Hier": no gap the text does not have.
    const int finHier = zone.Rect(0).left() + ZoneElements::kMarge + zone.Avance(0);
    EXPECT_LE(std::abs(zone.Rect(1).left() + ZoneElements::kMarge - finHier), 1);
}

TEST_F(ExoReconstitutionTest, SolutionPuisApercuAuClavierSeul) {
    // MONTRER shows the text first, in violet, with only Commencer. With TMAJ set, "le" typed in
    // lower case is accepted below for "Le".
    auto ecran = OuvreREC(u"[MONTRER]1\r\n[TMAJ]1\r\n"_s + kChat);
    const ZoneElements& zone = *ecran->Zone();
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Commencer"_s});
    EXPECT_EQ(zone.Texte(kLe), u"Le"_s);
    EXPECT_EQ(zone.Apparence(kLe).texte, kViolet);
    EXPECT_TRUE(ecran->SaisieMot()->isHidden());
    // Alt+C starts: the words are hidden again in black, and the focus moves to the word box.
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(zone.Texte(kLe), u"••"_s);
    EXPECT_EQ(zone.Apparence(kLe).texte, QColor(Qt::black));
    ASSERT_EQ(Focus(), ecran->SaisieMot());
    QTest::keyClicks(Focus(), u"le"_s); // capitals ignored
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(zone.Texte(kLe), u"Le"_s);

    // Tab reaches Aperçu; Space shows the text for a moment, with a countdown.
    for (int pas = 0; pas < 20 && Focus() != ecran->Btn(ExoReconstitution::kApercu); ++pas) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
    }
    ASSERT_EQ(Focus(), ecran->Btn(ExoReconstitution::kApercu));
    QTest::keyClick(Focus(), Qt::Key_Space);
    EXPECT_TRUE(ecran->Minuterie()->isActive());
    // With three words left the preview lasts one second, shown as a countdown.
    EXPECT_EQ(ecran->Minuterie()->interval(), 1000) << "three words left";
    EXPECT_FALSE(ecran->CompteARebours()->isHidden());
    EXPECT_EQ(ecran->CompteARebours()->text(), u"Aperçu : encore 1 seconde"_s);
    EXPECT_EQ(zone.Texte(kSouris), u"souris"_s);
    EXPECT_EQ(zone.Apparence(kSouris).texte, kViolet);
    EXPECT_TRUE(ecran->SaisieMot()->isHidden());
    // Btn(3) is Abandonner; a preview hides it along with the word box.
    EXPECT_TRUE(ecran->Btn(3)->isHidden()) << "no Abandonner during a preview";
    AttendFinApercu(*ecran);
    EXPECT_TRUE(ecran->CompteARebours()->isHidden());
    EXPECT_EQ(zone.Texte(kSouris), u"••••••"_s);
    EXPECT_EQ(Focus(), ecran->SaisieMot());
    // No previews left: the count shows 0 in red and Aperçu is disabled.
    EXPECT_EQ(ecran->NombreFlash()->text(), u"0"_s);
    EXPECT_EQ(ecran->NombreFlash()->palette().color(QPalette::WindowText), kRouge);
    EXPECT_FALSE(ecran->Btn(ExoReconstitution::kApercu)->isEnabled()) << "previews used up";

    // The text itself can be read element by element.
    for (int pas = 0; pas < 20 && Focus() != ecran->Zone(); ++pas) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
    }
    ASSERT_EQ(Focus(), ecran->Zone());
    // One Right step brings the zone to a hidden four-letter word. It is read as bullets by name
    // and by its length in the description.
    QTest::keyClick(Focus(), Qt::Key_Right);
    EXPECT_EQ(ecran->Zone()->accessibleName(), u"••••"_s);
    EXPECT_EQ(ecran->Zone()->accessibleDescription(), u"mot caché de 4 lettres"_s);

    // Escape asks before leaving.
    reponses = {false};
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_EQ(questions, QStringList{u"On revient à l'accueil ?"_s});
    EXPECT_TRUE(ecran->isVisible());
    // Alt+P passes: the remaining words show in red, and the found "Le" stays green.
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(zone.Texte(kSouris), u"souris"_s);
    EXPECT_EQ(zone.Apparence(kSouris).texte, kRouge);
    EXPECT_EQ(zone.Apparence(kLe).texte, kVert);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(G().Bilan.Passes, 1);
    // Only "Le" was found, and passing counts no error.
    EXPECT_EQ(G().Bilan.Aides, 1);
    EXPECT_EQ(G().Bilan.Trouves, 1);
    EXPECT_EQ(G().Bilan.Erreurs, 0);
}

TEST_F(ExoReconstitutionTest, ClavierAEcran) {
    G().reglages.AvecClavier = true;
    auto ecran = OuvreREC(u"[EXERCICE]Il est peut-être là.\r\n"_s);
    ASSERT_TRUE(ecran->Clavier());
    EXPECT_TRUE(ecran->Clavier()->isVisible());
    // Pressing a key shows the pressed colour; releasing it outside types nothing.
    EXPECT_EQ(ecran->Clavier()->BtnMaj(1) != nullptr, true) << "a second Maj";
    QTest::mousePress(ecran->Clavier()->Touche(0), Qt::LeftButton);
    EXPECT_EQ(ecran->Clavier()->Touche(0)->palette().color(QPalette::Window), QColor(0xE0, 0xF0, 0xFF));
    QTest::mouseRelease(ecran->Clavier()->Touche(0), Qt::LeftButton, {}, QPoint(-5, -5));
    for (const QString& touche : {u"p"_s, u"e"_s, u"u"_s, u"t"_s, u"-"_s, u"x"_s}) {
        CliqueTouche(*ecran->Clavier(), touche);
    }
    // A hyphen from the on-screen key stays inside the word instead of placing it.
    EXPECT_EQ(ecran->SaisieMot()->text(), u"peut-x"_s) << "the key's hyphen goes in";
    // Backspace removes only the "x"; the four keys after it complete "peut-être".
    QTest::mouseClick(ecran->Clavier()->BtnBackspace(), Qt::LeftButton);
    for (const QString& touche : {u"ê"_s, u"t"_s, u"r"_s, u"e"_s}) {
        CliqueTouche(*ecran->Clavier(), touche);
    }
    EXPECT_EQ(Focus(), ecran->SaisieMot());
    QTest::mouseClick(ecran->Btn(ExoReconstitution::kPlacer), Qt::LeftButton);
    // Tokens: Il, space, est, space, then "peut-être" at 4, placed whole.
    EXPECT_EQ(ecran->Zone()->Texte(4), u"peut-être"_s);
    // Three words are left: Il, est and là.
    EXPECT_EQ(ecran->Partie()->Restants(), 3);
}
