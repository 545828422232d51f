/*
 * Gives the geometry of the frame that every screen shares, on the 1000 x 500 canvas: the standard
 * button list, the window size, the scaled exercise font, and where the buttons and the two rules
 * go. DisposeCadre takes each role's width and one common height and returns PlacesCadre. Its two
 * rule ordinates and the bottom row's top all follow from that height.
 */
#include "screens/CadreEcran.h"

#include "core/Controles.h"

#include "regles/Echelle.h"
#include "regles/TexteUtil.h"

QList<DefinitionBouton> BoutonsStandard() {
    return {
        {QStringLiteral("Commencer"), RoleBouton::Commencer},
        {QStringLiteral("Vérifier"), RoleBouton::Verifier},
        {QStringLiteral("Suite"), RoleBouton::Suite},
        {QStringLiteral("Abandonner"), RoleBouton::Abandonner},
        {QStringLiteral("Passer"), RoleBouton::Passer},
        {QStringLiteral("Recommencer"), RoleBouton::Recommencer},
        {QStringLiteral("Répéter"), RoleBouton::Repeter},
        {QStringLiteral("Aide"), RoleBouton::Aide},
    };
}

QSize TailleFenetreEcran(QSize ecran, bool pleinEcran) {
    return pleinEcran ? TaillePleinEcran(ecran, 1, 1) : kTailleEcran;
}

QFont PoliceExercice(int numeroPolice, int numeroTaille, bool gras, double facteurPolice) {
    return Police(NomPolice(numeroPolice), TaillePolice(numeroTaille) * facteurPolice, gras);
}

PlacesCadre DisposeCadre(const std::array<double, kNombreRoles>& largeurs, double hauteur) {
    PlacesCadre places;
    const auto largeur = [&](RoleBouton role) { return largeurs[static_cast<std::size_t>(role)]; };
    const auto place = [&](RoleBouton role, double x, double y) {
        places.boutons[static_cast<std::size_t>(role)] = {x, y};
    };
    // Abandonner's right edge is at 985. For example, a width of 100 puts it at x 885, and then
    // Passer, of width 80, goes at 885 - 10 - 80 = 795.
    double gauche = 985 - largeur(RoleBouton::Abandonner);
    place(RoleBouton::Abandonner, gauche, 5);
    for (const RoleBouton role : {RoleBouton::Passer, RoleBouton::Recommencer, RoleBouton::Repeter}) {
        if (largeur(role) > 0) {
            gauche -= 10 + largeur(role);
            place(role, gauche, 5);
        }
    }
    // The bottom row ends at y 495. Commencer, Vérifier and Suite are each right-aligned to 985 by
    // their own width, on the same row as Aide.
    places.hautLigneBasse = 495 - hauteur;
    place(RoleBouton::Aide, 15, places.hautLigneBasse);
    for (const RoleBouton role : {RoleBouton::Commencer, RoleBouton::Verifier, RoleBouton::Suite}) {
        place(role, 985 - largeur(role), places.hautLigneBasse);
    }
    // The instruction rule lies 5 below the top row, which starts at y 5. The bottom rule lies 5
    // above the bottom row.
    places.yLigneConsigne = 5 + hauteur + 5;
    places.yLigneBasse = places.hautLigneBasse - 5;
    return places;
}
