/*
 * The management dialog for the shared options, the user list and cards, exports, a pupil's
 * progress, and the software commands. The constructor builds every widget from the constant
 * tables below. Each command caption fires on a click or on its Alt shortcut, but the shortcut
 * works only while the caption shows, and both go through Commande. Choosing a list row fills the
 * card through ChoisitLigne. Typing sets ficheModifiee_ and Enregistre writes the card back.
 * fichierCourant_, ficheModifiee_, aMotDePasse_ and retirerMotDePasse_ hold the card's state, and
 * AppliqueVisibilite reads them after every change to decide which captions show.
 */
#include "users/Gestion.h"

#include "core/Controles.h"
#include "core/Demarrage.h"
#include "core/DossiersInstall.h"
#include "core/EtiquetteCliquable.h"
#include "core/FenetreModale.h"
#include "core/GroupeSurvol.h"
#include "core/LanceurQt.h"
#include "core/MiseAJour.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "users/CourbeProgres.h"
#include "users/ExportsGestion.h"
#include "users/ReglesGestion.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The captions of the six shared options: index i labels coches_[i] and matches Options[i], as
// read by LitOptions and written by EcritOptions.
constexpr std::array<const char*, 6> kLibellesOptions = {
    "Plus personne ne peut s'inscrire",
    "On ne peut plus inscrire d'administrateur",
    "On affiche le bilan à la fin de la leçon",
    "Les exercices s'affichent en plein écran",
    "Afficher un clavier virtuel",
    "On ne peut pas tester librement",
};

// Each number is the index of its caption in boutons_ and the value Commande switches on.
enum Bouton {
    kMiseAJour = 0,
    kEnregistrer = 3,
    kSupprimer = 4,
    kBilans = 5,
    kCollecteurs = 6,
    kDeselection = 7,
    kInstallation = 8,
    kSelectionGroupe = 9,
    kQuitter = 10,
};

struct DefinitionBouton {
    int numero;
    const char* legende;
    const char* bulle;
    const char* nomAccessible; // for the symbols; the caption otherwise
    Qt::Key touche;            // with Alt
    // Index of the caption character to underline, passed as it is to SouligneLettre.
    int lettre;                // the underlined letter of the caption; -1: none
};

// Table order is only the creation order; the layouts below place each caption by its number.
constexpr std::array<DefinitionBouton, 9> kBoutons = {{
    {kEnregistrer, "Enregistrer", "Mettre à jour la fiche de cet utilisateur", nullptr, Qt::Key_E, 0},
    {kSupprimer, "Supprimer sélectionné(s)", "On supprime tous mes membres précédés d'une coche", nullptr,
     Qt::Key_S, 0},
    {kBilans, "Bilan(s)", "On affiche dans le tableur le bilan de tous les membres cochés", nullptr,
     Qt::Key_B, 0},
    {kCollecteurs, "Collecteur(s) d'erreurs",
     "On affiche dans l'éditeur de texte le collecteur d'erreurs de tous les membres sélectionnés.", nullptr,
     Qt::Key_C, 0},
    {kDeselection, "\u2610", "Enlever les sélections", "Enlever les sélections", Qt::Key_D, -1},
    {kSelectionGroupe, "\u2612", "Sélectionner les membres ayant les caractéristiques de ce groupe",
     "Sélectionner les membres de ce groupe", Qt::Key_T, -1},
    {kMiseAJour, "Mettre à jour, obtenir de nouveaux cours",
     "La mise à jour de programme peut proposer de nouveaux cours réalisés par les utilisateurs", nullptr,
     Qt::Key_M, 0},
    {kInstallation, "Modifier l'installation (réseau, USB...)",
     "En cas de problème de fonctionnement ou de désir d'optimisation", nullptr, Qt::Key_L, 19},
    {kQuitter, "Quitter", nullptr, nullptr, Qt::Key_Q, 0},
}};

// A section heading: the widget's font in bold at 1.2 times its size.
QLabel* Titre(const QString& texte, QWidget* parent) {
    auto* titre = new QLabel(texte, parent);
    QFont police = titre->font();
    police.setBold(true);
    police.setPointSizeF(police.pointSizeF() * 1.2);
    titre->setFont(police);
    return titre;
}

