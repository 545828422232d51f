/*
 * Keeps the cloze editor's options consistent with each other. Regle gives, for each option, the
 * options it excludes and the [INTRUS] caption it brings. ChangeOptionTrous applies that rule to
 * one change, and LibelleIntrus picks the caption back from states read from a file.
 */
#include "regles/EditionTrous.h"

namespace {

struct RegleOption {
    QList<int> exclues;
    const char16_t* libelle; // nullptr: the [INTRUS] label stays
};

// The exclusions are not symmetric in content: autocorrection clears both tolerances, and either
// tolerance clears glisser, sequential and autocorrection.
RegleOption Regle(int option) {
    switch (option) {
    case kGlisser:
        return {{kSequentielles, kTolMajuscules, kTolAccents}, u"Intrus séparés par / :"};
    case kSequentielles:
        return {{kGlisser, kTolMajuscules, kTolAccents}, u"Eléments dans l'ordre séparés par / :"};
    case kAutocorrection:
        return {{kTolMajuscules, kTolAccents}, nullptr};
    case kTolMajuscules:
    case kTolAccents:
        return {{kGlisser, kSequentielles, kAutocorrection}, nullptr};
    // kMontrer and any other value exclude nothing and keep the caption.
    default:
        return {{}, nullptr};
    }
}

} // namespace

EtatOptionsTrous ChangeOptionTrous(QList<bool> cochees, int option, bool cochee) {
    EtatOptionsTrous etat;
    // A bad option or a list of the wrong size comes back unchanged, with an empty caption.
    if (option < 0 || option >= kNombreOptionsTrous || cochees.size() != kNombreOptionsTrous) {
        etat.cochees = cochees;
        return etat;
    }
    cochees[option] = cochee;
    // Ticking or clearing alike clears the excluded options: the rules are not applied in turn,
    // since clearing never needs to clear anything more.
    const RegleOption regle = Regle(option);
    for (const int exclue : regle.exclues) {
        cochees[exclue] = false;
    }
    etat.cochees = cochees;
    if (regle.libelle != nullptr) {
        etat.libelleIntrus = QString::fromUtf16(regle.libelle);
    }
    return etat;
}

QString LibelleIntrus(const QList<bool>& cochees) {
    // Sequential wins over glisser when a file ticks both; with neither ticked, the field gets its
    // third caption.
    if (cochees.size() == kNombreOptionsTrous && cochees[kSequentielles]) {
        return QString::fromUtf16(Regle(kSequentielles).libelle);
    }
    if (cochees.size() == kNombreOptionsTrous && cochees[kGlisser]) {
        return QString::fromUtf16(Regle(kGlisser).libelle);
    }
    return QStringLiteral("Non pris en compte :");
}
