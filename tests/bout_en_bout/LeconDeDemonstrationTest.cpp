// From the start window to the results folder, as a newcomer would do it on a fresh installation:
// register, choose the demonstration course and its first lesson, fill the holes of the first
// screen (one wrong first), check, pass the second screen, read the report, and find the record
// line and the error line in the results folder.
#include "core/EtiquetteCliquable.h"
#include "core/Msagbox.h"
#include "documents/EnregistrementDocuments.h"
#include "documents/LecteurTXT.h"
#include "regles/Script.h"
#include "screens/ElementsTrous.h"
#include "screens/EnregistrementEcrans.h"
#include "screens/ExoTrous.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/Frappe.h"
#include "tests/support/MediaEnregistre.h"
#include "users/Depart.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList Visibles(const EcranExercice& ecran) {
    QStringList visibles;
    for (int i = 0; i < 8; ++i) {
        if (!ecran.Btn(i)->isHidden()) {
            visibles.append(ecran.Btn(i)->text());
        }
    }
    return visibles;
}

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

class LeconDeDemonstration : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        programme = Chemin(u"Quillane4"_s) + u'/';
        // A fresh copy of the installation tree the build laid out, with its working folders kept
        // inside the test's folder.
        const QString source = QStringLiteral(QUILLANE_PROGRAMME_DIR);
        ASSERT_TRUE(QDir().mkpath(programme));
        ASSERT_EQ(
            QProcess::execute(u"cp"_s, {u"-r"_s, source + u"/Ressources"_s, source + u"/Bases"_s, programme}),
            0);
        QString parametres = LitFichier(programme + u"Ressources/param.txt"_s);
        parametres = EcritCle(u"[SORTIE]"_s, parametres, u"{App}\\sorties\\"_s);
        parametres = EcritCle(u"[DECOMPRESSION]"_s, parametres, u"{App}\\tampon\\"_s);
        ASSERT_TRUE(EcritFichier(programme + u"Ressources/param.txt"_s, parametres));
        EnregistreLecteursExercices();
        EnregistreLecteursDocuments();
        G().services.horloge = std::make_unique<HorlogeFixe>(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
        G().services.media = std::make_unique<MediaEnregistre>();
        G().services.ouvreurModal = [this](QDialog& fenetre) { return Joue(fenetre); };
    }

    int Joue(QDialog& fenetre) {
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
            EXPECT_EQ(Visibles(*ecran).contains(u"Suite"_s), false);
            Place(*ecran, u"a"_s, 0);
            QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
        } else {
            // "et ou est ?": one answer typed, then Passer.
            TapeTexte(ecran->SaisiesTrous()[0], u"EST"_s);
            QTest::mouseClick(ecran->Btn(4), Qt::LeftButton); // Passer
        }
        EXPECT_EQ(Visibles(*ecran), QStringList{u"Suite"_s});
        QTest::mouseClick(ecran->Btn(2), Qt::LeftButton);
        return ecran->result();
    }

    QString programme;
    int ecrans = 0;
    QStringList questions;
    QString rapport;
};

TEST_F(LeconDeDemonstration, DeLInscriptionAuBilan) {
    messages->reponses = {Reponse::Non}; // no on-screen keyboard
    Depart depart;
    depart.Demarre(programme);
    depart.show();
    depart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&depart));
    const auto clique = [&](int ligne) { QTest::mouseClick(depart.EtiqSensible(ligne), Qt::LeftButton); };

    clique(1); // "Je veux m'inscrire"
    TapeTexte(depart.Saisie(), u"Chloé Martin"_s);
    QTest::keyClick(depart.Saisie(), Qt::Key_Return);
    clique(1); // no password
    clique(0); // "Je suis un élève"
    ASSERT_EQ(depart.Etat(), ChoixCours);
    ASSERT_EQ(depart.ListeCours()->count(), 1);
    EXPECT_TRUE(depart.ListeCours()->item(0)->text().startsWith(u"Français"_s));
    clique(0);
    ASSERT_EQ(depart.Etat(), ChoixLecon);
    ASSERT_EQ(depart.ListeLecons()->count(), 13);
    QTest::mouseClick(depart.ListeLecons()->viewport(), Qt::LeftButton, {},
                      depart.ListeLecons()->visualItemRect(depart.ListeLecons()->item(0)).center());
    EXPECT_TRUE(depart.ListeLecons()->currentItem()->text().startsWith(u"Leçon 1"_s));
    clique(0); // "J'accède à la leçon sélectionnée"

    EXPECT_EQ(ecrans, 2);
    EXPECT_EQ(questions, QStringList{u"On passe cet écran ?"_s});
    EXPECT_EQ(depart.Etat(), ChoixLecon);
    EXPECT_TRUE(rapport.contains(u"Exercices terminés : 1"_s)) << rapport.toStdString();

    const QString nom = G().Fiche.NomFichier;
    ASSERT_FALSE(nom.isEmpty());
    const QString bilans = programme + u"bilan/"_s;
    const QString fiche = LitFichier(bilans + nom + u".txt"_s);
    QStringList resultats;
    for (const auto& ligne : fiche.split(u"\r\n"_s)) {
        if (ligne.startsWith(u"[DAT]"_s)) {
            resultats.append(ligne);
        }
    }
    ASSERT_EQ(resultats.size(), 1) << fiche.toStdString();
    const QString record = resultats[0];
    EXPECT_TRUE(record.startsWith(u"[DAT]2026-12-14|[BAS]Français CE2-CM2 : cours de démonstration|"
                                  u"[MOD]Leçon 1 - Les homophones a / à et et / est|[DUM]00|"_s))
        << record.toStdString();
    // 8 holes on each screen; found: 8 on the first, 1 typed before Passer on the second; errors:
    // the intruder, then the 7 holes left blank by Passer.
    EXPECT_TRUE(record.endsWith(u"|[ATR]16|[TRO]9|[ERR]8|[HLP]0|[TER]1|[PAS]1|"_s)) << record.toStdString();

    const QString collecteur = LitFichier(bilans + nom + u".dat"_s);
    const QStringList lignes = collecteur.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 2) << collecteur.toStdString();
    EXPECT_EQ(lignes[0],
              u"2026/12/14 Exercice à trous : Leçon 1 - a ou à ? : ...Léa {as} un vélo bleu. Le ... - "_s);
    EXPECT_TRUE(
        lignes[1].startsWith(u"2026/12/14 Exercice à trous : Leçon 1 - et ou est ? : ... gris {} le vent"_s))
        << lignes[1].toStdString();
}
