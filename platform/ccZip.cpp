#include "platform/ccZip.h"

#include <QFile>

#include <zip.h>

#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plateforme {

namespace {

// Large enough that a lesson's pictures and sounds go out in a few writes each.
constexpr std::size_t kTailleTampon = 256 * 1024;

bool EcritTout(int fd, const char* octets, std::size_t taille) {
    while (taille > 0) {
        const ssize_t ecrit = ::write(fd, octets, taille);
        if (ecrit < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        octets += ecrit;
        taille -= static_cast<std::size_t>(ecrit);
    }
    return true;
}

// zlib's deflate state, some 400 KB with libzip's settings, is allocated and freed for every entry.
// glibc would hand it back to the system each time and fault it in again, which left packing a
// lesson some 40 % slower than Info-ZIP; freed memory is kept for reuse instead.
void GardeLaMemoireLiberee() {
#ifdef __GLIBC__
    static const bool regle = [] {
        mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
        return true;
    }();
    (void)regle;
#endif
}

bool EstLienUnix(zip* archive, std::uint64_t index) {
    zip_uint8_t systeme = 0;
    zip_uint32_t attributs = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &systeme, &attributs) != 0) {
        return false;
    }
    return systeme == ZIP_OPSYS_UNIX && ((attributs >> 16) & S_IFMT) == S_IFLNK;
}

} // namespace

ccZip::ccZip(const QString& archive) : nom_(archive) {}

ccZip::~ccZip() {
    Ferme();
}

void ccZip::Ferme() {
    if (archive_ != nullptr) {
        zip_discard(archive_);
        archive_ = nullptr;
    }
    entrees_.clear();
}

bool ccZip::Ouvre() {
    Ferme();
    int erreur = 0;
    archive_ = zip_open(QFile::encodeName(nom_).constData(), ZIP_RDONLY, &erreur);
    if (archive_ == nullptr) {
        return false;
    }
    const zip_int64_t nombre = zip_get_num_entries(archive_, 0);
    entrees_.reserve(nombre);
    for (zip_int64_t i = 0; i < nombre; ++i) {
        const auto index = static_cast<std::uint64_t>(i);
        zip_stat_t etat;
        zip_stat_init(&etat);
        // Names not marked UTF-8 are taken as the DOS code page, as older tools wrote them.
        if (zip_stat_index(archive_, index, ZIP_FL_ENC_GUESS, &etat) != 0 || etat.name == nullptr) {
            continue;
        }
        EntreeZip entree;
        entree.index = index;
        entree.nom = QString::fromUtf8(etat.name);
        entree.dossier = entree.nom.endsWith(u'/') || entree.nom.endsWith(u'\\');
        entree.lien = EstLienUnix(archive_, index);
        entree.chiffree =
            (etat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && etat.encryption_method != ZIP_EM_NONE;
        entrees_.append(entree);
    }
    return true;
}

bool ccZip::Extrait(const EntreeZip& entree, const QString& chemin) {
    if (archive_ == nullptr) {
        return false;
    }
    const QByteArray nom = QFile::encodeName(chemin);
    // Whatever stood there goes first, so that the new file is created and never written through a
    // link an earlier archive or program may have left.
    if (::unlink(nom.constData()) != 0 && errno != ENOENT) {
        return false;
    }
    const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    zip_file_t* fichier = zip_fopen_index(archive_, entree.index, 0);
    bool reussi = fichier != nullptr;
    if (reussi) {
        tampon_.resize(kTailleTampon);
        for (;;) {
            const zip_int64_t lus = zip_fread(fichier, tampon_.data(), tampon_.size());
            if (lus <= 0) {
                // libzip checks the CRC when the end is reached: a damaged entry fails here.
                reussi = lus == 0;
                break;
            }
            if (!EcritTout(fd, tampon_.data(), static_cast<std::size_t>(lus))) {
                reussi = false;
                break;
            }
        }
        if (zip_fclose(fichier) != 0) {
            reussi = false;
        }
    }
    if (::close(fd) != 0) {
        reussi = false;
    }
    if (!reussi) {
        ::unlink(nom.constData());
    }
    return reussi;
}

bool ccZip::Ecrit(const QList<FichierAPaquer>& fichiers, int niveau) {
    Ferme();
    // libzip removes the archive it would leave empty: an empty list must not cost the old archive.
    if (fichiers.isEmpty()) {
        return false;
    }
    GardeLaMemoireLiberee();
    int erreur = 0;
    zip* archive = zip_open(QFile::encodeName(nom_).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (archive == nullptr) {
        return false;
    }
    for (const auto& f : fichiers) {
        zip_source_t* source =
            zip_source_file_create(QFile::encodeName(f.chemin).constData(), 0, -1, nullptr);
        if (source == nullptr) {
            zip_discard(archive);
            return false;
        }
        const zip_int64_t index =
            zip_file_add(archive, f.nomEntree.toUtf8().constData(), source, ZIP_FL_ENC_GUESS);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                     static_cast<zip_uint32_t>(niveau)) != 0) {
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace plateforme
