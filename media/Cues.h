#pragma once

#include <QString>

// The cue sounds of the resources folder, each file named after its cue followed by two
// characters and ".wav" ("echec01.wav", "echec02.wav", ...).
namespace cue {
inline const QString Reussi = QStringLiteral("reussi");
inline const QString Echec = QStringLiteral("echec");
inline const QString Possible = QStringLiteral("possib");
inline const QString Annule = QStringLiteral("annule");
} // namespace cue

// The full path of one of the folder's files for the cue, chosen at random among the first 101 by
// name, or "" when the folder has none.
QString ChoisitSon(const QString& dossier, const QString& nomCue);
