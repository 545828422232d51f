// From the start window to the results folder, as a newcomer would do it on a fresh installation:
// register, choose the demonstration course and its first lesson, fill the holes of the first
// screen (one wrong first), check, pass the second screen, read the report, and find the record
// line and the error line in the results folder.
#include "core/Msagbox.h"
#include "documents/LecteurTXT.h"
#include "screens/ElementsTrous.h"
#include "screens/ExoTrous.h"
#include "tests/bout_en_bout/InstallationCopiee.h"
#include "tests/support/AfficheQt.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Places the label of that caption into the hole, with the mouse.
void Place(ExoTrous& ecran, const QString& legende, int trou) {
    for (auto* etiquette : ecran.EtiquettesAPlacer()) {
        if (!etiquette->isHidden() && etiquette->text() == legende) {
            QTest::mouseClick(etiquette, Qt::LeftButton);
            QTest::mouseClick(ecran.SaisiesTrous()[trou], Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "pas d'étiquette " << legende.toStdString();
}

} // namespace

class LeconDeDemonstration : public InstallationCopiee {
protected:
    int Joue(QDialog& fenetre) override {
        if (auto* boite = qobject_cast<Msagbox*>(&fenetre)) {
            questions.append(boite->Question());
            G().ChaineEchange = u"1"_s;
            return QDialog::Accepted;
        }
        fenetre.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        if (auto* lecteur = qobject_cast<LecteurTXT*>(&fenetre)) {
            rapport = lecteur->EtiqTexte(1)->text();
            QTest::keyClick(lecteur, Qt::Key_Return);
            return lecteur->result();
        }
        auto* ecran = qobject_cast<ExoTrous*>(&fenetre);
        EXPECT_NE(ecran, nullptr) << fenetre.metaObject()->className();
        if (ecran == nullptr) {
            return QDialog::Rejected;
        }
        ++ecrans;
        if (ecrans == 1) {
            // "a ou à ?": labels; the intruder "as" first in the first hole.
            const QStringList reponses{u"a"_s, u"à"_s, u"à"_s, u"a"_s, u"à"_s, u"a"_s, u"à"_s, u"à"_s};
            EXPECT_EQ(ecran->SaisiesTrous().size(), reponses.size());
            Place(*ecran, u"as"_s, 0);
            for (int i = 1; i < reponses.size(); ++i) {
                Place(*ecran, reponses[i], i);
            }
            QTest::mouseClick(ecran->Btn(1), Qt::LeftButton); // Vérifier
            EXPECT_EQ(BoutonsVisibles(*ecran).contains(u"Suite"_s), false);
            Place(*ecran, u"a"_s, 0);
            QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
        } else {
            // "et ou est ?": one answer typed, then Passer.
            TapeTexte(ecran->SaisiesTrous()[0], u"EST"_s);
            QTest::mouseClick(ecran->Btn(4), Qt::LeftButton); // Passer
        }
        EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
        QTest::mouseClick(ecran->Btn(2), Qt::LeftButton);
        return ecran->result();
    }

    int ecrans = 0;
    QStringList questions;
    QString rapport;
};

TEST_F(LeconDeDemonstration, DeLInscriptionAuBilan) {
    Demarre();
    InscritEleve(u"Chloé Martin"_s);
    ASSERT_EQ(depart->Etat(), ChoixCours);
    ASSERT_EQ(depart->ListeCours()->count(), 1);
    EXPECT_TRUE(depart->ListeCours()->item(0)->text().startsWith(u"Français"_s));
    Clique(0);
    ASSERT_EQ(depart->Etat(), ChoixLecon);
    ASSERT_EQ(depart->ListeLecons()->count(), 13);
    CliqueLigne(depart->ListeLecons(), 0);
    EXPECT_TRUE(depart->ListeLecons()->currentItem()->text().startsWith(u"Leçon 1"_s));
    Clique(0); // "J'accède à la leçon sélectionnée"

    EXPECT_EQ(ecrans, 2);
    EXPECT_EQ(questions, QStringList{u"On passe cet écran ?"_s});
    EXPECT_EQ(depart->Etat(), ChoixLecon);
    EXPECT_TRUE(rapport.contains(u"Exercices terminés : 1"_s)) << rapport.toStdString();

    const QString nom = G().Fiche.NomFichier;
    ASSERT_FALSE(nom.isEmpty());
    const QStringList resultats = Resultats();
    ASSERT_EQ(resultats.size(), 1);
    const QString record = resultats[0];
    EXPECT_TRUE(record.startsWith(u"[DAT]2026-12-14|[BAS]Français CE2-CM2 : cours de démonstration|"
                                  u"[MOD]Leçon 1 - Les homophones a / à et et / est|[DUM]00|"_s))
        << record.toStdString();
    // 8 holes on each screen; found: 8 on the first, 1 typed before Passer on the second; errors:
    // the intruder, then the 7 holes left blank by Passer.
    EXPECT_TRUE(record.endsWith(u"|[ATR]16|[TRO]9|[ERR]8|[HLP]0|[TER]1|[PAS]1|"_s)) << record.toStdString();

    const QString collecteur = LitFichier(Bilans() + nom + u".dat"_s);
    const QStringList lignes = collecteur.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 2) << collecteur.toStdString();
    EXPECT_EQ(lignes[0],
              u"2026/12/14 Exercice à trous : Leçon 1 - a ou à ? : ...Léa {as} un vélo bleu. Le ... - "_s);
    EXPECT_TRUE(
        lignes[1].startsWith(u"2026/12/14 Exercice à trous : Leçon 1 - et ou est ? : ... gris {} le vent"_s))
        << lignes[1].toStdString();
}
