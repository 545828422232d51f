#include "platform/ccZip.h"

#include "platform/BibliothequeZip.h"
#include "platform/Systeme.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <utility>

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

quint64 Lit(const QByteArray& octets, qsizetype position, int taille) {
    quint64 valeur = 0;
    for (int i = taille - 1; i >= 0; --i) {
        valeur = valeur << 8 | static_cast<unsigned char>(octets[position + i]);
    }
    return valeur;
}

// The archive read at given places with plain system calls: a course's reindexing opens thousands
// of archives, and a buffered file would ask the system for the file's state at every step.
class LectureBrute {
public:
    explicit LectureBrute(const QString& chemin)
        : fd_(::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC)) {
        struct stat etat {};
        if (fd_ >= 0 && ::fstat(fd_, &etat) == 0) {
            taille_ = etat.st_size;
        }
    }
    ~LectureBrute() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    LectureBrute(const LectureBrute&) = delete;
    LectureBrute& operator=(const LectureBrute&) = delete;

    qint64 Taille() const { return taille_; }
    // The open file, given up to whoever closes it now; -1 when it could not be opened.
    int Cede() { return std::exchange(fd_, -1); }
    // The whole file when the last piece read holds it; empty otherwise.
    QByteArray Entier() const {
        return debutGarde_ == 0 && garde_.size() == taille_ && taille_ > 0 ? garde_ : QByteArray();
    }
    // Up to `taille` bytes from `position`; fewer at the end of the file, none past it. What lies
    // in the last piece read is taken from it: a lesson's archive is often read whole at once. When
    // the system must be asked, at least `avance` bytes are read, for what is likely asked next.
    QByteArray LitA(quint64 position, qint64 taille, qint64 avance = 0) {
        if (fd_ < 0 || taille <= 0 || position > static_cast<quint64>(taille_)) {
            return {};
        }
        if (position >= debutGarde_ && position - debutGarde_ <= static_cast<quint64>(garde_.size())) {
            const auto debut = static_cast<qsizetype>(position - debutGarde_);
            if (debut + taille <= garde_.size() ||
                debutGarde_ + garde_.size() == static_cast<quint64>(taille_)) {
                return garde_.mid(debut, taille);
            }
        }
        QByteArray octets(std::min<qint64>(std::max(taille, avance), taille_ - static_cast<qint64>(position)),
                          Qt::Uninitialized);
        qsizetype lus = 0;
        while (lus < octets.size()) {
            const ssize_t n = ::pread(fd_, octets.data() + lus, static_cast<std::size_t>(octets.size() - lus),
                                      static_cast<off_t>(position) + lus);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;
            }
            lus += n;
        }
        octets.truncate(lus);
        garde_ = octets;
        debutGarde_ = position;
        return octets.left(taille);
    }

private:
    int fd_;
    qint64 taille_ = -1;
    QByteArray garde_;
    quint64 debutGarde_ = 0;
};

// Where each entry's local header and data lie, from the central directory: [debut, fin).
struct Etendue {
    quint64 debut = 0;
    quint64 fin = 0;
};

