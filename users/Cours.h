#pragma once

#include <QString>
#include <QStringList>

// Courses ("Bases\" folders with a "descr.txt") and their lessons, as the start window lists them.

// A list line: the title padded with spaces or cut to 80 characters, "|", then the hidden part.
QString LigneDeListe(const QString& titre, const QString& suite);
// The hidden part of a list line (text after the first "|").
QString SuiteDeLigne(const QString& ligne);

// One line per course folder whose description is not empty, sorted by title.
QStringList ListeCours();
// One line per lesson of the course's index, sorted by title.
QStringList ListeLecons(const QString& dossierCours);
// Creates the course folder, its sub-folders and its description; returns the folder name, or ""
// (after telling the user) when the course could not be created.
QString CreeCours(const QString& titre);
