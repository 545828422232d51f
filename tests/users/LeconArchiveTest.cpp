#include "core/EtiquetteCliquable.h"
#include "documents/EnregistrementDocuments.h"
#include "platform/Systeme.h"
#include "tests/modules/OutilsArchives.h"
#include "tests/support/Frappe.h"
#include "tests/users/Lecon.h"
#include "users/Cours.h"
#include "users/Depart.h"
#include "users/Lecons.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

// A lesson as an author would make one by hand: "script.dat" and two documents written in
// Windows-1252 with CR LF, a picture, packed by Info-ZIP's "zip -j"; then played from its lesson
// line through the real text reader.
class LeconFaiteALaMain : public TestLecon {
protected:
    void SetUp() override {
        TestLecon::SetUp();
        EnregistreLecteursDocuments();
        const QString sources = Chemin(u"sources"_s) + u'/';
        EcritArbre(sources, {
                                {u"script.dat"_s,
                                 "[00]Le loup|TXT_ELO_B16AK7A1.txt\r\n[01]La fin|TXT_ELO_B16AK7B2.txt\r\n"
                                 "[DATES]2026/03/01\r\n[TITRE]Histoires de loups\r\n"},
                                {u"TXT_ELO_B16AK7A1.txt"_s,
                                 "[TITRE]Le loup\r\n[CONSIGNE]Lis le texte.\r\n"
                                 "[TEXTE]Il \xE9tait une fois|un loup.\r\n[TX]0\r\n[TY]0\r\n[TW]600\r\n"
                                 "[TH]1000\r\n[IMG]loup.bmp\r\n[IX]600\r\n[IY]0\r\n[IW]400\r\n[IH]500\r\n"
                                 "[SON]loup.wav\r\n"},
                                {u"TXT_ELO_B16AK7B2.txt"_s,
                                 "[TITRE]La fin\r\n[TEXTE]Fin de la le\xE7on.\r\n[TW]1000\r\n[TH]1000\r\n"
                                 "[FN]1\r\n[FS]7\r\n"},
                            });
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        ASSERT_TRUE(image.save(sources + u"loup.bmp"_s, "BMP"));
        archive = G().CoursCourant + u"mod/MOD_ELO_B16AK7X1.zip"_s;
        const auto zip = Lance(u"zip"_s, {u"-q"_s, u"-j"_s, archive, sources + u"script.dat"_s,
                                          sources + u"TXT_ELO_B16AK7A1.txt"_s,
                                          sources + u"TXT_ELO_B16AK7B2.txt"_s, sources + u"loup.bmp"_s});
        ASSERT_EQ(zip.code, 0);
        issues[u"TXT_ELO_B16AK7A1.txt"_s].secondes = 95;
        issues[u"TXT_ELO_B16AK7B2.txt"_s].secondes = 20;
    }

    void JoueDepuisLaListe() {
        const QString ligne = LigneLecon(u"MOD_ELO_B16AK7X1.zip||Histoires de loups"_s);
        ASSERT_EQ(ArchiveDeLecon(ligne), QDir::toNativeSeparators(archive));
        LanceLecon(ArchiveDeLecon(ligne));
    }

    void VerifieLesFenetres() {
        ASSERT_EQ(NomsOuverts(), (QStringList{u"document"_s, u"document"_s, u"bilan"_s}));
        EXPECT_EQ(ouvertures[0].nom, u"TXT_ELO_B16AK7A1.txt"_s);
        EXPECT_EQ(ouvertures[0].titre, u"Quillane4 - Document"_s);
        EXPECT_EQ(ouvertures[0].texte, u"Il était une fois\nun loup."_s);
        EXPECT_TRUE(ouvertures[0].image) << "l'image vient du dossier de décompression";
        EXPECT_EQ(ouvertures[1].nom, u"TXT_ELO_B16AK7B2.txt"_s);
        EXPECT_EQ(ouvertures[1].texte, u"Fin de la leçon."_s);
        EXPECT_FALSE(ouvertures[1].image);
        EXPECT_EQ(ouvertures[2].titre, u"Quillane4 - Bilan"_s);
        EXPECT_EQ(ouvertures[2].texte, RapportSansCompteurs(u"Histoires de loups"_s, u"01:55"_s));
        using Op = MediaEnregistre::Operation;
        // The first document's sound from the unpacking folder; every window stopped the sounds on closing.
        EXPECT_EQ(sons->appels,
                  (QList<MediaEnregistre::Appel>{{Op::JoueSon, G().dossiers.Tampon + u"loup.wav"_s},
                                                 {Op::FermeTout, {}},
                                                 {Op::FermeTout, {}},
                                                 {Op::FermeTout, {}}}));
        EXPECT_FALSE(G().LeconEnCours);
        EXPECT_TRUE(G().ChaineEchange.isEmpty());
    }

    QString archive;
};

