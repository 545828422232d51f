/*
 * Builds the transformation form in screen order while collecting the Saisie numbers in that same
 * order. NumeroteSaisies then maps each screen field to its number, so the first possible sentence
 * becomes field 8 and its comment field 7, as kReponses and kCommentaires give.
 */
#include "editors/EditeurTransforme.h"

#include <QLabel>
#include <QLineEdit>

EditeurTransforme::EditeurTransforme(const TypeEcran& type, QWidget* parent)
    : CadreEditeur(type, OutilsCommuns(), parent) {
    AjouteTitreEtConsigne();
    AjouteLignePrincipale(QStringLiteral("[EXERCICE]"), QStringLiteral("P&hrase de départ à modifier :"));
    QList<int> numeros{kTitre, kConsigne, kExercice};
    QLabel* titre = PlaceTitre(QStringLiteral("Phrases &possibles et leur commentaire :"));
    // Builds five sentence-and-comment pairs. Keys count from [REP0] and [COM0], while captions
    // count from 1. The section title's mnemonic reaches the first sentence, and only the first
    // comment row carries a caption.
    for (std::size_t i = 0; i < kReponses.size(); ++i) {
        QLineEdit* reponse =
            CreeLigne(QStringLiteral("[REP%1]").arg(i), QStringLiteral("Phrase possible %1").arg(i + 1));
        QLineEdit* commentaire =
            CreeLigne(QStringLiteral("[COM%1]").arg(i), QStringLiteral("Commentaire %1").arg(i + 1));
        if (i == 0) {
            titre->setBuddy(reponse);
        }
        PlaceRangee(QString(), {reponse});
        PlaceRangee(i == 0 ? QStringLiteral("Commentaire :") : QString(), {commentaire});
        numeros << kReponses[i] << kCommentaires[i];
    }
    AjouteChampSon(QStringLiteral("[SON]"), QStringLiteral("Fichier &son :"));
    AjouteChampLien(QStringLiteral("[LIEN]"), QStringLiteral("Fichier d'&aide :"));
    AjouteChampCache(QStringLiteral("[DESCR]"));
    NumeroteSaisies(numeros << kSon << kLien << kDescr);
    // The shared tolerances plus a punctuation tolerance written under [TPON].
    AjouteOptions(OptionsMontrerEtTolerances()
                  << std::pair{QStringLiteral("Tolérance ponctuation"), QStringLiteral("[TPON]")});
    RogneValeurs();
}
