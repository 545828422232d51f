#include "screens/EcranExercice.h"

#include "core/Collecteur.h"
#include "core/EtiquetteCliquable.h"
#include "core/Globales.h"
#include "core/Msagbox.h"
#include "core/NomSimple.h"
#include "core/Script.h"
#include "core/TypesEcrans.h"
#include "media/Cues.h"
#include "screens/ClavierEcran.h"
#include "screens/DispositionClavier.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>

namespace {

const QColor kFondAide{0xC0, 0xFF, 0xC0};

// Every button can be reached from the keyboard, without changing its caption.
QKeySequence RaccourciDuRole(RoleBouton role) {
    switch (role) {
    case RoleBouton::Commencer:
        return QKeySequence(Qt::ALT | Qt::Key_C);
    case RoleBouton::Verifier:
        return QKeySequence(Qt::ALT | Qt::Key_V);
    case RoleBouton::Suite:
        return QKeySequence(Qt::ALT | Qt::Key_S);
    case RoleBouton::Passer:
        return QKeySequence(Qt::ALT | Qt::Key_P);
    case RoleBouton::Recommencer:
        return QKeySequence(Qt::ALT | Qt::Key_R);
    case RoleBouton::Repeter:
        return QKeySequence(Qt::ALT | Qt::Key_E);
    case RoleBouton::Aide:
        return QKeySequence(Qt::Key_F1);
    case RoleBouton::Abandonner: // Escape
    case RoleBouton::Autre:
        break;
    }
    return {};
}

QFrame* Ligne(QWidget* parent, const QString& nom) {
    auto* ligne = new QFrame(parent);
    ligne->setObjectName(nom);
    ligne->setFrameShape(QFrame::HLine);
    ligne->setFrameShadow(QFrame::Plain);
    ligne->setLineWidth(1);
    return ligne;
}

QString DossierDuFichier(const QString& chemin) {
    return chemin.left(std::max(chemin.lastIndexOf(u'/'), chemin.lastIndexOf(u'\\')) + 1);
}

QString NomSimpleOuRien(const QString& nom) {
    return EstNomSimple(nom) ? nom : QString();
}

} // namespace

EcranExercice::EcranExercice(const TypeEcran& type, QList<DefinitionBouton> boutons, QStringList cues,
                             QWidget* parent)
    : QDialog(parent), type_(type), definitions_(std::move(boutons)), cues_(std::move(cues)),
      etiqConsigne_(new QLabel(this)), etiqCommentaire_(new QLabel(this)),
      ligneConsigne_(Ligne(this, QStringLiteral("LigneConsigne"))),
      ligneBasse_(Ligne(this, QStringLiteral("LigneBasse"))) {
    setMouseTracking(true);
    etiqConsigne_->setObjectName(QStringLiteral("EtiqConsigne"));
    etiqCommentaire_->setObjectName(QStringLiteral("Etiq_Commentaire"));
    for (int i = 0; i < definitions_.size(); ++i) {
        const DefinitionBouton& definition = definitions_[i];
        auto* bouton = new EtiquetteCliquable(definition.legende, this);
        bouton->setObjectName(QStringLiteral("Btn%1").arg(i));
        bouton->hide();
        if (definition.role == RoleBouton::Aide) {
            QPalette palette = bouton->palette();
            palette.setColor(QPalette::Window, kFondAide);
            bouton->setPalette(palette);
            bouton->setAutoFillBackground(true);
        }
        connect(bouton, &EtiquetteCliquable::clique, this, [this, i] { Clique(i); });
        connect(bouton, &EtiquetteCliquable::survolee, this, [this, bouton] { Survole(bouton); });
        const QKeySequence raccourci = RaccourciDuRole(definition.role);
        if (!raccourci.isEmpty() && !definition.legende.isEmpty()) {
            bouton->setAccessibleDescription(QStringLiteral("Raccourci : ") +
                                             raccourci.toString(QKeySequence::NativeText));
            auto* touche = new QShortcut(raccourci, this);
            connect(touche, &QShortcut::activated, this, [this, i] {
                if (!btn_[i]->isHidden()) {
                    Clique(i);
                }
            });
        }
        btn_.append(bouton);
    }
}

