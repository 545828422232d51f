#pragma once

#include "fiches/DessinFiche.h"

#include <QString>

// The worksheets of a screen file (course/exo/XXX_….txt) or of a lesson archive (MOD_….zip): one
// sheet per screen, in the lesson's order. The course title comes from the description of the
// course whose folder holds the file's folder.
struct LectureFiches {
    DocumentFiches document;
    QString erreur; // French, for the user; empty when the file was read
};
LectureFiches FichesDuFichier(const QString& chemin, bool corrige);
