#pragma once

#include <QString>

enum class Suppression { Absent, Refusee, Echec, Faite };

// Deletes a file of the course for good, once the author has said Oui to "On supprime définitivement
// le fichier ?"; a deletion that fails is said in a message titled titreFenetre.
Suppression SupprimeApresQuestion(const QString& chemin, const QString& titreFenetre);
