/*
 * Runs a multiple-choice screen. The constructor makes a fixed set of kNombreReponsesQCM answer
 * labels, each with a comment label under it. ChargeModele reads the exercise, sets the fonts and
 * the question, and lays everything out. Demarre builds the PartieQCM and shows each answer, and
 * clicks are forwarded to PartieQCM. All answer states live in PartieQCM; AfficheReponse only
 * turns a state into colour, strike-through and a spoken state. Verifie replays PartieQCM's
 * judgements one answer at a time.
 */
#include "screens/ExoQCM.h"

#include "media/Cues.h"
#include "regles/Globales.h"
#include "screens/ElementActivable.h"

#include <QLabel>

namespace {

// Index of the buttons: no Commencer and no Recommencer.
QList<DefinitionBouton> BoutonsQCM() {
    QList<DefinitionBouton> boutons = BoutonsStandard();
    boutons[0].legende.clear();
    boutons[5].legende.clear();
    return boutons;
}

struct Apparence {
    QColor couleur;
    bool barree = false;
    // A UTF-8 literal, read back with QString::fromUtf8 when the answer is described.
    const char* etat = ""; // what a screen reader says of it
};

// Only Fausse and Ecartee are struck through; a value outside the switch gives a default look.
Apparence ApparenceDe(EtatReponse etat) {
    switch (etat) {
    case EtatReponse::Libre:
        return {Qt::black, false, "non sélectionnée"};
    case EtatReponse::Choisie:
        return {QColor(0x00, 0x00, 0xFF), false, "sélectionnée"};
    case EtatReponse::Trouvee:
        return {QColor(0x00, 0x80, 0x00), false, "juste"};
    case EtatReponse::Oubliee:
        return {QColor(0x80, 0x00, 0x00), false, "juste, oubliée"};
    case EtatReponse::Fausse:
        return {QColor(0xFF, 0x00, 0x00), true, "fausse"};
    case EtatReponse::Possible:
        return {QColor(0x80, 0x00, 0x80), false, "possible"};
    case EtatReponse::Ecartee:
        return {Qt::black, true, "fausse, non sélectionnée"};
    }
    return {};
}

void Colore(QLabel& etiquette, const QColor& couleur) {
    QPalette palette = etiquette.palette();
    // WindowText is the role a QLabel draws its text with.
    palette.setColor(QPalette::WindowText, couleur);
    etiquette.setPalette(palette);
}

} // namespace

ExoQCM::ExoQCM(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsQCM(), {cue::Reussi, cue::Echec, cue::Possible}, parent),
      question_(new QLabel(this)) {
    setObjectName(QStringLiteral("ExoQCM"));
    question_->setObjectName(QStringLiteral("etiq_question"));
    question_->setWordWrap(true);
    question_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Every slot is built once here; each exercise only shows, hides and refills them.
    for (int i = 0; i < kNombreReponsesQCM; ++i) {
        auto* reponse = new ElementActivable(i, this);
        reponse->Genre(GenreElement::Reponse);
        reponse->setObjectName(QStringLiteral("Etiq_Reponse%1").arg(i));
        reponse->setWordWrap(true);
        reponse->setAlignment(Qt::AlignCenter);
        connect(reponse, &ElementActivable::clique, this, &ExoQCM::Clique);
        reponses_.append(reponse);
        auto* commentaire = new QLabel(this);
        commentaire->setObjectName(QStringLiteral("Etiq_Commentaire%1").arg(i));
        commentaire->setWordWrap(true);
        commentaire->setAlignment(Qt::AlignCenter);
        commentaires_.append(commentaire);
    }
}

ExoQCM::~ExoQCM() = default;

void ExoQCM::ChargeModele(const QString& texteFichier) {
    exercice_ = LitExerciceQCM(texteFichier);
    QFont police = PoliceDuTexte();
    question_->setFont(police);
    for (auto* reponse : std::as_const(reponses_)) {
        reponse->setFont(police);
    }
    // The comments use an italic copy of the text font.
    police.setItalic(true);
    for (auto* commentaire : std::as_const(commentaires_)) {
        commentaire->setFont(police);
    }
    question_->setText(QuestionAffichee(exercice_.question));
    Dispose();
}

