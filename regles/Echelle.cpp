/*
 * Maps a logical canvas to window pixels with separate horizontal and vertical factors, rounding
 * each coordinate to the nearest pixel. It also sizes a reference-ratio window for a given screen.
 */
#include "regles/Echelle.h"

#include <cmath>

QSize TaillePleinEcran(QSize ecran, double diviseurLargeur, double diviseurHauteur) {
    const double rapport = static_cast<double>(ecran.width()) / ecran.height();
    // E.g. a 1280 x 1024 screen (ratio 1.25) with divisors 1 and 1 keeps the width and takes 1280
    // / 1.777 ≈ 720 as the height.
    if (rapport < 1.78) {
        const double largeur = ecran.width() / diviseurLargeur;
        return {static_cast<int>(std::lround(largeur)),
                static_cast<int>(std::lround(ecran.width() / kRapportEcran / diviseurHauteur))};
    }
    const double hauteur = ecran.height() / diviseurHauteur;
    return {static_cast<int>(std::lround(ecran.height() / diviseurLargeur * kRapportEcran)),
            static_cast<int>(std::lround(hauteur))};
}

int Echelle::X(double unites) const {
    // E.g. a 1000-unit width on 1024 pixels maps 500 units to 512 pixels.
    return static_cast<int>(std::lround(unites * pixels_.width() / largeur_));
}

int Echelle::Y(double unites) const {
    return static_cast<int>(std::lround(unites * pixels_.height() / hauteur_));
}

double Echelle::UnitesX(int pixels) const {
    return pixels * largeur_ / pixels_.width();
}

double Echelle::UnitesY(int pixels) const {
    return pixels * hauteur_ / pixels_.height();
}

QRect Echelle::Rect(double x, double y, double l, double h) const {
    return {X(x), Y(y), X(l), Y(h)};
}
