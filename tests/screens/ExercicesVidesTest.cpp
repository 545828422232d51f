// Every exercise kind opened on a file with nothing to do: the warning, Suite alone, reached at
// once from the keyboard, and nothing counted however the pupil leaves (Suite, Enter, close box).
#include "tests/screens/EcranDeTest.h"

using namespace Qt::StringLiterals;

class ExercicesVides : public TestEcran {};

TEST_F(ExercicesVides, AvertissementPuisSuiteSeule) {
    int essais = 0;
    for (const TypeEcran& type : kTypesEcrans) {
        if (type.document) {
            continue;
        }
        const QString nom = VersQString(type.prefixe) + u"VIDE.txt"_s;
        for (const bool fermeture : {false, true}) {
            messages->messages.clear();
            G().Bilan = {};
            auto ecran = Ouvre<EcranExercice>(u"[TITRE]Rien\r\n[CONSIGNE]Rien à faire\r\n"_s, nom);
            ASSERT_TRUE(ecran) << nom.toStdString();
            ASSERT_EQ(messages->messages.size(), 1) << nom.toStdString();
            EXPECT_EQ(messages->messages[0].texte, u"Exercice vide !"_s);
            EXPECT_EQ(messages->messages[0].titre, ecran->windowTitle());
            EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s}) << nom.toStdString();
            if (fermeture) {
                ecran->close(); // the close box goes on as Suite does
            } else {
                ASSERT_EQ(Focus(), ecran->BtnDuRole(RoleBouton::Suite)) << nom.toStdString();
                QTest::keyClick(Focus(), Qt::Key_Return);
            }
            EXPECT_FALSE(ecran->isVisible()) << nom.toStdString();
            EXPECT_EQ(ecran->result(), QDialog::Accepted) << nom.toStdString();
            EXPECT_TRUE(questions.isEmpty()) << nom.toStdString();
            EXPECT_EQ(G().Bilan.Abandon, 0);
            EXPECT_EQ(G().Bilan.Termines + G().Bilan.Passes + G().Bilan.ATrouver, 0) << nom.toStdString();
            ++essais;
        }
    }
    EXPECT_EQ(essais, 22);
    EXPECT_TRUE(Collecteur().isEmpty());
}
