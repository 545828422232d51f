#include "platform/FichierAtomique.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace plateforme {

bool EcritAtomique(const QString& chemin, const QByteArray& octets) {
    QSaveFile fichier(chemin);
    // Unbuffered: a short write must show in write() itself; an error while flushing a buffer at
    // commit time can go unreported.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (fichier.write(octets) != octets.size()) {
        fichier.cancelWriting();
        fichier.commit();
        return false;
    }
    return fichier.commit();
}

bool AjouteLigne(const QString& chemin, const QByteArray& ligne) {
    const QByteArray nom = QFile::encodeName(chemin);
    int fd;
    do {
        fd = ::open(nom.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0664);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return false;
    }
    ssize_t ecrit;
    do {
        ecrit = ::write(fd, ligne.constData(), static_cast<size_t>(ligne.size()));
    } while (ecrit < 0 && errno == EINTR);
    const bool ferme = ::close(fd) == 0;
    return ecrit == ligne.size() && ferme;
}

} // namespace plateforme
