#include "fiches/ProgrammeFiche.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    // Qt's PDF writer needs Qt Gui, but no display: quillane4-admin runs this program over SSH.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    QTextStream erreurs(stderr);
    return ExecuteFiche(arguments, erreurs);
}
