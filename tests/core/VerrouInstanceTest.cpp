/*
 * Tests two locks. Each is held by one holder per path, refused to a second holder while the first
 * lives, and given back when its holder is destroyed or its process is killed. Forked children act
 * as the other process: they report through their exit status or die by SIGKILL, and the parent
 * reads the outcome with waitpid before trying the lock again.
 */
#include "platform/Systeme.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

TEST(VerrouInstance, UneSeuleInstanceEtLiberationALaFin) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("verrou"));
    {
        // Both holders live in this block, so leaving it releases the path for the next one.
        plateforme::VerrouInstance premiere(chemin);
        ASSERT_TRUE(premiere.Acquiert());
        plateforme::VerrouInstance seconde(chemin);
        EXPECT_FALSE(seconde.Acquiert());
    }
    plateforme::VerrouInstance apres(chemin);
    EXPECT_TRUE(apres.Acquiert());
}

TEST(VerrouInstance, UneInstanceTueeNeBloquePas) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("verrou"));
    // The child takes the lock and kills itself, so no destructor runs; the parent must then still
    // find the path free.
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        plateforme::VerrouInstance verrou(chemin);
        if (!verrou.Acquiert()) {
            _exit(1);
        }
        ::kill(::getpid(), SIGKILL); // a crash: nothing released by the program itself
        _exit(2);
    }
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    // A death by signal shows the child got the lock, since a refusal would have ended through
    // _exit(1).
    ASSERT_TRUE(WIFSIGNALED(etat));
    plateforme::VerrouInstance suivante(chemin);
    EXPECT_TRUE(suivante.Acquiert());
}

// The unpacking folder's lock is on the folder itself (no file in it that emptying the folder would
// delete): a second holder, in another process or in this one, is refused until the first goes, and
// a process that dies releases it.
TEST(VerrouDossier, LeDossierLuiMemeTenuParUnSeul) {
    using Etat = plateforme::VerrouDossier::Etat;
    QTemporaryDir dossier;
    const QString chemin = dossier.path();
    {
        const plateforme::VerrouDossier premier(chemin);
        ASSERT_EQ(premier.Resultat(), Etat::Pris);
        EXPECT_TRUE(QDir(chemin).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << "aucun fichier de verrou";
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            const plateforme::VerrouDossier autre(chemin);
            // Exit code 0 tells the parent that the child found the folder taken.
            _exit(autre.Resultat() == Etat::Occupe ? 0 : 1);
        }
        int etat = 0;
        ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
        // A second holder in the same process is refused too; this temporary is destroyed at the
        // end of the statement.
        EXPECT_EQ(plateforme::VerrouDossier(chemin).Resultat(), Etat::Occupe);
    }
    EXPECT_EQ(plateforme::VerrouDossier(chemin).Resultat(), Etat::Pris);
    // A folder that does not exist gives SansVerrou, not Occupe.
    EXPECT_EQ(plateforme::VerrouDossier(dossier.filePath(QStringLiteral("absent"))).Resultat(),
              Etat::SansVerrou);

    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        const plateforme::VerrouDossier verrou(chemin);
        ::kill(::getpid(), SIGKILL);
        _exit(2);
    }
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    EXPECT_EQ(plateforme::VerrouDossier(chemin).Resultat(), Etat::Pris);
}
