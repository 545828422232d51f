#pragma once

#include "regles/Echelle.h"
#include "regles/TexteTrous.h"
#include "screens/CouleursPlacement.h"
#include "screens/ReserveEtiquettes.h"

#include <QLineEdit>
#include <QList>
#include <QPointF>

enum class EtatTrou;

// SaisieTrou: one borderless box per hole. In the label modes it is locked and acts as a button
// (click, Enter or Space).
class SaisieTrou : public QLineEdit {
    Q_OBJECT
public:
    // index: its place among `nombre` holes, said to screen readers ("trou 3 sur 7, vide").
    SaisieTrou(int index, int nombre, QWidget* parent);
    int Index() const { return index_; }
    // Colours, lock, focus order and pointer of a state; nothing is redone when the state is the same.
    void AppliqueEtat(EtatTrou etat, bool saisieLibre, bool pointeur);
    EtatTrou Etat() const { return etat_; }

Q_SIGNALS:
    void clique(int index);
    void active(int index);

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    void Nomme();

    int index_;
    int nombre_;
    EtatTrou etat_;
    bool saisieLibre_ = true;
    bool pointeur_ = false;
    bool marque_ = false; // the focus frame shows
};

// The text of the exercise: its words are drawn where the layout put them, its holes and labels
// are children laid over it. Drawing the words (rather than one label per word) keeps long texts
// quick to open and to lay out again.
class ZoneMots : public QWidget {
    Q_OBJECT
public:
    explicit ZoneMots(QWidget* parent);
    // The words of a start: the text, its walk and each word's width, in units.
    void Prepare(QString texte, QList<ElementTexte> elements, QList<double> largeurs, double hauteur);
    void PlaceMots(QList<QPointF> places, const Echelle& echelle);
    const QList<QPointF>& Places() const { return places_; }
    // The words that stand on the line whose top is y (in units), in order, for tests and readers.
    QString LigneA(double y) const;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QString texte_;
    QList<ElementTexte> elements_;
    QList<double> largeurs_;
    QList<QPointF> places_;
    double hauteur_ = 0;
    Echelle echelle_{QSize(1000, 500), 1000, 500, 500};
};
