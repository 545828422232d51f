// The multiple-choice editor as an author uses it: a lesson's question reopened and saved back as it
// was, a new question written with the keyboard alone, the kind buttons, the warning when no answer
// is right, the font on the question, answers and comments, and Tester in the real screen.
#include "editors/EditeurQCM.h"

#include "regles/EditionQCM.h"
#include "regles/Script.h"
#include "screens/ExoQCM.h"
#include "tests/editors/TestEditeur.h"
#include "tests/support/ClicFenetre.h"

using namespace Qt::StringLiterals;

namespace {

// A question of the demonstration course, as the editor writes it (sorted keys, every key it holds).
const QString kQuestionDemonstration =
    u"[COM0]Juste : « est » est le verbe être (elle était) ; « à » ne se remplace pas par « avait ».\r\n"
    "[COM1]Faux : « et » relie deux mots ; ici, il faut le verbe être : « est ».\r\n"
    "[COM2]Juste : « et » relie Léa et Tom ; « ont » est le verbe avoir (ils avaient).\r\n"
    "[COM3]Faux : « on » est un pronom ; ici, il faut le verbe avoir : « ont ».\r\n"
    "[DESCR]Leçon 5\r\n[FB]1\r\n[FN]0\r\n[FS]5\r\n[LIEN]RTF_DEM_REGLE_A.txt\r\n"
    "[QUEST]Quelles phrases sont écrites sans erreur ?|Il y en a deux.\r\n"
    "[REP0]JLéa est à l'école.\r\n[REP1]FLéa et à l'école.\r\n[REP2]JLéa et Tom ont un chat.\r\n"
    "[REP3]PLéa et Tom on un chat.\r\n[REP4]Xune autre lettre\r\n[SON]question.wav\r\n"
    "[TITRE]Leçon 5 - Des phrases sans erreur\r\n"_s;
const QString kAvertissement = u"Attention, aucune réponse juste n'est cochée !"_s;

} // namespace

class EditeurQCMTest : public TestEditeur {
protected:
    qsizetype Avertissements() const {
        return std::count_if(messages->messages.cbegin(), messages->messages.cend(),
                             [](const auto& m) { return m.texte == kAvertissement; });
    }
};

TEST_F(EditeurQCMTest, QuestionDuCoursRouverteEtReecriteALIdentique) {
    ASSERT_TRUE(EcritExercice(u"QCM_DEM_E3.txt"_s, kQuestionDemonstration));
    auto e = OuvreEditeur<EditeurQCM>(u"QCM_"_s, u"QCM_DEM_E3.txt"_s);
    // Each answer's letter on its button, the rest in its field.
    const QStringList lettres{u"J"_s, u"F"_s, u"J"_s, u"P"_s, u"X"_s};
    const QStringList infos{u"Juste"_s, u"Faux"_s, u"Juste"_s, u"Possible"_s,
                            u"Lettre X : cette réponse n'est pas jugée"_s};
    for (int i = 0; i < kReponsesQCM; ++i) {
        EXPECT_EQ(e->BtnReponse(i)->text(), lettres[i]);
        EXPECT_EQ(e->BtnReponse(i)->toolTip(), infos[i]);
    }
    EXPECT_EQ(Ligne(*e, EditeurQCM::kReponse)->text(), u"Léa est à l'école."_s);
    EXPECT_EQ(Texte(*e, EditeurQCM::kQuestion)->toPlainText(),
              u"Quelles phrases sont écrites sans erreur ?\nIl y en a deux."_s);
    EXPECT_EQ(Ligne(*e, EditeurQCM::kCommentaire + 3)->text(),
              u"Faux : « on » est un pronom ; ici, il faut le verbe avoir : « ont »."_s);
    // A letter the screen does not judge stays as it is.
    CliqueAuPoint(e->BtnReponse(4));
    EXPECT_EQ(e->BtnReponse(4)->text(), u"X"_s);
    EXPECT_FALSE(e->Modifie());
    // The question's font is on the answers and the comments, not on the title.
    EXPECT_EQ(e->EtiqPolice()->text(), u"Arial 14 Gras"_s);
    for (const int champ : {EditeurQCM::kReponse + 2, EditeurQCM::kCommentaire + 4}) {
        EXPECT_EQ(e->Saisie(champ)->font(), e->Saisie(EditeurQCM::kQuestion)->font());
    }
    EXPECT_NE(e->Saisie(EditeurQCM::kTitre)->font(), e->Saisie(EditeurQCM::kQuestion)->font());
    EXPECT_EQ(e->ListeParametres(), nullptr) << "no options";

    e.reset();
    EXPECT_EQ(RelitEtReecrit<EditeurQCM>(u"QCM_"_s, u"QCM_DEM_E3.txt"_s), VersCp1252(kQuestionDemonstration));
    EXPECT_EQ(Avertissements(), 0);
}

