#include "admin/CommandesAdmin.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    // Only a worksheet needs fonts and a PDF writer: a graphical application, on the offscreen
    // platform, so that no display is ever needed. Every other command runs on Qt Core alone.
    std::unique_ptr<QCoreApplication> application;
    if (DemandeUneFiche(arguments)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    Console console{sortie, erreurs, isatty(fileno(stderr)) != 0};
    return ExecuteAdmin(arguments, QCoreApplication::applicationDirPath(), console);
}
