#pragma once

#include <QString>

// The system's choosers (folder; later file, colour and font). Replaceable in tests.
class Choisisseurs {
public:
    virtual ~Choisisseurs() = default;
    // The chosen folder without final separator, or "" when cancelled.
    virtual QString ChoisitDossier(const QString& titre, const QString& depart) = 0;
    // An existing file (full path), or "" when cancelled. filtre as Qt writes it: "Sons (*.wav *.mp3)".
    virtual QString ChoisitFichier(const QString& titre, const QString& filtre, const QString& depart) = 0;
    // The file name (no folder) of a course file chosen by its title among those matching motif
    // ("TRO_*.txt", "RTF_*.*"), or "" when cancelled.
    virtual QString ChoisitTitre(const QString& motif) = 0;
};

// Nobody to choose: every chooser is cancelled.
class ChoisisseursSansPersonne final : public Choisisseurs {
public:
    QString ChoisitDossier(const QString&, const QString&) override { return {}; }
    QString ChoisitFichier(const QString&, const QString&, const QString&) override { return {}; }
    QString ChoisitTitre(const QString&) override { return {}; }
};
