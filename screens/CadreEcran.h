#pragma once

#include "regles/Echelle.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <array>

// The frame every exercise screen shares, as plain geometry: the window size, the exercise font
// and the places of the Btn row and the two rules, on the 1000 x 500 canvas.

// What a Btn does; its index and caption are the player's.
enum class RoleBouton { Commencer, Verifier, Suite, Abandonner, Passer, Recommencer, Repeter, Aide, Autre };
inline constexpr int kNombreRoles = 9;

struct DefinitionBouton {
    QString legende; // "" : this index has no button in this player
    RoleBouton role = RoleBouton::Autre;
};
// Index and meaning shared by the players: 0 Commencer ... 7 Aide.
QList<DefinitionBouton> BoutonsStandard();

// 1024 x 576, or full screen: the screen's width (narrower than 1.78) or its height, at 1.777.
QSize TailleFenetreEcran(QSize ecran, bool pleinEcran);

// The exercise text's font from [FN], [FS] and [FB], scaled by the window height.
QFont PoliceExercice(int numeroPolice, int numeroTaille, bool gras, double facteurPolice);

struct PlacesCadre {
    std::array<QPointF, kNombreRoles> boutons{}; // top-left of each role's Btn
    double yLigneConsigne = 0;
    double yLigneBasse = 0;
    double hautLigneBasse = 0; // top of the bottom row (Aide, Commencer, the comment)
};
// Abandonner at the top right, Passer, Recommencer and Répéter to its left 10 apart (an absent role,
// of width 0, takes no place); Aide at the bottom left; Commencer, Vérifier and Suite at the bottom
// right. All Btn have the same height.
PlacesCadre DisposeCadre(const std::array<double, kNombreRoles>& largeurs, double hauteur);
