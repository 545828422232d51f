// One archive operation exactly as the program runs it, for bench/archives.sh to time: packing a
// folder, unpacking an archive, or saving a module as the module editor does (the content gathered
// in the unpacking folder, packed into the course's "mod" folder, the index brought up to date).
#include "modules/C_EncapsulationZIP.h"
#include "modules/ContenuModule.h"
#include "modules/IndexationModule.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

// Every screen of the course's "exo" folder, in name order, as the granules of one module.
bool EnregistreModule(const QString& cours, const QString& tampon, const QString& nom) {
    DescriptionModule description{
        QStringLiteral("Module de mesure"), QString(), QStringLiteral("2026/12/13"), {}};
    for (const QString& fichier : QDir(cours + QStringLiteral("exo")).entryList(QDir::Files, QDir::Name)) {
        description.granules.append({fichier, fichier});
    }
    const QString mod = cours + QStringLiteral("mod/");
    QFile::remove(mod + nom);
    return VideDossier(tampon) && ConstruitContenuModule(cours, tampon, description).scriptEcrit &&
           CompresseDossier(tampon, mod + nom) && IndexationModule(mod, nom, description.titre);
}

} // namespace

int main(int argc, char** argv) {
    const bool module = argc == 5 && std::strcmp(argv[1], "enregistre") == 0;
    if (!module &&
        (argc != 4 || (std::strcmp(argv[1], "compresse") != 0 && std::strcmp(argv[1], "decompresse") != 0))) {
        std::fprintf(
            stderr,
            "usage : %s compresse|decompresse <dossier> <archive>\n"
            "        %s enregistre <dossier du cours/> <dossier de décompression/> <nom de l'archive>\n",
            argv[0], argv[0]);
        return 2;
    }
    if (module) {
        return EnregistreModule(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                QString::fromLocal8Bit(argv[4]))
                   ? 0
                   : 1;
    }
    const QString dossier = QString::fromLocal8Bit(argv[2]);
    const QString archive = QString::fromLocal8Bit(argv[3]);
    const bool reussi = std::strcmp(argv[1], "compresse") == 0 ? CompresseDossier(dossier, archive)
                                                               : DecompresseModule(dossier, archive);
    return reussi ? 0 : 1;
}
