#pragma once

#include <QScrollArea>

class ZoneElements;

// The part of a screen where the exercise's elements stand, scrolled up and down when they do not
// fit (a long text, many pairs): transparent, no frame, no focus of its own, never wider than it is
// placed.
class AireDefilante : public QScrollArea {
    Q_OBJECT
public:
    explicit AireDefilante(QWidget* parent);
    // What it scrolls (made transparent too).
    void Porte(QWidget* contenu);
    // Keeps the zone's current element in view as the keyboard goes from element to element.
    void Suit(ZoneElements& zone);
};
