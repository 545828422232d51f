#pragma once

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

// Every test program runs in a folder of its own, removed at its end: its home folder and its
// temporary folder lie side by side there, and Qt's standard folders point at test places, so no
// test touches the real documents folder or settings (and no test folder holds the home folder).
class EnvironnementDeTest {
public:
    EnvironnementDeTest() : racine_(QDir::tempPath() + QStringLiteral("/quillane-tests-XXXXXX")) {
        QStandardPaths::setTestModeEnabled(true);
        // Offscreen always; a screen of a given size may be asked for ("offscreen:configfile=...").
        if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qputenv("SDL_AUDIODRIVER", "dummy");
        if (!racine_.isValid()) {
            return;
        }
        const QString maison = racine_.filePath(QStringLiteral("maison"));
        const QString temporaire = racine_.filePath(QStringLiteral("tmp"));
        valide_ = QDir().mkpath(maison) && QDir().mkpath(temporaire);
        const QByteArray chemin = QFile::encodeName(maison);
        qputenv("HOME", chemin);
        qputenv("XDG_DOCUMENTS_DIR", chemin + "/Documents");
        qputenv("XDG_CONFIG_HOME", chemin + "/.config");
        qputenv("XDG_DATA_HOME", chemin + "/.local/share");
        qputenv("XDG_CACHE_HOME", chemin + "/.cache");
        qputenv("TMPDIR", QFile::encodeName(temporaire));
    }
    bool Valide() const { return valide_; }

private:
    QTemporaryDir racine_;
    bool valide_ = false;
};
