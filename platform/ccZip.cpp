#include "platform/ccZip.h"

#include "platform/BibliothequeZip.h"
#include "platform/LectureArchive.h"
#include "platform/Systeme.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <utility>

#include <zip.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plateforme {

// libzip reads the archive through this source: from the pieces the overlap check already read, or
// with one system call, rather than through a second descriptor and a buffered stream of its own.
struct SourceArchive {
    const FonctionsZip* zip = nullptr;
    LectureArchive* fichier = nullptr;
    quint64 position = 0;
    int erreur = ZIP_ER_OK;
    int erreurSysteme = 0;
};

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

// Where each entry's local header and data lie, from the central directory: [debut, fin).
struct Etendue {
    quint64 debut = 0;
    quint64 fin = 0;
};

// True when the data of two entries overlap. Whatever cannot be read here is left to libzip, which
// has already opened the archive.
bool DonneesPartagees(LectureArchive& fichier) {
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

zip_int64_t Echec(SourceArchive& source, int erreur, int erreurSysteme = 0) {
    source.erreur = erreur;
    source.erreurSysteme = erreurSysteme;
    return -1;
}

zip_int64_t LitPourLibzip(void* etat, void* donnees, zip_uint64_t longueur, zip_source_cmd_t commande) {
    auto& source = *static_cast<SourceArchive*>(etat);
    const auto taille = static_cast<quint64>(source.fichier->Taille());
    switch (commande) {
    case ZIP_SOURCE_OPEN:
        source.position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const qint64 lus =
            source.fichier->CopieA(source.position, static_cast<char*>(donnees),
                                   static_cast<qint64>(std::min<zip_uint64_t>(longueur, INT64_MAX)));
        if (lus < 0) {
            return Echec(source, ZIP_ER_READ, errno);
        }
        source.position += static_cast<quint64>(lus);
        return lus;
    }
    case ZIP_SOURCE_SEEK: {
        if (longueur < sizeof(zip_source_args_seek_t)) {
            return Echec(source, ZIP_ER_INVAL);
        }
        const auto* demande = static_cast<const zip_source_args_seek_t*>(donnees);
        const qint64 base = demande->whence == SEEK_SET   ? 0
                            : demande->whence == SEEK_CUR ? static_cast<qint64>(source.position)
                            : demande->whence == SEEK_END ? static_cast<qint64>(taille)
                                                          : -1;
        if (base < 0 || demande->offset < -base || demande->offset > static_cast<qint64>(taille) - base) {
            return Echec(source, ZIP_ER_INVAL);
        }
        source.position = static_cast<quint64>(base + demande->offset);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(source.position);
    case ZIP_SOURCE_STAT: {
        if (longueur < sizeof(zip_stat_t)) {
            return Echec(source, ZIP_ER_INVAL);
        }
        auto* etatFichier = static_cast<zip_stat_t*>(donnees);
        source.zip->zip_stat_init(etatFichier);
        etatFichier->size = taille;
        etatFichier->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
        if (longueur < 2 * sizeof(int)) {
            return -1;
        }
        const int erreurs[2] = {source.erreur, source.erreurSysteme};
        std::memcpy(donnees, erreurs, sizeof erreurs);
        return sizeof erreurs;
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_SEEKABLE;
    default:
        return Echec(source, ZIP_ER_OPNOTSUPP);
    }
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
    source_.reset();
    fichier_.reset();
    entrees_.clear();
    chevauchement_ = false;
}

bool ccZip::Ouvre() {
    Ferme();
    if (!ChargeBibliotheque()) {
        return false;
    }
    fichier_ = std::make_unique<LectureArchive>(nom_);
    if (!fichier_->Ouverte()) {
        Ferme();
        return false;
    }
    chevauchement_ = DonneesPartagees(*fichier_);
    source_ = std::make_unique<SourceArchive>(SourceArchive{.zip = zip_, .fichier = fichier_.get()});
    zip_error_t erreur;
    zip_->zip_error_init(&erreur);
    zip_source_t* source = zip_->zip_source_function_create(LitPourLibzip, source_.get(), &erreur);
    if (source != nullptr) {
        archive_ = zip_->zip_open_from_source(source, ZIP_RDONLY, &erreur);
        if (archive_ == nullptr) {
            zip_->zip_source_free(source);
        }
    }
    zip_->zip_error_fini(&erreur);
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
