#pragma once

#include <QString>

namespace plateforme {

// Creates one folder; on failure, erreur receives the system's reason in French.
bool CreeUnDossier(const QString& chemin, QString& erreur);

// The user's documents folder and the system's temporary folder, native, without final separator.
QString DossierDocuments();
QString DossierTemporaire();

// True when the folder is the root of a file system (a disk, a USB key, a network share).
bool EstRacineDUnDisque(const QString& dossier);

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

} // namespace plateforme
