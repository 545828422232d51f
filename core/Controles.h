#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFocusEvent;
class QListWidget;
class QWidget;

// Small helpers that set up the program's controls: fonts, text colours, list selection.

// A font of the family at the size in points (fractional sizes kept: they come from the scale).
QFont Police(const QString& famille, double points, bool gras = false);

struct StylePolice {
    int police = 0;
    int taille = 5;
    bool gras = false;
    QColor couleur; // invalid: the control keeps its colour
};
// Sets the control's font and text colour; returns the description ("Arial 14 Gras").
QString AppliquePolice(QWidget& controle, const StylePolice& style);
QString DescriptionPolice(const StylePolice& style);

// Selects the line at index, or the last line when index is beyond it; nothing in an empty list.
void SelectionBornee(QListWidget& liste, int index);
// Lines that show a title padded with spaces and a hidden part after "|" (a path, a file name): a
// screen reader says the title alone.
void NomsAccessiblesAvantBarre(QListWidget& liste);

// Captions, labels and locked places show no caret: a keyboard user sees where the focus is by this
// dashed frame. It shows when the focus came from the keyboard (Tab, Shift+Tab, a shortcut, the
// arrows), not when a window opens or a click lands.
void CadreDeFocus(QWidget& widget, const QColor& couleur);
bool FocusAuClavier(const QFocusEvent& evenement);
