// The multiple-choice screen driven as a pupil would: with the mouse, with the keyboard alone,
// Passer; answers judged one after the other with their colours, comments and cues.
#include "screens/ExoQCM.h"
#include "media/Cues.h"
#include "screens/ElementActivable.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/Fichiers.h"

using namespace Qt::StringLiterals;

namespace {
// The screen shows an answer's state by its WindowText colour.
QColor Couleur(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}
// Selected, right, wrong, and right-but-forgotten, in that order, as the tests below check.
const QColor kBleu{0x00, 0x00, 0xFF};
const QColor kVert{0x00, 0x80, 0x00};
const QColor kRouge{0xFF, 0x00, 0x00};
const QColor kRougeFonce{0x80, 0x00, 0x00};

// "|" in QUEST becomes a line break in the question. The first letter of each REP marks it right
// (J) or wrong (F) and is not shown. With only slots 0, 1 and 3 filled, slots 2 and 4 stay hidden.
const QString kHomophones = u"[TITRE]Les homophones\r\n[SON]question.wav\r\n"
                            "[QUEST]Léa … un vélo bleu.|Quel mot manque ?\r\n"
                            "[REP0]Ja\r\n[COM0]On peut dire « avait ».\r\n"
                            "[REP1]Fà\r\n[COM1]« à » n'est pas un verbe.\r\n"
                            "[REP3]Jeut\r\n[COM3]Au passé simple.\r\n"_s;
} // namespace

class ExoQCMTest : public TestEcran {
protected:
    void SetUp() override {
        TestEcran::SetUp();
        // All three cues are watched, so each judged answer adds one entry to regard->cues.
        RegardeLesSons({"reussi", "echec", "possib"});
        // The question's sound must exist for Répéter to play it.
        ASSERT_TRUE(EcritOctets(Chemin(u"exo/question.wav"_s), "RIFF"));
    }
    std::unique_ptr<ExoQCM> OuvreQCM(const QString& cles) { return Ouvre<ExoQCM>(cles, u"QCM_essai.txt"_s); }
    // The full path of a cue: the resources folder, the name, then "01.wav".
    QString Cue(const QString& nom) const { return G().dossiers.Ressources + nom + u"01.wav"_s; }
};

TEST_F(ExoQCMTest, ALaSouris) {
    auto ecran = OuvreQCM(kHomophones);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - QCM"_s);
    EXPECT_EQ(ecran->Question()->text(), u"Léa … un vélo bleu.\r\nQuel mot manque ?\r\n"_s);
    // Starts at once, without its sound (Répéter plays it); an empty slot shows nothing.
    EXPECT_TRUE(regard->sons.isEmpty());
    EXPECT_EQ(BoutonsVisibles(*ecran), (QStringList{u"Abandonner"_s, u"Passer"_s, u"Répéter"_s}));
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur la ou les réponses pour sélectionner."_s);
    EXPECT_TRUE(ecran->Reponse(2)->isHidden());
    EXPECT_TRUE(ecran->Reponse(4)->isHidden());
    EXPECT_EQ(ecran->Reponse(1)->text(), u"à"_s);
    EXPECT_EQ(Couleur(ecran->Reponse(0)), QColor(Qt::black));

    // One right answer and one wrong one are selected; Vérifier (Btn(1)) shows.
    QTest::mouseClick(ecran->Reponse(0), Qt::LeftButton);
    QTest::mouseClick(ecran->Reponse(1), Qt::LeftButton);
    EXPECT_EQ(Couleur(ecran->Reponse(0)), kBleu);
    EXPECT_EQ(ecran->Reponse(0)->accessibleDescription(), u"sélectionnée"_s);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(),
              u"Cliquez sur la ou les réponses en bleu pour désélectionner."_s);
    EXPECT_FALSE(ecran->Btn(1)->isHidden());

    // Judged one after the other: while the first cue sounds, the second answer is not judged yet.
    QStringList vus;
    // Called while each cue sounds. It records both comment labels, so the two entries show the
    // first answer judged alone, then both answers.
    regard->pendantLaCue = [&] {
        vus.append(ecran->CommentaireReponse(0)->text() + u" | "_s + ecran->CommentaireReponse(1)->text());
    };
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(vus, (QStringList{u"On peut dire « avait ». | "_s,
                                u"On peut dire « avait ». | « à » n'est pas un verbe."_s}));
    // The right answer's cue, then the wrong answer's, both waited for.
    EXPECT_EQ(regard->cues,
              (QList<std::pair<QString, bool>>{{Cue(cue::Reussi), true}, {Cue(cue::Echec), true}}));
    EXPECT_EQ(Couleur(ecran->Reponse(0)), kVert);
    EXPECT_EQ(Couleur(ecran->CommentaireReponse(0)), kVert);
    EXPECT_EQ(Couleur(ecran->Reponse(1)), kRouge);
    EXPECT_TRUE(ecran->Reponse(1)->font().strikeOut());
    EXPECT_TRUE(ecran->CommentaireReponse(1)->font().italic());
    // Answer 3, a right one, is left to find. Vérifier hides until a new selection.
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 1 à trouver !"_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden());
    // A judged answer no longer takes clicks.
    QTest::mouseClick(ecran->Reponse(0), Qt::LeftButton);
    EXPECT_EQ(Couleur(ecran->Reponse(0)), kVert);
    EXPECT_TRUE(ecran->Btn(1)->isHidden());

    QTest::mouseClick(ecran->Reponse(3), Qt::LeftButton);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    // One screen ended: two right answers found, one wrong selection counted as an error.
    EXPECT_EQ(G().Bilan.Termines, 1);
    EXPECT_EQ(G().Bilan.ATrouver, 2);
    EXPECT_EQ(G().Bilan.Trouves, 2);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    // The log joins the question's lines with a space and names the wrong answer without its J/F
    // marker.
    EXPECT_EQ(Collecteur(),
              u"2024/03/05 QCM : Les homophones : Léa … un vélo bleu. Quel mot manque ?  -> Faux : à\r\n"_s);
    // Nothing moves once the screen has ended.
    QTest::mouseClick(ecran->Reponse(1), Qt::LeftButton);
    EXPECT_EQ(Couleur(ecran->Reponse(1)), kRouge);
}

