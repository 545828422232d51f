#pragma once

#include <QString>

// Stored paths keep the stored form: "\" separators and the placeholders "{App}",
// "{Mes Documents}" and "{Temp}". Inside the program, folders are native, absolute and end with a
// separator.

// The three placeholders replaced, in this order; the result keeps the stored separators.
QString CheminReel(const QString& stocke);
// A stored path made native: placeholders expanded and "\" turned into the native separator.
QString CheminNatif(const QString& stocke);
// A native folder turned back into stored form, with a final "\".
QString FormeStockee(const QString& natif);

QString AvecSeparateur(const QString& dossier);
bool EstDossier(const QString& chemin);

// Creates every missing folder along the path; a network server and share are never created.
// Shows the "Problème !" message and returns false on the first failure.
bool CreeDossier(const QString& chemin);
