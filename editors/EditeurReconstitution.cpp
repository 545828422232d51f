/*
 * Builds the reconstruction form in the order of its field numbers: title and instruction, the
 * braced text, sound, help document and hidden description. It then switches the brace tools to
 * single braces with AccoladesSimples.
 */
#include "editors/EditeurReconstitution.h"

EditeurReconstitution::EditeurReconstitution(const TypeEcran& type, QWidget* parent)
    : CadreEditeur(type, OutilsAccolades(), parent) {
    AjouteTitreEtConsigne();
    // Braces mark the words the screen shows from the start.
    AjouteTextePrincipal(QStringLiteral("[EXERCICE]"), QStringLiteral("T&exte :"));
    AjouteChampSon(QStringLiteral("[SON]"), QStringLiteral("Fichier &son :"));
    AjouteChampLien(QStringLiteral("[LIEN]"), QStringLiteral("Fichier d'&aide :"));
    AjouteChampCache(QStringLiteral("[DESCR]"));
    AjouteOptions(OptionsMontrerEtTolerances());
    AccoladesSimples();
}
