/*
 * Keeps at most one caption of a window highlighted. An added caption that signals hover or focus
 * becomes the only highlighted one, and a mouse move over the window's own surface clears them
 * all.
 */
#include "core/GroupeSurvol.h"

#include "core/EtiquetteCliquable.h"

#include <QEvent>
#include <QWidget>

GroupeSurvol::GroupeSurvol(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre) {
    fenetre.setMouseTracking(true);
    fenetre.installEventFilter(this);
}

void GroupeSurvol::Ajoute(EtiquetteCliquable* legende) {
    legendes_.append(legende);
    connect(legende, &EtiquetteCliquable::survolee, this, [this, legende] { Surligne(legende); });
}

void GroupeSurvol::Surligne(EtiquetteCliquable* legende) {
    for (EtiquetteCliquable* l : legendes_) {
        l->SetSurlignee(l == legende);
    }
}

bool GroupeSurvol::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == &fenetre_ && evenement->type() == QEvent::MouseMove) {
        Surligne(nullptr);
    }
    // Returns false, so the window still gets its mouse moves.
    return false;
}
