#pragma once

#include <QString>
#include <array>

// The three stored folder values ([BILAN], [SORTIE], [DECOMPRESSION]) of each preset of the
// installation folders window, in placeholder form. nomCourt is the first field of [APPLI].
enum class PresetDossiers { ParDefaut, CleUsb, Reseau };

inline constexpr std::array<const char*, 3> kClesDossiers = {"[BILAN]", "[SORTIE]", "[DECOMPRESSION]"};

std::array<QString, 3> ValeursPreset(PresetDossiers preset, const QString& nomCourt);
