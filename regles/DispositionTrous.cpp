/*
 * Computes positions in canvas units for a cloze screen. Condense flows words and holes into lines
 * that wrap before the right margin. DisposeEtiquettes flows the answer labels into rows and gives
 * identical captions one shared place. The pen advances by rounded widths.
 */
#include "regles/DispositionTrous.h"

#include <QHash>

#include <algorithm>
#include <cmath>

QList<QPointF> Condense(const QList<ElementTexte>& elements, const QList<double>& largeursMots,
                        const QList<double>& largeursTrous, double yDepart, double pas) {
    QList<QPointF> places;
    places.reserve(elements.size());
    double x = kMargeGauche;
    double y = yDepart;
    for (qsizetype k = 0; k < elements.size(); ++k) {
        const ElementTexte& element = elements[k];
        if (element.genre == ElementTexte::Genre::Saut) {
            // A break takes the current pen position, then moves the pen to the start of the next
            // line.
            places.append({x, y});
            x = kMargeGauche;
            y += pas;
            continue;
        }
        const double largeur =
            element.genre == ElementTexte::Genre::Mot ? largeursMots[k] : largeursTrous[element.trou];
        if (x + largeur > kMargeDroite) {
            x = kMargeGauche;
            y += pas;
        }
        places.append({x, y});
        // The pen is rounded after each item: x 15 with width 40.6 gives 56.
        x = std::round(x + largeur);
    }
    return places;
}

PlacesEtiquettes DisposeEtiquettes(const QStringList& legendes, const QList<double>& largeurs, double hauteur,
                                   double yDepart) {
    PlacesEtiquettes resultat;
    resultat.places.reserve(legendes.size());
    QHash<QString, qsizetype> premiere; // caption -> first label that shows it
    // E.g. hauteur 24 gives a step of round(26) = 26 and a gap of 8 between labels.
    const double pas = std::round(PasDeLigne(hauteur));
    double x = kMargeGauche;
    double y = std::round(yDepart);
    double hautMax = y;
    for (qsizetype j = 0; j < legendes.size(); ++j) {
        const auto deja = premiere.constFind(legendes[j]);
        if (deja != premiere.cend()) {
            // A repeated caption reuses the first label's place and does not move the pen.
            resultat.places.append(resultat.places[*deja]);
            continue;
        }
        premiere.insert(legendes[j], j);
        // The wrap test here is >=, so a label ending exactly at 985 also wraps.
        if (x + largeurs[j] >= kMargeDroite) {
            x = kMargeGauche;
            y += pas;
        }
        resultat.places.append({x, y});
        hautMax = std::max(hautMax, y);
        x = std::round(x + largeurs[j] + hauteur / 3);
    }
    // The rule sits 5 units below the bottom of the lowest row of labels.
    resultat.yLigneEtiquettes = hautMax + hauteur + 5;
    return resultat;
}
