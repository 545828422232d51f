#pragma once

#include <QIcon>
#include <QString>

// The toolbar icons of the editors and of the module editor, drawn rather than shipped as pictures so that
// they stay sharp at any device pixel ratio. An icon is asked for by its button's name ("Nouveau",
// "Tester"...); an unknown name gives its first letter in a frame.
QIcon IconeOutil(const QString& nom);
