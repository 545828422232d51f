/*
 * Runs the paragraph-ordering window. There is one clickable slot per paragraph, stacked in a
 * scrolling column, and each slot is coloured and described from the state PartieParagraphes
 * keeps. ChargeModele reads the exercise and hides the instruction until Commence. Demarre creates
 * the game, builds and places the slots, then either starts at once or waits for Commencer. Clicks
 * go through Clique to the game, and its effect decides the cue, the success screen and, without
 * auto-correction, whether Vérifier shows.
 */
#include "screens/ExoDesordreParagraphe.h"

#include "core/Controles.h"
#include "media/Cues.h"
#include "regles/Globales.h"
#include "screens/ElementActivable.h"

#include "screens/AireDefilante.h"
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include <QScrollArea>

#include <cmath>

namespace {

// The colour of a slot in each state, passed to Colore together with white.
QColor Couleur(EtatCase etat) {
    switch (etat) {
    case EtatCase::Ouverte:
        return {0, 0, 128};
    case EtatCase::Posee:
        return {0, 128, 128};
    case EtatCase::Juste:
        return {0, 128, 0};
    case EtatCase::Passee:
        return {128, 0, 0};
    case EtatCase::Apercu:
        return {128, 0, 128};
    }
    // Reached only for a value outside the listed states.
    return Qt::black;
}

// What a screen reader says of a slot besides its text; `refus`: how many times in a row
// auto-correction has just refused it (each refusal changes what is said, so that it is heard).
QString Description(EtatCase etat, int slot, int refus) {
    // Slots are numbered from 1 for the listener.
    const QString rang = QStringLiteral("place %1").arg(slot + 1);
    switch (etat) {
    case EtatCase::Ouverte:
        // A count of 0 gives "place 2, à remonter", 1 adds "refusé", and 3 gives "refusé 3 fois".
        if (refus > 1) {
            return rang + QStringLiteral(", refusé %1 fois, à remonter").arg(refus);
        }
        return rang + (refus == 1 ? QStringLiteral(", refusé, à remonter") : QStringLiteral(", à remonter"));
    case EtatCase::Posee:
        return rang + QStringLiteral(", posé, à redescendre");
    case EtatCase::Juste:
        return rang + QStringLiteral(", juste");
    case EtatCase::Passee:
    case EtatCase::Apercu:
        return rang + QStringLiteral(", solution");
    }
    return rang;
}

} // namespace

ExoDesordreParagraphe::ExoDesordreParagraphe(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsStandard(), {cue::Echec}, parent), colonne_(new AireDefilante(this)),
      contenu_(new QWidget(colonne_)) {
    setObjectName(QStringLiteral("ExoDesordreParagraphe"));
    colonne_->setObjectName(QStringLiteral("Colonne"));
    colonne_->Porte(contenu_);
}

ExoDesordreParagraphe::~ExoDesordreParagraphe() = default;

void ExoDesordreParagraphe::ChargeModele(const QString& texteFichier) {
    exercice_ = LitExerciceParagraphes(texteFichier);
    EtiqConsigne()->hide();
}

void ExoDesordreParagraphe::DisposeConsigne() {
    // On the top button row, at the frame's size 14.
    EtiqConsigne()->setFont(Police(QStringLiteral("Arial"), LEchelle().Police(14)));
    ConsigneDansBandeDuHaut();
}

bool ExoDesordreParagraphe::EstVide() const {
    return exercice_.texte.size() < 3;
}

void ExoDesordreParagraphe::VideEcran() {
    // The slots are deleted, not just hidden, because Demarre builds a new set each time.
    qDeleteAll(cases_);
    cases_.clear();
    partie_.reset();
    EtiqConsigne()->hide();
}