// True when the data of two entries overlap. Whatever cannot be read here is left to libzip, which
// has already opened the archive.
bool DonneesPartagees(LectureBrute& fichier) {
    if (fichier.Taille() < 22) {
        return false;
    }
    const qint64 taille = fichier.Taille();
    // The end record is in the last 22 bytes unless the archive has a comment (up to 64 KB): the
    // last few kilobytes are read first, which is the whole of most lessons' archives.
    qint64 debutQueue = std::max<qint64>(0, taille - 4096);
    QByteArray queue = fichier.LitA(static_cast<quint64>(debutQueue), taille - debutQueue);
    qsizetype fin = queue.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (fin < 0 && debutQueue > 0) {
        debutQueue = std::max<qint64>(0, taille - (22 + 0xFFFF));
        queue = fichier.LitA(static_cast<quint64>(debutQueue), taille - debutQueue);
        fin = queue.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    }
    if (fin < 0 || fin + 22 > queue.size()) {
        return false;
    }
    quint64 nombre = Lit(queue, fin + 10, 2);
    quint64 tailleRepertoire = Lit(queue, fin + 12, 4);
    quint64 debutRepertoire = Lit(queue, fin + 16, 4);
    const quint64 positionFin = static_cast<quint64>(debutQueue + fin);
    quint64 decalage = 0;
    if (fin >= 20 && queue.mid(fin - 20, 4) == QByteArrayLiteral("PK\x06\x07")) {
        const QByteArray fin64 = fichier.LitA(Lit(queue, fin - 20 + 8, 8), 56);
        if (fin64.size() < 56 || !fin64.startsWith(QByteArrayLiteral("PK\x06\x06"))) {
            return false;
        }
        nombre = Lit(fin64, 32, 8);
        tailleRepertoire = Lit(fin64, 40, 8);
        debutRepertoire = Lit(fin64, 48, 8);
    } else {
        // Data put before the archive (a self-extracting program) shifts every position.
        if (tailleRepertoire > positionFin || debutRepertoire > positionFin - tailleRepertoire) {
            return false;
        }
        decalage = positionFin - tailleRepertoire - debutRepertoire;
    }
    const QByteArray repertoire =
        fichier.LitA(debutRepertoire + decalage, static_cast<qint64>(tailleRepertoire));
    std::vector<Etendue> etendues;
    qsizetype p = 0;
    for (quint64 i = 0; i < nombre && p + 46 <= repertoire.size(); ++i) {
        if (repertoire.mid(p, 4) != QByteArrayLiteral("PK\x01\x02")) {
            return false;
        }
        quint64 compresse = Lit(repertoire, p + 20, 4);
        const quint64 longueurNom = Lit(repertoire, p + 28, 2);
        const quint64 longueurExtra = Lit(repertoire, p + 30, 2);
        const quint64 longueurCommentaire = Lit(repertoire, p + 32, 2);
        quint64 position = Lit(repertoire, p + 42, 4);
        // The ZIP64 field holds, in this order, only the values marked 0xFFFFFFFF above.
        for (qsizetype e = p + 46 + static_cast<qsizetype>(longueurNom);
             e + 4 <= p + 46 + static_cast<qsizetype>(longueurNom + longueurExtra) &&
             e + 4 <= repertoire.size();) {
            const quint64 id = Lit(repertoire, e, 2);
            const auto longueur = static_cast<qsizetype>(Lit(repertoire, e + 2, 2));
            if (id == 0x0001) {
                qsizetype v = e + 4;
                const auto suivant = [&](quint64& valeur) {
                    if (valeur == 0xFFFFFFFFu && v + 8 <= e + 4 + longueur && v + 8 <= repertoire.size()) {
                        valeur = Lit(repertoire, v, 8);
                        v += 8;
                    }
                };
                quint64 decompresse = Lit(repertoire, p + 24, 4);
                suivant(decompresse);
                suivant(compresse);
                suivant(position);
            }
            e += 4 + longueur;
        }
        // The local headers of a lesson's small files stand close together: one read brings several.
        const QByteArray local = fichier.LitA(position + decalage, 30, 16 * 1024);
        if (local.size() < 30 || !local.startsWith(QByteArrayLiteral("PK\x03\x04"))) {
            return false;
        }
        const quint64 entete = 30 + Lit(local, 26, 2) + Lit(local, 28, 2);
        etendues.push_back({position, position + entete + compresse});
        p += 46 + static_cast<qsizetype>(longueurNom + longueurExtra + longueurCommentaire);
    }
    std::sort(etendues.begin(), etendues.end(),
              [](const Etendue& a, const Etendue& b) { return a.debut < b.debut; });
    for (std::size_t i = 1; i < etendues.size(); ++i) {
        if (etendues[i].debut < etendues[i - 1].fin) {
            return true;
        }
    }
    return false;
}

