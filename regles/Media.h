#pragma once

#include <QString>

// Sound playback as the rest of the program sees it. The real player lives in media/; tests use a
// recording double. Results are "Success" or the library's error text, which callers ignore.
class Media {
public:
    virtual ~Media() = default;
    // Plays a recorded sound from its start, without waiting; cuts the sound already playing.
    virtual QString JoueSon(const QString& chemin) = 0;
    // Stops and closes the recorded sound; a cue still sounding ends on its own.
    virtual QString FermeTout() = 0;
    // Plays a short cue; with attendre, returns when it has ended while the windows keep repainting.
    virtual void JoueCue(const QString& chemin, bool attendre) = 0;
};

// Plays nothing: the stand-in until a real player is installed at start-up.
class MediaMuet final : public Media {
public:
    QString JoueSon(const QString&) override { return QStringLiteral("Success"); }
    QString FermeTout() override { return QStringLiteral("Success"); }
    void JoueCue(const QString&, bool) override {}
};
