#pragma once

#include <QList>
#include <QString>

// The lines of the title chooser (OuvreTitre), without a widget: a course's modules, screens or
// documents listed by title, each line a display part of fixed width, "|", the file name.

// Display widths: a module's title; a screen's title, with its file name for documents and "*.*".
inline constexpr qsizetype kLargeurTitreModule = 80;
inline constexpr qsizetype kLargeurTitreFichier = 103;
inline const QString kNomListeImprimee = QStringLiteral("orventis_titres.txt");

struct LigneTitre {
    QString affichage; // padded with spaces or cut to the list's width
    QString fichier;   // a bare file name
    QString titre;     // the whole title, even when the display part cuts it
    // The line as the list sorts it: the same titles are ordered by the rest of the line.
    QString Ligne() const { return affichage + u'|' + fichier; }
};

struct ListeTitres {
    bool modules = false; // the lesson index's modules (they may be deleted from the list)
    qsizetype largeur = kLargeurTitreFichier;
    QList<LigneTitre> lignes; // sorted without regard to case
};

// The list for a pattern, in the course folder (native, with its final separator):
//  "MOD_..." the lines of "mod/index.txt" (a line without a bare file name is left out);
//  "RTF_..." the files "RTF_*.*" then "TXT_*.*" of "exo", titled with their file name in lower case;
//  "*.*"     every file of "exo", titled the same way;
//  any other pattern the files of "exo" that match it ("TRO_*.txt"), titled alone.
// Patterns match without regard to case, as they always have on the authors' computers.
ListeTitres LitTitres(const QString& dossierCours, const QString& motif);

// The display parts, trimmed, one per line in list order; false when the file could not be written.
bool EcritListeTitres(const QString& chemin, const QList<LigneTitre>& lignes);
