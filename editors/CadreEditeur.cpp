#include "editors/CadreEditeur.h"

#include "core/CmDialog.h"
#include "core/FenetreModale.h"
#include "core/IconesOutils.h"
#include "core/LanceurQt.h"
#include "core/RegistreEcrans.h"
#include "modules/DossierTest.h"
#include "platform/FichierAtomique.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"
#include "regles/QuestionsEdition.h"
#include "regles/Script.h"
#include "regles/TexteUtil.h"
#include "regles/ValeurSaisie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCoteBouton = 34;

// Keys for every tool, so that the editor works without a mouse.
QKeySequence Raccourci(const QString& nom) {
    static const QList<std::pair<QString, QString>> raccourcis = {
        {QStringLiteral("Nouveau"), QStringLiteral("Ctrl+N")},
        {QStringLiteral("Ouvrir"), QStringLiteral("Ctrl+O")},
        {QStringLiteral("Enregistrer"), QStringLiteral("Ctrl+S")},
        {QStringLiteral("Tester"), QStringLiteral("F5")},
        {QStringLiteral("Police"), QStringLiteral("Ctrl+Shift+F")},
        {QStringLiteral("Augmenter"), QStringLiteral("Ctrl++")},
        {QStringLiteral("Réduire"), QStringLiteral("Ctrl+-")},
        {QStringLiteral("Commentaire sonore"), QStringLiteral("Ctrl+M")},
        {QStringLiteral("Encadrer sélection"), QStringLiteral("Ctrl+E")},
        {QStringLiteral("Désencadrer sélection"), QStringLiteral("Ctrl+D")},
        {QStringLiteral("Désencadrer tout"), QStringLiteral("Ctrl+Shift+D")},
    };
    for (const auto& [outil, touches] : raccourcis) {
        if (outil == nom) {
            return QKeySequence(touches);
        }
    }
    return {};
}

QToolButton* BoutonIcone(const QString& nom, const QString& icone, QWidget* parent) {
    auto* bouton = new QToolButton(parent);
    bouton->setIcon(IconeOutil(icone));
    bouton->setIconSize(QSize(24, 24));
    bouton->setFixedSize(kCoteBouton, kCoteBouton);
    bouton->setToolTip(nom);
    bouton->setAccessibleName(nom);
    bouton->setFocusPolicy(Qt::StrongFocus);
    bouton->setCursor(Qt::PointingHandCursor);
    return bouton;
}

void DecritRaccourci(QWidget& bouton, const QKeySequence& touches) {
    if (!touches.isEmpty()) {
        bouton.setAccessibleDescription(QStringLiteral("Raccourci : ") +
                                        touches.toString(QKeySequence::NativeText));
    }
}

} // namespace

QStringList CadreEditeur::OutilsCommuns() {
    return {QStringLiteral("Nouveau"), QStringLiteral("Ouvrir"), QStringLiteral("Enregistrer"),
            QStringLiteral("Tester"),  QStringLiteral("Police"), QStringLiteral("Augmenter"),
            QStringLiteral("Réduire")};
}

