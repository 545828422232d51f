/*
 * Uses the registered opener when one is set, otherwise exec.
 */
#include "core/FenetreModale.h"

#include "regles/Globales.h"

int OuvreModal(QDialog& fenetre) {
    auto& ouvreur = G().services.ouvreurModal;
    if (ouvreur) {
        return ouvreur(fenetre);
    }
    return fenetre.exec();
}