// Hidden widgets keep their space, so the layout does not jump when AppliqueVisibilite shows or
// hides captions.
void GardePlace(QWidget* widget) {
    QSizePolicy politique = widget->sizePolicy();
    politique.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(politique);
}

} // namespace

Gestion::Gestion(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Gestion"));
    setWindowTitle(G().reglages.TitreApplication + QStringLiteral(" - Gestion"));
    survol_ = new GroupeSurvol(*this);

    // Makes a clickable caption that keeps its place when hidden and joins the hover group. Its
    // accessible name falls back to the caption text when no name is given.
    const auto legende = [this](const QString& texte, const QString& bulle, const QString& nom) {
        auto* etiquette = new EtiquetteCliquable(texte, this);
        etiquette->setToolTip(bulle);
        etiquette->setAccessibleName(nom.isEmpty() ? texte : nom);
        etiquette->setAccessibleDescription(bulle);
        GardePlace(etiquette);
        survol_->Ajoute(etiquette);
        return etiquette;
    };
    for (const auto& d : kBoutons) {
        const QString raccourci = QKeySequence(Qt::ALT | d.touche).toString(QKeySequence::NativeText);
        const QString bulle = d.bulle == nullptr ? QString() : QString::fromUtf8(d.bulle);
        auto* bouton =
            legende(QString::fromUtf8(d.legende),
                    (bulle.isEmpty() ? QString() : bulle + QStringLiteral(" ")) + u'(' + raccourci + u')',
                    d.nomAccessible == nullptr ? QString() : QString::fromUtf8(d.nomAccessible));
        bouton->setObjectName(QStringLiteral("Btn%1").arg(d.numero));
        bouton->SouligneLettre(d.lettre);
        // Stored by number rather than by table order, so boutons_[kDeselection] and the others
        // below find the right caption.
        boutons_[static_cast<std::size_t>(d.numero)] = bouton;
        const int numero = d.numero;
        connect(bouton, &EtiquetteCliquable::clique, this, [this, numero] { Commande(numero); });
        // The Alt shortcut runs the command only while the caption is visible, so the keyboard
        // cannot reach a command the window hides.
        connect(new QShortcut(QKeySequence(Qt::ALT | d.touche), this), &QShortcut::activated, this,
                [this, bouton, numero] {
                    if (bouton->isVisible()) {
                        Commande(numero);
                    }
                });
    }
    // The two symbol captions share one font, 1.6 times the normal size.
    QFont symboles = boutons_[kDeselection]->font();
    symboles.setPointSizeF(symboles.pointSizeF() * 1.6);
    boutons_[kDeselection]->setFont(symboles);
    boutons_[kSelectionGroupe]->setFont(symboles);

    // The options.
    const Options options = LitOptions(LitFichier(FichierParametresPartages()));
    for (std::size_t i = 0; i < coches_.size(); ++i) {
        auto* coche = new QCheckBox(QString::fromUtf8(kLibellesOptions[i]), this);
        coche->setObjectName(QStringLiteral("Coche%1").arg(i));
        coche->setChecked(options[i]);
        coche->setCursor(Qt::PointingHandCursor);
        coches_[i] = coche;
        // clicked fires only on a user click, not on setChecked, so the revert inside ChangeOption
        // does not call it again.
        connect(coche, &QCheckBox::clicked, this, [this, i] { ChangeOption(static_cast<int>(i)); });
    }

    // The user list and the card.
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste_Utilisateurs"));
    liste_->setAccessibleName(QStringLiteral("Utilisateurs"));
    liste_->setAccessibleDescription(QStringLiteral("Espace coche ou décoche l'utilisateur choisi."));
    // Monospaced, with a minimum width of 44 'M's, so that the list lines stay aligned.
    liste_->setFont(Police(QStringLiteral("Courier New"), 12));
    liste_->setUniformItemSizes(true);
    liste_->setMinimumWidth(QFontMetrics(liste_->font()).horizontalAdvance(QString(44, u'M')));
    {
        // Signals stay blocked while the list fills, so neither itemChanged nor currentRowChanged
        // reaches the card or AppliqueVisibilite before the window is built. No row is current
        // afterwards, so the card starts empty.
        const QSignalBlocker bloque(liste_);
        for (const QString& ligne : LignesUtilisateurs()) {
            auto* item = new QListWidgetItem(ligne, liste_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        NomsAccessiblesAvantBarre(*liste_);
        liste_->setCurrentRow(-1);
    }
    // A new current row refills the card, then the captions follow it. Row -1 empties the card.
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int rang) {
        ChoisitLigne(rang);
        AppliqueVisibilite();
    });
    // itemChanged fires for every check change, so the bulk captions show as soon as one line is
    // checked.
    connect(liste_, &QListWidget::itemChanged, this, [this] { AppliqueVisibilite(); });
    auto* titreListe = new QLabel(QStringLiteral("&Utilisateurs"), this);
    titreListe->setBuddy(liste_);

    nomFichier_ = new QLabel(this);
    nomFichier_->setObjectName(QStringLiteral("Etiq_Nomfic"));
    nomFichier_->setStyleSheet(QStringLiteral("color: grey;"));

    // Indexed like saisies_: 0 identifier, 1 password, 2 administrator, 3 group, 4 complement.
    // chopped(2) drops the trailing " :" for the accessible name.
    constexpr std::array<const char*, 5> kNomsSaisies = {
        "Identifiant* :", "Mot de passe :", "Est administrateur/auteur :", "Groupe :", "Complément :"};
    for (std::size_t i = 0; i < saisies_.size(); ++i) {
        auto* saisie = new QLineEdit(this);
        saisie->setObjectName(QStringLiteral("Saisie%1").arg(i));
        saisie->setAccessibleName(QString::fromUtf8(kNomsSaisies[i]).chopped(2));
        saisies_[i] = saisie;
        // textEdited fires only on typing, not on setText, so filling the card in ChoisitLigne
        // does not mark it modified.
        connect(saisie, &QLineEdit::textEdited, this, [this] {
            ficheModifiee_ = true;
            AppliqueVisibilite();
        });
    }
    // An empty password field means the stored one is kept, as its placeholder says.
    saisies_[1]->setEchoMode(QLineEdit::Password);
    saisies_[1]->setPlaceholderText(QStringLiteral("inchangé"));
    // Read-only: it only shows "oui" or "non" for the card.
    saisies_[2]->setReadOnly(true);
    confirmation_ = new QLineEdit(this);
    confirmation_->setObjectName(QStringLiteral("Saisie_Confirmation_MotPasse"));
    confirmation_->setAccessibleName(QStringLiteral("Confirmation du mot de passe"));
    confirmation_->setEchoMode(QLineEdit::Password);
    connect(confirmation_, &QLineEdit::textEdited, this, [this] { AppliqueVisibilite(); });

    etatMotDePasse_ = new QLabel(this);
    etatMotDePasse_->setObjectName(QStringLiteral("EtatMotDePasse"));
    etatMotDePasse_->setWordWrap(true);
    etatMotDePasse_->setStyleSheet(QStringLiteral("color: grey;"));
    retirer_ = legende(QStringLiteral("Retirer le mot de passe"),
                       QStringLiteral("L'utilisateur se connectera sans mot de passe après l'enregistrement "
                                      "(Alt+R)"),
                       {});
    retirer_->setObjectName(QStringLiteral("BtnRetirerMotDePasse"));
    retirer_->SouligneLettre(0);
    // Removal is only marked here and happens on save. Both fields are emptied so that Enregistre
    // chooses Retire rather than Remplace, and the status line switches to the removal notice.
    connect(retirer_, &EtiquetteCliquable::clique, this, [this] {
        retirerMotDePasse_ = true;
        saisies_[1]->clear();
        confirmation_->clear();
        ficheModifiee_ = true;
        MontreEtatMotDePasse(aMotDePasse_);
        AppliqueVisibilite();
    });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this), &QShortcut::activated, this, [this] {
        if (retirer_->isVisible()) {
            Q_EMIT retirer_->clique();
        }
    });

    auto* fiche = new QFormLayout;
    // Adds a labelled card row whose label is the field's buddy, so the "&" letter focuses the
    // field. A widget beside it, such as the group selection symbol, goes in a row where the field
    // takes the stretch.
    const auto ligneFiche = [&](const QString& texte, QWidget* champ, QWidget* aCote = nullptr) {
        auto* libelle = new QLabel(texte, this);
        libelle->setBuddy(champ);
        if (aCote == nullptr) {
            fiche->addRow(libelle, champ);
            return;
        }
        auto* rangee = new QHBoxLayout;
        rangee->addWidget(champ, 1);
        rangee->addWidget(aCote);
        fiche->addRow(libelle, rangee);
    };
    // The card rows follow their display order, not the saisies_ indices.
    ligneFiche(QStringLiteral("&Identifiant* :"), saisies_[0]);
    ligneFiche(QStringLiteral("C&omplément :"), saisies_[4]);
    ligneFiche(QStringLiteral("&Groupe :"), saisies_[3], boutons_[kSelectionGroupe]);
    ligneFiche(QStringLiteral("Mot de &passe :"), saisies_[1]);
    ligneFiche(QStringLiteral("Con&firmation :"), confirmation_);
    fiche->addRow(QString(), etatMotDePasse_);
    fiche->addRow(QString(), retirer_);
    ligneFiche(QStringLiteral("Est administrateur/auteur :"), saisies_[2]);

    auto* commandes = new QHBoxLayout;
    for (const int b : {kEnregistrer, kSupprimer, kBilans, kCollecteurs, kDeselection}) {
        commandes->addWidget(boutons_[static_cast<std::size_t>(b)]);
    }
    commandes->addStretch();

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Titre(QStringLiteral("Inscriptions"), this));
    gauche->addWidget(coches_[0]);
    gauche->addWidget(coches_[1]);
    gauche->addWidget(titreListe);
    gauche->addWidget(liste_, 1);
    gauche->addWidget(nomFichier_);
    gauche->addLayout(fiche);
    gauche->addWidget(new QLabel(QStringLiteral("* seul champ obligatoire"), this));
    gauche->addLayout(commandes);

    // A pupil's progress.
    courbe_ = new CourbeProgres(this);
    erreurs_ = new QLabel(this);
    erreurs_->setObjectName(QStringLiteral("ErreursFrequentes"));
    erreurs_->setWordWrap(true);
    erreurs_->setTextFormat(Qt::PlainText);
    image_ = legende(QStringLiteral("Enregistrer l'image (PNG)"),
                     QStringLiteral("Enregistre la courbe de progrès dans le dossier des sorties et l'ouvre "
                                    "(Alt+N)"),
                     {});
    image_->setObjectName(QStringLiteral("BtnImageProgres"));
    // Underlines the caption character at index 22, given as it is to SouligneLettre.
    image_->SouligneLettre(22);
    connect(image_, &EtiquetteCliquable::clique, this, [this] { EnregistreImage(); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_N), this), &QShortcut::activated, this, [this] {
        if (image_->isVisible()) {
            EnregistreImage();
        }
    });
    auto* detail = new QLabel(this);
    detail->setObjectName(QStringLiteral("DetailProgres"));
    detail->setWordWrap(true);
    // Choosing point i on the chart shows its description below the chart.
    connect(courbe_, &CourbeProgres::choisi, this,
            [this, detail](int i) { detail->setText(courbe_->Description(i)); });

    auto* droite = new QVBoxLayout;
    droite->addWidget(Titre(QStringLiteral("Exercices"), this));
    // Options 2 to 5 sit on the right; options 0 and 1, the sign-up locks, sit on the left.
    for (std::size_t i = 2; i < coches_.size(); ++i) {
        droite->addWidget(coches_[i]);
    }
    droite->addWidget(Titre(QStringLiteral("Progrès de l'élève"), this));
    droite->addWidget(courbe_, 1);
    droite->addWidget(detail);
    droite->addWidget(erreurs_);
    droite->addWidget(image_);
    droite->addWidget(Titre(QStringLiteral("Logiciel"), this));
    for (const int b : {kMiseAJour, kInstallation, kQuitter}) {
        droite->addWidget(boutons_[static_cast<std::size_t>(b)]);
    }

    // The left column takes three parts of the width to the right column's two, with 24 pixels
    // between them.
    auto* ensemble = new QHBoxLayout(this);
    ensemble->addLayout(gauche, 3);
    ensemble->addSpacing(24);
    ensemble->addLayout(droite, 2);

    // Tab follows the window from top to bottom, the card in the order it shows its fields.
    const QList<QWidget*> ordre = {coches_[0],
                                   coches_[1],
                                   liste_,
                                   saisies_[0],
                                   saisies_[4],
                                   saisies_[3],
                                   boutons_[kSelectionGroupe],
                                   saisies_[1],
                                   confirmation_,
                                   retirer_,
                                   saisies_[2],
                                   boutons_[kEnregistrer],
                                   boutons_[kSupprimer],
                                   boutons_[kBilans],
                                   boutons_[kCollecteurs],
                                   boutons_[kDeselection],
                                   coches_[2],
                                   coches_[3],
                                   coches_[4],
                                   coches_[5],
                                   courbe_,
                                   image_,
                                   boutons_[kMiseAJour],
                                   boutons_[kInstallation],
                                   boutons_[kQuitter]};
    // Chains each widget to the next, so Tab follows the list above.
    for (qsizetype i = 1; i < ordre.size(); ++i) {
        setTabOrder(ordre[i - 1], ordre[i]);
    }

    // Starts with an empty card and the captions hidden that need a card or a checked line.
    VideFiche();
    AppliqueVisibilite();
    // The window opens where Tab begins, not on the first caption made (the update, which Enter
    // would start).
    coches_[0]->setFocus();
}

