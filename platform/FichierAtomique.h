#pragma once

#include "platform/VerrouPartage.h"

#include <QByteArray>
#include <QString>

namespace plateforme {

enum class Synchro { Oui, Non };

// Replaces the whole file, or leaves the old one untouched: the bytes go to a temporary file of the
// same folder, which is flushed and then renamed over the target. Synchro::Non skips waiting for
// the disk, for files the program can write again (exports): a crash of the system may then lose
// the new file, never leave half of it.
bool EcritAtomique(const QString& chemin, const QByteArray& octets, Synchro synchro = Synchro::Oui);

// Appends one whole line (ending with CR LF) under the file's lock (VerrouPartage), so that lines
// written by several computers into a shared results folder never interleave, even where the
// share splits a write in pieces. A file that does not end with a line end gets one first. A failed
// append leaves the file as it was. False when the line could not be written or the lock not taken.
bool AjouteLigne(const QString& chemin, const QByteArray& ligne, AttenteVerrou* attente = nullptr);

enum class AjoutLigne { Ecrit, FichierAbsent, Echec };
// As AjouteLigne, to a file that must exist already: a file deleted meanwhile (a user deleted while
// playing) is not made again, and says so.
AjoutLigne AjouteLigneAuFichier(const QString& chemin, const QByteArray& ligne,
                                AttenteVerrou* attente = nullptr);

} // namespace plateforme
