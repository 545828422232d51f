/*
 * Draws a progress bar on the error output, rewriting one line in place whenever the whole
 * percentage changes, and blanks that line on destruction if it was ever drawn; off a terminal it
 * draws nothing.
 */
#include "admin/BarreProgres.h"

#include <utility>

namespace {

constexpr int kLargeur = 30;

} // namespace

BarreProgres::BarreProgres(Console& console, QString libelle)
    : console_(console), libelle_(std::move(libelle)) {}

BarreProgres::~BarreProgres() {
    if (dernier_ >= 0) {
        // The line is wiped, so that what follows starts at the margin.
        console_.erreurs << u'\r' << QString(libelle_.size() + kLargeur + 24, u' ') << u'\r';
        console_.erreurs.flush();
    }
}

void BarreProgres::Avance(qsizetype fait, qsizetype total) {
    if (!console_.terminal || total <= 0) {
        return;
    }
    const int pourcent = static_cast<int>(fait * 100 / total);
    if (pourcent == dernier_) {
        return;
    }
    dernier_ = pourcent;
    // With fait 7 of total 20 the percentage is 35, and 35 * 30 / 100 gives 10 filled cells out of
    // 30.
    const int pleins = pourcent * kLargeur / 100;
    console_.erreurs << u'\r' << libelle_ << QStringLiteral(" [") << QString(pleins, u'#')
                     << QString(kLargeur - pleins, u' ') << QStringLiteral("] ") << pourcent
                     << QStringLiteral(" % (") << fait << u'/' << total << u')';
    console_.erreurs.flush();
}
