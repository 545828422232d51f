/*
 * Wraps system calls for the program's file handling: writing whole buffers, creating folders with
 * French reasons on failure, listing files, locating standard folders and judging whether a folder
 * may be emptied. Two flock-based locks are held for the life of an object. Each keeps its
 * descriptor open until destruction, since closing it releases the flock. Paths reach the system
 * through QFile::encodeName.
 */
#include "platform/Systeme.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plateforme {

namespace {

// Turns an errno value into a French sentence for the user; values not listed fall back to showing
// the number itself.
QString RaisonSysteme(int numero) {
    switch (numero) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Accès refusé.");
    case ENOENT:
        return QStringLiteral("Le chemin est introuvable (lecteur, serveur ou dossier parent absent).");
    case ENOTDIR:
        return QStringLiteral("Un élément du chemin n'est pas un dossier.");
    case EEXIST:
        return QStringLiteral("Un fichier porte déjà ce nom.");
    case EROFS:
        return QStringLiteral("Le support est en lecture seule.");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Le disque est plein.");
    case ENAMETOOLONG:
        return QStringLiteral("Le nom est trop long.");
    default:
        return QStringLiteral("Erreur système n° %1.").arg(numero);
    }
}

// The absolute path with links resolved as far as the folder exists, without a final separator.
QString CheminReel(const QString& dossier) {
    // canonicalFilePath gives an empty string for a path that does not exist, and the cleaned
    // absolute path is then used without resolving links.
    const QString absolu = QDir::cleanPath(QDir(dossier).absolutePath());
    QString reel = QFileInfo(absolu).canonicalFilePath();
    return reel.isEmpty() ? absolu : reel;
}

bool EstDansOuEgal(const QString& interieur, const QString& dossier) {
    // The separator is added before the prefix test, so "/home/ab" does not count as inside
    // "/home/a". The root contains every path.
    return interieur == dossier || interieur.startsWith(dossier + u'/') || dossier == u'/';
}

} // namespace

