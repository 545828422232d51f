#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

struct zip;

namespace plateforme {

// What an archive says of one of its entries, before anything is taken out of it.
struct EntreeZip {
    std::uint64_t index = 0;
    QString nom;           // as stored, separators untouched
    bool dossier = false;  // the name ends with a separator
    bool lien = false;     // a symbolic link made on a Unix system
    bool chiffree = false; // encrypted, whatever the method
};

// One file to pack and the name of its entry.
struct FichierAPaquer {
    QString nomEntree;
    QString chemin;
};

// The thin wrapper over libzip: list the entries of an archive, take one out, write a whole archive.
// The rules (which entries may land where) belong to the callers.
class ccZip {
public:
    explicit ccZip(const QString& archive);
    ~ccZip();
    ccZip(const ccZip&) = delete;
    ccZip& operator=(const ccZip&) = delete;

    const QString& Nom() const { return nom_; }

    // Opens the archive for reading; false when it is missing, unreadable or not a whole archive.
    bool Ouvre();
    const QList<EntreeZip>& Entrees() const { return entrees_; }
    // Streams the entry into the file, replacing whatever stood there without following a link.
    // On any failure (damaged data, full disk) no partial file is left.
    bool Extrait(const EntreeZip& entree, const QString& chemin);

    // Writes the archive afresh with these files, deflated at the level (0 to 9). libzip writes a
    // temporary file beside the archive and renames it at the end, so a failure leaves any earlier
    // archive of that name as it was.
    bool Ecrit(const QList<FichierAPaquer>& fichiers, int niveau);

private:
    void Ferme();

    QString nom_;
    zip* archive_ = nullptr;
    QList<EntreeZip> entrees_;
    std::vector<char> tampon_;
};

} // namespace plateforme
