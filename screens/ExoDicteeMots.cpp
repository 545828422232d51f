/*
 * Runs a word-dictation screen. ChargeModele reads the word list and styles the bin of wrong
 * words. Demarre builds a PartieDictee over those words and skips Commencer, and Commence presents
 * word 0. PartieDictee holds the letters, their states and the cursor; MontreMot builds one box
 * per letter, and Affiche repaints every box after each change. Keys from the physical keyboard
 * (keyPressEvent) and from the on-screen panel (RelieClavier) both reach Tape. Verifie judges the
 * word and EtapeSuivante moves on to the next one.
 */
#include "screens/ExoDicteeMots.h"

#include "core/Controles.h"
#include "core/EtiquetteCliquable.h"
#include "core/Msagbox.h"
#include "media/Cues.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"
#include "screens/ClavierEcran.h"
#include "screens/ElementActivable.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace {

// The slots follow the kVerifier, kSuite, kPasser and kEcouter indexes of the header (1, 2, 4, 5).
// The two empty captions leave this screen without a Commencer and a Recommencer caption.
QList<DefinitionBouton> BoutonsDictee() {
    return {
        {QString(), RoleBouton::Commencer},
        {QStringLiteral("Vérifier"), RoleBouton::Verifier},
        {QStringLiteral("Suite"), RoleBouton::Suite},
        {QStringLiteral("Abandonner"), RoleBouton::Abandonner},
        {QStringLiteral("Passer"), RoleBouton::Passer},
        {QStringLiteral("Ecouter"), RoleBouton::Repeter},
        {QString(), RoleBouton::Recommencer},
        {QStringLiteral("Aide"), RoleBouton::Aide},
    };
}

// Given letters are navy, right ones green and wrong ones dark red; the final return covers an
// enum value outside the switch.
QColor Couleur(EtatLettre etat) {
    switch (etat) {
    case EtatLettre::Donnee:
        return {0x00, 0x00, 0x80};
    case EtatLettre::Noire:
        return Qt::black;
    case EtatLettre::Verte:
        return {0x00, 0x80, 0x00};
    case EtatLettre::RougeFonce:
        return {0x80, 0x00, 0x00};
    }
    return Qt::black;
}

// A black letter that still shows kPuce has not been typed yet; any other black letter has been.
QString Etat(const LettreDictee& l) {
    switch (l.etat) {
    case EtatLettre::Donnee:
        return QStringLiteral("donnée");
    case EtatLettre::Verte:
        return QStringLiteral("juste");
    case EtatLettre::RougeFonce:
        return QStringLiteral("fausse");
    case EtatLettre::Noire:
        break;
    }
    return l.montree == kPuce ? QStringLiteral("à taper") : QStringLiteral("tapée");
}

} // namespace

ExoDicteeMots::ExoDicteeMots(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsDictee(), {cue::Reussi, cue::Echec}, parent),
      poubelle_(new QListWidget(this)) {
    setObjectName(QStringLiteral("ExoDicteeMots"));
    poubelle_->setObjectName(QStringLiteral("Liste_Poubelle"));
    poubelle_->setAccessibleName(QStringLiteral("Mots faux"));
    poubelle_->setFocusPolicy(Qt::TabFocus);
    // The bin stays hidden until MontrePoubelle fills it after a wrong word.
    poubelle_->hide();
}

ExoDicteeMots::~ExoDicteeMots() = default;

void ExoDicteeMots::ChargeModele(const QString& texteFichier) {
    mots_ = LitMotsDictee(texteFichier);
    const Echelle& e = LEchelle();
    QFont police = Police(QStringLiteral("Arial"), e.Police(14));
    police.setStrikeOut(true);
    poubelle_->setFont(police);
    QPalette rouge = poubelle_->palette();
    rouge.setColor(QPalette::Text, Qt::red);
    poubelle_->setPalette(rouge);
    // In canvas units: the list is 1000 / 3.5 ≈ 285.7 wide with its right edge at 985, starts 15
    // below the instruction line and is about 166.7 tall.
    poubelle_->setGeometry(e.Rect(985 - 1000 / 3.5, Places().yLigneConsigne + 15, 1000 / 3.5, 500.0 / 3));
}

void ExoDicteeMots::DisposeConsigne() {
    EtiqConsigne()->setFont(Police(QStringLiteral("Arial"), LEchelle().Police(14)));
    EcranExercice::DisposeConsigne();
}