bool EstAscii(const char* texte) {
    for (; *texte != '\0'; ++texte) {
        if (static_cast<unsigned char>(*texte) >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

ccZip::ccZip(const QString& archive, QByteArray bibliotheque)
    : nom_(archive), bibliotheque_(std::move(bibliotheque)) {}

ccZip::~ccZip() {
    Ferme();
}

bool ccZip::ChargeBibliotheque() {
    if (zip_ == nullptr) {
        zip_ = FonctionsZipChargees(bibliotheque_);
    }
    return zip_ != nullptr;
}

void ccZip::Ferme() {
    if (archive_ != nullptr) {
        zip_->zip_discard(archive_);
        archive_ = nullptr;
    }
    entrees_.clear();
    chevauchement_ = false;
    contenu_.clear();
}

bool ccZip::Ouvre() {
    Ferme();
    if (!ChargeBibliotheque()) {
        return false;
    }
    LectureBrute fichier(nom_);
    chevauchement_ = DonneesPartagees(fichier);
    int erreur = 0;
    // A small archive was read whole by that check: libzip reads it from memory rather than open
    // and read the file again (reindexing a course opens thousands of them).
    contenu_ = fichier.Entier();
    zip_error_t erreurSource;
    zip_->zip_error_init(&erreurSource);
    zip_source_t* source =
        contenu_.isEmpty()
            ? nullptr
            : zip_->zip_source_buffer_create(contenu_.constData(), static_cast<zip_uint64_t>(contenu_.size()),
                                             0, &erreurSource);
    if (source != nullptr) {
        archive_ = zip_->zip_open_from_source(source, ZIP_RDONLY, &erreurSource);
        if (archive_ == nullptr) {
            zip_->zip_source_free(source);
        }
    } else if (const int fd = fichier.Cede(); fd >= 0) {
        // A larger archive: libzip reads the file already open (it closes it once it has the archive).
        archive_ = zip_->zip_fdopen(fd, 0, &erreur);
        if (archive_ == nullptr) {
            ::close(fd);
        }
    }
    zip_->zip_error_fini(&erreurSource);
    if (archive_ == nullptr) {
        Ferme();
        return false;
    }
    const zip_int64_t nombre = zip_->zip_get_num_entries(archive_, 0);
    entrees_.reserve(nombre);
    for (zip_int64_t i = 0; i < nombre; ++i) {
        const auto index = static_cast<std::uint64_t>(i);
        zip_stat_t etat;
        zip_->zip_stat_init(&etat);
        const char* brut = zip_->zip_get_name(archive_, index, ZIP_FL_ENC_RAW);
        // Read strictly, a name is converted from code page 437 unless it is marked UTF-8: a name
        // that comes back unchanged was marked.
        const char* strict = zip_->zip_get_name(archive_, index, ZIP_FL_ENC_STRICT);
        if (zip_->zip_stat_index(archive_, index, ZIP_FL_ENC_RAW, &etat) != 0 || brut == nullptr ||
            strict == nullptr) {
            continue;
        }
        EntreeZip entree;
        entree.index = index;
        entree.nomBrut = QByteArray(brut);
        entree.nomUtf8 = !EstAscii(brut) && entree.nomBrut == QByteArray(strict);
        zip_uint32_t attributs = 0;
        if (zip_->zip_file_get_external_attributes(archive_, index, 0, &entree.systeme, &attributs) != 0) {
            entree.systeme = ZIP_OPSYS_UNIX;
            attributs = 0;
        }
        entree.dossier = entree.nomBrut.endsWith('/') || entree.nomBrut.endsWith('\\');
        entree.lien = entree.systeme == ZIP_OPSYS_UNIX && ((attributs >> 16) & S_IFMT) == S_IFLNK;
        entree.taille = (etat.valid & ZIP_STAT_SIZE) != 0 ? etat.size : 0;
        entree.chiffree =
            (etat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && etat.encryption_method != ZIP_EM_NONE;
        entrees_.append(entree);
    }
    return true;
}

Extraction ccZip::Verse(const EntreeZip& entree, std::uint64_t& reste, std::span<char> tampon,
                        const std::function<bool(const char*, std::size_t)>& ecrit) {
    if (archive_ == nullptr) {
        return Extraction::Ratee;
    }
    zip_file_t* fichier = zip_->zip_fopen_index(archive_, entree.index, 0);
    if (fichier == nullptr) {
        return Extraction::Ratee;
    }
    auto issue = Extraction::Faite;
    for (;;) {
        const zip_int64_t lus = zip_->zip_fread(fichier, tampon.data(), tampon.size());
        if (lus <= 0) {
            // libzip checks the CRC when the end is reached: a damaged entry fails here.
            issue = lus == 0 ? Extraction::Faite : Extraction::Ratee;
            break;
        }
        if (static_cast<std::uint64_t>(lus) > reste) {
            issue = Extraction::TropGrande;
            break;
        }
        reste -= static_cast<std::uint64_t>(lus);
        if (!ecrit(tampon.data(), static_cast<std::size_t>(lus))) {
            issue = Extraction::Ratee;
            break;
        }
    }
    if (zip_->zip_fclose(fichier) != 0 && issue == Extraction::Faite) {
        issue = Extraction::Ratee;
    }
    return issue;
}

Extraction ccZip::Extrait(const EntreeZip& entree, const QString& chemin, std::uint64_t& reste) {
    if (archive_ == nullptr) {
        return Extraction::Ratee;
    }
    const QByteArray nom = QFile::encodeName(chemin);
    // Whatever stood there goes first, so that the new file is created and never written through a
    // link an earlier archive or program may have left.
    if (::unlink(nom.constData()) != 0 && errno != ENOENT) {
        return Extraction::Ratee;
    }
    const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return Extraction::Ratee;
    }
    tampon_.resize(kTailleTampon);
    auto issue = Verse(entree, reste, tampon_, [fd](const char* octets, std::size_t taille) {
        return EcritTout(fd, octets, taille);
    });
    if (::close(fd) != 0 && issue == Extraction::Faite) {
        issue = Extraction::Ratee;
    }
    if (issue != Extraction::Faite) {
        ::unlink(nom.constData());
    }
    return issue;
}

Extraction ccZip::LitEnMemoire(const EntreeZip& entree, QByteArray& octets, std::uint64_t& reste) {
    octets.clear();
    // A small entry needs no large buffer (clearing one for each archive would cost more than the
    // reading).
    std::array<char, 16 * 1024> tampon;
    const auto issue = Verse(entree, reste, tampon, [&octets](const char* morceau, std::size_t taille) {
        octets.append(morceau, static_cast<qsizetype>(taille));
        return true;
    });
    if (issue != Extraction::Faite) {
        octets.clear();
    }
    return issue;
}

bool ccZip::Ecrit(const QList<FichierAPaquer>& fichiers, int niveau) {
    Ferme();
    // libzip removes the archive it would leave empty: an empty list must not cost the old archive.
    if (fichiers.isEmpty()) {
        return false;
    }
    if (!ChargeBibliotheque()) {
        return false;
    }
    GardeLaMemoireLiberee();
    int erreur = 0;
    zip* archive = zip_->zip_open(QFile::encodeName(nom_).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (archive == nullptr) {
        return false;
    }
    for (const auto& f : fichiers) {
        zip_source_t* source =
            zip_->zip_source_file_create(QFile::encodeName(f.chemin).constData(), 0, -1, nullptr);
        if (source == nullptr) {
            zip_->zip_discard(archive);
            return false;
        }
        const zip_int64_t index =
            zip_->zip_file_add(archive, f.nomEntree.toUtf8().constData(), source, ZIP_FL_ENC_GUESS);
        if (index < 0) {
            zip_->zip_source_free(source);
            zip_->zip_discard(archive);
            return false;
        }
        if (zip_->zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                           static_cast<zip_uint32_t>(niveau)) != 0) {
            zip_->zip_discard(archive);
            return false;
        }
    }
    if (zip_->zip_close(archive) != 0) {
        zip_->zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace plateforme
