// Helper of the concurrent append test: appends record lines to a user file, as the lesson runner of
// one computer does, starting only once the start file appears so that the processes overlap.
// ajoute_bilans <file> <mark> <count> <start file>
#include "regles/Script.h"
#include "tests/users/AjoutConcurrent.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        return 2;
    }
    const QString fichier = QString::fromLocal8Bit(argv[1]);
    const QString marque = QString::fromLocal8Bit(argv[2]);
    const int nombre = std::atoi(argv[3]);
    const QString depart = QString::fromLocal8Bit(argv[4]);
    const QDeadlineTimer limite(60000);
    while (!QFileInfo::exists(depart)) {
        if (limite.hasExpired()) {
            return 3;
        }
        QThread::usleep(100);
    }
    for (int i = 0; i < nombre; ++i) {
        if (!AjouteLigneFichier(fichier, LigneDEssai(marque, i))) {
            return 1;
        }
    }
    return 0;
}
