/*
 * Sets up a frameless, transparent scroll area that scrolls only vertically and takes no focus,
 * and keeps a zone's current element in view whenever the zone reports a new one.
 */
#include "screens/AireDefilante.h"

#include "screens/ZoneElements.h"

AireDefilante::AireDefilante(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
}

void AireDefilante::Porte(QWidget* contenu) {
    contenu->setAutoFillBackground(false);
    setWidget(contenu);
}

void AireDefilante::Suit(ZoneElements& zone) {
    connect(&zone, &ZoneElements::courantChange, this, [this, &zone](int i) {
        const QRect rect = zone.Rect(i);
        // Margins of half the width plus 2 and the full height around the centre bring the whole
        // element rectangle into view.
        ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 2, rect.height());
    });
}
