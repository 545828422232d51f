#include "core/FenetreModale.h"

#include "core/Globales.h"

int OuvreModal(QDialog& fenetre) {
    auto& ouvreur = G().services.ouvreurModal;
    if (ouvreur) {
        return ouvreur(fenetre);
    }
    return fenetre.exec();
}
