#pragma once

#include <QByteArray>

// The program's icon: a teal tile with a white quill, as an .ico file holding 16, 32 and 48 pixels.
QByteArray FichierIcone();
