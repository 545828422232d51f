/*
 * Builds the words-in-order editor from one-line fields on the common frame: title and
 * instruction, an optional start, the main answer line, a comment and the intruders, then a sound,
 * a help link and a hidden description. NumeroteSaisies gets the numbers in the order the fields
 * are added, which is not the enum's order.
 */
#include "editors/EditeurDesordrePhrase.h"

EditeurDesordrePhrase::EditeurDesordrePhrase(const TypeEcran& type, QWidget* parent)
    : CadreEditeur(type, OutilsCommuns(), parent) {
    AjouteTitreEtConsigne();
    AjouteLigne(QStringLiteral("[DEPART]"), QStringLiteral("&Départ (fac.) :"));
    AjouteLignePrincipale(QStringLiteral("[REP0]"), QStringLiteral("&Réponse attendue : Séparer avec /   "));
    AjouteLigne(QStringLiteral("[COM]"), QStringLiteral("Co&mmentaire :"));
    AjouteLigne(QStringLiteral("[INTRUS]"), QStringLiteral("&Intrus séparés par / :"));
    AjouteChampSon(QStringLiteral("[SON]"), QStringLiteral("Fichier &son :"));
    AjouteChampLien(QStringLiteral("[LIEN]"), QStringLiteral("Fichier d'&aide :"));
    AjouteChampCache(QStringLiteral("[DESCR]"));
    NumeroteSaisies({kTitre, kConsigne, kDepart, kReponse, kCommentaire, kIntrus, kSon, kLien, kDescr});
    // The option to keep the answer shown comes after the common ones.
    AjouteOptions(OptionsMontrerEtAutocorrection()
                  << std::pair{QStringLiteral("Laisser le corrigé affiché"), QStringLiteral("[MODELE]")});
}
