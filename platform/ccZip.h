#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct zip;

namespace plateforme {

struct FonctionsZip;
class LectureArchive;
struct SourceArchive;

// What an archive says of one of its entries, before anything is taken out of it.
struct EntreeZip {
    std::uint64_t index = 0;
    QByteArray nomBrut;       // the name's bytes as stored, separators untouched
    bool nomUtf8 = false;     // the name is marked UTF-8 (general purpose bit 11, or Info-ZIP's
                              // Unicode path field)
    std::uint8_t systeme = 0; // the host that made the entry ("version made by", ZIP_OPSYS_*)
    bool dossier = false;     // the name ends with a separator
    bool lien = false;        // a symbolic link made on a Unix system
    bool chiffree = false;    // encrypted, whatever the method
    std::uint64_t taille = 0; // the size it declares once unpacked
};

// What became of one extraction.
enum class Extraction {
    Faite,
    Ratee,      // damaged data, full disk, ...
    TropGrande, // more bytes came out than the caller allowed
};

// The name of libzip on the system, loaded at the first archive.
inline constexpr char kBibliothequeZip[] = "libzip.so.4";

// One file to pack and the name of its entry.
struct FichierAPaquer {
    QString nomEntree;
    QString chemin;
};

// The thin wrapper over libzip: list the entries of an archive, take one out, write a whole archive.
// The rules (which entries may land where) belong to the callers. libzip is loaded at the first
// opening or writing; without it, every archive is one that cannot be read or written.
class ccZip {
public:
    explicit ccZip(const QString& archive, QByteArray bibliotheque = kBibliothequeZip);
    ~ccZip();
    ccZip(const ccZip&) = delete;
    ccZip& operator=(const ccZip&) = delete;

    const QString& Nom() const { return nom_; }

    // Opens the archive for reading; false when it is missing, unreadable or not a whole archive.
    bool Ouvre();
    const QList<EntreeZip>& Entrees() const { return entrees_; }
    // True when two entries share compressed data: the trick of archives made to unpack to far more
    // than they weigh. Read from the archive's own directory, since libzip does not say where each
    // entry lies.
    bool EntreesSeChevauchent() const { return chevauchement_; }
    // Streams the entry into the file, replacing whatever stood there without following a link, and
    // takes the bytes actually written from `reste` (whatever the entry declares). On any failure
    // (damaged data, full disk, more than `reste`) no partial file is left.
    Extraction Extrait(const EntreeZip& entree, const QString& chemin, std::uint64_t& reste);
    // The same into memory, for a small entry read where it lies: nothing is written to disk, and
    // `octets` is empty on any failure.
    Extraction LitEnMemoire(const EntreeZip& entree, QByteArray& octets, std::uint64_t& reste);

    // Writes the archive afresh with these files, deflated at the level (0 to 9). libzip writes a
    // temporary file beside the archive and renames it at the end, so a failure leaves any earlier
    // archive of that name as it was.
    bool Ecrit(const QList<FichierAPaquer>& fichiers, int niveau);

private:
    void Ferme();
    // Streams the entry's bytes to `ecrit`, within `reste`.
    Extraction Verse(const EntreeZip& entree, std::uint64_t& reste, std::span<char> tampon,
                     const std::function<bool(const char*, std::size_t)>& ecrit);
    bool ChargeBibliotheque();

    QString nom_;
    QByteArray bibliotheque_;
    const FonctionsZip* zip_ = nullptr; // set once libzip is loaded
    zip* archive_ = nullptr;
    QList<EntreeZip> entrees_;
    bool chevauchement_ = false;
    std::vector<char> tampon_;
    // The file libzip reads through source_, both kept as long as the archive is open.
    std::unique_ptr<LectureArchive> fichier_;
    std::unique_ptr<SourceArchive> source_;
};

} // namespace plateforme