// Recomputes which captions show. Save needs an edited card with a file, a current row and a
// non-empty identifier. The bulk commands need at least one checked line. Group selection needs a
// group text. Password removal needs a stored password not already marked for removal. The image
// needs at least one chart point.
void Gestion::AppliqueVisibilite() {
    const bool coche = !LignesCochees().isEmpty();
    boutons_[kEnregistrer]->setVisible(ficheModifiee_ && !fichierCourant_.isEmpty() &&
                                       liste_->currentRow() >= 0 && !saisies_[0]->text().isEmpty());
    for (const int b : {kSupprimer, kBilans, kCollecteurs, kDeselection}) {
        boutons_[static_cast<std::size_t>(b)]->setVisible(coche);
    }
    boutons_[kSelectionGroupe]->setVisible(!saisies_[3]->text().isEmpty());
    retirer_->setVisible(!fichierCourant_.isEmpty() && aMotDePasse_ && !retirerMotDePasse_);
    image_->setVisible(!courbe_->Points().isEmpty());
}

// Runs the command of a caption number, then refreshes the visibility. Quitter returns before the
// refresh because accept() closes the dialog.
void Gestion::Commande(int bouton) {
    switch (bouton) {
    case kEnregistrer:
        Enregistre();
        break;
    case kSupprimer:
        Supprime();
        break;
    case kBilans:
        ExporteBilans();
        break;
    case kCollecteurs:
        ExporteCollecteurs();
        break;
    case kSelectionGroupe:
        SelectionneGroupe();
        break;
    case kDeselection:
        Deselectionne();
        break;
    case kInstallation: {
        DossiersInstall fenetre(this);
        OuvreModal(fenetre);
        break;
    }
    case kMiseAJour:
        MiseAJour();
        break;
    case kQuitter:
        accept();
        return;
    default:
        break;
    }
    AppliqueVisibilite();
}

