#pragma once

#include <QDateTime>
#include <QString>

namespace plateforme {

// What a crash leaves behind: the temporary sibling of a whole-file write or of an archive being
// packed ("MOD_x.zip.Ab12Cd", "index.txt.X1y2Z3": the final name, a dot and six letters or digits)
// and a lock file whose holder was a process of this computer that has ended. Only files of those
// shapes, beside a name the program writes (.txt, .dat, .zip, .csv), and older than `avant` (the
// start of the running program, so that a save under way on another computer is never touched) are
// removed. Returns how many were.
int NettoieRestes(const QString& dossier, const QDateTime& avant);

// When the running program started (from the system's process table); an invalid time when it
// cannot be told, which makes NettoieRestes remove nothing.
QDateTime DebutDuProcessus();

// Whether a file name has the shape of such a temporary sibling.
bool EstResteDEcriture(const QString& nom);

} // namespace plateforme
