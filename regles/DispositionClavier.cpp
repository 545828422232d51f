/*
 * Chooses one of the four key strings from what the keys currently show, and places the keyboard
 * panel on the canvas. It then lays out, in pixels inside that panel, forty keys in four rows of
 * ten, plus the extra keys attached to the row ends.
 */
#include "regles/DispositionClavier.h"

const QString& ChaineClavier(const QString& legendeTouche0, const QString& legendeAbc) {
    const bool majuscules = legendeTouche0 == QStringLiteral("à");
    if (legendeAbc == kLegendeAbcd) {
        return majuscules ? kAzertyMajuscules : kAzertyMinuscules;
    }
    return majuscules ? kAbcdMajuscules : kAbcdMinuscules;
}

QRectF PanneauClavier(double yLigneBasse) {
    constexpr double largeur = 0.66 * 1000;
    constexpr double hauteur = 0.35 * 500;
    // The panel is centred horizontally, at (1000 − 660) / 2 = 170 from the left, with its bottom
    // 5 units above LigneBasse.
    return {(1000 - largeur) / 2, yLigneBasse - hauteur - 5, largeur, hauteur};
}

GeometrieClavier DisposeClavier(QSizeF panneauPixels, FormeClavier forme) {
    GeometrieClavier g;
    // Twelve key widths span the centred area, leaving 2.5 of 14.5 as margins. The four rows take
    // 88% of the height, and the rest is split above and below them.
    const double l = panneauPixels.width() / 14.5;
    const double h = 0.22 * panneauPixels.height();
    const double haut0 = (panneauPixels.height() - 4 * h) / 2;
    const double gauche0 = (panneauPixels.width() - 12 * l) / 2;
    for (int i = 0; i < kNombreTouches; ++i) {
        const int rang = i / 10;
        // Key i sits in row i / 10 and column i % 10, and each row is shifted a further l / 2.5 to
        // the right. E.g. key 23 is at gauche0 + 0.8 l + 3 l.
        g.touches.append({gauche0 + (l / 2.5) * rang + l * (i % 10), haut0 + h * rang, l, h});
    }
    const auto apres = [&](int touche, double largeur) {
        const QRectF& t = g.touches[touche];
        return QRectF(t.right(), t.top(), largeur, h);
    };
    if (forme.suppr) {
        // The last key is widened before the extras are placed, so a second Maj after key 39
        // starts at its new right edge.
        g.touches[kNombreTouches - 1].setWidth(1.5 * l);
    }
    g.retourArriere = apres(9, 1.5 * l);
    g.abc = apres(19, 1.5 * l);
    g.flecheDroite = apres(29, l);
    // Against the first key of its row, as Maj stands against its own.
    g.flecheGauche = QRectF(g.touches[20].left() - l, g.touches[20].top(), l, h);
    // Maj sits just left of key 30, the first key of the bottom row.
    g.majuscules.append(QRectF(g.touches[30].left() - l, g.touches[30].top(), l, h));
    if (forme.deuxiemeMaj) {
        g.majuscules.append(apres(39, l));
    }
    if (forme.suppr) {
        g.suppr = QRectF(g.retourArriere.right(), g.retourArriere.top(), 1.5 * l, h);
    }
    return g;
}
