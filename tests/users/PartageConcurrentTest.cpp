#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>
#include <QProcess>

#include <list>

using namespace Qt::StringLiterals;

class PartageConcurrent : public TestQuillane {
protected:
    QProcess& Lance(const QStringList& arguments) {
        auto& p = processus.emplace_back();
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(PARTAGE_BILANS), arguments);
        EXPECT_TRUE(p.waitForStarted(30000)) << arguments.join(u' ').toStdString();
        return p;
    }
    static int Fin(QProcess& p) {
        EXPECT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return p.exitCode();
    }
    std::list<QProcess> processus;
};

// Computers sharing the results folder, all at once: two append a pupil's records and error lines,
// one rewrites the pupil's file again and again (re-storing an old password at sign-in), thirty
// register the same identifier. Nothing is lost or torn, and one account is made.
TEST_F(PartageConcurrent, AjoutsReecrituresEtInscriptionsEnMemeTemps) {
    constexpr int kNombre = 600;
    constexpr int kInscriptions = 30;
    const QString bilans = Chemin(u"bilans"_s);
    const QString depart = Chemin(u"depart"_s);
    ASSERT_TRUE(QDir().mkpath(bilans));
    ASSERT_EQ(Fin(Lance({u"prepare"_s, bilans})), 0);

    QProcess& a = Lance({u"ajoute"_s, bilans, u"A"_s, QString::number(kNombre), depart});
    QProcess& b = Lance({u"ajoute"_s, bilans, u"B"_s, QString::number(kNombre), depart});
    QProcess& restocke = Lance({u"restocke"_s, bilans, u"60"_s, depart});
    std::vector<QProcess*> inscriptions;
    for (int i = 0; i < kInscriptions; ++i) {
        inscriptions.push_back(
            &Lance({u"inscrit"_s, bilans, i % 2 == 0 ? u"Martin"_s : u"MARTIN"_s, depart}));
    }
    ASSERT_TRUE(EcritOctets(depart, "go"));

    EXPECT_EQ(Fin(a), 0);
    EXPECT_EQ(Fin(b), 0);
    EXPECT_EQ(Fin(restocke), 0);
    int reussies = 0;
    for (auto* p : inscriptions) {
        const int code = Fin(*p);
        EXPECT_TRUE(code == 0 || code == 1) << "inscription en erreur : " << code;
        reussies += code == 0 ? 1 : 0;
    }
    EXPECT_EQ(reussies, 1);

    QProcess& verifie = Lance({u"verifie"_s, bilans, QString::number(kNombre), u"martin"_s, u"A"_s, u"B"_s});
    verifie.setReadChannel(QProcess::StandardOutput);
    EXPECT_EQ(Fin(verifie), 0);
    EXPECT_EQ(verifie.readAllStandardOutput().toStdString(), "perdus=0 dechires=0 doubles=0 comptes=1\n");
    // Every lock was given back.
    EXPECT_TRUE(QDir(bilans).entryList({u"*.lck*"_s}, QDir::Files | QDir::Hidden).isEmpty());
}

// The management screen saving a pupil's card again and again while two computers append the
// pupil's records and error lines: every save rewrites the whole file, and nothing appended is lost.
TEST_F(PartageConcurrent, FichesEnregistreesPendantLesAjouts) {
    constexpr int kNombre = 400;
    const QString bilans = Chemin(u"bilans"_s);
    const QString depart = Chemin(u"depart"_s);
    ASSERT_TRUE(QDir().mkpath(bilans));
    ASSERT_EQ(Fin(Lance({u"prepare"_s, bilans})), 0);

    QProcess& a = Lance({u"ajoute"_s, bilans, u"A"_s, QString::number(kNombre), depart});
    QProcess& b = Lance({u"ajoute"_s, bilans, u"B"_s, QString::number(kNombre), depart});
    QProcess& fiches = Lance({u"fiche"_s, bilans, u"100"_s, depart});
    ASSERT_TRUE(EcritOctets(depart, "go"));
    EXPECT_EQ(Fin(a), 0);
    EXPECT_EQ(Fin(b), 0);
    EXPECT_EQ(Fin(fiches), 0);

    QProcess& verifie = Lance({u"verifie"_s, bilans, QString::number(kNombre), u"partage"_s, u"A"_s, u"B"_s});
    verifie.setReadChannel(QProcess::StandardOutput);
    EXPECT_EQ(Fin(verifie), 0);
    EXPECT_EQ(verifie.readAllStandardOutput().toStdString(), "perdus=0 dechires=0 doubles=0 comptes=1\n");
    const QByteArray fiche = LitOctets(bilans + u"/USR_PARTAGE.txt"_s);
    EXPECT_TRUE(fiche.contains("[RSG]Fiche 99\r\n")) << "the last save is the one that stays";
    EXPECT_TRUE(fiche.contains("[GRP]CM1\r\n"));
    EXPECT_TRUE(QDir(bilans).entryList({u"*.lck*"_s}, QDir::Files | QDir::Hidden).isEmpty());
}
