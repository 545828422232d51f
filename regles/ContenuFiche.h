#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a printed worksheet of a screen holds, for the pupil and for the answer key, apart from any
// drawing: the PDF writer lays these blocks out, the tests read them.

// A piece of a line of text: plain text, or a hole printed as a line to write on.
struct MorceauFiche {
    QString texte;    // plain text
    QString reponse;  // a hole: what the answer key writes on its line
    int longueur = 0; // a hole: the length of its line, in characters; 0 for plain text
    bool Trou() const { return longueur > 0; }
};
using LigneFiche = QList<MorceauFiche>;

struct BlocFiche {
    enum class Genre {
        Texte,    // lines, with holes
        Banque,   // words to use, side by side
        Cases,    // one box per element; the answer key ticks those of `reponses` not empty
        Ordre,    // one numbered box per element; the answer key writes its rank
        Colonnes, // two columns to link: `elements` numbered, `droite` lettered
        Tableau,  // `elements` as column headings, `rangees` empty rows; the key fills `colonnes`
        Lignes,   // a line to write on per element (its caption); the key writes `reponses`
        Document, // a rich-text document (`document`, RTF), printed as it is
    };
    Genre genre = Genre::Texte;
    QString intitule; // printed above the block; may be empty
    QList<LigneFiche> lignes;
    QStringList elements;
    QStringList droite;
    QStringList reponses; // one per element
    QList<QStringList> colonnes;
    int rangees = 0;
    QByteArray document;
};

struct ContenuFiche {
    QString titre;    // [TITRE] of the screen
    QString consigne; // the instruction as the pupil reads it
    QString police;   // the screen's font family ("" for the sheet's own)
    bool gras = false;
    QList<BlocFiche> blocs;
    bool connu = false; // the file's kind is one of the thirteen
};

// The sheet of a screen from its file name (its prefix gives the kind) and its text.
ContenuFiche FicheDeLEcran(const QString& nomFichier, const QString& texteFichier);

// Texts that only the answer key prints: the holes' answers and the words to write.
QStringList ReponsesDeLaFiche(const ContenuFiche& fiche);