// Fills the card from the user file that the row's text names, and resets the password fields and
// the edited flag. An index out of range, such as -1 after the list is cleared, empties the card
// instead.
void Gestion::ChoisitLigne(int rang) {
    if (rang < 0 || rang >= liste_->count()) {
        VideFiche();
        return;
    }
    fichierCourant_ = NomFichierDeLaLigne(liste_->item(rang)->text());
    nomFichier_->setText(fichierCourant_);
    const Fiche fiche = LitFiche(fichierCourant_);
    saisies_[0]->setText(fiche.identifiant);
    // EstActif decides whether the stored flag reads as active, shown as "oui" or "non".
    saisies_[2]->setText(EstActif(fiche.estAdmin) ? QStringLiteral("oui") : QStringLiteral("non"));
    saisies_[3]->setText(fiche.groupe);
    saisies_[4]->setText(fiche.complement);
    // A stored password is a hash: nothing of it can be shown. Empty means "unchanged".
    saisies_[1]->clear();
    confirmation_->clear();
    retirerMotDePasse_ = false;
    MontreEtatMotDePasse(!fiche.motDePasse.isEmpty());
    ficheModifiee_ = false;

    // Loads the pupil's lesson points and the five most frequent collector errors, written as «
    // erreur » (3 fois) and joined with commas.
    courbe_->SetPoints(PointsProgres(fichierCourant_));
    const auto frequentes = ::ErreursFrequentes(fichierCourant_, 5);
    QStringList morceaux;
    for (const auto& [erreur, nombre] : frequentes) {
        morceaux.append(QStringLiteral("« ") + erreur + QStringLiteral(" » (") + QString::number(nombre) +
                        QStringLiteral(" fois)"));
    }
    erreurs_->setText(morceaux.isEmpty() ? QStringLiteral("Aucune erreur relevée dans le collecteur.")
                                         : QStringLiteral("Erreurs les plus fréquentes : ") +
                                               morceaux.join(QStringLiteral(", ")));
}