void ExoQCM::Dispose() {
    const Echelle& e = LEchelle();
    const double l1 = Places().yLigneConsigne;
    // f is a sixth of the height between the instruction line and the bottom line. With lines at
    // 100 and 700, f = 100 and h = 45. The question then sits at 105 with a height of 90, answer j
    // at 200 + 100j, and its comment at 248 + 100j.
    const double f = (Places().yLigneBasse - l1) / 6;
    const double h = f / 2 - 5;
    const double hautQuestion = l1 + 5;
    question_->setGeometry(e.Rect(15, hautQuestion, 970, 2 * h));
    for (int j = 0; j < kNombreReponsesQCM; ++j) {
        const double haut = hautQuestion + 2 * h + 5 + f * j;
        reponses_[j]->setGeometry(e.Rect(15, haut, 970, h));
        commentaires_[j]->setGeometry(e.Rect(15, haut + h + 3, 970, h));
    }
}

bool ExoQCM::EstVide() const {
    return exercice_.question.isEmpty();
}

void ExoQCM::VideEcran() {
    // The question text stays; the answers hide and their comments clear until Demarre shows them
    // again.
    partie_.reset();
    for (int i = 0; i < kNombreReponsesQCM; ++i) {
        reponses_[i]->hide();
        commentaires_[i]->clear();
    }
}

void ExoQCM::Demarre() {
    partie_ = std::make_unique<PartieQCM>(exercice_, suivi_);
    partie_->Demarre();
    for (int i = 0; i < kNombreReponsesQCM; ++i) {
        AfficheReponse(i);
    }
    // The question takes the place of Commencer: the pupil may answer at once. The screen's sound
    // plays on Répéter only.
    ActionCommencer(false);
}

void ExoQCM::Commence() {
    Commente(QStringLiteral("Cliquez sur la ou les réponses pour sélectionner."));
}

void ExoQCM::AfficheReponse(int i) {
    const ReponseEnJeu& r = partie_->Reponses()[i];
    ElementActivable& reponse = *reponses_[i];
    // An empty slot shows nothing and takes neither clicks nor the focus.
    const bool vide = r.tag.isEmpty() && !r.Jugee();
    reponse.setVisible(!vide);
    reponse.setText(r.texte);
    const Apparence apparence = ApparenceDe(r.etat);
    reponse.Colore(apparence.couleur, QColor(), apparence.barree);
    reponse.Decrit(r.texte, QString::fromUtf8(apparence.etat));
    reponse.Selectionne(r.etat == EtatReponse::Choisie);
    // A comment appears only once its answer is judged; until then it keeps what VideEcran
    // cleared.
    if (r.Jugee()) {
        commentaires_[i]->setText(r.commentaire);
        Colore(*commentaires_[i], apparence.couleur);
    }
}

void ExoQCM::Clique(int reponse) {
    // Verifier shows only after PartieQCM has accepted a click.
    if (Fige() || !partie_ || !partie_->Clique(reponse)) {
        return;
    }
    AfficheReponse(reponse);
    MontreBouton(RoleBouton::Verifier, true);
    Commente(QStringLiteral("Cliquez sur la ou les réponses en bleu pour désélectionner."));
}

IssueVerification ExoQCM::Verifie(bool passer) {
    QList<JugementReponse> juges;
    // PartieQCM fills juges in the order the answers are judged.
    const IssueVerification issue = partie_->Verifie(passer, juges);
    // One answer after the other: its colour and comment show, its cue plays to the end.
    for (const JugementReponse& juge : std::as_const(juges)) {
        AfficheReponse(juge.reponse);
        const QString& nom = juge.son == JugementReponse::Son::Reussi
                                 ? cue::Reussi
                                 : (juge.son == JugementReponse::Son::Echec ? cue::Echec : cue::Possible);
        const QString son = Son(nom);
        // A cue without a sound file plays nothing, and the loop goes on to the next answer.
        if (!son.isEmpty()) {
            LeMedia().JoueCue(son, true);
        }
    }
    // After the sequence every answer is repainted, including those not listed in juges.
    for (int i = 0; i < kNombreReponsesQCM; ++i) {
        AfficheReponse(i);
    }
    if (issue == IssueVerification::Continue) {
        // Restantes gives the number of answers still to find.
        Commente(QStringLiteral("Il en reste %1 à trouver !").arg(partie_->Restantes()));
    }
    return issue;
}
