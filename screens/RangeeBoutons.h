#pragma once

#include "screens/CadreEcran.h"

#include <QList>
#include <QObject>

class EtiquetteCliquable;
class Echelle;
class GroupeSurvol;
class QFont;
class QWidget;

// The Btn row of a screen: one clickable caption per definition, its keyboard shortcut (shown in
// its caption and its accessible description), its hover colours and its place on the canvas.
// What a click does is the owner's: it receives the index.
class RangeeBoutons : public QObject {
    Q_OBJECT
public:
    RangeeBoutons(QList<DefinitionBouton> definitions, QWidget& fenetre);

    int Nombre() const { return static_cast<int>(boutons_.size()); }
    EtiquetteCliquable* Btn(int index) const { return boutons_[index]; }
    RoleBouton Role(int index) const { return definitions_[index].role; }
    // The button of a role; nullptr when the owner has none.
    EtiquetteCliquable* DuRole(RoleBouton role) const;
    void Montre(RoleBouton role, bool visible);
    bool Visible(RoleBouton role) const;
    // Whether the widget is one of the row's captions.
    bool Contient(const QWidget* widget) const;

    // Sizes every caption to its text in the font and places the standard roles on the canvas;
    // returns the places of the frame (rules included).
    PlacesCadre Dispose(const Echelle& echelle, const QFont& police);

Q_SIGNALS:
    void clique(int index);

private:
    QList<DefinitionBouton> definitions_;
    QList<EtiquetteCliquable*> boutons_;
    GroupeSurvol* survol_;
};