// Resets every piece of card state and empties the chart, which hides the save, removal and image
// captions on the next refresh.
void Gestion::VideFiche() {
    fichierCourant_.clear();
    nomFichier_->clear();
    for (auto* saisie : saisies_) {
        saisie->clear();
    }
    confirmation_->clear();
    retirerMotDePasse_ = false;
    aMotDePasse_ = false;
    etatMotDePasse_->clear();
    ficheModifiee_ = false;
    courbe_->SetPoints({});
    erreurs_->clear();
}

// Records whether a password is stored. The pending-removal notice takes priority over the stored
// status.
void Gestion::MontreEtatMotDePasse(bool aMotDePasse) {
    aMotDePasse_ = aMotDePasse;
    if (retirerMotDePasse_) {
        etatMotDePasse_->setText(QStringLiteral("Le mot de passe sera retiré à l'enregistrement."));
    } else if (aMotDePasse) {
        etatMotDePasse_->setText(
            QStringLiteral("Un mot de passe protège ce compte ; il n'est jamais affiché. "
                           "Laissez le champ vide pour le garder."));
    } else {
        etatMotDePasse_->setText(QStringLiteral("Pas de mot de passe : cet utilisateur se connecte sans."));
    }
}

// The clicked box has already toggled, so the options are read from all the boxes. An empty result
// from EcritOptions counts as a failed write: the box is switched back and a warning names the
// file. Otherwise the new text is applied to the running settings.
void Gestion::ChangeOption(int i) {
    Options options{};
    for (std::size_t k = 0; k < coches_.size(); ++k) {
        options[k] = coches_[k]->isChecked();
    }
    const QString texte = EcritOptions(options);
    if (texte.isEmpty()) {
        coches_[static_cast<std::size_t>(i)]->setChecked(!coches_[static_cast<std::size_t>(i)]->isChecked());
        Avertit(QStringLiteral("Les options n'ont pas pu être enregistrées dans le fichier :") + kFinLigne +
                FichierParametresPartages() + kFinLigne +
                QStringLiteral("Vérifiez que le dossier des bilans est accessible en écriture."));
        return;
    }
    AppliqueParametresPartages(texte);
    AppliqueVisibilite();
}

