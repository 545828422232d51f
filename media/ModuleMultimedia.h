#pragma once

#include "media/Volume.h"
#include "platform/AudioSdl.h"
#include "regles/Media.h"

// The real player. One recorded sound at a time (the device the program has always called
// "audio1"): opening a new one closes the previous, so "Répéter" restarts from the beginning and a
// new sound cuts the one playing. Nothing opens before the first sound.
class ModuleMultimedia final : public Media {
public:
    // Nothing when the file does not exist (""); a file that cannot be opened is silently not
    // played and gives the library's error text.
    QString JoueSon(const QString& chemin) override;
    // Closes the recorded sound; a cue still sounding ends on its own, so the success cue of a
    // screen that closes is heard to its end.
    QString FermeTout() override;
    void JoueCue(const QString& chemin, bool attendre) override;

    // The volume rule applied to the recorded sound. The library has one volume for the stream, so
    // it plays at the louder channel's volume; the program always sets both alike.
    QString Volume(const QString& canal, int pourcent);

    // The length of the open recorded sound in milliseconds, -1 when none is open or it is unknown.
    qint64 Longueur() const;
    // How far the recorded sound has played, in milliseconds; -1 when none is open.
    qint64 Position() const;
    bool SonEnCours() const { return audio_.SonEnCours(); }
    // The volume the device plays the recorded sound at, in percent.
    int VolumeDuSon() const { return audio_.VolumeSon(); }
    bool CueEnCours() const { return audio_.CueEnCours(); }
    // The sound driver in use, "" while nothing has been played.
    QString Pilote() const { return audio_.Pilote(); }

private:
    plateforme::AudioSdl audio_;
    Volumes volumes_;
};