EcranExercice::~EcranExercice() = default;

EtiquetteCliquable* EcranExercice::BtnDuRole(RoleBouton role) const {
    for (int i = 0; i < definitions_.size(); ++i) {
        if (definitions_[i].role == role && !definitions_[i].legende.isEmpty()) {
            return btn_[i];
        }
    }
    return nullptr;
}

void EcranExercice::Charge() {
    setWindowTitle(G().reglages.TitreApplication + VersQString(type_.suffixeLegende));
    for (const QString& cue : cues_) {
        sons_.insert(cue, ChoisitSon(G().dossiers.Ressources, cue));
    }
    pleinEcran_ =
        EstActif(LitCle(QStringLiteral("[PLEIN_ECRAN]"), G().ChaineEchange)) || G().reglages.PleinEcran;
    DisposeEcran();
    ChargeExercice(LitCle(QStringLiteral("[NOMFIC]"), G().ChaineEchange));
    G().ChaineEchange.clear();
    EcranInitialiser();
    if (EstVide()) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(), QStringLiteral("Exercice vide !"));
        MontreBouton(RoleBouton::Suite, true);
        return;
    }
    Demarre();
}

void EcranExercice::DisposeEcran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect surface = ecran ? ecran->geometry() : QRect(QPoint(), kTailleEcran);
    const QSize taille = TailleFenetreEcran(surface.size(), pleinEcran_);
    setFixedSize(taille);
    if (pleinEcran_) {
        setWindowFlag(Qt::FramelessWindowHint);
        move(surface.topLeft() +
             QPoint((surface.width() - taille.width()) / 2, (surface.height() - taille.height()) / 2));
    }
    echelle_ = Echelle(taille, kLargeurCanevas, kHauteurCanevas, kTailleEcran.height());

    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(echelle_.Police(14));
    std::array<double, kNombreRoles> largeurs{};
    double hauteur = 0;
    for (int i = 0; i < btn_.size(); ++i) {
        btn_[i]->setFont(police);
        btn_[i]->AjusteATexte();
        hauteur = echelle_.UnitesY(btn_[i]->height());
        if (!definitions_[i].legende.isEmpty()) {
            largeurs[static_cast<std::size_t>(definitions_[i].role)] = echelle_.UnitesX(btn_[i]->width());
        }
    }
    places_ = DisposeCadre(largeurs, hauteur);
    for (int i = 0; i < btn_.size(); ++i) {
        if (definitions_[i].role != RoleBouton::Autre) {
            const QPointF place = places_.boutons[static_cast<std::size_t>(definitions_[i].role)];
            btn_[i]->move(echelle_.X(place.x()), echelle_.Y(place.y()));
        }
    }
    etiqCommentaire_->setFont(police);
    QFont consigne(QStringLiteral("Arial"));
    consigne.setPointSizeF(echelle_.Police(10));
    etiqConsigne_->setFont(consigne);
    ligneConsigne_->setGeometry(echelle_.X(15), echelle_.Y(places_.yLigneConsigne), echelle_.X(970), 1);
    ligneBasse_->setGeometry(echelle_.X(15), echelle_.Y(places_.yLigneBasse), echelle_.X(970), 1);
}

