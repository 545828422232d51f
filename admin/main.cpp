#include "admin/CommandesAdmin.h"
#include "core/Demarrage.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    // Qt Core alone: the program runs over SSH on a server with no display.
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    Console console{sortie, erreurs, isatty(fileno(stderr)) != 0};
    // Installed by the package under /usr, the program's data are in the shared folder; the worksheet
    // program stays beside this one.
    const QString ici = QCoreApplication::applicationDirPath();
    return ExecuteAdmin(arguments, DossierDuProgramme(ici, QStringLiteral(QUILLANE_DOSSIER_PARTAGE)), console,
                        ici);
}
