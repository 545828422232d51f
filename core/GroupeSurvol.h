#pragma once

#include <QList>
#include <QObject>

class EtiquetteCliquable;
class QWidget;

// The clickable captions of one window: only the one under the pointer (or holding the focus) is
// highlighted, and the pointer on the window's background highlights none.
class GroupeSurvol : public QObject {
    Q_OBJECT
public:
    // Watches the pointer over the window (mouse tracking is turned on).
    explicit GroupeSurvol(QWidget& fenetre);
    void Ajoute(EtiquetteCliquable* legende);
    // nullptr: none.
    void Surligne(EtiquetteCliquable* legende);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget& fenetre_;
    QList<EtiquetteCliquable*> legendes_;
};
