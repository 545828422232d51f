#pragma once

#include <QRect>
#include <QSize>

// Exercise screens and their small windows share a 1024 x 576 pixel reference and a logical canvas
// (1000 x 500 units for the screens). This helper maps units to pixels and scales fonts.

inline constexpr double kRapportEcran = 1.777;

// The pixel reference of the screens and documents, and their logical canvas in units.
inline constexpr QSize kTailleEcran{1024, 576};
inline constexpr double kLargeurCanevas = 1000;
inline constexpr double kHauteurCanevas = 500;

// The size a window of the 1024 x 576 family takes full screen: the screen's width divided by
// diviseurLargeur (height from the ratio, divided by diviseurHauteur) when the screen is narrower
// than 1.78, else the screen's height / diviseurHauteur with the width from the ratio.
QSize TaillePleinEcran(QSize ecran, double diviseurLargeur, double diviseurHauteur);

class Echelle {
public:
    Echelle(QSize pixels, double largeurUnites, double hauteurUnites, double hauteurBase)
        : pixels_(pixels), largeur_(largeurUnites), hauteur_(hauteurUnites), hauteurBase_(hauteurBase) {}

    int X(double unites) const;
    int Y(double unites) const;
    // Pixels back to units (to place a widget sized to its text).
    double UnitesX(int pixels) const;
    double UnitesY(int pixels) const;
    QRect Rect(double x, double y, double l, double h) const;
    // Font size scaled by the window height against its base height.
    double Police(double points) const { return points * Facteur(); }
    double Facteur() const { return pixels_.height() / hauteurBase_; }

private:
    QSize pixels_;
    double largeur_;
    double hauteur_;
    double hauteurBase_;
};
