/*
 * Picks a random cue sound file from a folder. CuesDuDossier lists the folder on its first choice,
 * keeps each cue's matching names, then draws one from LeHasard on every call. ChoisitSon builds a
 * fresh object each time, so it lists the folder on every call.
 */
#include "media/Cues.h"

#include "regles/Globales.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qsizetype kCuesAuPlus = 101;

// The names of the cue's files among the folder's, the first 101 by name.
QStringList NomsDuCue(const QStringList& fichiers, const QString& nomCue) {
    // A name must be the cue, exactly two characters and ".wav", in any case. "echec01.wav"
    // matches; "echec1.wav" and "echec001.wav" do not.
    const QRegularExpression motif(u'^' + QRegularExpression::escape(nomCue) + QStringLiteral("..\\.wav$"),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList noms;
    for (const QString& nom : fichiers) {
        if (motif.match(nom).hasMatch()) {
            noms.append(nom);
            if (noms.size() == kCuesAuPlus) {
                break;
            }
        }
    }
    return noms;
}

} // namespace

QString ChoisitSon(const QString& dossier, const QString& nomCue) {
    return CuesDuDossier(dossier).Choisit(nomCue);
}

QString CuesDuDossier::Choisit(const QString& nomCue) {
    const QDir repertoire(dossier_);
    if (!liste_) {
        // Files only: a folder with a cue's name would be chosen and then play nothing.
        fichiers_ = repertoire.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        liste_ = true;
    }
    auto noms = noms_.find(nomCue);
    if (noms == noms_.end()) {
        // An empty result is stored too, so a cue without files is not searched again.
        noms = noms_.insert(nomCue, NomsDuCue(fichiers_, nomCue));
    }
    if (noms->isEmpty()) {
        return {};
    }
    LeHasard().Initialise();
    // The draw is scaled by the count: 0.77 with 6 names gives rank 4. The clamp keeps a draw of
    // 1.0 or more within the last index.
    const auto rang = static_cast<qsizetype>(LeHasard().Tire() * static_cast<double>(noms->size()));
    return QDir::toNativeSeparators(
        repertoire.filePath((*noms)[std::clamp<qsizetype>(rang, 0, noms->size() - 1)]));
}
