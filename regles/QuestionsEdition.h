#pragma once

#include "regles/Messages.h"

#include <QString>

// The questions every editor asks the same way (the exercise editors and the module editor), in a
// box titled with the editor's caption.

// Before saving again a file that has a name: Oui replaces it, Non makes a derived file under a new
// name, Annuler saves nothing.
Reponse DemandeRemplacement(const QString& titre);

// Before changes would be lost ("cet exercice", "ce module"): true when the author gives them up.
bool AbandonConfirme(const QString& titre, const QString& quoi);

// The name a save writes under: for a file that has one and may be replaced, Oui gives that name;
// Non, or a new file, a new name of the kind (prefixe) in the folder. Empty when nothing is to be
// written: Annuler, or no free name left today, which the author is told ("cet exercice", "ce
// document").
QString NomDEnregistrement(const QString& dossier, const QString& prefixe, const QString& nomActuel,
                           bool remplacable, const QString& titre, const QString& quoi);
