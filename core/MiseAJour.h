#pragma once

#include <QDateTime>
#include <QString>

// The twice-yearly update reminder offered at exit (on or after each 21 March and 21 September).

// The tagged file of the results folder that holds [NOTIFICATION_MAJ].
QString FichierRappelMiseAJour();
// True when the reminder is due; stores the next date whenever it is due or none was stored.
bool RappelMiseAJour(const QDateTime& maintenant);
// The updater of the program folder ("MiseAJour.exe" on Windows, "MiseAJour" elsewhere).
QString ProgrammeMiseAJour();
// The updater's own new version ("MiseAJourB"), which the update puts in place of the updater.
QString ProgrammeMiseAJourB();
// Puts a waiting new updater in place of the old one, then starts the updater without waiting; tells
// the user and returns false when it could not be started.
bool DemarreMiseAJour();
// Exit steps of the start window: close every sound, then offer the update when it is due.
void EtapesDeSortie();
