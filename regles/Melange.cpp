/*
 * Draws random orders of indices. Up to 100 elements it uses the two-digit shuffle of the text
 * utilities, and beyond that a Fisher-Yates shuffle on LeHasard. OrdreDuMelange draws again until
 * no index stays in place.
 */
#include "regles/Melange.h"

#include "regles/Globales.h"
#include "regles/Hasard.h"
#include "regles/TexteUtil.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

bool EstDerangement(const QList<int>& ordre) {
    for (int i = 0; i < ordre.size(); ++i) {
        if (ordre[i] == i) {
            return false;
        }
    }
    return true;
}

} // namespace

QList<int> OrdreTire(int nombre) {
    QList<int> ordre(std::max(nombre, 0));
    std::iota(ordre.begin(), ordre.end(), 0);
    if (nombre > 100) {
        for (int i = nombre - 1; i > 0; --i) {
            // std::min keeps the swap index at i or below, should a draw times i + 1 reach i + 1.
            std::swap(ordre[i], ordre[std::min(i, static_cast<int>(LeHasard().Tire() * (i + 1)))]);
        }
        return ordre;
    }
    if (nombre < 2) {
        return ordre;
    }
    const QString suite = OrdreAleatoire(nombre - 1, 0);
    for (int i = 0; i < nombre; ++i) {
        // Each index is two characters of the shuffle text: "020100" gives 2, 1, 0.
        ordre[i] = suite.mid(2 * i, 2).toInt();
    }
    return ordre;
}

QList<int> OrdreDuMelange(int nombre) {
    QList<int> ordre(nombre);
    std::iota(ordre.begin(), ordre.end(), 0);
    if (nombre <= 2) {
        return ordre;
    }
    // The start is the identity, which fails the test for more than two elements, so at least one
    // draw is made; after 51 draws the last order is kept even if some index stays put.
    for (int tirage = 0; tirage < 51 && !EstDerangement(ordre); ++tirage) {
        ordre = OrdreTire(nombre);
    }
    return ordre;
}
