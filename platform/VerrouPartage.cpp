#include "platform/VerrouPartage.h"

#include "platform/Systeme.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace plateforme {

namespace {

// Who holds the lock, readable by a person who finds the file: computer, process, a random part that
// makes each holding unique, and when it was taken.
QByteArray NouveauJeton() {
    const quint64 hasard = QRandomGenerator::system()->generate64();
    return QSysInfo::machineHostName().toUtf8() + ' ' + QByteArray::number(::getpid()) + ' ' +
           QByteArray::number(hasard, 16) + ' ' +
           QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + "\r\n";
}

// False when the file is not there (any more).
bool LitContenu(const QByteArray& nom, QByteArray& contenu) {
    int fd;
    do {
        fd = ::open(nom.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return false;
    }
    contenu.clear();
    char tampon[256];
    for (;;) {
        const ssize_t lus = ::read(fd, tampon, sizeof tampon);
        if (lus < 0 && errno == EINTR) {
            continue;
        }
        if (lus <= 0 || contenu.size() > 4096) {
            break;
        }
        contenu.append(tampon, lus);
    }
    ::close(fd);
    return true;
}

bool Existe(const QByteArray& nom) {
    struct stat etat {};
    return ::lstat(nom.constData(), &etat) == 0;
}

// Whether the lock was taken by a process of this computer that has ended (a crash, a kill): its
// lock is left over and may be taken at once. Another computer's lock, or one whose holder cannot be
// told, keeps the time rule.
bool TenuParUnProcessusDisparu(const QByteArray& contenu) {
    const QList<QByteArray> parties = contenu.trimmed().split(' ');
    if (parties.size() < 4 || parties[0] != QSysInfo::machineHostName().toUtf8()) {
        return false;
    }
    bool nombre = false;
    const qint64 pid = parties[1].toLongLong(&nombre);
    if (!nombre || pid <= 0 || pid == ::getpid() || pid > std::numeric_limits<pid_t>::max()) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Attempts that fail without any lock file there before the lock is given up as impossible.
constexpr int kEssaisSansVerrou = 5;

// Moves the stale lock aside before deleting it, so that of two waiters that judge it stale at once
// only one removes it.
void CasseVerrou(const QByteArray& nom, const QByteArray& jeton) {
    const QByteArray ecarte = nom + ".perime." + QByteArray::number(qHash(jeton), 16);
    if (::rename(nom.constData(), ecarte.constData()) == 0) {
        ::unlink(ecarte.constData());
    }
}

} // namespace

bool VerrouAbandonne(const QString& cheminVerrou) {
    QByteArray contenu;
    return LitContenu(QFile::encodeName(cheminVerrou), contenu) && TenuParUnProcessusDisparu(contenu);
}

QString VerrouDe(const QString& fichier) {
    return fichier + QStringLiteral(".lck");
}

namespace {

// Tells the one waiting at the first pause, and again when the constructor leaves by any way.
class SuiviAttente {
public:
    explicit SuiviAttente(AttenteVerrou* attente) : attente_(attente) {}
    ~SuiviAttente() {
        if (commence_) {
            attente_->Termine();
        }
    }
    SuiviAttente(const SuiviAttente&) = delete;
    SuiviAttente& operator=(const SuiviAttente&) = delete;
    void Attend() {
        if (attente_ != nullptr && !commence_) {
            commence_ = true;
            attente_->Commence();
        }
    }

private:
    AttenteVerrou* attente_;
    bool commence_ = false;
};

} // namespace

VerrouPartage::VerrouPartage(QString cheminVerrou, std::chrono::milliseconds attenteMax,
                             std::chrono::milliseconds perimeApres, AttenteVerrou* attenteVue)
    : chemin_(std::move(cheminVerrou)), jeton_(NouveauJeton()) {
    SuiviAttente suivi_attente(attenteVue);
    const QByteArray nom = QFile::encodeName(chemin_);
    QElapsedTimer attente;
    attente.start();
    QElapsedTimer inchange;
    QByteArray vu;
    bool suivi = false;
    std::chrono::microseconds pause{200};
    int echecs = 0;
    for (;;) {
        const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // On a full disk the holder's line may be cut or missing: the file locks all the same,
            // and what it really holds is what the release looks for.
            const bool entier = EcritTout(fd, jeton_.constData(), static_cast<std::size_t>(jeton_.size()));
            ::close(fd);
            if (!entier) {
                LitContenu(nom, jeton_);
            }
            etat_ = Etat::Pris;
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        // Network shares do not all say EEXIST: over SFTP an existing file comes back as a plain
        // failure (EPERM). Only when no lock file is there, attempt after attempt, can none be made.
        if (errno != EEXIST && !Existe(nom) && ++echecs >= kEssaisSansVerrou) {
            etat_ = Etat::SansVerrou;
            return;
        }
        // Unreadable, it was released between the two calls (or a share still shows it for a
        // moment): try again after the pause.
        QByteArray contenu;
        if (LitContenu(nom, contenu)) {
            if (TenuParUnProcessusDisparu(contenu)) {
                CasseVerrou(nom, jeton_);
                suivi = false;
                continue;
            }
            if (!suivi || contenu != vu) {
                vu = contenu;
                inchange.start();
                suivi = true;
            } else if (inchange.elapsed() >= perimeApres.count()) {
                CasseVerrou(nom, jeton_);
                suivi = false;
                continue;
            }
        }
        if (attente.elapsed() >= attenteMax.count()) {
            etat_ = Etat::Occupe;
            return;
        }
        suivi_attente.Attend();
        // Random steps, so that computers that met once do not keep meeting.
        const auto pas = static_cast<qint64>(pause.count());
        std::this_thread::sleep_for(
            std::chrono::microseconds(pas / 2 + QRandomGenerator::global()->bounded(pas)));
        pause = std::min(pause * 2, std::chrono::microseconds{50000});
    }
}

VerrouPartage::~VerrouPartage() {
    if (etat_ != Etat::Pris) {
        return;
    }
    // A lock judged stale and taken by another computer is that computer's now: leave it.
    const QByteArray nom = QFile::encodeName(chemin_);
    QByteArray contenu;
    if (LitContenu(nom, contenu) && contenu == jeton_) {
        ::unlink(nom.constData());
    }
}

} // namespace plateforme
