#pragma once

#include <QString>

// The volume of each channel of the recorded sound, in percent.
struct Volumes {
    int gauche = 100;
    int droite = 100;
};

// The volume rule: "left" or "right" (letter case ignored) sets that channel, any other text both.
// A percentage outside 0 to 100 changes nothing and gives "out of volume"; otherwise "Success".
QString RegleVolume(Volumes& volumes, const QString& canal, int pourcent);
