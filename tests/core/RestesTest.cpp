// What a crash leaves behind (the temporary copy of a write, the temporary archive of a packing, a
// lock of a process that has ended) is removed at the next opening; a file of the same shape that is
// not the program's, or one younger than the program, is left alone.
#include "platform/Restes.h"

#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

using namespace Qt::StringLiterals;

class RestesTest : public TestQuillane {
protected:
    // A file with its date set to `date`.
    void Plante(const QString& nom, const QByteArray& contenu, const QDateTime& date) {
        const QString chemin = Chemin(nom);
        ASSERT_TRUE(EcritOctets(chemin, contenu));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
    }
};

TEST_F(RestesTest, SeulsLesRestesDuProgrammeAnterieursAuDemarrage) {
    const QDateTime demarrage = QDateTime::currentDateTime();
    const QDateTime avant = demarrage.addSecs(-3600);
    QProcess fini;
    fini.start(u"true"_s);
    ASSERT_TRUE(fini.waitForStarted());
    const qint64 pidFini = fini.processId(); // a process that has ended: its number is free
    ASSERT_TRUE(fini.waitForFinished());
    const QByteArray mort = QSysInfo::machineHostName().toUtf8() + ' ' + QByteArray::number(pidFini) +
                            " 9f3a 2026-12-13T08:00:00Z\r\n";
    struct Cas {
        QString nom;
        QByteArray contenu;
        QDateTime date;
        bool retire;
    };
    const QList<Cas> cas{
        {u"MOD_DEM_B16AK7.zip.Ab12Cd"_s, "PK", avant, true}, // libzip's archive being written
        {u"index.txt.X1y2Z3"_s, "x", avant, true},           // a whole-file write's copy
        {u"USR_lea.txt.lck"_s, mort, avant, true},           // the lock of a process that has ended
        {u"MOD_DEM_B16AK7.zip"_s, "PK", avant, false},       // the lesson itself
        {u"photo.jpg.Ab12Cd"_s, "x", avant, false},          // not a name the program writes
        {u"index.txt.tmp"_s, "x", avant, false},             // not the temporary shape
        {u"index.txt.Ab-2Cd"_s, "x", avant, false},
        {u"MOD_AUTRE.zip.Zz99Aa"_s, "PK", demarrage.addSecs(60), false}, // a save under way elsewhere
        {u"USR_tom.txt.lck"_s, "poste-12 4242 9f3a 2026-12-13T08:00:00Z\r\n", avant, false},
    };
    for (const Cas& c : cas) {
        Plante(c.nom, c.contenu, c.date);
    }
    EXPECT_EQ(plateforme::NettoieRestes(Chemin(QString()), demarrage), 3);
    for (const Cas& c : cas) {
        EXPECT_EQ(QFile::exists(Chemin(c.nom)), !c.retire) << c.nom.toStdString();
    }
    // When the start cannot be told, nothing is removed.
    Plante(u"index.txt.X1y2Z3"_s, "x", avant);
    EXPECT_EQ(plateforme::NettoieRestes(Chemin(QString()), QDateTime()), 0);
}

TEST_F(RestesTest, LeDebutDuProcessusPrecedeMaintenant) {
    const QDateTime debut = plateforme::DebutDuProcessus();
    ASSERT_TRUE(debut.isValid());
    EXPECT_LE(debut, QDateTime::currentDateTime().addSecs(1));
    EXPECT_GT(debut, QDateTime::currentDateTime().addDays(-1));
}
