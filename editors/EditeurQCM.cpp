/*
 * Builds the multiple-choice editor: a title, a sound and the question, then kReponsesQCM answers,
 * each with a kind button beside its line and a comment line under it, then a hidden description
 * and a help link. An answer's letter is kept only as its button's text in genres_. On load,
 * PendantChargement splits each stored answer into letter and text, and a new screen gets "F" on
 * every button. On write, ValeurAEcrire joins the letter and text again through EcritReponse.
 * After a write, the joined answers are checked, and a warning is shown when none of them is
 * right.
 */
#include "editors/EditeurQCM.h"

#include "regles/EditionQCM.h"
#include "regles/Globales.h"

#include <QLineEdit>
#include <QToolButton>

EditeurQCM::EditeurQCM(const TypeEcran& type, QWidget* parent) : CadreEditeur(type, OutilsCommuns(), parent) {
    AjouteLigne(QStringLiteral("[TITRE]"), QStringLiteral("&Titre :"));
    AjouteChampSon(QStringLiteral("[SON]"), QStringLiteral("Fichier &son :"));
    AjouteTextePrincipal(QStringLiteral("[QUEST]"), QStringLiteral("&Question :"));
    // Each answer with its kind on its left and its comment under it; made in that order, so Tab
    // goes from a kind to its answer, then to its comment.
    QList<int> numeros{kTitre, kSon, kQuestion};
    QList<int> cibles{kQuestion};
    for (int i = 0; i < kReponsesQCM; ++i) {
        auto* genre = new QToolButton(this);
        genre->setObjectName(QStringLiteral("Btn_Reponse%1").arg(i));
        genre->setFocusPolicy(Qt::StrongFocus);
        genre->setCursor(Qt::PointingHandCursor);
        genre->setFixedWidth(34);
        genre->setAccessibleName(QStringLiteral("Genre de la réponse %1").arg(i + 1));
        // The letter changes, and the screen is marked modified, only when LettreSuivante gives a
        // different letter; otherwise the click does nothing.
        connect(genre, &QToolButton::clicked, this, [this, i] {
            const QString lettre = genres_[static_cast<std::size_t>(i)]->text();
            if (LettreSuivante(lettre) != lettre) {
                MetLettre(i, LettreSuivante(lettre));
                MarqueModifie();
            }
        });
        genres_[static_cast<std::size_t>(i)] = genre;
        QLineEdit* reponse =
            CreeLigne(QStringLiteral("[REP%1]").arg(i), QStringLiteral("Réponse %1").arg(i + 1));
        QLineEdit* commentaire = CreeLigne(QStringLiteral("[COM%1]").arg(i),
                                           QStringLiteral("Commentaire de la réponse %1").arg(i + 1));
        // An empty comment line shows its own accessible name as a hint.
        commentaire->setPlaceholderText(commentaire->accessibleName());
        PlaceRangee(genre, {reponse});
        // The empty label leaves the comment under its answer, with no button beside it.
        PlaceRangee(QString(), {commentaire});
        numeros << kReponse + i << kCommentaire + i;
        // The font reaches the question, the answers and their comments, but not the title.
        cibles << kReponse + i << kCommentaire + i;
    }
    AjouteChampCache(QStringLiteral("[DESCR]"));
    AjouteChampLien(QStringLiteral("[LIEN]"), QStringLiteral("Fichier d'&aide :"));
    NumeroteSaisies(numeros << kDescr << kLien);
    CiblesPolice(cibles);
    RogneValeurs();
}

void EditeurQCM::MetLettre(int reponse, const QString& lettre) {
    QToolButton* genre = genres_[static_cast<std::size_t>(reponse)];
    QString nom = NomDeLaLettre(lettre);
    // A letter with no name still gets a tooltip, which says the answer is not judged.
    if (nom.isEmpty()) {
        nom = QStringLiteral("Lettre %1 : cette réponse n'est pas jugée").arg(lettre);
    }
    genre->setText(lettre);
    genre->setToolTip(nom);
    genre->setAccessibleDescription(nom);
}

int EditeurQCM::TailleMax() const {
    return kTailleMaxQCM;
}

QString EditeurQCM::ValeurAEcrire(int numero) const {
    // Only the answer lines are joined with their letter; the comments and every other field go
    // through the frame unchanged.
    if (numero >= kReponse && numero < kReponse + kReponsesQCM) {
        return EcritReponse(genres_[static_cast<std::size_t>(numero - kReponse)]->text(),
                            TexteSaisie(numero));
    }
    return CadreEditeur::ValeurAEcrire(numero);
}

void EditeurQCM::PendantChargement(bool nouveau) {
    for (int i = 0; i < kReponsesQCM; ++i) {
        const ReponseQCM reponse = SepareReponse(TexteSaisie(kReponse + i));
        if (nouveau) {
            MetLettre(i, QStringLiteral("F"));
        } else if (!reponse.lettre.isEmpty()) {
            MetLettre(i, reponse.lettre);
            ChangeTexteSaisie(kReponse + i, reponse.texte);
        }
    }
}

void EditeurQCM::ApresEcriture() {
    QStringList reponses;
    for (int i = 0; i < kReponsesQCM; ++i) {
        // Built through ValeurAEcrire, so the check sees the same joined values that were written.
        reponses.append(ValeurAEcrire(kReponse + i));
    }
    if (AucuneReponseJuste(reponses)) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(),
                              QStringLiteral("Attention, aucune réponse juste n'est cochée !"));
    }
}