void EcranExercice::ChargeExercice(const QString& chemin) {
    const QString texte = LitFichier(chemin);
    dossierExercice_ = DossierDuFichier(chemin);
    const auto cle = [&](const char* nom) { return LitCle(QString::fromLatin1(nom), texte); };
    suivi_.traceErreurs = DebutTraceErreurs(LHorloge().Maintenant().date(), windowTitle(), cle("[TITRE]"));
    // Names read from a file may only name a file of the exercise's own folder.
    tagSon_ = dossierExercice_ + NomSimpleOuRien(cle("[SON]"));
    tagLien_ = dossierExercice_ + NomSimpleOuRien(cle("[LIEN]"));
    etiqConsigne_->setText(cle("[CONSIGNE]"));
    etiqConsigne_->adjustSize();
    DisposeConsigne();
    policeExercice_ = PoliceExercice(ValeurEntiere(cle("[FN]")), ValeurEntiere(cle("[FS]")),
                                     ValeurEntiere(cle("[FB]")) != 0, FacteurPolice());
    ChargeModele(texte);
}

void EcranExercice::DisposeConsigne() {
    const double hauteur = echelle_.UnitesY(etiqConsigne_->height());
    etiqConsigne_->move(echelle_.X(15), echelle_.Y((places_.yLigneConsigne - hauteur) / 2));
}

void EcranExercice::Commente(const QString& texte) {
    etiqCommentaire_->setText(texte);
    etiqCommentaire_->adjustSize();
    const double largeur = echelle_.UnitesX(etiqCommentaire_->width());
    etiqCommentaire_->move(echelle_.X((kLargeurCanevas - largeur) / 2), echelle_.Y(places_.hautLigneBasse));
}

void EcranExercice::EcranInitialiser() {
    VideEcran();
    for (const RoleBouton role : {RoleBouton::Commencer, RoleBouton::Verifier, RoleBouton::Suite}) {
        MontreBouton(role, false);
    }
    Icones_Actives(false);
    AfficheClavier(false);
    Commente(QString());
    suivi_.compteurs = {};
    suivi_.fige = true;
}

void EcranExercice::MontreBouton(RoleBouton role, bool visible) {
    for (int i = 0; i < definitions_.size(); ++i) {
        if (definitions_[i].role == role && !definitions_[i].legende.isEmpty()) {
            btn_[i]->setVisible(visible);
        }
    }
}

void EcranExercice::Icones_Actives(bool actif) {
    for (const RoleBouton role : {RoleBouton::Passer, RoleBouton::Abandonner, RoleBouton::Recommencer}) {
        MontreBouton(role, actif);
    }
    MontreBouton(RoleBouton::Repeter, actif && tagSon_ != dossierExercice_);
    MontreBouton(RoleBouton::Aide, actif && tagLien_ != dossierExercice_);
}

void EcranExercice::Clique(int index) {
    switch (definitions_[index].role) {
    case RoleBouton::Commencer:
        ActionCommencer();
        break;
    case RoleBouton::Verifier:
        Verification(false);
        break;
    case RoleBouton::Suite:
        done(QDialog::Accepted);
        break;
    case RoleBouton::Abandonner:
        Abandonne();
        break;
    case RoleBouton::Passer:
        if (Confirme(Confirmation::Passer, pleinEcran_)) {
            Verification(true);
        }
        break;
    case RoleBouton::Recommencer:
        if (Confirme(Confirmation::Recommencer, pleinEcran_)) {
            // The text in memory, not the file again; the error line keeps what it holds.
            EcranInitialiser();
            Demarre();
        }
        break;
    case RoleBouton::Repeter:
        JoueSonEcran();
        break;
    case RoleBouton::Aide:
        Aide();
        break;
    case RoleBouton::Autre:
        break;
    }
}

void EcranExercice::ActionCommencer() {
    MontreBouton(RoleBouton::Commencer, false);
    JoueSonEcran();
    Commence();
    suivi_.fige = false;
    Icones_Actives(true);
}

void EcranExercice::Verification(bool passer) {
    MontreBouton(RoleBouton::Verifier, false);
    suivi_.fige = true;
    Icones_Actives(false);
    if (Verifie(passer)) {
        MontreBouton(RoleBouton::Suite, true);
        return;
    }
    Icones_Actives(true);
    suivi_.fige = false;
}

