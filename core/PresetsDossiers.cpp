/*
 * Returns the three folder values of a preset in the order of kClesDossiers. The network preset
 * puts outputs and buffer under {Temp}, prefixed with nomCourt. The default preset puts the buffer
 * in a "tampon" subfolder of the outputs.
 */
#include "core/PresetsDossiers.h"

std::array<QString, 3> ValeursPreset(PresetDossiers preset, const QString& nomCourt) {
    switch (preset) {
    case PresetDossiers::CleUsb:
        return {QStringLiteral("{App}\\Bilans\\"), QStringLiteral("{App}\\Sorties\\"),
                QStringLiteral("{App}\\Tampon\\")};
    case PresetDossiers::Reseau:
        return {QStringLiteral("{App}\\Bilans\\"),
                QStringLiteral("{Temp}") + nomCourt + QStringLiteral("_Sorties\\"),
                QStringLiteral("{Temp}") + nomCourt + QStringLiteral("_Tampon\\")};
    case PresetDossiers::ParDefaut:
        break;
    }
    const QString mesDocuments = QStringLiteral("{Mes Documents}\\ORVENTIS\\") + nomCourt + u'\\';
    return {QStringLiteral("{App}\\bilan\\"), mesDocuments, mesDocuments + QStringLiteral("tampon\\")};
}