CadreEditeur::CadreEditeur(const TypeEcran& type, const QStringList& outils, QWidget* parent)
    : QDialog(parent), type_(type), aide_(new QToolButton(this)), etiqPolice_(new QLabel(this)),
      formulaire_(new QFormLayout), options_(new QListWidget(this)) {
    setObjectName(QStringLiteral("Editeur") + VersQString(type.prefixe).chopped(1));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(920, 640);

    auto* barre = new QHBoxLayout;
    aide_->setObjectName(QStringLiteral("Btn_Aide"));
    aide_->setText(QStringLiteral("?"));
    aide_->setFixedSize(kCoteBouton, kCoteBouton);
    aide_->setToolTip(QStringLiteral("Aide"));
    aide_->setAccessibleName(QStringLiteral("Aide de l'éditeur"));
    aide_->setFocusPolicy(Qt::StrongFocus);
    DecritRaccourci(*aide_, QKeySequence(Qt::Key_F1));
    connect(aide_, &QToolButton::clicked, this, [this] { AfficheAide(VersQString(type_.prefixe)); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, aide_, &QToolButton::click);
    barre->addWidget(aide_);
    barre->addSpacing(8);
    for (int i = 0; i < outils.size(); ++i) {
        auto* bouton = BoutonIcone(outils[i], outils[i], this);
        bouton->setObjectName(QStringLiteral("Btn%1").arg(i));
        const QKeySequence touches = Raccourci(outils[i]);
        DecritRaccourci(*bouton, touches);
        if (!touches.isEmpty()) {
            auto* raccourci = new QShortcut(touches, this);
            // A hidden tool is no command of this editor.
            connect(raccourci, &QShortcut::activated, bouton, [bouton] {
                if (!bouton->isHidden()) {
                    bouton->click();
                }
            });
        }
        connect(bouton, &QToolButton::clicked, this, [this, i] { Outil(i); });
        barre->addWidget(bouton);
        outils_.append(bouton);
    }
    barre->addSpacing(16);
    etiqPolice_->setObjectName(QStringLiteral("Etiq_Police"));
    etiqPolice_->setAccessibleName(QStringLiteral("Police du texte"));
    barre->addWidget(etiqPolice_);
    barre->addStretch();

    options_->setObjectName(QStringLiteral("Liste_Parametres"));
    options_->setAccessibleName(QStringLiteral("Options"));
    options_->setMaximumWidth(280);
    connect(options_, &QListWidget::itemChanged, this, &CadreEditeur::OptionCliquee);
    auto* etiqOptions = new QLabel(QStringLiteral("&Options :"), this);
    etiqOptions->setBuddy(options_);
    auto* colonneOptions = new QVBoxLayout;
    colonneOptions->addWidget(etiqOptions);
    colonneOptions->addWidget(options_);

    auto* corps = new QHBoxLayout;
    corps->addLayout(formulaire_, 1);
    corps->addLayout(colonneOptions);
    auto* fenetre = new QVBoxLayout(this);
    fenetre->addLayout(barre);
    fenetre->addLayout(corps, 1);
}

CadreEditeur::~CadreEditeur() = default;

void CadreEditeur::AjouteRangee(const QString& libelle, QWidget* champ, QLabel** etiquette) {
    QLabel* etiq = nullptr;
    if (!libelle.isEmpty()) {
        etiq = new QLabel(libelle, this);
        etiq->setBuddy(champ);
        formulaire_->addRow(etiq, champ);
    } else {
        formulaire_->addRow(champ);
    }
    if (etiquette != nullptr) {
        *etiquette = etiq;
    }
}

void CadreEditeur::Suivi(QWidget* champ) {
    const auto change = [this] {
        if (!chargement_) {
            modifie_ = true;
        }
    };
    if (auto* ligne = qobject_cast<QLineEdit*>(champ)) {
        connect(ligne, &QLineEdit::textChanged, this, change);
    } else if (auto* texte = qobject_cast<QPlainTextEdit*>(champ)) {
        connect(texte, &QPlainTextEdit::textChanged, this, change);
    }
}

QLineEdit* CadreEditeur::AjouteLigne(const QString& cle, const QString& libelle) {
    auto* ligne = new QLineEdit(this);
    ligne->setObjectName(QStringLiteral("Saisie%1").arg(champs_.size()));
    ligne->setAccessibleName(libelle.isEmpty() ? cle : QString(libelle).remove(u'&').remove(u':').trimmed());
    Champ champ{cle, ligne};
    AjouteRangee(libelle, ligne, &champ.etiquette);
    Suivi(ligne);
    champs_.append(champ);
    return ligne;
}

QPlainTextEdit* CadreEditeur::AjouteTextePrincipal(const QString& cle, const QString& libelle) {
    textePrincipal_ = new QPlainTextEdit(this);
    textePrincipal_->setObjectName(QStringLiteral("Saisie%1").arg(champs_.size()));
    textePrincipal_->setAccessibleName(QStringLiteral("Texte de l'exercice"));
    // Tab moves on to the next field, as everywhere else in the window.
    textePrincipal_->setTabChangesFocus(true);
    Champ champ{cle, textePrincipal_};
    AjouteRangee(libelle, textePrincipal_, &champ.etiquette);
    Suivi(textePrincipal_);
    champs_.append(champ);
    return textePrincipal_;
}

QLineEdit* CadreEditeur::AjouteChampAvecBoutons(const QString& cle, const QString& libelle,
                                                const QString& nom,
                                                const std::array<DefinitionBoutonChamp, 2>& boutons) {
    auto* ligne = new QLineEdit(this);
    ligne->setObjectName(QStringLiteral("Saisie%1").arg(champs_.size()));
    ligne->setAccessibleName(nom);
    auto* rangee = new QWidget(this);
    auto* disposition = new QHBoxLayout(rangee);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(ligne, 1);
    for (const DefinitionBoutonChamp& definition : boutons) {
        auto* bouton = BoutonIcone(definition.nom, definition.icone, this);
        bouton->setObjectName(definition.objet);
        connect(bouton, &QToolButton::clicked, this, definition.action);
        disposition->addWidget(bouton);
        *definition.bouton = bouton;
    }
    Champ champ{cle, ligne};
    AjouteRangee(libelle, rangee, &champ.etiquette);
    if (champ.etiquette != nullptr) {
        champ.etiquette->setBuddy(ligne);
    }
    Suivi(ligne);
    champs_.append(champ);
    return ligne;
}

QLineEdit* CadreEditeur::AjouteChampSon(const QString& cle, const QString& libelle) {
    cleSon_ = cle;
    return AjouteChampAvecBoutons(
        cle, libelle, QStringLiteral("Fichier son"),
        {{{QStringLiteral("Choisir un fichier son"), QStringLiteral("Ouvrir"),
           QStringLiteral("Btn_OuvrirSon"), &ouvrirSon_, [this] { ChoisitSon(); }},
          {QStringLiteral("Écouter le fichier son"), QStringLiteral("Commentaire sonore"),
           QStringLiteral("Btn_JoueSon"), &joueSon_, [this] { JoueSon(); }}}});
}

QLineEdit* CadreEditeur::AjouteChampLien(const QString& cle, const QString& libelle) {
    cleLien_ = cle;
    return AjouteChampAvecBoutons(
        cle, libelle, QStringLiteral("Fichier d'aide"),
        {{{QStringLiteral("Choisir le document d'aide"), QStringLiteral("Ouvrir"),
           QStringLiteral("Btn_OuvrirLien"), &ouvrirLien_, [this] { ChoisitLien(); }},
          {QStringLiteral("Afficher le document d'aide"), QStringLiteral("Tester"),
           QStringLiteral("Btn_AfficheLien"), &afficheLien_, [this] { AfficheLien(); }}}});
}

void CadreEditeur::AjouteChampCache(const QString& cle) {
    auto* ligne = new QLineEdit(this);
    ligne->setObjectName(QStringLiteral("Saisie%1").arg(champs_.size()));
    ligne->hide();
    champs_.append(Champ{cle, ligne});
}

void CadreEditeur::AjouteOptions(const QList<std::pair<QString, QString>>& options) {
    for (const auto& [libelle, cle] : options) {
        auto* item = new QListWidgetItem(libelle, options_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        clesOptions_.append(cle);
    }
}

QWidget* CadreEditeur::Saisie(int i) const {
    return champs_[i].saisie;
}

QLabel* CadreEditeur::EtiquetteSaisie(int i) const {
    return champs_[i].etiquette;
}

QString CadreEditeur::TexteSaisie(int i) const {
    if (auto* ligne = qobject_cast<QLineEdit*>(champs_[i].saisie)) {
        return ligne->text();
    }
    return static_cast<QPlainTextEdit*>(champs_[i].saisie)->toPlainText();
}

void CadreEditeur::ChangeLibelle(int champ, const QString& libelle) {
    if (champs_[champ].etiquette != nullptr) {
        champs_[champ].etiquette->setText(libelle);
    }
}

QList<bool> CadreEditeur::OptionsCochees() const {
    QList<bool> cochees;
    for (int i = 0; i < options_->count(); ++i) {
        cochees.append(options_->item(i)->checkState() == Qt::Checked);
    }
    return cochees;
}

void CadreEditeur::CocheOptions(const QList<bool>& cochees) {
    const QSignalBlocker silence(options_);
    for (int i = 0; i < options_->count() && i < cochees.size(); ++i) {
        options_->item(i)->setCheckState(cochees[i] ? Qt::Checked : Qt::Unchecked);
    }
}

void CadreEditeur::OptionCliquee(QListWidgetItem* item) {
    // Options are no change of the exercise's text: Modifie stays as it was.
    OptionChangee(options_->row(item), item->checkState() == Qt::Checked);
}

QLineEdit* CadreEditeur::ChampDeCle(const QString& cle) const {
    for (const Champ& champ : champs_) {
        if (champ.cle == cle) {
            return qobject_cast<QLineEdit*>(champ.saisie);
        }
    }
    return nullptr;
}

QString CadreEditeur::DossierExercices() const {
    return G().CoursCourant + QStringLiteral("exo") + QDir::separator();
}

void CadreEditeur::Demarre(const QString& nomFichier) {
    Nouveau();
    if (!nomFichier.isEmpty()) {
        OuvreFichier(nomFichier);
    }
}

bool CadreEditeur::Garde() {
    if (!modifie_) {
        return true;
    }
    return AbandonConfirme(windowTitle(), QStringLiteral("cet exercice"));
}

void CadreEditeur::Vide() {
    chargement_ = true;
    for (const Champ& champ : champs_) {
        if (auto* ligne = qobject_cast<QLineEdit*>(champ.saisie)) {
            ligne->clear();
        } else {
            static_cast<QPlainTextEdit*>(champ.saisie)->clear();
        }
    }
    CocheOptions(QList<bool>(options_->count(), false));
    options_->setCurrentRow(-1);
    police_ = {};
    nomFichier_.clear();
    modifie_ = false;
    chargement_ = false;
    AppliquePolice();
    MetLegende();
    ApresChargement();
}

void CadreEditeur::Nouveau() {
    if (Garde()) {
        Vide();
    }
}

void CadreEditeur::Ouvrir() {
    if (!Garde()) {
        return;
    }
    const QString nom = ChoisitTitre(VersQString(type_.prefixe) + QStringLiteral("*.txt"));
    if (nom.isEmpty()) {
        return;
    }
    Vide();
    OuvreFichier(nom);
}

void CadreEditeur::OuvreFichier(const QString& nom) {
    const QString chemin = DossierExercices() + nom;
    if (!EstNomSimple(nom) || !FichierExiste(chemin)) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(),
                              QStringLiteral("Le fichier « %1 » est introuvable dans le dossier des "
                                             "exercices du cours.")
                                  .arg(nom));
        return;
    }
    const QString texte = LitFichier(chemin);
    chargement_ = true;
    for (const Champ& champ : champs_) {
        const QString valeur = LitCle(champ.cle, texte);
        if (auto* ligne = qobject_cast<QLineEdit*>(champ.saisie)) {
            ligne->setText(valeur); // one line: a "|" stays as it is, and is written back so
        } else {
            static_cast<QPlainTextEdit*>(champ.saisie)->setPlainText(QString(valeur).replace(u'|', u'\n'));
        }
    }
    QList<bool> cochees;
    for (const QString& cle : clesOptions_) {
        cochees.append(EstActif(LitCle(cle, texte)));
    }
    CocheOptions(cochees);
    options_->setCurrentRow(-1);
    police_ = PoliceDuTexte(texte);
    nomFichier_ = nom;
    modifie_ = false;
    chargement_ = false;
    AppliquePolice();
    MetLegende();
    ApresChargement();
}

