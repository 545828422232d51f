#pragma once

#include <QString>
#include <QStringList>

// Courses ("Bases\" folders with a "descr.txt") and their lessons, as the start window lists them.

// A line of the course list or of the lesson list: the title padded with spaces (or cut) to 80
// characters, "|", then what the line leads to (a course folder, a lesson archive's file name),
// out of sight. Sorting such lines sorts by title; two lines of the same title both stay.
QString LigneDeListe(const QString& titre, const QString& suite);
// The lesson list's line of a lesson index line ("archive|...|title"): the title is the text after
// the last "|", the archive the text before the first "|" ("" when it is not a bare file name).
QString LigneLecon(const QString& ligneIndex);
// The hidden part of a list line (text after the first "|").
QString SuiteDeLigne(const QString& ligne);

// One line per course folder whose description is not empty, sorted by title.
QStringList ListeCours();
// One line per lesson of the course's index, sorted by title.
QStringList ListeLecons(const QString& dossierCours);
// Creates the course folder, its sub-folders and its description; returns the folder name, or ""
// (after telling the user) when the course could not be created.
QString CreeCours(const QString& titre);
