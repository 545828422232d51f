#include "tests/users/AjoutConcurrent.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QProcess>

#include <array>

using namespace Qt::StringLiterals;

class AjoutConcurrent : public TestQuillane {};

// Two computers sharing the results folder: each record is one write of one whole line, so two
// processes appending at once leave every line whole, none lost, each process's in its order.
TEST_F(AjoutConcurrent, DeuxProcessusCinqMilleLignesChacun) {
    constexpr int kNombre = 5000;
    const QString fichier = Chemin(u"USR_B16AK7.txt"_s);
    const QString depart = Chemin(u"depart"_s);
    const std::array<QString, 2> marques = {u"A"_s, u"B"_s};
    std::array<QProcess, 2> processus;
    for (std::size_t p = 0; p < processus.size(); ++p) {
        processus[p].setProcessChannelMode(QProcess::ForwardedChannels);
        processus[p].start(QStringLiteral(AJOUTE_BILANS),
                           {fichier, marques[p], QString::number(kNombre), depart});
        ASSERT_TRUE(processus[p].waitForStarted(30000));
    }
    ASSERT_TRUE(EcritOctets(depart, "go"));
    for (auto& p : processus) {
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }

    const QString texte = QString::fromLatin1(LitOctets(fichier));
    ASSERT_TRUE(texte.endsWith(u"\r\n"_s));
    const QStringList lignes = texte.chopped(2).split(u"\r\n"_s);
    ASSERT_EQ(lignes.size(), 2 * kNombre);
    std::array<int, 2> suivante = {0, 0};
    int entrelacements = 0;
    QString precedente;
    for (const QString& ligne : lignes) {
        const QString marque = ligne.section(u'|', 1, 1).mid(QStringLiteral("[BAS]Cours ").size());
        const std::size_t p = marque == marques[0] ? 0 : 1;
        ASSERT_LT(suivante[p], kNombre) << ligne.toStdString();
        // cp1252 "ç" read back as Latin-1 is the same character.
        ASSERT_EQ(ligne, LigneDEssai(marques[p], suivante[p])) << "ligne coupée ou mêlée";
        ++suivante[p];
        entrelacements += (!precedente.isEmpty() && precedente != marque) ? 1 : 0;
        precedente = marque;
    }
    EXPECT_EQ(suivante[0], kNombre);
    EXPECT_EQ(suivante[1], kNombre);
    // The start file makes both write at once: the test proves nothing if they took turns.
    EXPECT_GT(entrelacements, 0) << "les deux processus n'ont pas écrit en même temps";
    RecordProperty("entrelacements", entrelacements);
}
