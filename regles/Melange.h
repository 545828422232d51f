#pragma once

#include <QList>

// One random order of 0 .. nombre - 1: the two-digit shuffle of the text utilities (which leaves no
// number in place when it can, for more than two), or a plain shuffle beyond what two digits number.
QList<int> OrdreTire(int nombre);

// The order in which the elements go into the pool: identity for two elements or fewer, otherwise a
// shuffle drawn again (51 draws at most) until no element keeps its own place.
QList<int> OrdreDuMelange(int nombre);