TEST_F(EditeurQCMTest, NouvelleQuestionAuClavier) {
    auto e = OuvreEditeur<EditeurQCM>(u"QCM_"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur QCM - Non enregistré"_s);
    for (int i = 0; i < kReponsesQCM; ++i) {
        EXPECT_EQ(e->BtnReponse(i)->text(), u"F"_s);
    }
    QTest::keyClick(e.get(), Qt::Key_T, Qt::AltModifier);
    TapeTexte(QApplication::focusWidget(), u"  Homophones  "_s);
    QTest::keyClick(e.get(), Qt::Key_Q, Qt::AltModifier);
    TapeTexte(QApplication::focusWidget(), u"Il … peur."_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    TapeTexte(QApplication::focusWidget(), u"Quel mot ?"_s);
    // Tab from the question: the first kind, Space cycles it; its answer; its comment.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), e->BtnReponse(0));
    QTest::keyClick(e->BtnReponse(0), Qt::Key_Space);
    EXPECT_EQ(e->BtnReponse(0)->text(), u"J"_s);
    EXPECT_EQ(e->BtnReponse(0)->toolTip(), u"Juste"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TapeTexte(QApplication::focusWidget(), u" a "_s); // a leading space in a right answer
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TapeTexte(QApplication::focusWidget(), u"Oui : il avait peur. "_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), e->BtnReponse(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TapeTexte(QApplication::focusWidget(), u"à"_s);
    // An empty answer whose kind is "Possible".
    QTest::keyClick(e->BtnReponse(2), Qt::Key_Space);
    QTest::keyClick(e->BtnReponse(2), Qt::Key_Space);
    EXPECT_EQ(e->BtnReponse(2)->text(), u"P"_s);
    EXPECT_TRUE(e->Modifie());

    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Exercices(), QStringList{u"QCM_12_B12CAA.txt"_s});
    EXPECT_EQ(LitFichier(Exo(u"QCM_12_B12CAA.txt"_s)),
              u"[COM0]Oui : il avait peur.\r\n[FB]0\r\n[FN]0\r\n[FS]4\r\n[QUEST]Il … peur.|Quel mot ?\r\n"
              "[REP0]Ja\r\n[REP1]Fà\r\n[TITRE]Homophones\r\n"_s);
    EXPECT_EQ(Avertissements(), 0);
    EXPECT_FALSE(e->Modifie());

    // Augmenter stops at 14 points, bold.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(e.get(), Qt::Key_Plus, Qt::ControlModifier);
    }
    EXPECT_EQ(e->EtiqPolice()->text(), u"Arial 14 Gras"_s);
}

TEST_F(EditeurQCMTest, AvertiApresLEcritureSansReponseJuste) {
    auto e = OuvreEditeur<EditeurQCM>(u"QCM_"_s);
    Tape(Ligne(*e, EditeurQCM::kTitre), u"Tout faux"_s);
    Tape(Texte(*e, EditeurQCM::kQuestion), u"Quelle réponse ?"_s);
    Tape(Ligne(*e, EditeurQCM::kReponse), u"une"_s);
    Tape(Ligne(*e, EditeurQCM::kReponse + 1), u"deux"_s);
    CliqueAuPoint(e->BtnReponse(3)); // J, but left empty: it does not count
    EXPECT_EQ(e->BtnReponse(3)->text(), u"J"_s);

    // Tester: the copy is written, the warning comes before the screen, which reads the copy.
    QStringList vu;
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        vu.append(messages->messages.isEmpty() ? QString() : messages->messages.last().texte);
        if (auto* ecran = qobject_cast<ExoQCM*>(&fenetre)) {
            vu.append(ecran->Partie()->Question());
            vu.append(ecran->Partie()->Reponses().value(1).texte);
        }
        return int(QDialog::Rejected);
    };
    QTest::keyClick(e.get(), Qt::Key_F5);
    EXPECT_EQ(vu, (QStringList{kAvertissement, u"Quelle réponse ?\r\n"_s, u"deux"_s}));
    EXPECT_EQ(messages->messages.last().titre, u"Quillane4 - Editeur QCM - Non enregistré"_s);
    EXPECT_TRUE(Exercices().isEmpty());

    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Exercices().size(), 1) << "written all the same";
    EXPECT_EQ(LitCleFichier(u"[REP0]"_s, Exo(Exercices()[0])), u"Fune"_s);
    EXPECT_TRUE(LitCleFichier(u"[REP3]"_s, Exo(Exercices()[0])).isEmpty());
    EXPECT_EQ(Avertissements(), 2);
    EXPECT_EQ(messages->messages.last().titre, e->windowTitle()) << "the caption names the file written";
    EXPECT_EQ(messages->messages.last().icone, IconeMessage::Attention);
}
