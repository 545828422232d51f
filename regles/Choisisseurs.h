#pragma once

#include <QList>
#include <QString>

#include <optional>

// The choosers: a folder, a file of the current course by its title, a file to open, a colour, a
// font. Callers receive only plain values, so tests answer them without a dialog.

// One line of an open-file dialog's filter: what the author reads ("Fichiers sons (*.wav, *.mp3)")
// and the patterns it stands for ("*.wav; *.mp3").
struct FiltreFichier {
    QString description;
    QString motifs;
    friend bool operator==(const FiltreFichier&, const FiltreFichier&) = default;
};

// The file chosen in an open-file dialog: its full path, its name alone and the filter shown when it
// was chosen (the first is 1). All empty (filtre 0) when the dialog was cancelled.
struct FichierChoisi {
    QString chemin;
    QString nom;
    int filtre = 0;
    bool Annule() const { return chemin.isEmpty(); }
};

// What the font dialog shows and gives back: the characters' face, size in points, effects and
// colour (0xRRGGBB).
struct FormatCaracteres {
    QString police;
    double taille = 0;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    int couleur = 0;
    friend bool operator==(const FormatCaracteres&, const FormatCaracteres&) = default;
};

class Choisisseurs {
public:
    virtual ~Choisisseurs() = default;
    // The chosen folder without final separator, or "" when cancelled.
    virtual QString ChoisitDossier(const QString& titre, const QString& depart) = 0;
    // A module, screen or document of the current course chosen by its title, from a pattern
    // ("MOD_*.zip", "RTF_*.*", "TRO_*.txt", "*.*"): the file name without folder, "" when nothing
    // was chosen.
    virtual QString ChoisitTitre(const QString& motif) = 0;
    // An existing file; the filters and the folder arrive with their defaults already filled in.
    virtual FichierChoisi ChoisitFichier(const QList<FiltreFichier>& filtres, const QString& dossier) = 0;
    // Any colour, starting on depart (0xRRGGBB); -1 when cancelled.
    virtual int ChoisitCouleur(int depart) = 0;
    // Face, size, effects and colour, starting on depart; nothing when cancelled.
    virtual std::optional<FormatCaracteres> ChoisitPolice(const FormatCaracteres& depart) = 0;
};

// Nobody to choose: every chooser is cancelled.
class ChoisisseursSansPersonne final : public Choisisseurs {
public:
    QString ChoisitDossier(const QString&, const QString&) override { return {}; }
    QString ChoisitTitre(const QString&) override { return {}; }
    FichierChoisi ChoisitFichier(const QList<FiltreFichier>&, const QString&) override { return {}; }
    int ChoisitCouleur(int) override { return -1; }
    std::optional<FormatCaracteres> ChoisitPolice(const FormatCaracteres&) override { return std::nullopt; }
};