bool ExoDicteeMots::EstVide() const {
    return mots_.isEmpty();
}

void ExoDicteeMots::VideEcran() {
    qDeleteAll(boites_);
    boites_.clear();
    partie_.reset();
    poubelle_->clear();
    poubelle_->hide();
}

void ExoDicteeMots::Demarre() {
    // A fresh game on each start, built from the loaded words and the shared suivi_.
    partie_ = std::make_unique<PartieDictee>(mots_, suivi_);
    // No Commencer: the first word is presented at once.
    ActionCommencer(false);
}

void ExoDicteeMots::Commence() {
    partie_->Presente(0);
    MontreMot();
}

// Only a simple file name is played, taken from the exercise folder; anything else gives an empty
// name, which also hides Ecouter in IconesDuLecteur.
QString ExoDicteeMots::SonARepeter() const {
    const QString son = partie_ ? partie_->Mot().son : QString();
    return EstNomSimple(son) ? DossierExercice() + son : QString();
}

void ExoDicteeMots::MontreMot() {
    // The previous word's boxes are deleted, so there is exactly one box per letter of the current
    // word.
    qDeleteAll(boites_);
    boites_.clear();
    const Echelle& e = LEchelle();
    const QFont police = Police(QStringLiteral("Courier New"), e.Police(28), true);
    const QFontMetrics mesure(police);
    // Every box is as wide as a 'W' plus 8 pixels, so the widest letter of the fixed-pitch font
    // fits.
    const int largeurPixels = mesure.horizontalAdvance(u'W') + 8;
    const double largeur = e.UnitesX(largeurPixels);
    const double hauteur = e.UnitesY(mesure.height() + 8);
    const int n = static_cast<int>(partie_->Lettres().size());
    // Centred on the 1000-unit canvas, with 1 unit between boxes: 5 boxes 30 wide take 31 × 5 =
    // 155, so the row starts at 422.5.
    const double gauche = (1000 - (largeur + 1) * n) / 2;
    for (int i = 0; i < n; ++i) {
        auto* boite = new ElementActivable(i, this);
        boite->setObjectName(QStringLiteral("EtiqLettre%1").arg(i));
        boite->setFont(police);
        boite->setAlignment(Qt::AlignCenter);
        // The keys go to the window: a box is chosen with a click or the arrows.
        boite->setFocusPolicy(Qt::NoFocus);
        boite->setGeometry(e.Rect(gauche + i * (largeur + 1), 225, largeur, hauteur));
        boite->show();
        // A click is ignored while the screen is frozen or after VideEcran has reset the game; the
        // boxes are repainted only when the game accepts it.
        connect(boite, &ElementActivable::clique, this, [this](int lettre) {
            if (!Fige() && partie_ && partie_->Clique(lettre)) {
                Affiche();
            }
        });
        boites_.append(boite);
    }
    if (const QString son = SonARepeter(); !son.isEmpty()) {
        LeMedia().JoueSon(son);
    }
    Affiche();
    // Verifier stays hidden until Tape finds a Dictee-style word complete.
    MontreBouton(RoleBouton::Verifier, false);
}

void ExoDicteeMots::Affiche() {
    const auto& lettres = partie_->Lettres();
    for (int i = 0; i < boites_.size(); ++i) {
        // The cyan cursor shows only on a box that is still open.
        const bool curseur = i == partie_->Curseur() && lettres[i].Ouverte();
        boites_[i]->setText(QString(lettres[i].montree));
        boites_[i]->Colore(Couleur(lettres[i].etat), curseur ? QColor(0x00, 0xFF, 0xFF) : QColor(Qt::white));
        boites_[i]->Decrit(QStringLiteral("Lettre %1 sur %2").arg(i + 1).arg(boites_.size()),
                           Etat(lettres[i]) + (curseur ? QStringLiteral(", curseur") : QString()));
    }
    // The window takes the keys; a screen reader follows the box they go to.
    const int curseur = partie_->Curseur();
    // A cursor outside the boxes, such as a negative one, moves the reader's focus to no box.
    FocusLuSur(curseur >= 0 && curseur < boites_.size() ? boites_[curseur] : nullptr);
}

