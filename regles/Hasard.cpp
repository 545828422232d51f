/*
 * Draws the program's random numbers from a 64-bit Mersenne Twister; HasardFixe replays a fixed
 * list instead.
 */
#include "regles/Hasard.h"

#include <QDateTime>

void Hasard::Initialise() {
    const auto maintenant = QDateTime::currentDateTime();
    // Mixes the clock with a random_device draw, so the seed does not rest on the time alone.
    moteur_.seed(static_cast<std::uint64_t>(maintenant.toMSecsSinceEpoch()) ^
                 static_cast<std::uint64_t>(std::random_device{}()));
}

double Hasard::Tire() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(moteur_);
}

double HasardFixe::Tire() {
    if (tirages_.empty()) {
        return 0.0;
    }
    // The list wraps: with draws {0.1, 0.7}, calls return 0.1, 0.7, 0.1 and so on.
    const double r = tirages_[suivant_ % tirages_.size()];
    ++suivant_;
    return r;
}
