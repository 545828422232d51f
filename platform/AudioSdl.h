#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct _Mix_Music;
struct Mix_Chunk;

namespace plateforme {

struct FonctionsSon;

// The file names of the sound libraries, loaded at the first sound.
struct NomsBibliothequesSon {
    QByteArray sdl = "libSDL2-2.0.so.0";
    QByteArray mixer = "libSDL2_mixer-2.0.so.0";
};

// The sound device over SDL2_mixer: one music stream for the recorded sound, one channel for the
// cues, so a cue never cuts the recorded sound. The device opens on first use, which keeps the
// program's start fast; when no sound card opens, SDL's silent "dummy" driver takes over, which
// still consumes sound at the real rate, so every wait lasts as long as with a card.
// Operations that can fail return "" on success or the library's error text. The libraries
// themselves are loaded then too; when they cannot be, every sound fails with a French message and
// the program goes on silent.
class AudioSdl {
public:
    explicit AudioSdl(NomsBibliothequesSon bibliotheques = {});
    ~AudioSdl();
    AudioSdl(const AudioSdl&) = delete;
    AudioSdl& operator=(const AudioSdl&) = delete;

    // The driver in use, "" while the device has not been opened.
    QString Pilote() const;

    // The recorded sound.
    QString ChargeSon(const QString& chemin);
    void FermeSon();
    QString JoueSon();
    bool SonEnCours() const;
    // Seconds; -1 when no sound is loaded or the format cannot tell.
    double DureeSon() const;
    double PositionSon() const;
    // 0 to 100.
    void VolumeSon(int pourcent);
    int VolumeSon() const;

    // The cues: a new cue cuts the one playing.
    QString JoueCue(const QString& chemin);
    void ArreteCue();
    bool CueEnCours() const;
    // Seconds of the cue last started; 0 when none.
    double DureeCue() const;

private:
    QString Ouvre();

    NomsBibliothequesSon bibliotheques_;
    std::unique_ptr<FonctionsSon> sdl_; // set once the libraries are loaded
    bool ouvert_ = false;
    QString echec_; // why the libraries or the device could not open; they are not tried again
    _Mix_Music* son_ = nullptr;
    Mix_Chunk* cue_ = nullptr;
};

} // namespace plateforme
