#pragma once

#include <QByteArray>
#include <QString>

namespace plateforme {

// Replaces the whole file, or leaves the old one untouched: the bytes go to a temporary file of the
// same folder, which is flushed and then renamed over the target.
bool EcritAtomique(const QString& chemin, const QByteArray& octets);

// Appends one whole line with a single write() on a file opened for appending, so lines written by
// several computers into a shared results folder never interleave.
bool AjouteLigne(const QString& chemin, const QByteArray& ligne);

} // namespace plateforme
