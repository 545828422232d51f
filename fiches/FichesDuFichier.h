#pragma once

#include "fiches/DessinFiche.h"

#include <QString>
#include <QStringList>

// The worksheets of a screen file (course/exo/XXX_….txt) or of a lesson archive (MOD_….zip): one
// sheet per screen, in the lesson's order. The course title comes from the description of the
// course whose folder holds the file's folder.
struct LectureFiches {
    DocumentFiches document;
    QString erreur; // French, for the user; empty when the file was read
};
LectureFiches FichesDuFichier(const QString& chemin, bool corrige);

// The worksheets of screen files of a course's exo folder, in the given order, under a lesson title
// (the module editor's lesson, saved or not). Files that cannot be read as a screen are named in
// `absents` and left out; an error only when no sheet is left.
struct LectureFichesEcrans : LectureFiches {
    QStringList absents;
};
LectureFichesEcrans FichesDesEcrans(const QStringList& chemins, const QString& lecon, bool corrige);

// The PDF's name in the outputs folder: "Fiche_" or "Corrige_" and the screen's or module's name.
QString NomDuPdfDeFiches(const QString& nomSource, bool corrige);
