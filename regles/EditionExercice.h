#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// What every exercise editor shares and can be stated without a window: the main text's font, the
// name of a new file, and the tagged text an editor writes.

// The main text's font as the screens read it back from [FN], [FS] and [FB].
struct PoliceEditeur {
    int numero = 0; // 0 Arial, 1 Times New Roman, 2 Courier New
    int taille = 4; // 0 to 10: 8 to 18 points
    bool gras = false;
    unsigned couleur = 0x0000C0;

    void Suivante();
    // Augmenter and Réduire step through 8, 8 bold, 9, 9 bold... up to the editor's largest size.
    void Augmente(int tailleMax);
    void Reduit();
    // "Arial 12" or "Arial 12 Gras".
    QString Libelle() const;
    bool operator==(const PoliceEditeur&) const = default;
};

// A free name for a new exercise of the folder: prefix, author code, "_", the day number in capital
// hexadecimal, two random characters, ".txt" ("TRO_12_B16AK7.txt"); "" when none is free.
QString NomNouvelExercice(const QString& dossier, const QString& prefixe, const QString& codeAuteur,
                          const QDateTime& maintenant);

// A field of an editor, as written: its key and its text (line breaks become "|").
struct ChampEdite {
    QString cle;
    QString texte;
};

// The tagged text of an exercise: every field, the font, then the ticked options set to "1".
QString TexteExercice(const QList<ChampEdite>& champs, const PoliceEditeur& police,
                      const QStringList& optionsCochees);
// The same for a kind whose screen takes no font (no [FB], [FN], [FS]).
QString TexteExercice(const QList<ChampEdite>& champs, const QStringList& optionsCochees);

// A colour (0xRRGGBB) as the documents keep it: six upper-case hexadecimal digits of blue, green, red.
QString CouleurBGR(unsigned rgb);

// The font an exercise file names; the default font where it names none.
PoliceEditeur PoliceDuTexte(const QString& texte);

// A sound or picture chosen for a screen, against the course folder that must hold it ("son", "img"):
// the screens name their media by a bare name of that folder.
enum class MediaChoisi {
    DansLeCours, // the file is in the folder already: its name is enough
    ACopier,     // the folder has no file of that name: a copy goes there
    Identique,   // the folder has a file of that name with the same content
    NomPris,     // the folder has another file of that name: replacing it changes other screens
};
MediaChoisi SituationDuMedia(const QString& chemin, const QString& dossierCours);
