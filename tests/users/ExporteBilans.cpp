// Writes the records export of every user of a results folder, as the management screen does for
// the ticked users: scripts/verifie-exports.sh opens it in a real spreadsheet.
//
//   exporte_bilans <bilans> <sorties>
#include "regles/Globales.h"
#include "users/ExportsGestion.h"
#include "users/ReglesGestion.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        return 2;
    }
    G().dossiers.Bilans = QDir(arguments[1]).absolutePath() + QDir::separator();
    G().dossiers.Sorties = QDir(arguments[2]).absolutePath() + QDir::separator();
    QStringList fichiers;
    for (const QString& ligne : LignesUtilisateurs()) {
        fichiers.append(NomFichierDeLaLigne(ligne));
    }
    return EcritExport(QStringLiteral("Export_Bilans.csv"), ExporteBilans(fichiers).octets) ? 0 : 1;
}
