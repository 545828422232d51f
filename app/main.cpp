#include "core/Globales.h"
#include "users/Depart.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    auto& dossiers = G().dossiers;
    dossiers.Application = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');
    dossiers.Ressources = dossiers.Application + QStringLiteral("Ressources") + QDir::separator();
    G().reglages.TitreApplication = QStringLiteral("Quillane4");
    Depart depart;
    depart.show();
    return application.exec();
}
