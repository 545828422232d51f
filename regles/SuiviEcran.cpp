/*
 * Builds the opening of a screen's error line from its date, caption and title, and adds one
 * screen's outcome and counters to the lesson tally.
 */
#include "regles/SuiviEcran.h"

QString DebutTraceErreurs(const QDate& date, const QString& legende, const QString& titre) {
    const qsizetype tiret = legende.lastIndexOf(QStringLiteral(" - "));
    // The kind keeps its leading space: in "Titre - Exercice à trous" tiret is the space before
    // "-", so mid(tiret + 2) gives " Exercice à trous"; without " - " the kind is empty.
    const QString genre = tiret < 0 ? QString() : legende.mid(tiret + 2);
    return date.toString(QStringLiteral("yyyy/MM/dd")) + genre + QStringLiteral(" : ") + titre +
           QStringLiteral(" : ");
}

void AjouteAuBilan(BilanLecon& bilan, const CompteursEcran& compteurs, bool reussi) {
    const auto ajoute = [](std::int16_t& champ, int valeur) {
        // The sum is narrowed back to the field's 16-bit type.
        champ = static_cast<std::int16_t>(champ + valeur);
    };
    ajoute(reussi ? bilan.Termines : bilan.Passes, 1);
    ajoute(bilan.Aides, compteurs.Aides);
    ajoute(bilan.ATrouver, compteurs.ATrouver);
    ajoute(bilan.Erreurs, compteurs.Erreurs);
    ajoute(bilan.Trouves, compteurs.Trouves);
}
