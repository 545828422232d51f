#pragma once

#include <QString>

// The error collector: one line per exercise screen on which the pupil made errors, appended to
// the signed-in user's ".dat" file of the results folder.
QString FichierCollecteur();
// Appends the line unless it holds no error (ends with " : ") or nobody is signed in. A failed
// append is reported to the pupil; the program goes on.
void EcritCollecteur(const QString& ligne);
// Appends one line to a results file of the signed-in user; reports a failure. During an author's try
// nothing is written (true).
bool AjouteAuxResultats(const QString& fichier, const QString& ligne);

// While it lives, what plays is an author's try from the editors: its record and its error lines
// would otherwise become the author's results (progress chart, most frequent errors).
class EssaiDAuteur {
public:
    EssaiDAuteur();
    ~EssaiDAuteur();
    EssaiDAuteur(const EssaiDAuteur&) = delete;
    EssaiDAuteur& operator=(const EssaiDAuteur&) = delete;

private:
    bool avant_;
};
