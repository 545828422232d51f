#pragma once

#include <QString>

class QWidget;

// Courses, lessons and the lesson runner (Part 2.2), as plain functions the start window calls.

// A line of the course list or of the lesson list: the title padded with spaces (or cut) to 80
// characters, "|", then what the line leads to (a course folder, a lesson archive's file name).
// Sorting such lines sorts by title, and two lines of the same title both stay, each with its own
// target.
QString LigneDeListe(const QString& titre, const QString& cible);
// The lesson list's line of a lesson index line ("archive|...|title"): the title is the text after
// the last "|", the archive the text before the first "|" ("" when it is not a bare file name).
QString LigneLecon(const QString& ligneIndex);
// The archive of a lesson line: CoursCourant + "mod" + the file name after the first "|"; "" when
// that name is not a bare file name (it would lead out of the course).
QString ArchiveDeLecon(const QString& ligneLecon);

// Unpacks the archive into DossierTampon (emptied first; an archive that cannot be read leaves it
// empty) and plays the lesson. The start window then shows its state 13 again.
void LanceLecon(const QString& archive, QWidget* parent = nullptr);

// Plays the lesson of DossierTampon: every screen [00], [01], ... of "script.dat" up to the first
// missing number, each in the window its prefix registers (core/TypesEcrans.h) opened through
// OuvreModal; a name without a registered window opens nothing. Stops when a screen sets Abandon;
// otherwise ends with EnregistreBilan. LeconEnCours is true while it runs.
void JoueLecon(QWidget* parent = nullptr);

// The key of screen n in "script.dat": "[00]" ... "[99]", "[100]" ...
QString CleEcran(int numero);