void ExoDesordreParagraphe::Demarre() {
    partie_ = std::make_unique<PartieParagraphes>(exercice_, suivi_);
    partie_->Prepare();
    // A text with nothing to reorder stops here, before any slot is built.
    if (partie_->RienAOrdonner()) {
        EcranSansExercice(QStringLiteral("Rien à remettre en ordre dans ce texte"));
        return;
    }
    // The slots share the band between the two rules, 10 apart, each at least one line high: a text
    // of many paragraphs scrolls rather than squeezing them out of sight.
    const Echelle& e = LEchelle();
    const int n = partie_->Nombre();
    const double haut = Places().yLigneConsigne;
    const double ligne = e.UnitesY(QFontMetrics(PoliceDuTexte()).height() + 4);
    // For example, a 300-unit band with n = 5 gives round((300 − 50 − 20) / 5) = 46 per slot,
    // unless one line of text is taller than that.
    const double hauteur = std::max(ligne, std::round((Places().yLigneBasse - haut - 10.0 * n - 20) / n));
    // Slots are placed in window pixels and then moved up by the column's top, since they live
    // inside the column's content.
    const int hautColonne = e.Y(haut);
    colonne_->setGeometry(0, hautColonne, width(), e.Y(Places().yLigneBasse) - hautColonne);
    for (int i = 0; i < n; ++i) {
        auto* slot = new ElementActivable(i, contenu_);
        slot->Genre(GenreElement::Paragraphe);
        slot->setObjectName(QStringLiteral("SaisieParagraphe%1").arg(i));
        slot->setFont(PoliceDuTexte());
        slot->setWordWrap(true);
        slot->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        slot->setGeometry(
            e.Rect(15, haut + 10 + i * (hauteur + 10), 970, hauteur).translated(0, -hautColonne));
        connect(slot, &ElementActivable::clique, this, &ExoDesordreParagraphe::Clique);
        cases_.append(slot);
    }
    // The content's height is the last slot's bottom plus a 10-unit margin; this is what the
    // column scrolls over.
    contenu_->resize(width(), cases_.isEmpty() ? 0 : cases_.last()->geometry().bottom() + e.Y(10));
    Affiche();
    if (!exercice_.montrer) {
        ActionCommencer();
        return;
    }
    MontreBouton(RoleBouton::Commencer, true);
}

void ExoDesordreParagraphe::Commence() {
    EtiqConsigne()->show();
    // Refusals from an earlier run are forgotten.
    refuse_ = -1;
    refus_ = 0;
    partie_->Commence();
    Affiche();
    Commente(exercice_.autocorrection
                 ? QStringLiteral("Cliquez sur les éléments dans l'ordre")
                 : QStringLiteral("Bleu foncé <=> remonter ou confirmer / Bleu clair <=> redescendre"));
}

void ExoDesordreParagraphe::Affiche() {
    for (int i = 0; i < cases_.size(); ++i) {
        ElementActivable& slot = *cases_[i];
        const EtatCase etat = partie_->Etat(i);
        slot.setText(partie_->Texte(i));
        slot.Colore(Couleur(etat), Qt::white);
        // Only the slot refused last gets its count; every other slot is described as not refused.
        slot.Decrit(partie_->Texte(i), Description(etat, i, i == refuse_ ? refus_ : 0));
        // A slot takes clicks while open. When auto-correction is off, it also takes clicks once
        // placed, so the pupil can take it back.
        const bool actif =
            etat == EtatCase::Ouverte || (etat == EtatCase::Posee && !exercice_.autocorrection);
        slot.setCursor(actif ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void ExoDesordreParagraphe::Clique(int slot) {
    if (Fige() || !partie_) {
        return;
    }
    const PartieParagraphes::Effet effet = partie_->Clique(slot);
    if (!effet.change) {
        return;
    }
    // refus_ is computed before refuse_ changes, because it compares against the slot refused
    // previously. A second refusal of the same slot gives 2, a refusal of another slot restarts at
    // 1, and an accepted click resets both.
    refus_ = effet.erreur ? (slot == refuse_ ? refus_ + 1 : 1) : 0;
    refuse_ = effet.erreur ? slot : -1;
    Affiche();
    if (effet.erreur) {
        JoueCue(cue::Echec, false);
    }
    // On success the handling ends here and the Vérifier button is left as it is.
    if (effet.reussi) {
        EcranReussi();
        return;
    }
    if (!exercice_.autocorrection) {
        // Without auto-correction, Vérifier follows the game's own rule for when a check is
        // possible.
        MontreBouton(RoleBouton::Verifier, partie_->VerificationPossible());
    }
}

IssueVerification ExoDesordreParagraphe::Verifie(bool passer) {
    bool erreur = false;
    // The game reports through erreur whether the check found a fault. Its issue is returned
    // unchanged.
    const IssueVerification issue = partie_->Verifie(passer, erreur);
    // The slots show the check's colours while the failure cue sounds.
    Affiche();
    if (erreur) {
        JoueCue(cue::Echec, true);
    }
    if (issue == IssueVerification::Continue) {
        // Vérifier stays until the next click says whether the column may be checked again.
        MontreBouton(RoleBouton::Verifier, true);
    }
    return issue;
}
