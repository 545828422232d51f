/*
 * Builds one form for the three line-based kinds; each subclass only passes its
 * FormeTexteEnLignes. The form shows either a caption over the text or the plain "T&exte :" label,
 * plus an optional note under it. NumeroteSaisies gets the fields in the order they are added,
 * with the help document before the description, each mapped to its number.
 */
#include "editors/EditeurTexteEnLignes.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Paragraph order: no caption and no note; the description is field 5 and the help document field
// 4.
const FormeTexteEnLignes kParagraphes{{}, {}, 5, 4};

const FormeTexteEnLignes kRelier{
    QStringLiteral("&Placez un / pour séparer les deux parties de la phrase ou du mot à relier (un seul / "
                   "par ligne)"),
    {},
    4,
    5,
};

const FormeTexteEnLignes kSegmenter{
    {},
    QStringLiteral("Placez des espaces pour séparer les éléments. Un tiret bas _ indique un espace à ne "
                   "pas traiter. L'exercice peut comporter plusieurs lignes."),
    4,
    5,
};

} // namespace

EditeurTexteEnLignes::EditeurTexteEnLignes(const TypeEcran& type, const FormeTexteEnLignes& forme,
                                           QWidget* parent)
    : CadreEditeur(type, OutilsCommuns(), parent), numeroDescr_(forme.numeroDescr),
      numeroLien_(forme.numeroLien) {
    AjouteTitreEtConsigne();
    // With a caption, the text's own label is left empty. setBuddy then sends the caption's
    // mnemonic to the text field.
    QLabel* consigne = forme.consigneTexte.isEmpty() ? nullptr : PlaceNote(forme.consigneTexte);
    QPlainTextEdit* texte = AjouteTextePrincipal(
        QStringLiteral("[EXERCICE]"), consigne != nullptr ? QString() : QStringLiteral("T&exte :"));
    if (consigne != nullptr) {
        consigne->setBuddy(texte);
    }
    if (!forme.noteTexte.isEmpty()) {
        PlaceNote(forme.noteTexte);
    }
    AjouteChampSon(QStringLiteral("[SON]"), QStringLiteral("Fichier &son :"));
    AjouteChampLien(QStringLiteral("[LIEN]"), QStringLiteral("Fichier d'&aide :"));
    AjouteChampCache(QStringLiteral("[DESCR]"));
    // Linking and segmentation swap these two numbers: their description is 4 and their help
    // document 5.
    NumeroteSaisies({kTitre, kConsigne, kExercice, kSon, numeroLien_, numeroDescr_});
    AjouteOptions(OptionsMontrerEtAutocorrection());
    RogneValeurs();
}

EditeurDesordreParagraphe::EditeurDesordreParagraphe(const TypeEcran& type, QWidget* parent)
    : EditeurTexteEnLignes(type, kParagraphes, parent) {}

EditeurRelieTexte::EditeurRelieTexte(const TypeEcran& type, QWidget* parent)
    : EditeurTexteEnLignes(type, kRelier, parent) {}

EditeurSegmente::EditeurSegmente(const TypeEcran& type, QWidget* parent)
    : EditeurTexteEnLignes(type, kSegmenter, parent) {}
