/*
 * Counts reservations of the unpacking folder in one process-wide record, so only the first one
 * takes the folder lock and only the last release lets it go; nested reservations share that lock.
 */
#include "modules/ReservationTampon.h"

#include "platform/Systeme.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QDir>

#include <memory>

namespace {

// Shared by every reservation in the process: reservations counts the live ones that succeeded,
// and verrou holds the lock while that count is above zero.
struct Tenue {
    int reservations = 0;
    std::unique_ptr<plateforme::VerrouDossier> verrou;
};

Tenue& LaTenue() {
    static Tenue tenue;
    return tenue;
}

} // namespace

ReservationTampon::ReservationTampon(const QString& titre) {
    Tenue& tenue = LaTenue();
    if (tenue.reservations == 0) {
        const QString tampon = G().dossiers.Tampon;
        // With no unpacking folder set there is nothing to lock, so the reservation still
        // succeeds, with a null lock.
        auto verrou = tampon.isEmpty() ? nullptr : std::make_unique<plateforme::VerrouDossier>(tampon);
        if (verrou && verrou->Resultat() == plateforme::VerrouDossier::Etat::Occupe) {
            LesMessages().Affiche(
                IconeMessage::Attention, titre,
                QStringLiteral("Le dossier de décompression est utilisé en ce moment par "
                               "une autre session du programme :") +
                    kFinLigne + QDir::toNativeSeparators(tampon) + kFinLigne +
                    QStringLiteral("Réessayez quand la leçon qui s'y déroule sera terminée."));
            // Refused: the count and obtenue_ stay unchanged, so the destructor gives nothing
            // back.
            return;
        }
        tenue.verrou = std::move(verrou);
    }
    ++tenue.reservations;
    obtenue_ = true;
}

ReservationTampon::~ReservationTampon() {
    Tenue& tenue = LaTenue();
    // Only an obtained reservation gives its count back: going from 2 to 1 keeps the lock, and
    // going from 1 to 0 frees it.
    if (obtenue_ && --tenue.reservations == 0) {
        tenue.verrou.reset();
    }
}
