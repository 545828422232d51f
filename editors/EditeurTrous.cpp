#include "editors/EditeurTrous.h"

#include "regles/Accolades.h"
#include "regles/EditionTrous.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

EditeurTrous::EditeurTrous(const TypeEcran& type, QWidget* parent)
    : CadreEditeur(
          type,
          OutilsCommuns() << QStringLiteral("Commentaire sonore") << QStringLiteral("Encadrer sélection")
                          << QStringLiteral("Désencadrer sélection") << QStringLiteral("Désencadrer tout"),
          parent) {
    AjouteLigne(QStringLiteral("[TITRE]"), QStringLiteral("&Titre :"));
    AjouteLigne(QStringLiteral("[CONSIGNE]"), QStringLiteral("&Consigne :"));
    AjouteTextePrincipal(QStringLiteral("[EXERCICE]"), QStringLiteral("T&exte :"));
    AjouteChampSon(QStringLiteral("[SON]"), QStringLiteral("Fichier &son :"));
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
    // The sound comment is no tool of the cloze editor.
    Btn(kCommentaireSonore)->hide();
}

void EditeurTrous::OutilPropre(int index) {
    QPlainTextEdit* texte = TextePrincipal();
    const QTextCursor curseur = texte->textCursor();
    const int debut = curseur.selectionStart();
    const int longueur = curseur.selectionEnd() - debut;
    TexteSelectionne resultat;
    switch (index) {
    case kEncadrer:
        resultat = Encadre(texte->toPlainText(), debut, longueur);
        break;
    case kDesencadrer:
        if (longueur == 0) {
            return;
        }
        resultat = DesencadreSelection(texte->toPlainText(), debut, longueur);
        break;
    case kDesencadrerTout:
        resultat = {DesencadreTout(texte->toPlainText()), debut, 0};
        break;
    default:
        return;
    }
    if (resultat.texte != texte->toPlainText()) {
        RemplaceTextePrincipal(resultat.texte, resultat.debut, resultat.longueur);
    }
}

void EditeurTrous::OptionChangee(int index, bool cochee) {
    const EtatOptionsTrous etat = ChangeOptionTrous(OptionsCochees(), index, cochee);
    CocheOptions(etat.cochees);
    if (!etat.libelleIntrus.isEmpty()) {
        ChangeLibelle(kIntrus, etat.libelleIntrus);
    }
}

void EditeurTrous::ApresChargement() {
    ChangeLibelle(kIntrus, LibelleIntrus(OptionsCochees()));
}
