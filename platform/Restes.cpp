/*
 * Finds and removes what interrupted writes leave in a folder: temporary siblings recognised by
 * the shape of their names, and lock files of local processes that have ended. Only files older
 * than the given time are touched, and DebutDuProcessus computes the program's start time from
 * /proc.
 */
#include "platform/Restes.h"

#include "platform/VerrouPartage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace plateforme {

bool EstResteDEcriture(const QString& nom) {
    constexpr int kHasard = 6; // the XXXXXX of QTemporaryFile, QSaveFile and libzip
    // There must be at least six characters before the dot and a dot just before the last six.
    // "index.txt.X1y2Z3" has 16 characters, with the dot at index 16 - 6 - 1 = 9.
    if (nom.size() < kHasard + 6 || nom[nom.size() - kHasard - 1] != u'.') {
        return false;
    }
    for (qsizetype i = nom.size() - kHasard; i < nom.size(); ++i) {
        const QChar c = nom[i];
        // Only ASCII letters and digits count, since isLetterOrNumber alone would accept other
        // scripts.
        if (c.unicode() > 127 || !c.isLetterOrNumber()) {
            return false;
        }
    }
    const QString finale = nom.left(nom.size() - kHasard - 1);
    for (const char* fin : {".txt", ".dat", ".zip", ".csv"}) {
        // The size test rejects a bare ".txt" with nothing before the suffix.
        if (finale.endsWith(QLatin1String(fin), Qt::CaseInsensitive) && finale.size() > 4) {
            return true;
        }
    }
    return false;
}

QDateTime DebutDuProcessus() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile systeme(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !systeme.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The process's own fields come after its name, which is in parentheses and may hold spaces:
    // the start time (in clock ticks after boot) is the 20th of them.
    const QByteArray ligne = stat.readAll();
    const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
    qint64 demarrage = -1;
    for (const QByteArray& l : systeme.readAll().split('\n')) {
        if (l.startsWith("btime ")) {
            // The last btime line read wins. Without one, demarrage stays -1 and no time is given.
            demarrage = l.mid(6).trimmed().toLongLong();
        }
    }
    const long tics = ::sysconf(_SC_CLK_TCK);
    bool ok = false;
    const qint64 debut = champs.size() > 19 ? champs[19].toLongLong(&ok) : 0;
    if (!ok || demarrage <= 0 || tics <= 0) {
        return {};
    }
    // btime is in seconds since the epoch, and the start time is in clock ticks since boot. With
    // btime 1000 and 250 ticks at 100 per second, the result is 1000 × 1000 + 2500 ms.
    return QDateTime::fromMSecsSinceEpoch(demarrage * 1000 + debut * 1000 / tics);
}

int NettoieRestes(const QString& dossier, const QDateTime& avant) {
    int retires = 0;
    if (!avant.isValid()) {
        return 0;
    }
    const QDir d(dossier);
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        // Files changed at or after `avant` are left alone.
        if (f.lastModified() >= avant) {
            continue;
        }
        const bool reste = EstResteDEcriture(f.fileName()) ||
                           (f.fileName().endsWith(QLatin1String(".lck")) && VerrouAbandonne(f.filePath()));
        if (reste && QFile::remove(f.filePath())) {
            ++retires;
        }
    }
    return retires;
}

} // namespace plateforme
