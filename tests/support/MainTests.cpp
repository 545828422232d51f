// Shared main of the window test programs: windows on the offscreen platform, sounds on the silent
// driver, whatever the machine has (set here because the programs may be run by hand too).
#include "core/ToucheAlt.h"
#include "tests/support/PrepareTests.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const EnvironnementDeTest environnement;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    InstalleAltSansCommande(); // as the program does at start
    return environnement.Valide() ? RUN_ALL_TESTS() : 1;
}
