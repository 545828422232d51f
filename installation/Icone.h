#pragma once

#include <QByteArray>
#include <QImage>

// The program's icon: a teal tile with a white quill, as an .ico file holding 16, 32 and 48 pixels.
QByteArray FichierIcone();
// The same icon drawn at one size, for the desktop's icon themes.
QImage DessineIcone(int cote);
