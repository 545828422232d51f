/*
 * Maps a screen type's prefix to the factories of its reader and editor windows. The Enregistre
 * functions fill one role of an entry, creating the entry if needed or replacing that role's
 * earlier factory. CreeLecteur and CreeEditeur look up the prefix and call that role's factory.
 */
#include "core/RegistreEcrans.h"

#include <map>

namespace {

struct Fabriques {
    FabriqueFenetre lecteur;
    FabriqueFenetre editeur;
};

// Filled once at start-up (and by tests); read-only afterwards.
std::map<std::u16string_view, Fabriques>& Registre() {
    // The keys are views, so the characters of each registered prefix must outlive the registry.
    static std::map<std::u16string_view, Fabriques> registre;
    return registre;
}

std::unique_ptr<QDialog> Cree(const TypeEcran& type, const OuvertureEcran& ouverture, QWidget* parent,
                              FabriqueFenetre Fabriques::*role) {
    const auto trouve = Registre().find(type.prefixe);
    // An unknown prefix, or a role that was never registered, gives nullptr instead of calling an
    // empty function.
    if (trouve == Registre().end() || !(trouve->second.*role)) {
        return nullptr;
    }
    return (trouve->second.*role)(type, ouverture, parent);
}

} // namespace

void EnregistreLecteur(std::u16string_view prefixe, FabriqueFenetre fabrique) {
    Registre()[prefixe].lecteur = std::move(fabrique);
}

void EnregistreEditeur(std::u16string_view prefixe, FabriqueFenetre fabrique) {
    Registre()[prefixe].editeur = std::move(fabrique);
}

std::unique_ptr<QDialog> CreeLecteur(const TypeEcran& type, const OuvertureEcran& ouverture,
                                     QWidget* parent) {
    return Cree(type, ouverture, parent, &Fabriques::lecteur);
}

std::unique_ptr<QDialog> CreeEditeur(const TypeEcran& type, const OuvertureEcran& ouverture,
                                     QWidget* parent) {
    return Cree(type, ouverture, parent, &Fabriques::editeur);
}
