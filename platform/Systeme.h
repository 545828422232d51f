#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace plateforme {

// Writes every byte, going on after short writes and interruptions; false on an error.
bool EcritTout(int fd, const char* octets, std::size_t taille);

// Creates one folder; on failure, erreur receives the system's reason in French.
bool CreeUnDossier(const QString& chemin, QString& erreur);

// The user's documents folder and the system's temporary folder, native, without final separator.
QString DossierDocuments();
QString DossierTemporaire();

// Files and folders made from now on are writable by the group as well as the owner: the accounts
// of a computer share the installed program's data through its group.
void PartageAvecLeGroupe();

// The names of the folder's files (links to files included), in no order; none when the folder
// cannot be read. Read straight from the system: a course folder may hold thousands of lessons.
QStringList NomsDesFichiers(const QString& dossier);

// True when the folder is the root of a file system (a disk, a USB key, a network share).
bool EstRacineDUnDisque(const QString& dossier);

// A folder whose files must never be deleted wholesale, and how a message names it ("le dossier des
// bilans").
struct DossierDeValeur {
    QString chemin;
    QString nom;
};

// Why emptying the folder would destroy something of value: "c'est ..." when it is the home folder,
// the documents folder, a root of a file system or one of the given folders, "il contient ..." when it
// holds one of them. Empty when the folder may be emptied. Links are followed, so another spelling
// of a folder of value is caught too.
QString RaisonDeNePasVider(const QString& dossier, const QList<DossierDeValeur>& dossiers);

// One instance of the program per computer: a lock the system releases when the process ends,
// even by a crash, so a dead instance never blocks the next start.
class VerrouInstance {
public:
    explicit VerrouInstance(QString chemin);
    ~VerrouInstance();
    VerrouInstance(const VerrouInstance&) = delete;
    VerrouInstance& operator=(const VerrouInstance&) = delete;

    bool Acquiert();

private:
    QString chemin_;
    int fd_ = -1;
};

// A folder held by one process at a time: a lock on the folder itself (its directory, not a file in
// it, which emptying the folder would delete), released when the holder goes or the process ends,
// even by a crash. Two holders in one process exclude each other too.
class VerrouDossier {
public:
    enum class Etat {
        Pris,       // the folder is held
        Occupe,     // another holder has it
        SansVerrou, // no lock can be taken on it (missing folder, file system without locks)
    };
    explicit VerrouDossier(const QString& dossier);
    ~VerrouDossier();
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;

    Etat Resultat() const { return etat_; }

private:
    int fd_ = -1;
    Etat etat_ = Etat::SansVerrou;
};

// Copies a file to a path where none exists yet, without waiting for the disk: for the working
// copies of the unpacking folder, which a crash may lose at no cost (QFile::copy syncs each copy,
// which made saving a module several times slower than packing it).
bool CopieFichier(const QString& source, const QString& cible);

} // namespace plateforme
