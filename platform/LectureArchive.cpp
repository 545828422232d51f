/*
 * Reads an archive by position with pread on one descriptor, and keeps up to four recently read
 * pieces in a vector with the newest last. LitA serves a request from a kept piece when one covers
 * it; otherwise it reads from the system and keeps what it read. CopieA also serves from a kept
 * piece when it can, but otherwise reads straight into the caller's buffer and keeps nothing. The
 * size is taken once, at opening.
 */
#include "platform/LectureArchive.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plateforme {

namespace {

// The tail, a head or two and an entry's local header: more would only be searched for nothing.
constexpr std::size_t kMorceauxGardes = 4;

} // namespace

LectureArchive::LectureArchive(const QString& chemin)
    : fd_(::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC)) {
    // A descriptor that opens but whose state cannot be read is closed, so Ouverte is false and
    // Taille stays -1 whenever the file cannot be used.
    struct stat etat {};
    if (fd_ >= 0 && ::fstat(fd_, &etat) == 0) {
        taille_ = etat.st_size;
    } else if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

LectureArchive::~LectureArchive() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

const LectureArchive::Morceau* LectureArchive::MorceauPour(quint64 position, qint64 taille) const {
    // The search runs newest first, so the latest read wins where pieces overlap. A piece also
    // matches when it ends at the end of the file, since no more can be had: in a 100-byte file, a
    // piece [60, 100) answers position 80 for 50 bytes.
    for (auto m = morceaux_.rbegin(); m != morceaux_.rend(); ++m) {
        const auto fin = m->debut + static_cast<quint64>(m->octets.size());
        if (position >= m->debut && position <= fin &&
            (position + static_cast<quint64>(taille) <= fin || fin == static_cast<quint64>(taille_))) {
            return &*m;
        }
    }
    return nullptr;
}

qint64 LectureArchive::LitDuSysteme(quint64 position, char* cible, qint64 taille) const {
    qint64 lus = 0;
    while (lus < taille) {
        // pread leaves the descriptor's offset alone, so no seek is needed. A short read is
        // continued and an interrupted one retried, and zero bytes means the end of the file,
        // which stops with what was read.
        const ssize_t n = ::pread(fd_, cible + lus, static_cast<std::size_t>(taille - lus),
                                  static_cast<off_t>(position) + lus);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        lus += n;
    }
    return lus;
}

QByteArray LectureArchive::LitA(quint64 position, qint64 taille, qint64 avance) {
    if (fd_ < 0 || taille <= 0 || position >= static_cast<quint64>(taille_)) {
        return {};
    }
    if (const Morceau* m = MorceauPour(position, taille)) {
        return m->octets.mid(static_cast<qsizetype>(position - m->debut), taille);
    }
    // The larger of taille and avance is read, capped at what remains. At position 900 of a
    // 1000-byte file, with taille 10 and avance 4096, 100 bytes are read and kept and 10 are
    // returned.
    QByteArray octets(std::min<qint64>(std::max(taille, avance), taille_ - static_cast<qint64>(position)),
                      Qt::Uninitialized);
    octets.truncate(std::max<qint64>(0, LitDuSysteme(position, octets.data(), octets.size())));
    // The oldest piece is dropped first, so at most kMorceauxGardes pieces are kept.
    if (morceaux_.size() == kMorceauxGardes) {
        morceaux_.erase(morceaux_.begin());
    }
    morceaux_.push_back({position, octets});
    return octets.left(taille);
}

qint64 LectureArchive::CopieA(quint64 position, char* cible, qint64 taille) {
    // A negative size is an error (-1), while a zero size or a position at or past the end copies
    // nothing (0).
    if (fd_ < 0 || taille < 0) {
        return -1;
    }
    if (position >= static_cast<quint64>(taille_) || taille == 0) {
        return 0;
    }
    if (const Morceau* m = MorceauPour(position, taille)) {
        const auto debut = static_cast<qsizetype>(position - m->debut);
        // A matching piece ends before position + taille only where it reaches the end of the
        // file, so n is then the bytes left.
        const qint64 n = std::min<qint64>(taille, m->octets.size() - debut);
        std::memcpy(cible, m->octets.constData() + debut, static_cast<std::size_t>(n));
        return n;
    }
    return LitDuSysteme(position, cible, taille);
}

} // namespace plateforme
