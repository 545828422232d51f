#include "platform/FichierAtomique.h"

#include "platform/Systeme.h"
#include "platform/VerrouPartage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plateforme {

namespace {

// What must come before a new line so that it starts a line of its own: a file cut short (a crash,
// an earlier full disk) would otherwise glue the line to its damaged last one.
QByteArray DebutDeLigne(int fd, off_t taille) {
    if (taille <= 0) {
        return {};
    }
    char fin[2] = {0, 0};
    const off_t debut = taille >= 2 ? taille - 2 : 0;
    const auto aLire = static_cast<size_t>(taille - debut);
    ssize_t lus;
    do {
        lus = ::pread(fd, fin, aLire, debut);
    } while (lus < 0 && errno == EINTR);
    if (lus != static_cast<ssize_t>(aLire)) {
        return QByteArrayLiteral("\r\n");
    }
    const char dernier = fin[aLire - 1];
    if (dernier == '\r') {
        return QByteArrayLiteral("\n");
    }
    if (dernier == '\n' && aLire == 2 && fin[0] == '\r') {
        return {};
    }
    return QByteArrayLiteral("\r\n");
}

} // namespace

bool EcritAtomique(const QString& chemin, const QByteArray& octets, Synchro synchro) {
    if (synchro == Synchro::Non) {
        QTemporaryFile provisoire(chemin + QStringLiteral(".XXXXXX")); // same folder: rename is atomic
        if (!provisoire.open() || provisoire.write(octets) != octets.size() || !provisoire.flush()) {
            return false;
        }
        provisoire.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                  QFileDevice::ReadOther);
        provisoire.close();
        if (::rename(QFile::encodeName(provisoire.fileName()).constData(),
                     QFile::encodeName(chemin).constData()) != 0) {
            return false;
        }
        provisoire.setAutoRemove(false);
        return true;
    }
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

namespace {

// The append of AjouteLigne; creation: O_CREAT, or 0 for a file that must exist already.
AjoutLigne Ajoute(const QString& chemin, const QByteArray& ligne, int creation, AttenteVerrou* attente) {
    const VerrouPartage verrou(VerrouDe(chemin), attente);
    if (!verrou.PeutEcrire()) {
        return AjoutLigne::Echec;
    }
    const QByteArray nom = QFile::encodeName(chemin);
    int fd;
    do {
        fd = ::open(nom.constData(), O_RDWR | O_APPEND | creation | O_CLOEXEC, 0664);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A file gone from its folder, not a folder gone (a share that went away).
        const bool absent =
            errno == ENOENT && creation == 0 && QFileInfo(QFileInfo(chemin).absolutePath()).isDir();
        return absent ? AjoutLigne::FichierAbsent : AjoutLigne::Echec;
    }
    struct stat etat {};
    if (::fstat(fd, &etat) != 0) {
        ::close(fd);
        return AjoutLigne::Echec;
    }
    // One write whenever possible: computers that do not take the lock (older versions) still get
    // whole lines on a local disk.
    const QByteArray octets = DebutDeLigne(fd, etat.st_size) + ligne;
    bool reussi = EcritTout(fd, octets.constData(), static_cast<std::size_t>(octets.size()));
    if (!reussi) {
        // Half a line would glue the next one to it: back to the length before this append.
        while (::ftruncate(fd, etat.st_size) != 0 && errno == EINTR) {
        }
    }
    if (::close(fd) != 0 && reussi) {
        // The data may not have reached the share: cut it back as well.
        ::truncate(nom.constData(), etat.st_size);
        reussi = false;
    }
    return reussi ? AjoutLigne::Ecrit : AjoutLigne::Echec;
}

} // namespace

bool AjouteLigne(const QString& chemin, const QByteArray& ligne, AttenteVerrou* attente) {
    return Ajoute(chemin, ligne, O_CREAT, attente) == AjoutLigne::Ecrit;
}

AjoutLigne AjouteLigneAuFichier(const QString& chemin, const QByteArray& ligne, AttenteVerrou* attente) {
    return Ajoute(chemin, ligne, 0, attente);
}

} // namespace plateforme