void ExoDicteeMots::IconesDuLecteur(bool actif) {
    if (!partie_) {
        return; // an empty screen offers Suite alone
    }
    // Abandonner stays; Passer, Ecouter and Aide show but act only while the word is in play.
    MontreBouton(RoleBouton::Abandonner, true);
    MontreBouton(RoleBouton::Passer, true);
    MontreBouton(RoleBouton::Repeter, !SonARepeter().isEmpty());
    MontreBouton(RoleBouton::Aide, TagLien() != DossierExercice());
    for (const RoleBouton role : {RoleBouton::Passer, RoleBouton::Repeter, RoleBouton::Aide}) {
        BtnDuRole(role)->setEnabled(actif);
    }
    AfficheClavier(actif);
    // Called on each change of the buttons, but it connects the panel at most once. A null panel
    // leaves clavierRelie_ false, so a later call can still connect it.
    RelieClavier();
}

void ExoDicteeMots::RelieClavier() {
    if (clavierRelie_ || Clavier() == nullptr) {
        return;
    }
    clavierRelie_ = true;
    connect(Clavier(), &ClavierEcran::caractere, this, [this](const QString& texte) {
        // Only single-character strings are typed; longer panel strings are ignored.
        if (texte.size() == 1) {
            Tape(texte[0]);
        }
    });
    connect(Clavier(), &ClavierEcran::efface, this, &ExoDicteeMots::Raz);
}

void ExoDicteeMots::Raz() {
    if (!partie_ || Fige()) {
        return;
    }
    // Presents the same word again, wiping what was typed; MontreMot rebuilds the boxes and
    // replays the sound.
    partie_->Presente(partie_->Numero());
    MontreMot();
}

void ExoDicteeMots::Tape(QChar caractere) {
    if (!partie_ || Fige()) {
        return;
    }
    const PartieDictee::Effet effet = partie_->Frappe(caractere);
    Affiche();
    // A Dictee-style word is judged only through Verifier, which shows once every box is filled.
    // Other styles are judged as they are typed, and a right word succeeds at once.
    if (partie_->Mot().style == StyleDictee::Dictee) {
        MontreBouton(RoleBouton::Verifier, partie_->Complet());
    } else if (effet.motJuste) {
        JoueCue(cue::Reussi, true);
        EtapeReussie();
    }
}

void ExoDicteeMots::MontrePoubelle() {
    poubelle_->clear();
    poubelle_->addItems(partie_->Poubelle());
    poubelle_->show();
}

IssueVerification ExoDicteeMots::Verifie(bool passer) {
    // When a word is passed, the cue still reflects whether it was right. An unpassed wrong word
    // hands the word back through ReprendApresErreur so the pupil can keep typing.
    const PartieDictee::Verification v = partie_->VerifieMot(passer);
    Affiche();
    if (v.erreur) {
        MontrePoubelle();
    }
    if (passer) {
        JoueCue(v.juste ? cue::Reussi : cue::Echec, true);
        return IssueVerification::EtapePassee;
    }
    if (v.juste) {
        JoueCue(cue::Reussi, true);
        return IssueVerification::EtapeReussie;
    }
    if (v.erreur) {
        JoueCue(cue::Echec, true);
    }
    partie_->ReprendApresErreur();
    Affiche();
    return IssueVerification::Continue;
}

bool ExoDicteeMots::EtapeSuivante() {
    if (partie_->Suivant()) {
        MontreMot();
        return true;
    }
    // No word left: the game is closed, and false tells the base screen that the steps are over.
    partie_->Termine();
    return false;
}

void ExoDicteeMots::ToucheEntree() {
    // Enter clicks whichever of Verifier and Suite is visible.
    CliqueSiVisible(RoleBouton::Verifier);
    CliqueSiVisible(RoleBouton::Suite);
}

void ExoDicteeMots::keyPressEvent(QKeyEvent* evenement) {
    const bool sansModificateur = !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Ctrl or Alt combinations, a missing game or a frozen screen leave the key to the base
    // screen.
    if (!partie_ || Fige() || !sansModificateur) {
        EcranExercice::keyPressEvent(evenement);
        return;
    }
    const QString texte = evenement->text();
    // Backspace only moves the cursor left, like the Left arrow; it erases nothing.
    if (evenement->key() == Qt::Key_Backspace || evenement->key() == Qt::Key_Left) {
        partie_->Deplace(-1);
    } else if (evenement->key() == Qt::Key_Right) {
        partie_->Deplace(1);
    } else if (texte.size() == 1 && evenement->key() != Qt::Key_Escape && CaractereTapable(texte[0])) {
        Tape(texte[0]);
    } else {
        EcranExercice::keyPressEvent(evenement);
        return;
    }
    Affiche();
    // Handled keys are accepted so they stop here.
    evenement->accept();
}
