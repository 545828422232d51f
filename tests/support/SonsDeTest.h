#pragma once

#include "installation/SyntheseSons.h"
#include "tests/support/Fichiers.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QThread>

// Sounds made for tests and benchmarks: a steady note as WAV, made in code, and its MP3 made by
// the lame encoder (installed by the setup script). At 128 kbit/s lame writes its gapless header,
// so the MP3's length is the WAV's to the sample.

inline bool EcritNote(const QString& chemin, double secondes, double frequence = 440.0) {
    return EcritOctets(chemin, FichierWav(SyntheseNotes({{frequence, frequence, secondes}})));
}

// "" when the MP3 was made, otherwise what went wrong.
inline QString EncodeMp3(const QString& wav, const QString& mp3) {
    QProcess lame;
    lame.start(QStringLiteral("lame"),
               {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("128"), wav, mp3});
    if (!lame.waitForFinished(30000)) {
        return QStringLiteral("lame : ") + lame.errorString();
    }
    return lame.exitCode() == 0 ? QString() : QString::fromLocal8Bit(lame.readAllStandardError());
}

// Polls until the condition holds or the delay has passed; true when it held.
template <typename Condition> bool AttendsQue(Condition condition, int delaiMs) {
    const QDeadlineTimer limite(delaiMs);
    while (!condition()) {
        if (limite.hasExpired()) {
            return false;
        }
        QThread::msleep(5);
    }
    return true;
}