bool EcritTout(int fd, const char* octets, std::size_t taille) {
    while (taille > 0) {
        // A short write advances the pointer and goes on with the rest; an interrupted call is
        // retried.
        const ssize_t ecrit = ::write(fd, octets, taille);
        if (ecrit < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (ecrit == 0) {
            return false; // nothing more will go: a full share may answer so
        }
        octets += ecrit;
        taille -= static_cast<std::size_t>(ecrit);
    }
    return true;
}

QString RaisonDeNePasVider(const QString& dossier, const QList<DossierDeValeur>& dossiers) {
    const QString reel = CheminReel(dossier);
    if (EstRacineDUnDisque(reel)) {
        return QStringLiteral("c'est la racine d'un disque");
    }
    QList<DossierDeValeur> tous{{QDir::homePath(), QStringLiteral("le dossier personnel")},
                                {DossierDocuments(), QStringLiteral("le dossier des documents")}};
    tous.append(dossiers);
    for (const auto& d : tous) {
        // A blank path is skipped, since CheminReel would resolve it to the current folder.
        if (d.chemin.trimmed().isEmpty()) {
            continue;
        }
        const QString precieux = CheminReel(d.chemin);
        if (precieux == reel) {
            return QStringLiteral("c'est ") + d.nom;
        }
        // A folder is refused only when a folder of value lies inside it. Emptying /home/u/cours
        // is allowed with home /home/u, because "/home/u" does not start with "/home/u/cours/".
        if (EstDansOuEgal(precieux, reel)) {
            return QStringLiteral("il contient ") + d.nom;
        }
    }
    return {};
}

bool CreeUnDossier(const QString& chemin, QString& erreur) {
    const QByteArray nom = QFile::encodeName(chemin);
    // The mode 0775 is further narrowed by the process umask, which PartageAvecLeGroupe sets.
    if (::mkdir(nom.constData(), 0775) == 0) {
        return true;
    }
    const int numero = errno;
    // An existing folder counts as success, but an existing file of that name reports EEXIST.
    if (numero == EEXIST && QFileInfo(chemin).isDir()) {
        return true;
    }
    erreur = RaisonSysteme(numero);
    return false;
}

QString DossierDocuments() {
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When no documents location is known, the home folder is used.
    if (dossier.isEmpty()) {
        dossier = QDir::homePath();
    }
    return QDir::cleanPath(dossier);
}

QStringList NomsDesFichiers(const QString& dossier) {
    QStringList noms;
    DIR* d = ::opendir(QFile::encodeName(dossier).constData());
    if (d == nullptr) {
        return noms;
    }
    while (const dirent* entree = ::readdir(d)) {
        // d_type spares a stat per entry in the common case. Only links and unknown kinds cost an
        // fstatat, and its flags of 0 make it follow links.
        bool fichier = entree->d_type == DT_REG;
        // A link, or a file system that does not tell the kind: what it leads to decides.
        if (entree->d_type == DT_LNK || entree->d_type == DT_UNKNOWN) {
            struct stat etat {};
            fichier = ::fstatat(::dirfd(d), entree->d_name, &etat, 0) == 0 && S_ISREG(etat.st_mode);
        }
        if (fichier) {
            noms.append(QFile::decodeName(entree->d_name));
        }
    }
    ::closedir(d);
    return noms;
}

QString DossierTemporaire() {
    QString dossier = QDir::tempPath();
    if (dossier.isEmpty()) {
        // TEMP is read only when Qt gives no temporary path.
        dossier = qEnvironmentVariable("TEMP");
    }
    return QDir::cleanPath(dossier);
}

// Only write permission for others is masked, so new files and folders keep group write. The umask
// applies to the whole process, every thread included.
void PartageAvecLeGroupe() {
    ::umask(S_IWOTH);
}

bool EstRacineDUnDisque(const QString& dossier) {
    const QString propre = QDir::cleanPath(dossier);
    // isRoot catches "/", and the comparison with the storage's root path catches any other
    // mounted file system, such as a USB key.
    if (QDir(propre).isRoot()) {
        return true;
    }
    const QStorageInfo stockage(propre);
    return stockage.isValid() && QDir::cleanPath(stockage.rootPath()) == propre;
}

VerrouInstance::VerrouInstance(QString chemin) : chemin_(std::move(chemin)) {}

VerrouInstance::~VerrouInstance() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool VerrouInstance::Acquiert() {
    if (fd_ < 0) {
        const QByteArray nom = QFile::encodeName(chemin_);
        // The lock file is created on first start and opened read-only even then, as flock needs
        // no write access. The 0666 mode is narrowed by the umask.
        fd_ = ::open(nom.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            // Lock file not writable by this user: the lock still works on a read-only open.
            fd_ = ::open(nom.constData(), O_RDONLY | O_CLOEXEC);
        }
        if (fd_ < 0) {
            return true; // no lock can be taken at all: let the program start rather than refuse
        }
    }
    // LOCK_NB makes a second instance fail at once instead of waiting. The descriptor stays open
    // after a failure, so a later call retries on it without reopening.
    return ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

VerrouDossier::VerrouDossier(const QString& dossier) {
    const QByteArray nom = QFile::encodeName(dossier);
    do {
        fd_ = ::open(nom.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    // A folder that cannot be opened leaves the state at its default, SansVerrou.
    if (fd_ < 0) {
        return;
    }
    int resultat;
    do {
        resultat = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (resultat != 0 && errno == EINTR);
    if (resultat == 0) {
        etat_ = Etat::Pris;
        return;
    }
    // EWOULDBLOCK means another descriptor holds the lock, and any other error means none can be
    // taken. Either way the descriptor is closed, since it holds nothing.
    etat_ = errno == EWOULDBLOCK ? Etat::Occupe : Etat::SansVerrou;
    ::close(fd_);
    fd_ = -1;
}

VerrouDossier::~VerrouDossier() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool CopieFichier(const QString& source, const QString& cible) {
    std::error_code erreur;
    // copy_options::none makes an existing target an error, seen both in the return value and in
    // erreur.
    return std::filesystem::copy_file(std::filesystem::path(QFile::encodeName(source).toStdString()),
                                      std::filesystem::path(QFile::encodeName(cible).toStdString()),
                                      std::filesystem::copy_options::none, erreur) &&
           !erreur;
}

} // namespace plateforme