void EcranExercice::FinEcran(bool reussi) {
    suivi_.fige = true; // an ended screen takes no more input
    CacheElementsMobiles();
    AfficheClavier(false);
    Icones_Actives(false);
    Commente(QString());
    AjouteAuBilan(G().Bilan, suivi_.compteurs, reussi);
    EcritCollecteur(suivi_.traceErreurs);
}

void EcranExercice::JoueSonEcran() {
    if (tagSon_ != dossierExercice_) {
        LeMedia().JoueSon(tagSon_);
    }
}

void EcranExercice::Aide() {
    if (tagLien_.isEmpty()) {
        return;
    }
    ++suivi_.compteurs.Aides;
    G().ChaineEchange = QStringLiteral("[NOMFIC]") + tagLien_;
    const QString nom = tagLien_.mid(DossierDuFichier(tagLien_).size());
    const QString prefixe = nom.left(3);
    // Only the two documents serve as help; any other file opens nothing, the use still counts.
    if (prefixe == QStringLiteral("TXT") || prefixe == QStringLiteral("RTF")) {
        if (const TypeEcran* type = TypeDuFichier(nom)) {
            if (auto lecteur = CreeLecteur(*type, this)) {
                OuvreModal(*lecteur);
            }
        }
    }
    G().ChaineEchange.clear();
}

void EcranExercice::Abandonne() {
    if (Confirme(Confirmation::Abandonner, pleinEcran_)) {
        G().Bilan.Abandon = 1;
        done(QDialog::Rejected);
    }
}

void EcranExercice::done(int resultat) {
    LeMedia().FermeTout();
    QDialog::done(resultat);
}

void EcranExercice::reject() {
    // Escape and the window's close box ask, as Abandonner does.
    Abandonne();
}

void EcranExercice::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
        ToucheEntree();
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

bool EcranExercice::focusNextPrevChild(bool suivant) {
    return Tabulation(suivant) || QDialog::focusNextPrevChild(suivant);
}

void EcranExercice::mouseMoveEvent(QMouseEvent* evenement) {
    Survole(nullptr);
    QDialog::mouseMoveEvent(evenement);
}

void EcranExercice::Survole(EtiquetteCliquable* survole) {
    for (auto* bouton : btn_) {
        bouton->SetSurlignee(bouton == survole);
    }
}

void EcranExercice::AfficheClavier(bool visible) {
    if (!visible || !G().reglages.AvecClavier) {
        if (clavier_) {
            clavier_->hide();
        }
        return;
    }
    if (!clavier_) {
        const QRectF panneau = PanneauClavier(places_.yLigneBasse);
        const QRect place = echelle_.Rect(panneau.x(), panneau.y(), panneau.width(), panneau.height());
        clavier_ = new ClavierEcran(place.size(), echelle_.Police(18), DeuxiemeMaj(), this);
        clavier_->move(place.topLeft());
        connect(clavier_, &ClavierEcran::caractere, this, [this](const QString& c) { ToucheClavier(c); });
        connect(clavier_, &ClavierEcran::efface, this, [this] { EffaceClavier(); });
        connect(clavier_, &ClavierEcran::fleche, this, [this](int sens) { FlecheClavier(sens); });
    }
    clavier_->show();
    clavier_->raise();
}

void EcranExercice::ToucheClavier(const QString& caractere) {
    QLineEdit* saisie = SaisieClavier();
    if (!saisie || saisie->isReadOnly()) {
        return;
    }
    saisie->insert(caractere);
    saisie->setFocus();
}

void EcranExercice::EffaceClavier() {
    QLineEdit* saisie = SaisieClavier();
    if (!saisie || saisie->isReadOnly()) {
        return;
    }
    saisie->backspace();
    saisie->setFocus();
}

void EcranExercice::FlecheClavier(int sens) {
    QLineEdit* saisie = SaisieClavier();
    if (!saisie) {
        return;
    }
    if (sens < 0) {
        saisie->cursorBackward(false);
    } else {
        saisie->cursorForward(false);
    }
    saisie->setFocus();
}
