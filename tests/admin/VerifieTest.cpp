/*
 * Checks the verifie command on a copy of the demonstration course made in each test's own folder,
 * so the damage a test does never reaches the shared course. Each test breaks files in the copy,
 * runs verifie through LanceAdmin, and reads one problem per line in the standard output and a
 * summary at the start of the error output. The exit status separates a sound course from one with
 * problems.
 */
#include "tests/admin/OutilsAdmin.h"

#include <QProcess>

namespace {

class Verifie : public TestQuillane {
protected:
    // The base SetUp runs first so that Chemin gives this test's folder; a failed copy stops the
    // test before its body runs.
    void SetUp() override {
        TestQuillane::SetUp();
        cours = Chemin(QStringLiteral("cours"));
        ASSERT_TRUE(CopieArbre(CoursDeDemonstration(), cours));
    }
    QString Fichier(const QString& nom) const { return QDir(cours).filePath(nom); }
    QString cours;
};

TEST_F(Verifie, LeCoursDeDemonstrationNAAucunProbleme) {
    // Run on the installed course itself, not the copy, so the tree shipped with the program is
    // proved sound.
    const SortieAdmin resultat = LanceAdmin({QStringLiteral("verifie"), CoursDeDemonstration()});
    EXPECT_EQ(resultat.code, kSortieReussie) << resultat.sortie.toStdString();
    EXPECT_TRUE(resultat.sortie.isEmpty());
    EXPECT_TRUE(resultat.erreurs.startsWith(QStringLiteral("Aucun problème")));
    // The course is found by its name among the program's courses too.
    EXPECT_EQ(LanceAdmin({QStringLiteral("verifie"), QStringLiteral("BAS_DEM_FRANCAIS")}).code,
              kSortieReussie);
}

// A sound deleted, a screen file cut short, an archive changed outside the program and the index
// edited: exactly these four, one line each, naming the file.
TEST_F(Verifie, TrouveExactementLesQuatreDegats) {
    ASSERT_TRUE(QFile::remove(Fichier(QStringLiteral("son/dim_bateau.wav"))));
    const QByteArray ecran = LitOctets(Fichier(QStringLiteral("exo/TRO_DEM_A1.txt")));
    // Keeps the first half of the bytes, so 1000 bytes become 500 and the screen file ends
    // mid-content.
    ASSERT_TRUE(EcritOctets(Fichier(QStringLiteral("exo/TRO_DEM_A1.txt")), ecran.left(ecran.size() / 2)));
    // Uses the external zip tool to delete the TRO_* entries from the archive, so the test needs
    // zip on the PATH and a zero status from it.
    const auto zip = QProcess::execute(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-d"),
                                                               Fichier(QStringLiteral("mod/MOD_DEM_02.zip")),
                                                               QStringLiteral("TRO_*")});
    ASSERT_EQ(zip, 0);
    QByteArray index = LitOctets(Fichier(QStringLiteral("mod/index.txt")));
    // Edits the title text in the raw index bytes so that the index's title for MOD_DEM_03.zip no
    // longer matches.
    index.replace("Le\xe7on 3 -", "Chapitre 3 -");
    ASSERT_TRUE(EcritOctets(Fichier(QStringLiteral("mod/index.txt")), index));

    const SortieAdmin resultat = LanceAdmin({QStringLiteral("verifie"), cours});
    EXPECT_EQ(resultat.code, kSortieProblemes);
    const QStringList lignes = resultat.sortie.split(u'\n', Qt::SkipEmptyParts);
    // The lines are checked by position below, so the report must list these problems in this
    // order.
    ASSERT_EQ(lignes.size(), 4) << resultat.sortie.toStdString();
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("exo/DIM_DEM_N2.txt : [SON")) &&
                lignes[0].contains(u"dim_bateau.wav"));
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("exo/TRO_DEM_A1.txt : le fichier est coupé")));
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("mod/MOD_DEM_02.zip : écrans annoncés mais absents")));
    EXPECT_TRUE(lignes[3].startsWith(QStringLiteral("mod/index.txt : le titre de MOD_DEM_03.zip")));
    EXPECT_TRUE(resultat.erreurs.startsWith(QStringLiteral("4 problèmes trouvés")));

    // Reindexing mends the index, and only the index.
    EXPECT_EQ(LanceAdmin({QStringLiteral("reindexe"), cours}).code, kSortieReussie);
    // After reindexing three problem lines remain: the index line is gone and the other three
    // damages stay.
    EXPECT_EQ(LanceAdmin({QStringLiteral("verifie"), cours}).sortie.count(u'\n'), 3);
}

// What a screen names must be a file of the course: never a path that leads elsewhere.
TEST_F(Verifie, NomsQuiSortentDuCoursEtArchivesIllisibles) {
    ASSERT_TRUE(EcritLignes(Fichier(QStringLiteral("exo/TXT_FUITE.txt")),
                            {QStringLiteral("[IMG]../../secret.jpg"), QStringLiteral("[LIEN]RTF_ABSENT.txt"),
                             QStringLiteral("[TEXTE]Bonjour")}));
    // Begins like an archive but holds no valid one, so it must be reported as unopenable; being
    // new, it is also missing from the index.
    ASSERT_TRUE(EcritOctets(Fichier(QStringLiteral("mod/MOD_CASSE.zip")), "PK\x03\x04 pas une archive"));
    // A screen file with a title line and nothing to do.
    ASSERT_TRUE(EcritOctets(Fichier(QStringLiteral("exo/QCM_VIDE.txt")), "[TITRE]Rien\r\n"));
    const SortieAdmin resultat = LanceAdmin({QStringLiteral("verifie"), cours});
    EXPECT_EQ(resultat.code, kSortieProblemes);
    for (const QString& attendu :
         {QStringLiteral("exo/QCM_VIDE.txt : l'écran s'ouvrirait sur « Exercice vide ! »"),
          QStringLiteral("exo/TXT_FUITE.txt : [IMG] nomme « ../../secret.jpg », qui n'est pas un simple nom"),
          QStringLiteral("exo/TXT_FUITE.txt : [LIEN] nomme « RTF_ABSENT.txt », absent du dossier exo"),
          QStringLiteral("mod/MOD_CASSE.zip : l'archive ne s'ouvre pas"),
          QStringLiteral("mod/index.txt : le module MOD_CASSE.zip manque à l'index")}) {
        EXPECT_TRUE(resultat.sortie.contains(attendu)) << attendu.toStdString() << "\n"
                                                       << resultat.sortie.toStdString();
    }
}

TEST_F(Verifie, LaBarreDeProgressionNeSeMontreQuAUnTerminal) {
    // Without a terminal no carriage return appears in the error output, so the redrawn progress
    // bar stays out of logs.
    EXPECT_FALSE(LanceAdmin({QStringLiteral("verifie"), cours}, false).erreurs.contains(u'\r'));
    const QString terminal = LanceAdmin({QStringLiteral("verifie"), cours}, true).erreurs;
    EXPECT_TRUE(terminal.contains(QStringLiteral("Vérification [")));
    EXPECT_TRUE(terminal.contains(QStringLiteral("100 %")));
}

} // namespace