bool CadreEditeur::PeutEnregistrer() const {
    return !TexteSaisie(0).trimmed().isEmpty() && textePrincipal_ != nullptr &&
           !textePrincipal_->toPlainText().trimmed().isEmpty();
}

QString CadreEditeur::TexteAEcrire() const {
    QList<ChampEdite> valeurs;
    for (int i = 0; i < champs_.size(); ++i) {
        valeurs.append({champs_[i].cle, ValeurAEcrire(i)});
    }
    QStringList cochees;
    const QList<bool> etats = OptionsCochees();
    for (int i = 0; i < etats.size(); ++i) {
        if (etats[i]) {
            cochees.append(clesOptions_[i]);
        }
    }
    return TexteExercice(valeurs, police_, cochees);
}

bool CadreEditeur::EcritSous(const QString& nom) {
    QDir().mkpath(DossierExercices());
    if (!EcritFichierTrie(DossierExercices() + nom, TexteAEcrire())) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("L'exercice n'a pas été enregistré : le fichier « %1 » n'a "
                                             "pas pu être écrit (disque plein ou protégé ?). Le fichier "
                                             "précédent est inchangé.")
                                  .arg(QDir::toNativeSeparators(DossierExercices() + nom)));
        return false;
    }
    nomFichier_ = nom;
    modifie_ = false;
    MetLegende();
    return true;
}

