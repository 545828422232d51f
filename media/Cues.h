#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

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

// The same choice, the folder's files for each cue listed once: a lesson keeps one for all its
// screens, so that each opening only draws.
class CuesDuDossier {
public:
    explicit CuesDuDossier(QString dossier) : dossier_(std::move(dossier)) {}
    QString Choisit(const QString& nomCue);

private:
    QString dossier_;
    bool liste_ = false;
    QStringList fichiers_;             // the folder's files, listed at the first choice
    QHash<QString, QStringList> noms_; // by cue, in name order
};
