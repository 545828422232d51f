#include "screens/ExoTransforme.h"

#include "core/EtiquetteCliquable.h"
#include "media/Cues.h"
#include "regles/Globales.h"
#include "screens/CouleursPlacement.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

QList<DefinitionBouton> BoutonsTransforme() {
    QList<DefinitionBouton> boutons = BoutonsStandard();
    boutons[1].legende.clear(); // every change is checked: no Vérifier
    boutons.resize(ExoTransforme::kCouper);
    boutons.append({QStringLiteral("Couper"), RoleBouton::Autre});
    boutons.append({QStringLiteral("Copier"), RoleBouton::Autre});
    boutons.append({QStringLiteral("Coller"), RoleBouton::Autre});
    boutons.append({QStringLiteral("Aide"), RoleBouton::Aide});
    return boutons;
}

void CouleurTexte(QWidget& widget, QPalette::ColorRole role, const QColor& couleur) {
    QPalette palette = widget.palette();
    palette.setColor(role, couleur);
    widget.setPalette(palette);
}

QString ClipboardTexte() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

ExoTransforme::ExoTransforme(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsTransforme(), {cue::Reussi}, parent), phraseDepart_(new QLabel(this)),
      saisie_(new QLineEdit(this)), corrige_(new QLabel(this)) {
    setObjectName(QStringLiteral("ExoTransforme"));
    phraseDepart_->setObjectName(QStringLiteral("Etiq_PhraseDepart"));
    saisie_->setObjectName(QStringLiteral("Saisie_Phrase"));
    saisie_->setAccessibleName(QStringLiteral("Votre phrase"));
    saisie_->setFrame(false);
    corrige_->setObjectName(QStringLiteral("Etiq_Corrige"));
    for (QWidget* element : Phrases()) {
        element->hide();
    }
    const std::pair<int, const char*> raccourcis[] = {
        {kCouper, "Ctrl+X"}, {kCopier, "Ctrl+C"}, {kColler, "Ctrl+V"}};
    for (const auto& [index, raccourci] : raccourcis) {
        Btn(index)->setAccessibleDescription(QStringLiteral("Dans la phrase : ") +
                                             QString::fromLatin1(raccourci));
    }
    // Typed keys, on-screen keys, deletions, cuts and pastes all say textEdited; what the screen
    // sets itself does not.
    connect(saisie_, &QLineEdit::textEdited, this, [this] {
        if (!Fige()) {
            Compare();
        }
    });
    connect(saisie_, &QLineEdit::selectionChanged, this, &ExoTransforme::ActualiseEdition);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ExoTransforme::ActualiseEdition);
}

ExoTransforme::~ExoTransforme() = default;

QList<QWidget*> ExoTransforme::Phrases() const {
    return {phraseDepart_, saisie_, corrige_};
}

void ExoTransforme::ChargeModele(const QString& texteFichier) {
    partie_ = std::make_unique<PartieTransforme>(LitExerciceTransforme(texteFichier), suivi_);
    for (QWidget* element : Phrases()) {
        element->setFont(PoliceDuTexte());
    }
    phraseDepart_->setText(partie_->Depart());
    Dispose();
}

void ExoTransforme::DisposeConsigne() {
    AjusteConsigne(970);
    EtiqConsigne()->move(LEchelle().X(15), LEchelle().Y(Places().yLigneConsigne + 5));
}

void ExoTransforme::Dispose() {
    const Echelle& e = LEchelle();
    const double h = (Places().yLigneBasse - Places().yLigneConsigne) / 10;
    const double hautDepart = e.UnitesY(EtiqConsigne()->geometry().bottom() + 1) + 5;
    const double hautSaisie = hautDepart + 2.5 * h + 5;
    phraseDepart_->setGeometry(e.Rect(15, hautDepart, 970, h));
    saisie_->setGeometry(e.Rect(15, hautSaisie, 970, 1.5 * h));
    corrige_->setGeometry(e.Rect(15, hautSaisie + 1.5 * h + 5, 970, h));
    // Couper, Copier, Coller side by side, 5 above the line.
    double gauche = 15;
    for (const int index : {kCouper, kCopier, kColler}) {
        EtiquetteCliquable* bouton = Btn(index);
        const double hauteur = e.UnitesY(bouton->height());
        bouton->move(e.X(gauche), e.Y(hautSaisie - 5 - hauteur));
        gauche += e.UnitesX(bouton->width()) + 5;
    }
}

bool ExoTransforme::EstVide() const {
    return !partie_ || partie_->EstVide();
}