// Both password fields empty pass the check. A typed password becomes Remplace even when removal
// was marked. With neither a password nor removal, motDePasse keeps the default that the check
// below treats as Garde.
void Gestion::Enregistre() {
    if (fichierCourant_.isEmpty()) {
        return;
    }
    if (saisies_[1]->text() != confirmation_->text()) {
        Avertit(QStringLiteral("Le mot de passe et sa confirmation sont différents"));
        return;
    }
    ChangementsFiche fiche;
    fiche.identifiant = saisies_[0]->text();
    fiche.complement = saisies_[4]->text();
    fiche.groupe = saisies_[3]->text();
    if (!saisies_[1]->text().isEmpty()) {
        fiche.motDePasse = ChangementMotDePasse::Remplace;
        fiche.nouveauMotDePasse = saisies_[1]->text();
    } else if (retirerMotDePasse_) {
        fiche.motDePasse = ChangementMotDePasse::Retire;
    }
    // An empty return means the card was saved; any other text is shown as the error.
    const QString erreur = EnregistreFiche(fichierCourant_, fiche);
    if (!erreur.isEmpty()) {
        Avertit(erreur);
        return;
    }
    // The list line is rebuilt from the trimmed identifier while signals are blocked, so the card
    // is not reloaded or the captions refreshed in the middle. The accessible names are then set
    // again.
    if (auto* item = liste_->currentItem()) {
        const QSignalBlocker bloque(liste_);
        item->setText(LigneUtilisateur(fiche.identifiant.trimmed(), fichierCourant_));
        NomsAccessiblesAvantBarre(*liste_);
    }
    saisies_[0]->setText(fiche.identifiant.trimmed());
    saisies_[1]->clear();
    confirmation_->clear();
    // Remplace gives true, Garde keeps the previous state, and Retire gives false. For example,
    // removing from a protected account leaves aMotDePasse false, which hides the removal caption.
    const bool aMotDePasse = fiche.motDePasse == ChangementMotDePasse::Remplace ||
                             (aMotDePasse_ && fiche.motDePasse == ChangementMotDePasse::Garde);
    retirerMotDePasse_ = false;
    MontreEtatMotDePasse(aMotDePasse);
    Informe(QStringLiteral("Fiche utilisateur enregistrée"));
    ficheModifiee_ = false;
}

