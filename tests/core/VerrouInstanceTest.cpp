#include "platform/Systeme.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

TEST(VerrouInstance, UneSeuleInstanceEtLiberationALaFin) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("verrou"));
    {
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
    ASSERT_TRUE(WIFSIGNALED(etat));
    plateforme::VerrouInstance suivante(chemin);
    EXPECT_TRUE(suivante.Acquiert());
}
