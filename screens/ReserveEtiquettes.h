#pragma once

#include "regles/PlacementEtiquettes.h"

#include <QLabel>
#include <QList>
#include <QObject>

class QKeyEvent;

// What the screens that place labels share on screen: the pool's labels, and the keyboard gestures
// of places and labels.

// Space and Enter act on a label or a place as a click does.
bool EstActivation(const QKeyEvent* evenement);

// EtiqAPlacer: a label of the pool, white with navy text, magenta with white text when chosen.
class EtiquetteAPlacer : public QLabel {
    Q_OBJECT
public:
    EtiquetteAPlacer(int index, QWidget* parent);
    int Index() const { return index_; }
    void Montre(const QString& legende, bool choisie);
    bool EstChoisie() const { return choisie_; }
    // The dashed focus frame shows (the focus came from the keyboard).
    bool CadreDeFocusVisible() const { return hasFocus() && marque_; }

Q_SIGNALS:
    void clique(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    int index_;
    bool choisie_ = false;
    bool colore_ = false;
    bool marque_ = false; // the focus frame shows
};

// The pool of labels, shown as the placing rules say. Identical captions lie on one another: Tab
// stops once per stack (on the label shown on top), the arrow keys go from stack to stack, Space or
// Enter chooses. Each label's accessible name is its caption, with the size of its stack.
class ReserveEtiquettes : public QObject {
    Q_OBJECT
public:
    explicit ReserveEtiquettes(QWidget& parent);

    // nombre labels, all hidden; the earlier ones are deleted.
    void Cree(int nombre);
    void Vide() { Cree(0); }
    const QList<EtiquetteAPlacer*>& Etiquettes() const { return etiquettes_; }
    // Captions, colours and visibility from the rules; the chosen label and each stack's Tab stop
    // on top.
    void Affiche(const QList<EtiquetteEnJeu>& etats);
    // The first label the keyboard reaches; nullptr when none shows.
    EtiquetteAPlacer* Premiere() const;

Q_SIGNALS:
    void clique(int index);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QList<EtiquetteAPlacer*> Arrets() const;

    QWidget& parent_;
    QList<EtiquetteAPlacer*> etiquettes_;
};
