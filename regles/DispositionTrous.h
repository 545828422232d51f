#pragma once

#include "regles/TexteTrous.h"

#include <QList>
#include <QPointF>
#include <QStringList>

// Where the words, holes and labels of a cloze screen go, in units of the 1000 x 500 canvas.

inline constexpr double kMargeGauche = 15;
inline constexpr double kMargeDroite = 985;

// Words and holes side by side from (15, yDepart); an item that would pass 985 starts a new line,
// a line break too. largeursMots has one entry per element (words only are read), largeursTrous one
// per hole. Returns the top-left corner of every element (line breaks included).
QList<QPointF> Condense(const QList<ElementTexte>& elements, const QList<double>& largeursMots,
                        const QList<double>& largeursTrous, double yDepart, double pas);

// The line step of the text: a hole's height and a twelfth of it.
inline double PasDeLigne(double hauteur) {
    return hauteur + hauteur / 12;
}

struct PlacesEtiquettes {
    QList<QPointF> places;       // one per label, in label order
    double yLigneEtiquettes = 0; // the rule under the labels
};
// Labels in rows from (15, yDepart rounded); a label whose caption an earlier one has lies on top of
// it, so identical answers take one place.
PlacesEtiquettes DisposeEtiquettes(const QStringList& legendes, const QList<double>& largeurs, double hauteur,
                                   double yDepart);