bool CadreEditeur::ChampsEnregistrables() {
    for (int i = 0; i < champs_.size(); ++i) {
        const Champ& champ = champs_[i];
        // A hidden value is written back as it was read: the author cannot change it.
        if (champ.saisie->isHidden()) {
            continue;
        }
        const bool lignes = champ.saisie == textePrincipal_;
        const QString nom =
            champ.etiquette != nullptr ? champ.etiquette->text() : champ.saisie->accessibleName();
        const QString erreur =
            ErreurValeurSaisie(ValeurAEcrire(i), ChampDuLibelle(nom),
                               lignes ? FormeValeur::PlusieursLignes : FormeValeur::UneLigne);
        if (!erreur.isEmpty()) {
            LesMessages().Affiche(IconeMessage::Attention, windowTitle(), erreur);
            champ.saisie->setFocus();
            return false;
        }
    }
    return true;
}

void CadreEditeur::Enregistrer() {
    if (!PeutEnregistrer() || !ChampsEnregistrables()) {
        return;
    }
    if (!nomFichier_.isEmpty()) {
        const Reponse reponse = DemandeRemplacement(windowTitle());
        if (reponse == Reponse::Oui) {
            EcritSous(nomFichier_);
            return;
        }
        if (reponse != Reponse::Non) {
            return;
        }
    }
    QDir().mkpath(DossierExercices());
    const QString nom = NomNouvelExercice(DossierExercices(), VersQString(type_.prefixe),
                                          G().Fiche.CodeAuteur, LHorloge().Maintenant());
    if (nom.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("Aucun nom de fichier libre n'a été trouvé pour cet "
                                             "exercice aujourd'hui. Il n'a pas été enregistré."));
        return;
    }
    EcritSous(nom);
}

