// The segmentation screen driven as a pupil would: clicks between letters and Vérifier, the caret
// and Space with the keyboard alone, auto-correction, the solution shown first and Passer.
#include "screens/ExoSegmente.h"
#include "media/Cues.h"
#include "screens/SaisieSegment.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/Fichiers.h"

using namespace Qt::StringLiterals;

namespace {
// kFixe is the settled space the screen writes for a space it has accepted or given, built from
// kEspaceFixe.
const QChar kFixe(kEspaceFixe);

// A click between the characters, after `position` of them.
void CliqueEntre(SaisieSegment* ligne, int position) {
    // The caret is set first, and the click then lands at the centre of the caret's rectangle,
    // between the two characters. The position counts any spaces already inserted.
    ligne->setCursorPosition(position);
    QTest::mouseClick(ligne, Qt::LeftButton, {},
                      ligne->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
}

QColor Texte(const QWidget* w) {
    return w->palette().color(QPalette::Text);
}
} // namespace

class ExoSegmenteTest : public TestEcran {
protected:
    void SetUp() override {
        TestEcran::SetUp();
        RegardeLesSons({"echec"});
    }
    std::unique_ptr<ExoSegmente> OuvreSegmente(const QString& cles) {
        return Ouvre<ExoSegmente>(cles, u"SEG_essai.txt"_s);
    }
};

// Each '|' starts a new line, shown without its spaces, so 'le petit chat' shows as lepetitchat.
TEST_F(ExoSegmenteTest, ALaSourisAvecVerifier) {
    auto ecran = OuvreSegmente(
        u"[TITRE]Le chat\r\n[CONSIGNE]Séparez les mots.\r\n[EXERCICE]le petit chat|dort bien"_s);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Segmente"_s);
    const auto& lignes = ecran->Lignes();
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0]->text(), u"lepetitchat"_s);
    EXPECT_LT(lignes[0]->y(), lignes[1]->y());
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez à l'endroit où vous voulez placer un espace."_s);
    EXPECT_FALSE(ecran->Btn(1)->isHidden());

    // Position 5 counts the space just added at 2, so 'le petitchat' becomes 'le pe titchat'.
    CliqueEntre(lignes[0], 2);
    CliqueEntre(lignes[0], 5);
    EXPECT_EQ(lignes[0]->text(), u"le pe titchat"_s);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur un espace pour le supprimer."_s);
    CliqueEntre(lignes[1], 4);
    QStringList vus;
    // pendantLaCue runs while the failure cue sounds, so it records the line as shown at that
    // moment, with the wrong space still marked.
    regard->pendantLaCue = [&] { vus.append(lignes[0]->text()); };
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(vus, QStringList{u"le"_s + kFixe + u"pe\u00A4titchat"_s})
        << "the wrong space shows while the cue sounds";
    EXPECT_EQ(lignes[0]->text(), u"le"_s + kFixe + u"petitchat"_s);
    EXPECT_EQ(Texte(lignes[1]), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(lignes[1]->accessibleDescription(), u"juste"_s);
    // Three spaces are to be found. The one in the second line and the one after 'le' are settled,
    // so one remains.
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 1 à trouver !"_s);

    // Position 8 is after 'le', the fixed space and 'petit'.
    CliqueEntre(lignes[0], 8);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(G().Bilan.Trouves, 3);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(Collecteur(), u"2024/03/05 Segmente : Le chat : le"_s + kFixe + u"pe - \r\n"_s);
}

// The underscore is a space given from the start: it shows as the fixed space and is not to be
// found, so only one space counts.
TEST_F(ExoSegmenteTest, AutocorrectionAuClavierSeul) {
    auto ecran = OuvreSegmente(u"[EXERCICE]Le_chat dort\r\n[AUTOCORRECTION]1"_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden());
    SaisieSegment* ligne = ecran->Lignes()[0];
    // Tab is pressed at most ten times until the line has the focus, so a layout that never
    // reaches the line fails on the assertion instead of looping.
    for (int pas = 0; pas < 10 && Focus() != ligne; ++pas) {
        QTest::keyClick(Focus() ? Focus() : ecran.get(), Qt::Key_Tab);
    }
    ASSERT_EQ(Focus(), ligne);
    EXPECT_EQ(ligne->accessibleName(), u"Ligne 1"_s);
    // Typed letters change nothing; beside the fixed space, Space does nothing.
    QTest::keyClick(ligne, Qt::Key_X);
    QTest::keyClick(ligne, Qt::Key_Home);
    QTest::keyClick(ligne, Qt::Key_Right);
    QTest::keyClick(ligne, Qt::Key_Right);
    QTest::keyClick(ligne, Qt::Key_Space);
    EXPECT_EQ(ligne->text(), u"Le"_s + kFixe + u"chatdort"_s);
    QTest::keyClick(ligne, Qt::Key_Right);
    QTest::keyClick(ligne, Qt::Key_Right);
    QTest::keyClick(ligne, Qt::Key_Space); // after "Le ch": wrong
    EXPECT_EQ(G().Bilan.Erreurs, 0) << "counted at the end of the screen";
    EXPECT_EQ(regard->cues.size(), 1);
    // End and then four Lefts put the caret before 'dort', the right place for the last space.
    QTest::keyClick(ligne, Qt::Key_End);
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(ligne, Qt::Key_Left);
    }
    QTest::keyClick(ligne, Qt::Key_Space);
    EXPECT_EQ(ligne->text(), u"Le"_s + kFixe + u"chat"_s + kFixe + u"dort"_s);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(G().Bilan.Trouves, 1);
}

// [MONTRER] shows the line with its solution on a yellow base, and Alt+C removes the spaces so the
// pupil can start.
TEST_F(ExoSegmenteTest, SolutionMontreePuisPasser) {
    auto ecran = OuvreSegmente(u"[EXERCICE]un deux trois\r\n[MONTRER]1"_s);
    SaisieSegment* ligne = ecran->Lignes()[0];
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Commencer"_s});
    EXPECT_EQ(ligne->text(), u"un deux trois"_s);
    EXPECT_EQ(ligne->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    CliqueEntre(ligne, 4);
    EXPECT_EQ(ligne->text(), u"un deux trois"_s) << "nothing moves before Commencer";
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(ligne->text(), u"undeuxtrois"_s);
    CliqueEntre(ligne, 2);
    // Passer keeps the space found as fixed, shows the rest of the solution, and turns the text
    // dark red.
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ligne->text(), u"un"_s + kFixe + u"deux trois"_s);
    EXPECT_EQ(Texte(ligne), QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(G().Bilan.Passes, 1);
    EXPECT_EQ(G().Bilan.Trouves, 1);
}
