#pragma once

#include <QString>

#include <chrono>
#include <utility>

namespace plateforme {

// How long a lock file may stay unchanged before it is taken for the leftover of a crashed computer,
// and how long a writer waits for a lock before giving up. Holders only ever hold a lock for one
// append or one rewrite of a small file, well under a second.
inline constexpr std::chrono::milliseconds kVerrouPerimeApres{15000};
inline constexpr std::chrono::milliseconds kVerrouAttenteMax{45000};

// What a person sees while a lock makes them wait (a busy pointer): told once when the wait begins and
// once when it ends, whatever the outcome. Does nothing by itself.
class AttenteVerrou {
public:
    virtual ~AttenteVerrou() = default;
    virtual void Commence() {}
    virtual void Termine() {}
};

// A lock between computers sharing a folder: a file created exclusively (O_CREAT | O_EXCL), which
// works on local disks and on network shares alike, where flock() and fcntl() locks may not reach
// the other computers. The file holds who took it; it is removed on release.
//
// A computer that crashes leaves its lock file behind: a waiter that sees the very same lock file
// (same content) for kVerrouPerimeApres, by its own clock, removes it, so the school is never
// blocked and the clocks of the computers need not agree. A lock left by a process of this very
// computer that has ended is taken at once.
class VerrouPartage {
public:
    enum class Etat {
        Pris,       // the lock is held
        SansVerrou, // no lock file can be made there (read-only folder, ...): the caller may go on
        Occupe,     // another holder kept it for the whole wait
    };

    explicit VerrouPartage(QString cheminVerrou, std::chrono::milliseconds attenteMax = kVerrouAttenteMax,
                           std::chrono::milliseconds perimeApres = kVerrouPerimeApres,
                           AttenteVerrou* attente = nullptr);
    // The usual times, with what the person waiting sees.
    VerrouPartage(QString cheminVerrou, AttenteVerrou* attente)
        : VerrouPartage(std::move(cheminVerrou), kVerrouAttenteMax, kVerrouPerimeApres, attente) {}
    ~VerrouPartage();
    VerrouPartage(const VerrouPartage&) = delete;
    VerrouPartage& operator=(const VerrouPartage&) = delete;

    Etat Resultat() const { return etat_; }
    // True when the caller may write: the lock is held, or no lock can be made at all.
    bool PeutEcrire() const { return etat_ != Etat::Occupe; }

private:
    QString chemin_;
    QByteArray jeton_;
    Etat etat_ = Etat::Occupe;
};

// Whether a lock file was left by a process of this computer that has ended.
bool VerrouAbandonne(const QString& cheminVerrou);

// The lock file that guards a file of the results folder.
QString VerrouDe(const QString& fichier);

} // namespace plateforme