void CadreEditeur::Tester() {
    if (!ChampsEnregistrables()) {
        return;
    }
    TesteEcran(VersQString(type_.prefixe), TexteAEcrire(), testsPleinEcran_, this);
}

void CadreEditeur::AppliquePolice() {
    if (textePrincipal_ != nullptr) {
        QFont police(NomPolice(police_.numero));
        police.setPointSize(TaillePolice(police_.taille));
        police.setBold(police_.gras);
        textePrincipal_->setFont(police);
        QPalette palette = textePrincipal_->palette();
        palette.setColor(QPalette::Text, QColor::fromRgb(police_.couleur));
        textePrincipal_->setPalette(palette);
    }
    etiqPolice_->setText(police_.Libelle());
}

void CadreEditeur::MetLegende() {
    const QString nom = nomFichier_.isEmpty() ? QStringLiteral("Non enregistré") : nomFichier_;
    setWindowTitle(G().reglages.TitreApplication + VersQString(type_.suffixeEditeur) + QStringLiteral(" - ") +
                   nom);
}

void CadreEditeur::Outil(int index) {
    switch (index) {
    case kNouveau:
        Nouveau();
        break;
    case kOuvrir:
        Ouvrir();
        break;
    case kEnregistrer:
        Enregistrer();
        break;
    case kTester:
        Tester();
        return;
    case kPolice:
        police_.Suivante();
        break;
    case kAugmenter:
        police_.Augmente(TailleMax());
        break;
    case kReduire:
        police_.Reduit();
        break;
    default:
        OutilPropre(index);
        return;
    }
    AppliquePolice();
}

