#pragma once

#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

// Every test program runs in a home folder of its own, removed at its end, and Qt's standard
// folders point at test places: no test touches the real documents folder or settings.
class EnvironnementDeTest {
public:
    EnvironnementDeTest() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("SDL_AUDIODRIVER", "dummy");
        if (maison_.isValid()) {
            const QByteArray chemin = QFile::encodeName(maison_.path());
            qputenv("HOME", chemin);
            qputenv("XDG_DOCUMENTS_DIR", chemin + "/Documents");
            qputenv("XDG_CONFIG_HOME", chemin + "/.config");
            qputenv("XDG_DATA_HOME", chemin + "/.local/share");
            qputenv("XDG_CACHE_HOME", chemin + "/.cache");
        }
    }
    bool Valide() const { return maison_.isValid(); }

private:
    QTemporaryDir maison_;
};
