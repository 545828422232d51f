#include "platform/VerrouPartage.h"

#include "core/CurseurOccupe.h"

#include "tests/support/DisquePlein.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

using namespace Qt::StringLiterals;
using plateforme::VerrouPartage;
using Etat = VerrouPartage::Etat;
using namespace std::chrono_literals;

class VerrouPartageTest : public TestQuillane {
protected:
    QString verrou = Chemin(u"USR_B16AK7.txt.lck"_s);
};

// A lock held elsewhere makes the next writer wait, never for ever; released, it can be taken.
TEST_F(VerrouPartageTest, UnVerrouTenuFaitAttendrePuisSeRend) {
    {
        const VerrouPartage premier(verrou);
        ASSERT_EQ(premier.Resultat(), Etat::Pris);
        EXPECT_TRUE(QFileInfo(verrou).isFile());
        const VerrouPartage second(verrou, 50ms, 60s);
        EXPECT_EQ(second.Resultat(), Etat::Occupe);
        EXPECT_FALSE(second.PeutEcrire());
    }
    EXPECT_FALSE(QFileInfo::exists(verrou));
    const VerrouPartage apres(verrou, 50ms, 60s);
    EXPECT_EQ(apres.Resultat(), Etat::Pris);
}

// The person waiting is told once when a wait begins and once when it ends, taken or given up; a free
// lock, taken at once, tells nothing. In the program, the busy pointer shows for that time.
TEST_F(VerrouPartageTest, LAttenteEstMontreeLeTempsQuElleDure) {
    struct Attente : plateforme::AttenteVerrou {
        QStringList vu;
        void Commence() override { vu.append(u"commence"_s); }
        void Termine() override { vu.append(u"termine"_s); }
    };
    Attente libre;
    {
        const VerrouPartage premier(verrou, 50ms, 60s, &libre);
        EXPECT_TRUE(libre.vu.isEmpty());
        Attente occupe;
        const VerrouPartage second(verrou, 50ms, 60s, &occupe);
        EXPECT_EQ(second.Resultat(), Etat::Occupe);
        EXPECT_EQ(occupe.vu, (QStringList{u"commence"_s, u"termine"_s}));
    }
    Attente abandonne;
    ASSERT_TRUE(EcritOctets(verrou, "poste-12 4242 9f3a 2026-12-13T08:00:00Z\r\n"));
    const VerrouPartage repris(verrou, 60s, 20ms, &abandonne);
    EXPECT_EQ(repris.Resultat(), Etat::Pris);
    EXPECT_EQ(abandonne.vu, (QStringList{u"commence"_s, u"termine"_s}));

    AttenteCurseur curseur;
    curseur.Commence();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    curseur.Termine();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A computer that crashed holding the lock leaves its file: once it has stayed the same for the
// stale delay, it is taken over, so the school is not blocked.
TEST_F(VerrouPartageTest, UnVerrouAbandonneEstRepris) {
    ASSERT_TRUE(EcritOctets(verrou, "poste-12 4242 9f3a 2026-12-13T08:00:00Z\r\n"));
    {
        const VerrouPartage repris(verrou, 60s, 20ms);
        EXPECT_EQ(repris.Resultat(), Etat::Pris);
        EXPECT_NE(LitOctets(verrou), "poste-12 4242 9f3a 2026-12-13T08:00:00Z\r\n");
    }
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// A lock left by a process of this computer that has ended is taken at once; a lock of another
// computer, or of a process still running here, keeps the time rule.
TEST_F(VerrouPartageTest, UnVerrouDUnProcessusDisparuEstPrisAussitot) {
    QProcess fini;
    fini.start(u"true"_s);
    ASSERT_TRUE(fini.waitForStarted());
    const qint64 pidFini = fini.processId(); // a process that has ended: its number is free
    ASSERT_TRUE(fini.waitForFinished());
    const QByteArray hote = QSysInfo::machineHostName().toUtf8();

    struct Cas {
        QByteArray contenu;
        Etat attendu;
    };
    const QList<Cas> cas{
        {hote + ' ' + QByteArray::number(pidFini) + " 9f3a 2026-12-13T08:00:00Z\r\n", Etat::Pris},
        {"poste-12 " + QByteArray::number(pidFini) + " 9f3a 2026-12-13T08:00:00Z\r\n", Etat::Occupe},
        {hote + ' ' + QByteArray::number(QCoreApplication::applicationPid()) +
             " 9f3a 2026-12-13T08:00:00Z\r\n",
         Etat::Occupe},
        {hote + " pas-un-nombre 9f3a 2026-12-13T08:00:00Z\r\n", Etat::Occupe},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(EcritOctets(verrou, c.contenu));
        {
            // Waiting 200 ms at most, a stale delay of a minute: only "gone" takes it.
            const VerrouPartage essai(verrou, 200ms, 60s);
            EXPECT_EQ(essai.Resultat(), c.attendu) << c.contenu.constData();
        }
        QFile::remove(verrou);
    }
}

// A holder whose lock was judged stale and taken over does not remove the new holder's lock.
TEST_F(VerrouPartageTest, LeVerrouDUnAutreNEstPasRetire) {
    auto lent = std::make_unique<VerrouPartage>(verrou);
    ASSERT_EQ(lent->Resultat(), Etat::Pris);
    const VerrouPartage suivant(verrou, 60s, 20ms);
    ASSERT_EQ(suivant.Resultat(), Etat::Pris);
    const QByteArray jeton = LitOctets(verrou);
    lent.reset();
    EXPECT_EQ(LitOctets(verrou), jeton);
}

// Where no lock file can be made (no such folder, read-only medium), the writer goes on without one
// rather than losing the pupil's work; the write itself then says whether it worked.
TEST_F(VerrouPartageTest, SansDossierPasDeVerrou) {
    const VerrouPartage verrouAbsent(Chemin(u"absent/USR.txt.lck"_s), 50ms, 60s);
    EXPECT_EQ(verrouAbsent.Resultat(), Etat::SansVerrou);
    EXPECT_TRUE(verrouAbsent.PeutEcrire());
}

// On a full disk the holder's line in the lock file is cut short: the lock holds all the same and is
// still given back.
TEST_F(VerrouPartageTest, SurUnDisquePleinLeVerrouSeRendQuandMeme) {
    {
        const DisquePlein disque(8);
        const VerrouPartage plein(verrou, 50ms, 60s);
        EXPECT_EQ(plein.Resultat(), Etat::Pris);
        EXPECT_EQ(LitOctets(verrou).size(), 8);
    }
    EXPECT_FALSE(QFileInfo::exists(verrou));
}
