#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

// A text-with-image document ("TXT_" file) as the reader needs it, and the report text of a lesson
// record: plain logic, no widget.

struct BoiteMillemes {
    int x = 0; // left, in thousandths of the frame's width
    int y = 0; // top, in thousandths of the frame's height
    int l = 0; // width
    int h = 0; // height
};

struct DocumentTXT {
    QString consigne;
    QString texte; // "|" already turned into line breaks ("\n")
    QString son;   // [SON] as written
    QString image; // [IMG] as written
    BoiteMillemes boiteTexte;
    BoiteMillemes boiteImage;
    Qt::Alignment alignement = Qt::AlignLeft;
    bool gras = false;
    QString police;  // font family from [FN]
    int taille = 14; // points at the base window height, from [FS]
    QColor couleur;  // from [FC]
};

DocumentTXT LitDocumentTXT(const QString& texteFichier);

// [FC]: six hexadecimal digits of blue x 65536 + green x 256 + red; empty (or no hexadecimal digit
// at the start) reads as black.
QColor CouleurDocument(const QString& valeur);

// The box placed in the frame: left = frame left + frame width x x / 1000, and so on. Nothing clips
// it to the frame; a negative size counts as none.
QRectF PlaceDansCadre(const QRectF& cadre, const BoiteMillemes& boite);

// The report window's text from a lesson record: two empty lines, then the labelled
// lines, each label padded on the left to 22 characters so that the colons line up.
QString TexteRapport(const QString& bilan);
