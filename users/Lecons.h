#pragma once

#include <QString>

class QWidget;

// The lesson runner, as plain functions the start window calls.

// The archive of a lesson line: CoursCourant + "mod" + the file name after the first "|"; "" when
// that name is not a bare file name (it would lead out of the course).
QString ArchiveDeLecon(const QString& ligneLecon);

// Unpacks the archive into DossierTampon (emptied first; an archive that cannot be read leaves it
// empty) and plays the lesson. The start window then shows its state 13 again. When the archive
// is missing, damaged, refused or holds no "script.dat", the pupil is told that the lesson cannot
// be opened: nothing plays and no record is written (false).
bool LanceLecon(const QString& archive, QWidget* parent = nullptr);

// Plays the lesson of DossierTampon: every screen [00], [01], ... of "script.dat" up to the first
// missing number, each in the window its prefix registers (core/TypesEcrans.h) opened through
// OuvreModal; a name without a registered window opens nothing. Stops when a screen sets Abandon;
// otherwise ends with EnregistreBilan. LeconEnCours is true while it runs.
void JoueLecon(QWidget* parent = nullptr);

// The key of screen n in "script.dat": "[00]" ... "[99]", "[100]" ...
QString CleEcran(int numero);
