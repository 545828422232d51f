/*
 * Holds the one Globales object as a function-local static created on first use, and gives short
 * accessors to the replaceable services inside it. ReinitialiseGlobales assigns a fresh default
 * object, so references taken from G() stay valid, but any service installed before is replaced by
 * its default.
 */
#include "regles/Globales.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
Globales& Instance() {
    static Globales globales;
    return globales;
}
} // namespace

Globales& G() {
    return Instance();
}

void ReinitialiseGlobales() {
    Instance() = Globales{};
}

Messages& LesMessages() {
    return *G().services.messages;
}
plateforme::AttenteVerrou* LAttenteDesVerrous() {
    return G().services.attenteVerrou.get();
}

Hasard& LeHasard() {
    return *G().services.hasard;
}
Horloge& LHorloge() {
    return *G().services.horloge;
}
Media& LeMedia() {
    return *G().services.media;
}

void ArreteProgramme() {
    // An installed stop takes over entirely, and the Qt exit is not called.
    if (G().services.arreteProgramme) {
        G().services.arreteProgramme();
        return;
    }
    // Leaves every running event loop, the modal ones included, so main() returns.
    QCoreApplication::exit(0);
}

Reponse MessagesSansPersonne::Affiche(IconeMessage, const QString& titre, const QString& texte,
                                      BoutonsMessage boutons) {
    // The box only goes to the log; the answer is the one that acts least: Ok for a plain message,
    // Non for a yes/no question, Annuler for three buttons.
    qWarning().noquote() << titre << u':' << texte;
    switch (boutons) {
    case BoutonsMessage::Ok:
        return Reponse::Ok;
    case BoutonsMessage::OuiNon:
        return Reponse::Non;
    case BoutonsMessage::OuiNonAnnuler:
        break;
    }
    return Reponse::Annuler;
}