// The full texts of the checked lines, in list order.
QStringList Gestion::LignesCochees() const {
    QStringList lignes;
    for (int i = 0; i < liste_->count(); ++i) {
        if (liste_->item(i)->checkState() == Qt::Checked) {
            lignes.append(liste_->item(i)->text());
        }
    }
    return lignes;
}

// Asks first, with the count of checked lines. The loop runs from the last row down so that
// takeItem does not shift rows still to be visited.
void Gestion::Supprime() {
    const auto coches = static_cast<int>(LignesCochees().size());
    if (coches == 0) {
        return;
    }
    if (LesMessages().Affiche(IconeMessage::Erreur, windowTitle(), QuestionSuppression(coches),
                              BoutonsMessage::OuiNon) != Reponse::Oui) {
        return;
    }
    int administrateurs = 0;
    QStringList echecs;
    for (int i = liste_->count() - 1; i >= 0; --i) {
        if (liste_->item(i)->checkState() != Qt::Checked) {
            continue;
        }
        // Each line names its own file: the card shown may belong to a line already gone.
        switch (SupprimeUtilisateur(NomFichierDeLaLigne(liste_->item(i)->text()))) {
        // Administrators are not removed; they are only counted for the message after the loop.
        case Suppression::Administrateur:
            ++administrateurs;
            break;
        case Suppression::Echec:
            // prepend restores list order, since the rows are visited backwards.
            echecs.prepend(IdentifiantDeLaLigne(liste_->item(i)->text()));
            break;
        case Suppression::Supprime: {
            const QSignalBlocker bloque(liste_);
            delete liste_->takeItem(i);
            break;
        }
        }
    }
    {
        // The current row is reset with signals blocked, so the card is emptied explicitly just
        // after.
        const QSignalBlocker bloque(liste_);
        liste_->setCurrentRow(-1);
    }
    VideFiche();
    if (administrateurs > 0) {
        Informe(MessageAdministrateursGardes(administrateurs));
    }
    if (!echecs.isEmpty()) {
        Avertit(QStringLiteral("Ces utilisateurs n'ont pas pu être supprimés (dossier des bilans protégé ou "
                               "occupé par un autre poste) : ") +
                echecs.join(QStringLiteral(", ")));
    }
}

