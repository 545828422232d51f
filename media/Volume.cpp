/*
 * Sets channel volumes: "left" or "right", in any case, sets that one channel, and any other name
 * sets both. A value outside 0–100 changes nothing and returns an error text.
 */
#include "media/Volume.h"

QString RegleVolume(Volumes& volumes, const QString& canal, int pourcent) {
    if (pourcent < 0 || pourcent > 100) {
        return QStringLiteral("out of volume");
    }
    const bool gauche = canal.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0;
    const bool droite = canal.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0;
    if (!droite) {
        volumes.gauche = pourcent;
    }
    if (!gauche) {
        volumes.droite = pourcent;
    }
    return QStringLiteral("Success");
}
