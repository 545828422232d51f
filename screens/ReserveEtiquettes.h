#pragma once

#include "regles/PlacementEtiquettes.h"
#include "screens/ElementActivable.h"

#include <QLabel>
#include <QList>
#include <QObject>

// What the screens that place labels share on screen: the pool's labels, and the keyboard gestures
// of places and labels.

// EtiqAPlacer: a label of the pool, white with navy text, magenta with white text when chosen.
class EtiquetteAPlacer : public ElementActivable {
    Q_OBJECT
public:
    EtiquetteAPlacer(int index, QWidget* parent);
    void Montre(const QString& legende, bool choisie);
    bool EstChoisie() const { return choisie_; }

private:
    bool choisie_ = false;
    bool colore_ = false;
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
