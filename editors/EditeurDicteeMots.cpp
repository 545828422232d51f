/*
 * Builds the dictation editor: a title and an instruction, then kRangeesDictee rows of word, sound
 * file and style in a grid, then a hidden description and a help link, with no font. Rows are read
 * and written as a whole through Rangees and MetRangees. When an existing screen loads with an
 * empty first word, the rows go through DepuisNumeroUn and the description is cleared. Before
 * every write, the rows go through FermeRangeesVides. Saving needs a title and a first word.
 */
#include "editors/EditeurDicteeMots.h"

#include <QLineEdit>
#include <QToolButton>

EditeurDicteeMots::EditeurDicteeMots(const TypeEcran& type, QWidget* parent)
    : CadreEditeur(type, OutilsCommuns().mid(0, kPolice), parent) {
    // The screen shows an instruction as every screen does: without its field, a dictation's
    // instruction would be lost at the first save.
    AjouteTitreEtConsigne();
    QList<int> numeros{kTitre, kConsigne};
    QList<QList<QWidget*>> rangees;
    for (int n = 0; n < kRangeesDictee; ++n) {
        // Two digits, zero-padded: n = 3 gives keys [MOT03], [SON03] and [STYLE03], while the
        // label says "Mot 4".
        const QString numero = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
        QLineEdit* mot = CreeLigne(u"[MOT" + numero + u']', QStringLiteral("Mot %1").arg(n + 1));
        const ChampFichier son = CreeChampFichier(
            u"[SON" + numero + u']', QStringLiteral("Fichier son du mot %1").arg(n + 1), FichierSon());
        // Button names use n unpadded: row 3 gets Btn_Ouvrir3 and Btn_Son3.
        son.choisir->setObjectName(QStringLiteral("Btn_Ouvrir%1").arg(n));
        son.ecouter->setObjectName(QStringLiteral("Btn_Son%1").arg(n));
        QLineEdit* style = CreeChampCyclique(u"[STYLE" + numero + u']',
                                             QStringLiteral("Style du mot %1").arg(n + 1), StyleSuivant);
        QPalette cyan = style->palette();
        cyan.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xFF));
        style->setPalette(cyan);
        // Wide enough for the text of kStyleAutovalidation, plus 16 pixels.
        style->setFixedWidth(style->fontMetrics().horizontalAdvance(kStyleAutovalidation) + 16);
        // Only what the author types: the rows moved or read leave their styles alone.
        connect(mot, &QLineEdit::textEdited, style,
                [mot, style] { style->setText(StyleApresMot(mot->text(), style->text())); });
        rangees.append({mot, son.rangee, style});
        // Word, sound, style: the order in which the row's fields were created.
        numeros << kMot + n << kSon + n << kStyle + n;
    }
    PlaceGrille({QStringLiteral("&Mots : mettez les éléments à conserver entre { }"),
                 QStringLiteral("Fichiers sons"), QStringLiteral("Style")},
                rangees);
    AjouteChampCache(QStringLiteral("[DESCR]"));
    AjouteChampLien(QStringLiteral("[LIEN]"), QStringLiteral("Fichier d'&aide :"));
    // Description before link, the order in which those two were added.
    NumeroteSaisies(numeros << kDescr << kLien);
    SansPolice();
}

bool EditeurDicteeMots::PeutEnregistrer() const {
    return !TexteSaisie(kTitre).trimmed().isEmpty() && !TexteSaisie(kMot).trimmed().isEmpty();
}

RangeesDictee EditeurDicteeMots::Rangees() const {
    RangeesDictee rangees;
    for (int n = 0; n < kRangeesDictee; ++n) {
        rangees.append({TexteSaisie(kMot + n), TexteSaisie(kSon + n), TexteSaisie(kStyle + n)});
    }
    return rangees;
}

// Reads rangees[n] for every n below kRangeesDictee, so the list must hold at least that many
// rows.
void EditeurDicteeMots::MetRangees(const RangeesDictee& rangees) {
    for (int n = 0; n < kRangeesDictee; ++n) {
        ChangeTexteSaisie(kMot + n, rangees[n].mot);
        ChangeTexteSaisie(kSon + n, rangees[n].son);
        ChangeTexteSaisie(kStyle + n, rangees[n].style);
    }
}

void EditeurDicteeMots::PendantChargement(bool nouveau) {
    // Only a screen that is not new and has no first word is rewritten; a new screen, or one with
    // a first word, keeps its rows as loaded.
    if (!nouveau && TexteSaisie(kMot).isEmpty()) {
        MetRangees(DepuisNumeroUn(Rangees()));
        ChangeTexteSaisie(kDescr, {});
    }
}

void EditeurDicteeMots::AvantEcriture() {
    MetRangees(FermeRangeesVides(Rangees()));
}