// Exports the records of the checked users' files to Export_Bilans.csv in the outputs folder. The
// file is written even with no record, which gives a message instead of opening it.
void Gestion::ExporteBilans() {
    QStringList fichiers;
    for (const QString& ligne : LignesCochees()) {
        fichiers.append(NomFichierDeLaLigne(ligne));
    }
    if (fichiers.isEmpty()) {
        return;
    }
    const Export resultat = ::ExporteBilans(fichiers);
    const QString nom = QStringLiteral("Export_Bilans.csv");
    if (!EcritExport(nom, resultat.octets)) {
        Avertit(QStringLiteral("Le fichier ") + G().dossiers.Sorties + nom +
                QStringLiteral(" n'a pas pu être écrit."));
    } else if (resultat.lignes == 0) {
        Informe(QStringLiteral("Pas de bilan pour l'instant"));
    } else {
        LanceFichierEcrit(G().dossiers.Sorties + nom);
    }
}

// Passes whole list lines, because the collector export needs both the identifier and the file
// name of each user.
void Gestion::ExporteCollecteurs() {
    const QStringList lignes = LignesCochees();
    if (lignes.isEmpty()) {
        return;
    }
    const Export resultat = ::ExporteCollecteurs(lignes);
    const QString nom = QStringLiteral("Export_Collecteurs.txt");
    if (!EcritExport(nom, resultat.octets)) {
        Avertit(QStringLiteral("Le fichier ") + G().dossiers.Sorties + nom +
                QStringLiteral(" n'a pas pu être écrit."));
    } else if (resultat.lignes == 0) {
        Informe(QStringLiteral("Pas de collecteur d'erreurs pour l'instant"));
    } else {
        LanceFichierEcrit(G().dossiers.Sorties + nom);
    }
}

// Checks every unchecked member whose file belongs to the typed group, and never unchecks one.
// Each check fires itemChanged, which refreshes the captions.
void Gestion::SelectionneGroupe() {
    const QString groupe = saisies_[3]->text();
    if (groupe.isEmpty()) {
        return;
    }
    for (int i = 0; i < liste_->count(); ++i) {
        auto* item = liste_->item(i);
        if (item->checkState() != Qt::Checked && EstDuGroupe(NomFichierDeLaLigne(item->text()), groupe)) {
            item->setCheckState(Qt::Checked);
        }
    }
}

// Unchecks every line; the resulting itemChanged signals hide the bulk captions.
void Gestion::Deselectionne() {
    for (int i = 0; i < liste_->count(); ++i) {
        liste_->item(i)->setCheckState(Qt::Unchecked);
    }
}

// The program is stopped only when the user answers yes and DemarreMiseAJour reports that the
// update started.
void Gestion::MiseAJour() {
    const Reponse reponse = LesMessages().Affiche(
        IconeMessage::Question, windowTitle(),
        QStringLiteral("Attention ! En réseau, le programme ne doit pas être actif sur les autres postes.") +
            kFinLigne +
            QStringLiteral("Si c'est le cas, voulez-vous également fermer le programme sur ce poste") +
            kFinLigne + QStringLiteral("pour lancer la mise à jour automatiquement ?"),
        BoutonsMessage::OuiNon);
    if (reponse == Reponse::Oui && DemarreMiseAJour()) {
        ArreteProgramme();
    }
}

// The image is named after the card's file without its four-character extension, e.g.
// "eleve01.txt" gives "Progres_eleve01.png". The identifier field is passed to EnregistrePng. On
// success the image is opened.
void Gestion::EnregistreImage() {
    const QString chemin = G().dossiers.Sorties + QStringLiteral("Progres_") + fichierCourant_.chopped(4) +
                           QStringLiteral(".png");
    if (!courbe_->EnregistrePng(chemin, saisies_[0]->text())) {
        Avertit(QStringLiteral("L'image n'a pas pu être enregistrée : ") + chemin);
        return;
    }
    LanceFichierEcrit(chemin);
}

// Information message with the dialog's title.
void Gestion::Informe(const QString& texte) {
    LesMessages().Affiche(IconeMessage::Information, windowTitle(), texte);
}

// Warning message with the dialog's title.
void Gestion::Avertit(const QString& texte) {
    LesMessages().Affiche(IconeMessage::Attention, windowTitle(), texte);
}
