#pragma once

#include "installation/SyntheseSons.h"

#include <QImage>
#include <vector>

// The picture and the sound of the demonstration course, made by the project itself.

// A moonlit night: stars, the full moon, Pierrot's house with its door and a lit window.
QImage ImageClairDeLune();
// The tune of "Au clair de la lune", the four phrases of one verse.
std::vector<Note> AirClairDeLune();
