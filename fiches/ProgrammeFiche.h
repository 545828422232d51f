#pragma once

#include <QStringList>
#include <QTextStream>

// The worksheet program's command line: ECRAN|MODULE -o FICHIER.pdf [--corrige]. Exit status as
// quillane4-admin's: 0 written, 1 not written, 2 usage.
int ExecuteFiche(const QStringList& arguments, QTextStream& erreurs);
