/*
 * Builds the highlighting form and keeps its colour parts in step. Each of the four colours gets a
 * tinted label field and a tinted framing tool, which is bound to its mark from MarquesSurligne.
 * Ticking an option goes through ChangeOptionSurligne. MontreLeBleu then shows or hides the blue
 * parts after each change and from ApresChargement. The Commentaires button appends the lines that
 * AjouteCommentaires derives from the framed text.
 */
#include "editors/EditeurSurligne.h"

#include "regles/EditionSurligne.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>

namespace {

// The colours of the screen's options, yellow, red, blue and green.
const std::array<QColor, kLibellesSurligne> kCouleurs = {QColor(192, 192, 48), QColor(255, 128, 128),
                                                         QColor(128, 128, 255), QColor(128, 170, 128)};
const std::array<const char16_t*, kLibellesSurligne> kNomsCouleurs = {u"jaune", u"rouge", u"bleu", u"vert"};

// The colour is set on a copy of the widget's palette. Auto-fill is turned on so that a background
// role is actually painted.
void Colore(QWidget* widget, QPalette::ColorRole role, const QColor& couleur) {
    QPalette palette = widget->palette();
    palette.setColor(role, couleur);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The order must match the header's enum, where kEncadrerJaune is 8. After "Commentaire sonore"
// come the colour tools in kNomsCouleurs order, then the two unframing tools.
QStringList Outils() {
    QStringList outils = CadreEditeur::OutilsCommuns() << QStringLiteral("Commentaire sonore");
    for (const char16_t* couleur : kNomsCouleurs) {
        outils << QStringLiteral("Encadrer en ") + QString::fromUtf16(couleur);
    }
    return outils << QStringLiteral("Désencadrer sélection") << QStringLiteral("Désencadrer tout");
}

} // namespace

EditeurSurligne::EditeurSurligne(const TypeEcran& type, QWidget* parent)
    : CadreEditeur(type, Outils(), parent) {
    AjouteTitreEtConsigne();
    AjouteTextePrincipal(QStringLiteral("[EXERCICE]"), QStringLiteral("T&exte :"));
    AjouteChampSon(QStringLiteral("[SON]"), QStringLiteral("Fichier &son :"));
    QList<QWidget*> libelles;
    QList<std::pair<int, QString>> encadrer;
    const QStringList marques = MarquesSurligne();
    // For colour i, the label key is [DELIMi] and the tool is kEncadrerJaune + i. For example,
    // blue gives [DELIM2] and tool 10, framing with marques[2]. MarquesSurligne must give at least
    // kLibellesSurligne marks.
    for (int i = 0; i < kLibellesSurligne; ++i) {
        const QColor& couleur = kCouleurs[static_cast<std::size_t>(i)];
        const QString nom = QString::fromUtf16(kNomsCouleurs[static_cast<std::size_t>(i)]);
        QLineEdit* libelle = CreeLigne(QStringLiteral("[DELIM%1]").arg(i), QStringLiteral("Libellé ") + nom);
        Colore(libelle, QPalette::Base, couleur);
        libelles.append(libelle);
        Colore(Btn(kEncadrerJaune + i), QPalette::Button, couleur);
        encadrer.append({kEncadrerJaune + i, marques[i]});
    }
    PlaceRangee(QStringLiteral("&Libellés des éléments à surligner :"), libelles);
    AjouteChampCache(QStringLiteral("[DESCR]"));
    btnCommentaires_ = new QPushButton(QStringLiteral("Co&mmentaires"), this);
    btnCommentaires_->setObjectName(QStringLiteral("Btn_Commentaires"));
    btnCommentaires_->setToolTip(
        QStringLiteral("Ajoute une ligne par groupe encadré ; tapez le commentaire après "
                       "l'accolade fermante."));
    btnCommentaires_->setAccessibleName(QStringLiteral("Commentaires"));
    btnCommentaires_->setAccessibleDescription(btnCommentaires_->toolTip());
    connect(btnCommentaires_, &QPushButton::clicked, this, &EditeurSurligne::AjouteLesCommentaires);
    PlaceRangee(QString(), {btnCommentaires_});
    commentaires_ = AjouteTexte(QStringLiteral("[COMMENTAIRES]"), QString(), QStringLiteral("Commentaires"));
    AjouteChampLien(QStringLiteral("[LIEN]"), QStringLiteral("Fichier d'&aide :"));
    AjouteOptions(OptionsSurligne());
    OutilsDesAccolades(encadrer, kDesencadrerSurligne, kDesencadrerToutSurligne, marques);
    // The tool is hidden rather than left out of the list, so the tool numbers after it keep their
    // positions.
    Btn(kCommentaireSonore)->hide();
}

// The rules of which ticks go together live in ChangeOptionSurligne; the form only applies the
// result. An empty label in the result leaves that colour's label as typed, and a non-empty one
// replaces it.
void EditeurSurligne::OptionChangee(int index, bool cochee) {
    const EtatOptionsSurligne etat = ChangeOptionSurligne(OptionsCochees(), index, cochee);
    CocheOptions(etat.cochees);
    for (int i = 0; i < kLibellesSurligne; ++i) {
        if (!etat.libelles[static_cast<std::size_t>(i)].isEmpty()) {
            ChangeTexteSaisie(kDelim + i, etat.libelles[static_cast<std::size_t>(i)]);
        }
    }
    MontreLeBleu();
}

// Only a new document gets the green label (kDelim + 3) set to kHorsSelection and only
// kMettreEnCouleur ticked. A loaded file keeps its own values.
void EditeurSurligne::PendantChargement(bool nouveau) {
    if (nouveau) {
        ChangeTexteSaisie(kDelim + 3, kHorsSelection);
        QList<bool> cochees(kNombreOptionsSurligne, false);
        cochees[kMettreEnCouleur] = true;
        CocheOptions(cochees);
    }
}

void EditeurSurligne::ApresChargement() {
    MontreLeBleu();
}

// The blue label (kDelim + 2) and the kEncadrerBleu tool follow SansBleu of the current ticks.
// They must be refreshed after every change of ticks.
void EditeurSurligne::MontreLeBleu() {
    const bool sansBleu = SansBleu(OptionsCochees());
    Saisie(kDelim + 2)->setVisible(!sansBleu);
    Btn(kEncadrerBleu)->setEnabled(!sansBleu);
}

// The code relies on AjouteCommentaires returning the old text with lines appended, and inserts
// only the part past the old length. For example, with 10 characters before and 25 after, the last
// 15 are inserted.
void EditeurSurligne::AjouteLesCommentaires() {
    const QString avant = commentaires_->toPlainText();
    const QString apres = AjouteCommentaires(TexteSaisie(kExercice), avant);
    if (apres != avant) {
        // Through a cursor, so that Ctrl+Z takes the lines back; the author types on at the end.
        QTextCursor curseur(commentaires_->document());
        curseur.movePosition(QTextCursor::End);
        curseur.insertText(apres.mid(avant.size()));
        commentaires_->setTextCursor(curseur);
    }
    commentaires_->setFocus();
}
