#pragma once

#include "platform/Systeme.h"

#include <QString>

// The longest title ([NOM_APPLI]) the windows show in their caption.
inline constexpr qsizetype kLongueurTitreMax = 120;

// Start-up without its windows: folders and settings, in the order the start window runs them.

// The program folder and the installation settings: application name, title, the three working
// folders (a missing or empty one takes the default of the installation folders window), the
// cipher keys, the largest unpacked lesson ([TAILLE_MAX_LECON], in megabytes).
void ChargeParametresInstallation(const QString& dossierProgramme);

// The program folder: the executable's own when it holds "Ressources" (a build folder, a copy on a
// network share), else the shared data folder an installed package keeps writable for every account
// of the computer (empty when the program was built without one).
QString DossierDuProgramme(const QString& dossierExecutable, const QString& dossierPartage);
// A working folder from its stored setting: native, absolute (a relative value is anchored to the
// program folder), with a final separator; the default when the setting is empty.
QString DossierDepuisReglage(const QString& stocke, const QString& parDefaut);
// The program's folders that emptying the unpacking folder must never reach: the program folder, the
// outputs folder and the results folder.
QList<plateforme::DossierDeValeur> DossiersDeValeur();
// Creates the unpacking buffer, the outputs, the results and the updates folders when missing.
void CreeDossiersDeTravail();
// Warns when the program lies at the root of a disk instead of in a folder of its own.
void VerifieEmplacement();
// First start with this results folder: asks about the on-screen keyboard and writes the shared
// settings; then reads them.
void ChargeParametresPartages();
// PleinEcran, AvecClavier and the colour pair from the text of the shared settings.
void AppliqueParametresPartages(const QString& parametres);
QString FichierParametresPartages();
