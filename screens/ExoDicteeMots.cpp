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

QList<DefinitionBouton> BoutonsDictee() {
    return {
        {QString(), RoleBouton::Commencer},
        {QStringLiteral("Vérifier"), RoleBouton::Autre},
        {QStringLiteral("Suite"), RoleBouton::Autre},
        {QStringLiteral("Abandonner"), RoleBouton::Abandonner},
        {QStringLiteral("Passer"), RoleBouton::Autre},
        {QStringLiteral("Ecouter"), RoleBouton::Autre},
        {QString(), RoleBouton::Recommencer},
        {QStringLiteral("Aide"), RoleBouton::Aide},
    };
}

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
    poubelle_->setGeometry(e.Rect(985 - 1000 / 3.5, Places().yLigneConsigne + 15, 1000 / 3.5, 500.0 / 3));
}

void ExoDicteeMots::DisposeConsigne() {
    EtiqConsigne()->setFont(Police(QStringLiteral("Arial"), LEchelle().Police(14)));
    EtiqConsigne()->adjustSize();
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
    partie_ = std::make_unique<PartieDictee>(mots_, suivi_);
    // No Commencer: the first word is presented at once.
    ActionCommencer(false);
    partie_->Presente(0);
    MontreMot();
}

void ExoDicteeMots::JoueMot() {
    const QString son = partie_->Mot().son;
    if (EstNomSimple(son)) {
        LeMedia().JoueSon(DossierExercice() + son);
    }
}

void ExoDicteeMots::MontreMot() {
    qDeleteAll(boites_);
    boites_.clear();
    const Echelle& e = LEchelle();
    const QFont police = Police(QStringLiteral("Courier New"), e.Police(28), true);
    const QFontMetrics mesure(police);
    const int largeurPixels = mesure.horizontalAdvance(u'W') + 8;
    const double largeur = e.UnitesX(largeurPixels);
    const double hauteur = e.UnitesY(mesure.height() + 8);
    const int n = static_cast<int>(partie_->Lettres().size());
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
        connect(boite, &ElementActivable::clique, this, [this](int lettre) {
            if (!Fige() && partie_ && partie_->Clique(lettre)) {
                Affiche();
            }
        });
        boites_.append(boite);
    }
    JoueMot();
    Affiche();
    Icones_Actives(true);
    Btn(kVerifier)->hide();
    Btn(kSuite)->hide();
    setFocus();
}

void ExoDicteeMots::Affiche() {
    const auto& lettres = partie_->Lettres();
    for (int i = 0; i < boites_.size(); ++i) {
        const bool curseur = i == partie_->Curseur() && lettres[i].Ouverte();
        boites_[i]->setText(QString(lettres[i].montree));
        boites_[i]->Colore(Couleur(lettres[i].etat), curseur ? QColor(0x00, 0xFF, 0xFF) : QColor(Qt::white));
        boites_[i]->setAccessibleName(QStringLiteral("Lettre %1 sur %2").arg(i + 1).arg(boites_.size()));
        boites_[i]->setAccessibleDescription(Etat(lettres[i]) +
                                             (curseur ? QStringLiteral(", curseur") : QString()));
    }
}

void ExoDicteeMots::IconesDuLecteur(bool actif) {
    // Abandonner stays; Passer and Ecouter are offered only while the word is in play.
    MontreBouton(RoleBouton::Abandonner, true);
    Btn(kPasser)->setVisible(true);
    Btn(kPasser)->setEnabled(actif);
    Btn(kEcouter)->setVisible(partie_ && EstNomSimple(partie_->Mot().son));
    Btn(kEcouter)->setEnabled(actif);
    AfficheClavier(actif);
    RelieClavier();
}

void ExoDicteeMots::RelieClavier() {
    if (clavierRelie_ || Clavier() == nullptr) {
        return;
    }
    clavierRelie_ = true;
    connect(Clavier(), &ClavierEcran::caractere, this, [this](const QString& texte) {
        if (texte.size() == 1) {
            Tape(texte[0]);
        }
    });
    connect(Clavier(), &ClavierEcran::efface, this, &ExoDicteeMots::Raz);
}