void ExoTransforme::VideEcran() {
    QGuiApplication::clipboard()->clear();
    saisie_->clear();
    saisie_->setReadOnly(true);
    CouleurTexte(*saisie_, QPalette::Text, couleurs_trous::Marine);
    saisie_->setAccessibleDescription(QString());
    corrige_->clear();
    CouleurTexte(*corrige_, QPalette::WindowText, Qt::black);
}

void ExoTransforme::Demarre() {
    partie_->Demarre();
    for (QWidget* element : Phrases() + QList<QWidget*>{Btn(kCouper), Btn(kCopier), Btn(kColler)}) {
        element->show();
    }
    saisie_->setFocus();
    if (!partie_->Montrer()) {
        ActionCommencer();
        return;
    }
    saisie_->setText(partie_->Solution());
    MontreBouton(RoleBouton::Commencer, true);
}

void ExoTransforme::Commence() {
    saisie_->setReadOnly(false);
    saisie_->setText(partie_->Depart());
    saisie_->setFocus();
    Commente(QStringLiteral(
        "Il n'y a pas de bouton vérifier. Vous passerez à la suite quand la phrase sera juste."));
    // Setting the line is a change: a starting sentence already accepted ends the screen at once.
    Compare();
}

void ExoTransforme::Compare() {
    const int phrase = partie_->Compare(saisie_->text());
    if (phrase < 0) {
        ActualiseEdition();
        return;
    }
    MontrePhrase(partie_->Phrase(phrase), partie_->Commentaire(phrase), couleurs_trous::Vert,
                 QStringLiteral("juste"));
    if (const QString son = Son(cue::Reussi); !son.isEmpty()) {
        LeMedia().JoueCue(son, false);
    }
    EcranReussi();
}

IssueVerification ExoTransforme::Verifie(bool passer) {
    if (!passer) {
        return IssueVerification::Continue;
    }
    MontrePhrase(partie_->Solution(), partie_->CommentaireSolution(), couleurs_trous::Rouge,
                 QStringLiteral("solution"));
    return IssueVerification::PasseSansBilan;
}

void ExoTransforme::MontrePhrase(const QString& phrase, const QString& commentaire, const QColor& couleur,
                                 const QString& etat) {
    saisie_->setText(phrase);
    saisie_->setReadOnly(true);
    saisie_->setAccessibleDescription(etat);
    CouleurTexte(*saisie_, QPalette::Text, couleur);
    CouleurTexte(*corrige_, QPalette::WindowText, couleur);
    corrige_->setText(commentaire);
    ActualiseEdition();
}

void ExoTransforme::IconesDuLecteur(bool actif) {
    actif_ = actif;
    ActualiseEdition();
    AfficheClavier(actif);
}

void ExoTransforme::ActualiseEdition() {
    // Never hidden: only offered when they can act on the line.
    const bool modifiable = actif_ && !saisie_->isReadOnly();
    const bool selection = modifiable && saisie_->hasSelectedText();
    Btn(kCouper)->setEnabled(selection);
    Btn(kCopier)->setEnabled(selection);
    Btn(kColler)->setEnabled(modifiable && !ClipboardTexte().isEmpty());
}

void ExoTransforme::CliqueAutre(int index) {
    if (Fige() || saisie_->isReadOnly()) {
        return;
    }
    // The line's own clipboard actions: each replaces what the clipboard held, and a cut or a paste
    // is a change the line reports.
    switch (index) {
    case kCouper:
        saisie_->cut();
        break;
    case kCopier:
        saisie_->copy();
        break;
    case kColler:
        saisie_->paste();
        break;
    default:
        return;
    }
    saisie_->setFocus();
}

QLineEdit* ExoTransforme::SaisieClavier() {
    return saisie_;
}

void ExoTransforme::changeEvent(QEvent* evenement) {
    EcranExercice::changeEvent(evenement);
    if (evenement->type() != QEvent::ActivationChange || !isActiveWindow()) {
        return;
    }
    const bool premiere = !dejaActive_;
    dejaActive_ = true;
    // Before Commencer (the solution shown) and once the screen has ended, the focus stays where the
    // frame put it: on Commencer, on Suite.
    if (Fige() || !saisie_->isVisible()) {
        return;
    }
    // Back from a help document or the question box, the pupil types on in the line.
    saisie_->setFocus();
    // The dialog gives its first focus as Tab does, which selects the whole line: a first key would
    // then replace the sentence the pupil is to rewrite.
    if (premiere) {
        saisie_->deselect();
    }
}
