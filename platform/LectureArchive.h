#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace plateforme {

// An archive read at given places with plain system calls: a course's reindexing opens thousands of
// archives, and a buffered file would ask the system for the file's state at every step. The last
// few pieces read are kept, so that the overlap check and libzip after it read the directory and the
// local headers from the system once.
class LectureArchive {
public:
    explicit LectureArchive(const QString& chemin);
    ~LectureArchive();
    LectureArchive(const LectureArchive&) = delete;
    LectureArchive& operator=(const LectureArchive&) = delete;

    bool Ouverte() const { return fd_ >= 0; }
    // -1 when the file could not be opened.
    qint64 Taille() const { return taille_; }
    // Up to `taille` bytes from `position`; fewer at the end of the file, none past it. When the
    // system must be asked, at least `avance` bytes are read, for what is likely asked next, and
    // kept.
    QByteArray LitA(quint64 position, qint64 taille, qint64 avance = 0);
    // Copies up to `taille` bytes from `position` into `cible`, from a kept piece or straight from
    // the file (then not kept: libzip reads entries' data in large blocks). The number of bytes
    // copied, fewer at the end of the file; -1 on a read error.
    qint64 CopieA(quint64 position, char* cible, qint64 taille);

private:
    struct Morceau {
        quint64 debut = 0;
        QByteArray octets;
    };
    // The piece that holds [position, position + taille), or the one that reaches the end of the
    // file from position; nullptr otherwise.
    const Morceau* MorceauPour(quint64 position, qint64 taille) const;
    qint64 LitDuSysteme(quint64 position, char* cible, qint64 taille) const;

    int fd_ = -1;
    qint64 taille_ = -1;
    std::vector<Morceau> morceaux_; // the newest last
};

} // namespace plateforme
