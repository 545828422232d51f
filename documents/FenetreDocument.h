#pragma once

#include "regles/Echelle.h"

class EtiquetteCliquable;
class QDialog;
class QKeyEvent;
class QWidget;

// What the two document readers share: the window's size (1024 x 576, or the whole screen at the
// screens' ratio when asked) and the place of "Suite" (right edge at 985, bottom at 495).

// Sizes the window, centres it on the screen when full screen, and returns its scale.
Echelle DisposeFenetreDocument(QWidget& fenetre, bool pleinEcran);

// Gives the caption its font at 14 points times the height factor, its size and its place.
void PlaceSuite(EtiquetteCliquable& suite, const Echelle& echelle);

// Enter closes the document; Escape, the exercise screens' Abandonner, leaves it open. True when the
// key was one of them.
bool ToucheDocument(QDialog& fenetre, const QKeyEvent& evenement);
