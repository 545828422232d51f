/*
 * Runs the segmentation window. ChargeModele reads the exercise, and Demarre builds a
 * PartieSegmente plus one SaisieSegment per game line, stacked between the rules. The lines report
 * clicks as a line and a position, which PartieSegmente::Clique judges; Affiche then repaints that
 * line from its state. VideEcran deletes the line widgets before dropping the game, so a restart
 * does not pile them up.
 */
#include "screens/ExoSegmente.h"

#include "media/Cues.h"
#include "regles/Globales.h"
#include "screens/SaisieSegment.h"

#include <QFontMetrics>

ExoSegmente::ExoSegmente(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsStandard(), {cue::Echec}, parent) {
    setObjectName(QStringLiteral("ExoSegmente"));
}

ExoSegmente::~ExoSegmente() = default;

void ExoSegmente::ChargeModele(const QString& texteFichier) {
    exercice_ = LitExerciceSegmente(texteFichier);
}

void ExoSegmente::DisposeConsigne() {
    ConsigneSousLigneHaute();
}

bool ExoSegmente::EstVide() const {
    // A text with fewer than three entries counts as empty.
    return exercice_.texte.size() < 3;
}

void ExoSegmente::VideEcran() {
    qDeleteAll(lignes_);
    lignes_.clear();
    partie_.reset();
}

void ExoSegmente::Demarre() {
    partie_ = std::make_unique<PartieSegmente>(exercice_, suivi_);
    partie_->Prepare();
    const Echelle& e = LEchelle();
    const int n = static_cast<int>(partie_->Lignes().size());
    // One line's height is the font's line height plus 6 pixels, in canvas units.
    const double hauteur = e.UnitesY(QFontMetrics(PoliceDuTexte()).height() + 6);
    const double haut = e.UnitesY(LigneConsigne()->y());
    const double bas = Places().yLigneBasse;
    // The lines as a block, centred between the two rules.
    const double premier = haut + (bas - haut - (hauteur + 5) * n) / 2;
    for (int i = 0; i < n; ++i) {
        auto* ligne = new SaisieSegment(i, this);
        ligne->setFont(PoliceDuTexte());
        // Each line spans the canvas from 15 to 985.
        ligne->setGeometry(e.Rect(15, premier + i * (hauteur + 5), 970, hauteur));
        ligne->show();
        connect(ligne, &SaisieSegment::clique, this, &ExoSegmente::Clique);
        lignes_.append(ligne);
    }
    if (!exercice_.montrer) {
        ActionCommencer();
        return;
    }
    // In show mode the solution is displayed first, and play waits for Commencer.
    partie_->MontreSolution();
    AfficheTout();
    MontreBouton(RoleBouton::Commencer, true);
}

void ExoSegmente::Commence() {
    partie_->Commence();
    AfficheTout();
    Commente(QStringLiteral("Cliquez à l'endroit où vous voulez placer un espace."));
    MontreBouton(RoleBouton::Verifier, !exercice_.autocorrection);
}

void ExoSegmente::Affiche(int i) {
    const LigneSegmentee& ligne = partie_->Lignes()[i];
    SaisieSegment& saisie = *lignes_[i];
    saisie.Montre(ligne.texte);
    // Black on white by default, green when right, dark red for the solution; a preview keeps
    // black text on yellow and is announced as a solution.
    QColor texte = Qt::black;
    QString etat = QStringLiteral("à découper");
    if (ligne.etat == EtatLigne::Juste) {
        texte = QColor(0x00, 0x80, 0x00);
        etat = QStringLiteral("juste");
    } else if (ligne.etat == EtatLigne::Solution) {
        texte = QColor(0x80, 0x00, 0x00);
        etat = QStringLiteral("solution");
    } else if (ligne.etat == EtatLigne::Apercu) {
        etat = QStringLiteral("solution");
    }
    QPalette palette = saisie.palette();
    palette.setColor(QPalette::Text, texte);
    palette.setColor(QPalette::Base,
                     ligne.etat == EtatLigne::Apercu ? QColor(0xFF, 0xFF, 0x00) : QColor(Qt::white));
    saisie.setPalette(palette);
    saisie.setAccessibleDescription(etat);
}

void ExoSegmente::AfficheTout() {
    for (int i = 0; i < lignes_.size(); ++i) {
        Affiche(i);
    }
}

void ExoSegmente::Clique(int ligne, int position) {
    if (Fige() || !partie_) {
        return;
    }
    const PartieSegmente::Effet effet = partie_->Clique(ligne, position);
    // Without autocorrection, the hint about removing spaces is set even when the click changes
    // nothing.
    if (!exercice_.autocorrection) {
        Commente(QStringLiteral("Cliquez sur un espace pour le supprimer."));
    }
    if (!effet.change) {
        return;
    }
    Affiche(ligne);
    // After a space placed for good, the caret goes past it.
    if (exercice_.autocorrection && !effet.erreur) {
        // Puts the caret just after the space that was placed at position.
        lignes_[ligne]->setCursorPosition(position + 1);
    }
    // The failure cue plays without waiting, and only when one is configured.
    if (effet.erreur && !Son(cue::Echec).isEmpty()) {
        LeMedia().JoueCue(Son(cue::Echec), false);
    }
    if (effet.fin) {
        EcranReussi();
    }
}

IssueVerification ExoSegmente::Verifie(bool passer) {
    const IssueVerification issue = partie_->Verifie(passer, [this](int ligne, const QString& texte) {
        // The wrong space shows as "¤" for as long as the failure cue lasts.
        lignes_[ligne]->Montre(texte);
        if (!Son(cue::Echec).isEmpty()) {
            LeMedia().JoueCue(Son(cue::Echec), true);
        }
    });
    // Repaints every line after the callbacks, replacing the texts they showed for the failure
    // cue.
    AfficheTout();
    if (issue == IssueVerification::Continue) {
        Commente(QStringLiteral("Il en reste %1 à trouver !").arg(partie_->Restants()));
        MontreBouton(RoleBouton::Verifier, true);
    }
    return issue;
}