void CadreEditeur::RemplaceTextePrincipal(const QString& texte, int debut, int longueur) {
    // Through a cursor, so that Ctrl+Z takes the change back.
    QTextCursor curseur(textePrincipal_->document());
    curseur.select(QTextCursor::Document);
    curseur.insertText(texte);
    curseur.setPosition(debut);
    curseur.setPosition(debut + longueur, QTextCursor::KeepAnchor);
    textePrincipal_->setTextCursor(curseur);
    textePrincipal_->setFocus();
}

void CadreEditeur::ChoisitSon() {
    const QString son = G().CoursCourant + QStringLiteral("son") + QDir::separator();
    const FichierChoisi choix = ::OuvreFichier(
        {{QStringLiteral("Fichiers sons (*.wav, *.mp3)"), QStringLiteral("*.wav; *.mp3")}}, son);
    if (!choix.Annule() && MetDansLeCours(choix, son, QStringLiteral("des sons"))) {
        ChampDeCle(cleSon_)->setText(choix.nom);
    }
}

bool CadreEditeur::MetDansLeCours(const FichierChoisi& choix, const QString& dossier,
                                  const QString& nomDossier) {
    const QString erreur = ErreurValeurSaisie(choix.nom, QStringLiteral("le nom d'un fichier"));
    if (!erreur.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(),
                              erreur + kFinLigne +
                                  QStringLiteral("Renommez le fichier avant de le choisir."));
        return false;
    }
    const QString cible = dossier + choix.nom;
    switch (SituationDuMedia(choix.chemin, dossier)) {
    case MediaChoisi::DansLeCours:
    case MediaChoisi::Identique:
        return true;
    case MediaChoisi::NomPris:
        if (LesMessages().Affiche(
                IconeMessage::Question, windowTitle(),
                QStringLiteral("Le dossier ") + nomDossier +
                    QStringLiteral(" du cours contient déjà un autre fichier « ") + choix.nom +
                    QStringLiteral(" ».") + kFinLigne +
                    QStringLiteral("Voulez-vous le remplacer par celui que vous avez choisi ? "
                                   "Les écrans qui l'utilisent changeront aussi."),
                BoutonsMessage::OuiNon) != Reponse::Oui) {
            return false;
        }
        break;
    case MediaChoisi::ACopier:
        break;
    }
    // The screens find their media in the course: a name alone would lead nowhere once saved.
    QFile source(choix.chemin);
    QDir().mkpath(dossier);
    if (!source.open(QIODevice::ReadOnly) || !plateforme::EcritAtomique(cible, source.readAll())) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("Le fichier « ") + choix.nom +
                                  QStringLiteral(" » n'a pas pu être copié dans le dossier ") + nomDossier +
                                  QStringLiteral(" du cours :") + kFinLigne +
                                  QDir::toNativeSeparators(dossier) + kFinLigne +
                                  QStringLiteral("Il n'a pas été choisi."));
        return false;
    }
    return true;
}

void CadreEditeur::JoueSon() {
    const QString nom = ChampDeCle(cleSon_)->text();
    if (EstNomSimple(nom)) {
        LeMedia().JoueSon(G().CoursCourant + QStringLiteral("son") + QDir::separator() + nom);
    }
}

void CadreEditeur::ChoisitLien() {
    const QString nom = ChoisitTitre(QStringLiteral("RTF_*.*"));
    if (!nom.isEmpty()) {
        ChampDeCle(cleLien_)->setText(nom);
    }
}

void CadreEditeur::AfficheLien() {
    const QString nom = ChampDeCle(cleLien_)->text();
    const TypeEcran* type = TypeDAide(nom);
    if (nom.isEmpty() || type == nullptr || !EstNomSimple(nom)) {
        return;
    }
    if (auto lecteur = CreeLecteur(*type, OuvertureEcran{DossierExercices() + nom, false}, this)) {
        OuvreModal(*lecteur);
    }
}

void CadreEditeur::reject() {
    if (!Garde()) {
        return;
    }
    LeMedia().FermeTout();
    nomFichier_.clear();
    modifie_ = false;
    G().ChaineEchange.clear();
    QDialog::reject();
}