void ExoDicteeMots::Raz() {
    if (!partie_ || Fige() || !Btn(kSuite)->isHidden()) {
        return;
    }
    partie_->Presente(partie_->Numero());
    MontreMot();
}

void ExoDicteeMots::Tape(QChar caractere) {
    if (!partie_ || Fige() || !Btn(kSuite)->isHidden()) {
        return;
    }
    const PartieDictee::Effet effet = partie_->Frappe(caractere);
    Affiche();
    if (partie_->Mot().style == StyleDictee::Dictee) {
        Btn(kVerifier)->setVisible(partie_->Complet());
    } else if (effet.motJuste) {
        JoueCue(cue::Reussi, true);
        MotJuste();
    }
}

void ExoDicteeMots::MotJuste() {
    Btn(kSuite)->show();
    Icones_Actives(false);
}

void ExoDicteeMots::VerifieLeMot() {
    Btn(kVerifier)->hide();
    const PartieDictee::Verification v = partie_->VerifieMot(false);
    Affiche();
    if (v.juste) {
        JoueCue(cue::Reussi, true);
        MotJuste();
        return;
    }
    if (v.erreur) {
        poubelle_->clear();
        poubelle_->addItems(partie_->Poubelle());
        poubelle_->show();
        JoueCue(cue::Echec, true);
    }
    partie_->ReprendApresErreur();
    Affiche();
    Icones_Actives(true);
}

void ExoDicteeMots::PasseLeMot() {
    if (!Confirme(Confirmation::Passer, PleinEcran())) {
        return;
    }
    Btn(kVerifier)->hide();
    const PartieDictee::Verification v = partie_->VerifieMot(true);
    Affiche();
    if (v.erreur) {
        poubelle_->clear();
        poubelle_->addItems(partie_->Poubelle());
        poubelle_->show();
    }
    JoueCue(v.juste ? cue::Reussi : cue::Echec, true);
    ++G().Bilan.Passes;
    Btn(kSuite)->show();
}

void ExoDicteeMots::MotSuivant() {
    Btn(kSuite)->hide();
    if (partie_->Suivant()) {
        MontreMot();
        return;
    }
    partie_->Termine();
    EcranReussi();
    done(QDialog::Accepted);
}

void ExoDicteeMots::CliqueAutre(int index) {
    if (!partie_) {
        return;
    }
    switch (index) {
    case kVerifier:
        VerifieLeMot();
        break;
    case kSuite:
        MotSuivant();
        break;
    case kPasser:
        if (Btn(kPasser)->isEnabled() && Btn(kSuite)->isHidden()) {
            PasseLeMot();
        }
        break;
    case kEcouter:
        JoueMot();
        break;
    default:
        break;
    }
}

IssueVerification ExoDicteeMots::Verifie(bool /*passer*/) {
    // Every word is checked by its own captions; the frame's check is not used.
    return IssueVerification::Continue;
}

void ExoDicteeMots::ToucheEntree() {
    if (!partie_) {
        return;
    }
    if (!Btn(kVerifier)->isHidden()) {
        VerifieLeMot();
    }
    if (!Btn(kSuite)->isHidden()) {
        MotSuivant();
    }
}

void ExoDicteeMots::keyPressEvent(QKeyEvent* evenement) {
    const bool sansModificateur = !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!partie_ || Fige() || !Btn(kSuite)->isHidden() || !sansModificateur) {
        EcranExercice::keyPressEvent(evenement);
        return;
    }
    const QString texte = evenement->text();
    if (evenement->key() == Qt::Key_Backspace || evenement->key() == Qt::Key_Left) {
        partie_->Deplace(-1);
    } else if (evenement->key() == Qt::Key_Right) {
        partie_->Deplace(1);
    } else if (texte.size() == 1 && texte[0].unicode() >= 32 && texte[0].unicode() <= 255 &&
               evenement->key() != Qt::Key_Escape) {
        Tape(texte[0]);
    } else {
        EcranExercice::keyPressEvent(evenement);
        return;
    }
    Affiche();
    evenement->accept();
}
