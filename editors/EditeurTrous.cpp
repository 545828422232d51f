/*
 * Builds the cloze form and keeps the intruder field's caption matched to the ticked options.
 * ChangeOptionTrous decides the new ticks and any new caption. After a load, the caption is
 * recomputed from the loaded ticks with LibelleIntrus.
 */
#include "editors/EditeurTrous.h"

#include "regles/EditionTrous.h"

EditeurTrous::EditeurTrous(const TypeEcran& type, QWidget* parent)
    : CadreEditeur(type, OutilsAccolades(), parent) {
    AjouteTitreEtConsigne();
    AjouteTextePrincipal(QStringLiteral("[EXERCICE]"), QStringLiteral("T&exte :"));
    AjouteChampSon(QStringLiteral("[SON]"), QStringLiteral("Fichier &son :"));
    // Starts with the caption for no ticked options until a tick or a load changes it.
    AjouteLigne(QStringLiteral("[INTRUS]"), LibelleIntrus({}));
    AjouteChampCache(QStringLiteral("[DESCR]"));
    AjouteChampLien(QStringLiteral("[LIEN]"), QStringLiteral("Fichier d'&aide :"));
    AjouteOptions({
        {QStringLiteral("Montrer avant de commencer"), QStringLiteral("[MONTRER]")},
        {QStringLiteral("Etiquettes à glisser"), QStringLiteral("[DRAG]")},
        {QStringLiteral("Etiquettes séquentielles"), QStringLiteral("[SEQ]")},
        {QStringLiteral("Autocorrection"), QStringLiteral("[AUTOCORRECTION]")},
        {QStringLiteral("Tolérance majuscules"), QStringLiteral("[TMAJ]")},
        {QStringLiteral("Tolérance accents"), QStringLiteral("[TACC]")},
    });
    AccoladesSimples();
}

void EditeurTrous::OptionChangee(int index, bool cochee) {
    const EtatOptionsTrous etat = ChangeOptionTrous(OptionsCochees(), index, cochee);
    CocheOptions(etat.cochees);
    // An empty caption in the result leaves the current one in place.
    if (!etat.libelleIntrus.isEmpty()) {
        ChangeLibelle(kIntrus, etat.libelleIntrus);
    }
}

void EditeurTrous::ApresChargement() {
    ChangeLibelle(kIntrus, LibelleIntrus(OptionsCochees()));
}
