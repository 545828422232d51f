#include "core/Globales.h"
#include "media/ModuleMultimedia.h"
#include "users/Depart.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    auto& dossiers = G().dossiers;
    dossiers.Application = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');
    dossiers.Ressources = dossiers.Application + QStringLiteral("Ressources") + QDir::separator();
    G().reglages.TitreApplication = QStringLiteral("Quillane4");
    G().services.media = std::make_unique<ModuleMultimedia>(); // opens the sound device on first use
    Depart depart;
    depart.show();
    const int code = application.exec();
    G().services.media = std::make_unique<MediaMuet>(); // closes the sound device before the statics go
    return code;
}
