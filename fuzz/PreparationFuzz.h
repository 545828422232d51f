#pragma once

#include "regles/Globales.h"
#include "regles/Hasard.h"

// What every fuzz target of the rules needs once: messages nobody reads, and shuffles from fixed
// draws so that a run can be repeated.
inline void PrepareFuzz() {
    class MessagesMuets final : public Messages {
    public:
        Reponse Affiche(IconeMessage, const QString&, const QString&, BoutonsMessage) override {
            return Reponse::Non;
        }
    };
    static const bool pret = [] {
        G().services.messages = std::make_unique<MessagesMuets>();
        G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.31, 0.77, 0.05});
        return true;
    }();
    (void)pret;
}
