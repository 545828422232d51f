/*
 * Puts Qt implementations of messages, launcher, choosers and lock wait into the global services;
 * each assignment destroys the object that held that slot before, so a second call replaces rather
 * than adds.
 */
#include "core/ServicesQt.h"

#include "core/ChoisisseursQt.h"
#include "core/CurseurOccupe.h"
#include "core/LanceurQt.h"
#include "core/MessagesQt.h"
#include "regles/Globales.h"

void InstalleServicesQt(ChoixParTitre titres) {
    auto& services = G().services;
    services.messages = std::make_unique<MessagesQt>();
    services.lanceur = std::make_unique<LanceurQt>();
    services.choisisseurs = std::make_unique<ChoisisseursQt>(std::move(titres));
    services.attenteVerrou = std::make_unique<AttenteCurseur>();
}
