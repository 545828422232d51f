#include "media/Cues.h"

#include "regles/Globales.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {
constexpr qsizetype kCuesAuPlus = 101;
}

QString ChoisitSon(const QString& dossier, const QString& nomCue) {
    // Files only: a folder with a cue's name would be chosen and then play nothing.
    const QDir repertoire(dossier);
    const QRegularExpression motif(u'^' + QRegularExpression::escape(nomCue) + QStringLiteral("..\\.wav$"),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList noms;
    for (const QString& nom : repertoire.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (motif.match(nom).hasMatch()) {
            noms.append(nom);
            if (noms.size() == kCuesAuPlus) {
                break;
            }
        }
    }
    if (noms.isEmpty()) {
        return {};
    }
    LeHasard().Initialise();
    const auto rang = static_cast<qsizetype>(LeHasard().Tire() * static_cast<double>(noms.size()));
    return QDir::toNativeSeparators(
        repertoire.filePath(noms[std::clamp<qsizetype>(rang, 0, noms.size() - 1)]));
}
