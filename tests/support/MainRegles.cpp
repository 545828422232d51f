// Main of the rules' test program: Qt Core only, no QApplication, no display.
#include "tests/support/PrepareTests.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const EnvironnementDeTest environnement;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return environnement.Valide() ? RUN_ALL_TESTS() : 1;
}
