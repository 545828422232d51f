#pragma once

#include "users/Bilans.h"

// The record line that process `marque` appends as its line number i, in the concurrent append test.
inline QString LigneDEssai(const QString& marque, int i) {
    BilanLecon bilan;
    bilan.ATrouver = static_cast<std::int16_t>(i % 30000);
    bilan.Trouves = static_cast<std::int16_t>(i % 7);
    return LigneBilan(TexteBilan(bilan, QDate(2026, 3, 14), QStringLiteral("Cours ") + marque,
                                 QStringLiteral("Leçon ") + QString::number(i), QStringLiteral("05:23")));
}
