#pragma once

#include "regles/Globales.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class QWidget;

// The results log of a lesson: the ten-line lesson record, the report window and the append of the
// record to the signed-in user's record file.

// The lesson's duration as the program has always written it: "hh:mm:ss" with every "00:" taken
// out, so 5 min 23 s gives "05:23" and 1 h 0 min 30 s gives "01:30". Hours are not wrapped at 24;
// a clock set back during the lesson counts as no time.
QString DureeLecon(qint64 secondes);

// The lesson record: [DAT], [BAS], [MOD], [DUM], [ATR], [TRO], [ERR], [HLP], [TER], [PAS], each
// line followed by CR LF.
QString TexteBilan(const BilanLecon& bilan, const QDate& fin, const QString& cours, const QString& lecon,
                   const QString& duree);
// The record as one line of the results file: every CR LF turned into "|" (the line ends with "|").
QString LigneBilan(const QString& texteBilan);
// The signed-in user's record file, which takes the records: DossierBilans + NomFichier + ".txt".
QString FichierBilans();

// At the end of a lesson that was not abandoned: builds the record from BilanLecon, the course's
// "descr.txt", the "script.dat" of DossierTampon and the time since debut; shows it in the report
// window when avecBilan; appends it to the user's record file when somebody is signed in (a failed
// append is reported and the program goes on).
void EnregistreBilan(const QDateTime& debut, bool avecBilan, QWidget* parent = nullptr);
