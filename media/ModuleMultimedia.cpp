#include "media/ModuleMultimedia.h"

#include "media/WavTronque.h"
#include "regles/Script.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kVolumeSon = 90;
// A cue never holds the screen longer than its length and this margin, even if the device stalls.
constexpr int kMargeAttenteMs = 1000;

QString Resultat(const QString& erreur) {
    return erreur.isEmpty() ? QStringLiteral("Success") : erreur.left(128);
}

QString Incomplet() {
    return QStringLiteral("Fichier son incomplet");
}

qint64 EnMillisecondes(double secondes) {
    return secondes < 0 ? -1 : std::llround(secondes * 1000.0);
}

// Paints what changed without taking the pupil's clicks and keys, which wait for the cue's end.
void Repeint() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QString ModuleMultimedia::JoueSon(const QString& chemin) {
    if (!FichierExiste(chemin)) {
        return {};
    }
    audio_.FermeSon();
    if (WavTronque(chemin)) {
        return Incomplet();
    }
    if (const QString erreur = audio_.ChargeSon(chemin); !erreur.isEmpty()) {
        return Resultat(erreur);
    }
    Volume(QStringLiteral("left"), kVolumeSon);
    Volume(QStringLiteral("right"), kVolumeSon);
    return Resultat(audio_.JoueSon());
}

QString ModuleMultimedia::FermeTout() {
    audio_.FermeSon();
    return Resultat({});
}

QString ModuleMultimedia::Volume(const QString& canal, int pourcent) {
    const QString resultat = RegleVolume(volumes_, canal, pourcent);
    audio_.VolumeSon(std::max(volumes_.gauche, volumes_.droite));
    return resultat;
}

qint64 ModuleMultimedia::Longueur() const {
    return EnMillisecondes(audio_.DureeSon());
}

qint64 ModuleMultimedia::Position() const {
    return EnMillisecondes(audio_.PositionSon());
}

void ModuleMultimedia::JoueCue(const QString& chemin, bool attendre) {
    // A colour just set must be on screen before the cue sounds.
    Repeint();
    if (chemin.isEmpty() || !FichierExiste(chemin) || WavTronque(chemin)) {
        return;
    }
    if (!audio_.JoueCue(chemin).isEmpty() || !attendre) {
        return;
    }
    // A local loop that takes no clicks or keys: the windows repaint, and the check that waits
    // goes on only when the cue has ended (the frame lets no second check start meanwhile).
    const QDeadlineTimer limite(std::llround(audio_.DureeCue() * 1000.0) + kMargeAttenteMs);
    QEventLoop boucle;
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, &boucle, [&] {
        if (!audio_.CueEnCours() || limite.hasExpired()) {
            boucle.quit();
        }
    });
    sonde.start(5);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}
