#pragma once

#include <QTextStream>

// Where a command writes: its results on the standard output, its messages and progress on the
// error output. `terminal` is true when the error output is a terminal: only then is progress drawn.
struct Console {
    QTextStream& sortie;
    QTextStream& erreurs;
    bool terminal = false;
};