TEST_F(LeconFaiteALaMain, UnEleveConnecteGardeSaLigneDeBilan) {
    ConnecteEleve();
    JoueDepuisLaListe();
    VerifieLesFenetres();
    EXPECT_EQ(LitOctets(FichierEleve()), QByteArray("[ID]\xC9lo\xEFse\r\n[ISA]0\r\n[MOP]A1B2\r\n"
                                                    "[DAT]2026-03-14|[BAS]Le fran\xE7"
                                                    "ais en CE2|[MOD]Histoires de loups|[DUM]01:55|[ATR]0|"
                                                    "[TRO]0|[ERR]0|[HLP]0|[TER]0|[PAS]0|\r\n"));
    EXPECT_EQ(FichiersDesBilans(), QStringList{u"USR_B16AK7.txt"_s});
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(LeconFaiteALaMain, UnEssaiLibreNeLaisseAucunFichier) {
    JoueDepuisLaListe();
    VerifieLesFenetres();
    EXPECT_TRUE(FichiersDesBilans().isEmpty()) << FichiersDesBilans().join(u' ').toStdString();
    EXPECT_TRUE(messages->messages.isEmpty());
}

// Another instance of the program plays from the same unpacking folder: this lesson waits, and the
// other one keeps its files; once the folder is free, the lesson plays.
TEST_F(LeconFaiteALaMain, DossierDeDecompressionDUneAutreSession) {
    ConnecteEleve();
    ASSERT_TRUE(EcritOctets(G().dossiers.Tampon + u"TRO_X.txt"_s, "[TITRE]Un\r\n"));
    {
        const plateforme::VerrouDossier autreSession(G().dossiers.Tampon);
        EXPECT_FALSE(LanceLecon(archive));
        EXPECT_TRUE(ouvertures.isEmpty());
        EXPECT_EQ(QDir(G().dossiers.Tampon).entryList(QDir::Files), QStringList{u"TRO_X.txt"_s});
        ASSERT_EQ(messages->messages.size(), 1);
        EXPECT_TRUE(messages->messages[0].texte.startsWith(u"Le dossier de décompression est utilisé"_s));
    }
    messages->messages.clear();
    EXPECT_TRUE(LanceLecon(archive));
    VerifieLesFenetres();
}

// The same lesson from the start window, keyboard only: a new pupil registers, chooses the course
// and the lesson; then a free test of it.
TEST_F(LeconFaiteALaMain, DepuisLaFenetreDeDepart) {
    ASSERT_TRUE(
        EcritFichier(G().CoursCourant + u"mod/index.txt"_s, u"MOD_ELO_B16AK7X1.zip||Histoires de loups"_s));
    Depart depart;
    depart.show();
    depart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&depart));
    depart.AfficheEtat();
    const auto touche = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); // the line above
    touche(Qt::Key_Return);                                        // "Je veux m'inscrire"
    TapeTexte(depart.Saisie(), u"Léon Marchand"_s);
    touche(Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    touche(Qt::Key_Return); // no password
    touche(Qt::Key_Return); // "Je suis un élève"
    ASSERT_EQ(depart.Etat(), ChoixCours);
    touche(Qt::Key_Return); // the only course is selected: "J'accède aux leçons du cours sélectionné"
    ASSERT_EQ(depart.Etat(), ChoixLecon);
    ASSERT_EQ(depart.ListeLecons()->count(), 1);
    touche(
        Qt::Key_Return); // the list holds the focus on its first lesson: "J'accède à la leçon sélectionnée"

    EXPECT_EQ(depart.Etat(), ChoixLecon);
    VerifieLesFenetres();
    const QString fiche = G().dossiers.Bilans + G().Fiche.NomFichier + u".txt"_s;
    EXPECT_TRUE(LitOctets(fiche).endsWith("[DAT]2026-03-14|[BAS]Le fran\xE7"
                                          "ais en CE2|[MOD]Histoires de loups|"
                                          "[DUM]01:55|[ATR]0|[TRO]0|[ERR]0|[HLP]0|[TER]0|[PAS]0|\r\n"));

    // "Déconnexion", then a free test: nothing more is written.
    const QStringList avant = FichiersDesBilans();
    const QByteArray octetsAvant = LitOctets(fiche);
    QTest::mouseClick(depart.EtiqSensible(3), Qt::LeftButton);
    ASSERT_EQ(depart.Etat(), Accueil);
    QTest::mouseClick(depart.EtiqSensible(2), Qt::LeftButton);
    ASSERT_EQ(depart.Etat(), ChoixCours);
    touche(Qt::Key_Return);
    ouvertures.clear();
    sons->appels.clear();
    touche(Qt::Key_Return);
    VerifieLesFenetres();
    EXPECT_EQ(FichiersDesBilans(), avant);
    EXPECT_EQ(LitOctets(fiche), octetsAvant);
}
