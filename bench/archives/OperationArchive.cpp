// One archive operation exactly as the program runs it, for bench/archives.sh to time.
#include "modules/C_EncapsulationZIP.h"

#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "compresse") != 0 && std::strcmp(argv[1], "decompresse") != 0)) {
        std::fprintf(stderr, "usage : %s compresse|decompresse <dossier> <archive>\n", argv[0]);
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[2]);
    const QString archive = QString::fromLocal8Bit(argv[3]);
    const bool reussi = std::strcmp(argv[1], "compresse") == 0 ? CompresseDossier(dossier, archive)
                                                               : DecompresseModule(dossier, archive);
    return reussi ? 0 : 1;
}