TEST_F(ExoQCMTest, AuClavierSeul) {
    auto ecran = OuvreQCM(kHomophones);
    // Tab reaches the answers in their order; Space and Enter select; Alt+V checks.
    for (int pas = 0; pas < 10 && Focus() != ecran->Reponse(0); ++pas) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
    }
    ASSERT_EQ(Focus(), ecran->Reponse(0));
    EXPECT_TRUE(ecran->Reponse(0)->CadreDeFocusVisible());
    EXPECT_EQ(ecran->Reponse(0)->accessibleName(), u"a"_s);
    QTest::keyClick(Focus(), Qt::Key_Space);
    EXPECT_EQ(Couleur(ecran->Reponse(0)), kBleu);
    // Alt+V checks: the selected answer is right, and one right answer is still to find.
    QTest::keyClick(Focus(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 1 à trouver !"_s);
    EXPECT_EQ(ecran->Reponse(0)->accessibleDescription(), u"juste"_s);
    // Two Tabs go from answer 0 through answer 1 to answer 3: the hidden slot 2 is not in the tab
    // order.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QTest::keyClick(Focus(), Qt::Key_Tab);
    ASSERT_EQ(Focus(), ecran->Reponse(3));
    QTest::keyClick(Focus(), Qt::Key_Return);
    QTest::keyClick(Focus(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    // No wrong answer was selected, so there is no error and nothing is logged.
    EXPECT_EQ(G().Bilan.Erreurs, 0);
    EXPECT_TRUE(Collecteur().isEmpty());
    // Répéter plays the screen's sound (before the end, Alt+E).
}

TEST_F(ExoQCMTest, PasserMontreLesOublis) {
    auto ecran = OuvreQCM(kHomophones);
    // Alt+E is Répéter and plays the question's sound.
    QTest::keyClick(ecran.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(regard->sons, QStringList{Chemin(u"exo/question.wav"_s)});
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(questions, QStringList{u"On passe cet écran ?"_s});
    // Passer shows each forgotten right answer in dark red with its comment, and strikes out the
    // wrong answer without a comment. Each forgotten answer sounds a failure cue.
    EXPECT_EQ(Couleur(ecran->Reponse(0)), kRougeFonce);
    EXPECT_EQ(ecran->CommentaireReponse(0)->text(), u"On peut dire « avait »."_s);
    EXPECT_TRUE(ecran->Reponse(1)->font().strikeOut());
    EXPECT_TRUE(ecran->CommentaireReponse(1)->text().isEmpty());
    EXPECT_EQ(regard->cues,
              (QList<std::pair<QString, bool>>{{Cue(cue::Echec), true}, {Cue(cue::Echec), true}}));
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(G().Bilan.Passes, 1);
    // Passing counts no error, but the log lists each forgotten answer as "Oubli".
    EXPECT_EQ(G().Bilan.Erreurs, 0);
    EXPECT_EQ(
        Collecteur(),
        u"2024/03/05 QCM : Les homophones : Léa … un vélo bleu. Quel mot manque ?  -> Oubli : a / Oubli : eut\r\n"_s);
}

TEST_F(ExoQCMTest, SansQuestionLExerciceEstVide) {
    // Without QUEST the screen shows "Exercice vide !" once and offers only Suite.
    auto ecran = OuvreQCM(u"[REP0]Ja\r\n"_s);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].texte, u"Exercice vide !"_s);
}
