#pragma once

#include <QString>

// True for a RIFF file whose sound data is missing or runs past the end of the file. Such a file
// is refused: the library would play the part that is there while reporting the whole length.
// Anything that is not RIFF is left to the library to judge.
bool WavTronque(const QString& chemin);
