/*
 * Builds the association editor on the common frame: a title and an instruction, then four series
 * placed as a grid with the headings in one row and the item boxes under them, then a sound, a
 * help link and a hidden description. numeros lists the Saisie numbers in the order the fields are
 * added, and NumeroteSaisies receives that list. Saving needs a title and some text in the first
 * series' items.
 */
#include "editors/EditeurAssocie.h"

#include <QLineEdit>
#include <QPlainTextEdit>

EditeurAssocie::EditeurAssocie(const TypeEcran& type, QWidget* parent)
    : CadreEditeur(type, OutilsCommuns(), parent) {
    AjouteTitreEtConsigne();
    PlaceNote(QStringLiteral("On peut souligner des mots en les plaçant entre < >"));
    QList<int> numeros{kTitre, kConsigne};
    QList<QWidget*> entetes;
    QList<QWidget*> items;
    // Series n gets the keys [ETIQn] and [ITEMSn], counted from 0, while its label counts from 1:
    // series 0 is shown as "Série 1".
    for (std::size_t n = 0; n < kEtiquettes.size(); ++n) {
        const QString serie = QStringLiteral("%1").arg(n + 1);
        QLineEdit* etiquette = CreeLigne(QStringLiteral("[ETIQ%1]").arg(n), u"Série " + serie);
        // Alt+1 to Alt+4 reach the series.
        entetes.append(CreeRangee(QStringLiteral("Série &") + serie + QStringLiteral(" :"), {etiquette}));
        QPlainTextEdit* liste =
            CreeTexte(QStringLiteral("[ITEMS%1]").arg(n), u"Éléments de la série " + serie);
        liste->setMinimumHeight(160);
        items.append(liste);
        // Heading first, then items: the same order in which the two fields were created just
        // above.
        numeros << kEtiquettes[n] << kItems[n];
    }
    PlaceGrille({}, {entetes, items});
    AjouteChampSon(QStringLiteral("[SON]"), QStringLiteral("Fichier &son :"));
    AjouteChampLien(QStringLiteral("[LIEN]"), QStringLiteral("Fichier d'&aide :"));
    AjouteChampCache(QStringLiteral("[DESCR]"));
    NumeroteSaisies(numeros << kSon << kLien << kDescr);
    // The first heading shows the font; the other headings and every items box take it too.
    QList<int> cibles;
    // Covers 3 to 10, every heading and items box, because the two arrays together fill that range
    // with no gap.
    for (int numero = kEtiquettes[0]; numero <= kItems[3]; ++numero) {
        cibles.append(numero);
    }
    CiblesPolice(cibles);
    QList<std::pair<QString, QString>> options = OptionsMontrerEtAutocorrection();
    // Inserted at index 1, so "En colonnes" comes second among the options.
    options.insert(1, {QStringLiteral("En colonnes"), QStringLiteral("[VERTIC]")});
    AjouteOptions(options);
    RogneValeurs();
}

bool EditeurAssocie::PeutEnregistrer() const {
    // Trimmed, so a title or a first series made only of spaces blocks saving.
    return !TexteSaisie(kTitre).trimmed().isEmpty() && !TexteSaisie(kItems[0]).trimmed().isEmpty();
}
