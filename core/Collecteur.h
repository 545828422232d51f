#pragma once

#include <QString>

// The error collector: one line per exercise screen on which the pupil made errors, appended to
// the signed-in user's ".dat" file of the results folder.
QString FichierCollecteur();
// Appends the line unless it holds no error (ends with " : ") or nobody is signed in. A failed
// append is reported to the pupil; the program goes on.
void EcritCollecteur(const QString& ligne);
// Appends one line to a results file of the signed-in user; reports a failure.
bool AjouteAuxResultats(const QString& fichier, const QString& ligne);
