/*
 * Plays sounds through SDL2_mixer functions resolved at run time. Ouvre loads the libraries and
 * opens the device once, falling back to the dummy driver, and keeps any failure in echec_ so that
 * later calls return it at once. The recorded sound uses the mixer's music stream and the cues use
 * a single mixing channel; each load first frees whatever that slot held.
 */
#include "platform/AudioSdl.h"

#include "platform/BibliothequeSon.h"

#include <QFile>

#include <utility>

namespace plateforme {

namespace {

// Index of the one mixing channel that Ouvre allocates; every cue plays there.
constexpr int kCanalCue = 0;
// 1024 frames: about 23 ms of sound per buffer, short enough for cues to feel immediate.
constexpr int kTailleTampon = 1024;

QString ErreurSdl(const FonctionsSon& sdl) {
    return QString::fromUtf8(sdl.SDL_GetError());
}

// Brings up SDL's audio subsystem, then the mixer; if the mixer fails, the subsystem is shut again
// so that a second attempt starts from nothing.
bool OuvrePeripherique(const FonctionsSon& sdl) {
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (sdl.Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kTailleTampon) !=
        0) {
        sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

AudioSdl::AudioSdl(NomsBibliothequesSon bibliotheques) : bibliotheques_(std::move(bibliotheques)) {}

// When ouvert_ is false nothing was opened and sdl_ may be null; otherwise the sound and the cue
// are stopped and freed before the device closes.
AudioSdl::~AudioSdl() {
    if (!ouvert_) {
        return;
    }
    FermeSon();
    ArreteCue();
    sdl_->Mix_CloseAudio();
    sdl_->Mix_Quit();
    sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

QString AudioSdl::Ouvre() {
    // Already open, or failed once before: returns "" or the stored failure without trying again.
    if (ouvert_ || !echec_.isEmpty()) {
        return echec_;
    }
    // The table moves into sdl_ only once the device is open, so a failed attempt leaves sdl_
    // null.
    auto fonctions = std::make_unique<FonctionsSon>();
    echec_ =
        ChargeBibliothequeSon(*fonctions, bibliotheques_.sdl.constData(), bibliotheques_.mixer.constData());
    if (!echec_.isEmpty()) {
        return echec_;
    }
    const FonctionsSon& sdl = *fonctions;
    // Qt handles the signals; SDL must not install its own.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!OuvrePeripherique(sdl)) {
        // No sound card: the silent driver keeps every sound's timing, so the screens work the same.
        sdl.SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool ouvert = OuvrePeripherique(sdl);
        // The driver hint is cleared right after the retry, so it does not outlive this opening.
        sdl.SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!ouvert) {
            echec_ = ErreurSdl(sdl);
            return echec_;
        }
    }
    sdl.Mix_Init(MIX_INIT_MP3); // WAV needs no decoder; without MP3 those files fail to load, one by one
    sdl.Mix_AllocateChannels(kCanalCue + 1);
    sdl_ = std::move(fonctions);
    ouvert_ = true;
    return {};
}

QString AudioSdl::Pilote() const {
    return ouvert_ ? QString::fromUtf8(sdl_->SDL_GetCurrentAudioDriver()) : QString();
}

QString AudioSdl::ChargeSon(const QString& chemin) {
    FermeSon();
    if (const QString erreur = Ouvre(); !erreur.isEmpty()) {
        return erreur;
    }
    // The path is passed in the file system's encoding; a null result leaves son_ null and returns
    // SDL's error.
    son_ = sdl_->Mix_LoadMUS(QFile::encodeName(chemin).constData());
    return son_ ? QString() : ErreurSdl(*sdl_);
}

void AudioSdl::FermeSon() {
    if (son_) {
        sdl_->Mix_HaltMusic();
        sdl_->Mix_FreeMusic(son_);
        son_ = nullptr;
    }
}

QString AudioSdl::JoueSon() {
    if (!son_) {
        return QStringLiteral("Aucun son ouvert");
    }
    return sdl_->Mix_PlayMusic(son_, 0) == 0 ? QString() : ErreurSdl(*sdl_);
}

bool AudioSdl::SonEnCours() const {
    return son_ && sdl_->Mix_PlayingMusic() != 0;
}

double AudioSdl::DureeSon() const {
    return son_ ? sdl_->Mix_MusicDuration(son_) : -1.0;
}

double AudioSdl::PositionSon() const {
    return son_ ? sdl_->Mix_GetMusicPosition(son_) : -1.0;
}

void AudioSdl::VolumeSon(int pourcent) {
    if (ouvert_) {
        // Converts percent to the mixer's 0 to MIX_MAX_VOLUME scale, rounded: with 128, 50% gives
        // (6400+50)/100 = 64.
        sdl_->Mix_VolumeMusic((MIX_MAX_VOLUME * pourcent + 50) / 100);
    }
}

int AudioSdl::VolumeSon() const {
    // Mix_VolumeMusic(-1) only reads the volume; converting back with rounding, 64 gives
    // (6400+64)/128 = 50.
    return ouvert_ ? (sdl_->Mix_VolumeMusic(-1) * 100 + MIX_MAX_VOLUME / 2) / MIX_MAX_VOLUME : 0;
}

QString AudioSdl::JoueCue(const QString& chemin) {
    ArreteCue();
    if (const QString erreur = Ouvre(); !erreur.isEmpty()) {
        return erreur;
    }
    cue_ = sdl_->Mix_LoadWAV(QFile::encodeName(chemin).constData());
    if (!cue_) {
        return ErreurSdl(*sdl_);
    }
    // Mix_PlayChannel returns the channel it used; anything other than kCanalCue counts as a
    // failure.
    return sdl_->Mix_PlayChannel(kCanalCue, cue_, 0) == kCanalCue ? QString() : ErreurSdl(*sdl_);
}

void AudioSdl::ArreteCue() {
    if (cue_) {
        sdl_->Mix_HaltChannel(kCanalCue);
        sdl_->Mix_FreeChunk(cue_);
        cue_ = nullptr;
    }
}

bool AudioSdl::CueEnCours() const {
    return cue_ && sdl_->Mix_Playing(kCanalCue) != 0;
}

double AudioSdl::DureeCue() const {
    int frequence = 0;
    Uint16 format = 0;
    int canaux = 0;
    // Mix_QuerySpec returns 0 while the device is closed; otherwise it gives the device's format,
    // which the cue's bytes are in.
    if (!cue_ || sdl_->Mix_QuerySpec(&frequence, &format, &canaux) == 0) {
        return 0.0;
    }
    // Bytes of one frame: 16-bit stereo gives 16/8*2 = 4, so at 44100 Hz a cue of 176400 bytes
    // lasts one second.
    const int octetsParTrame = SDL_AUDIO_BITSIZE(format) / 8 * canaux;
    return static_cast<double>(cue_->alen) / (static_cast<double>(frequence) * octetsParTrame);
}

} // namespace plateforme
