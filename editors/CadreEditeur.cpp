/*
 * Builds the common dialog for editing an exercise file: a toolbar of tools with keyboard
 * shortcuts, a form of fields each tied to a key of the file, and an optional list of checkable
 * options. Each field is recorded in champs_ in creation order, with a number that TexteSaisie,
 * ChangeTexteSaisie and the font targets look up. OuvreFichier fills the fields from the file's
 * keys, and TexteAEcrire writes them back in the same order. The chargement_ flag keeps changes
 * made by the code from setting modifie_, which Garde checks before anything replaces the page.
 * Steps that belong to one editor go through calls such as PendantChargement, ApresChargement,
 * AvantEcriture, LitClesPropres, ClesPropres and OutilPropre.
 */
#include "editors/CadreEditeur.h"

#include "core/CmDialog.h"
#include "core/FenetreModale.h"
#include "core/IconesOutils.h"
#include "core/LanceurQt.h"
#include "core/RegistreEcrans.h"
#include "documents/DocumentTXT.h"
#include "modules/DossierTest.h"
#include "platform/FichierAtomique.h"
#include "regles/Accolades.h"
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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Side in pixels of every toolbar and field button; the 24-pixel icon inside leaves a margin
// around it.
constexpr int kCoteBouton = 34;

// Keys for every tool, so that the editor works without a mouse.
QKeySequence Raccourci(const QString& nom) {
    // Looked up by the tool's caption. A name missing from the list gets an empty sequence, and
    // with it no shortcut and no spoken description.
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
        {QStringLiteral("Encadrer en jaune"), QStringLiteral("Ctrl+1")},
        {QStringLiteral("Encadrer en rouge"), QStringLiteral("Ctrl+2")},
        {QStringLiteral("Encadrer en bleu"), QStringLiteral("Ctrl+3")},
        {QStringLiteral("Encadrer en vert"), QStringLiteral("Ctrl+4")},
        {QStringLiteral("Désencadrer sélection"), QStringLiteral("Ctrl+D")},
        {QStringLiteral("Désencadrer tout"), QStringLiteral("Ctrl+Shift+D")},
        {QStringLiteral("Couleur"), QStringLiteral("Ctrl+Shift+C")},
        {QStringLiteral("Gauche"), QStringLiteral("Ctrl+L")},
        {QStringLiteral("Centré"), QStringLiteral("Ctrl+E")},
        {QStringLiteral("Droit"), QStringLiteral("Ctrl+R")},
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
    // Only a button that has a shortcut gets a description; screen readers speak it after the
    // button's name.
    if (!touches.isEmpty()) {
        bouton.setAccessibleDescription(QStringLiteral("Raccourci : ") +
                                        touches.toString(QKeySequence::NativeText));
    }
}

// What a screen reader says of a field with a caption: the caption without its mnemonic and colon.
QString NomDuLibelle(const QString& libelle, const QString& defaut) {
    // Worked example: "&Titre :" gives "Titre". A caption made only of these marks falls back to
    // defaut.
    const QString nom = QString(libelle).remove(u'&').remove(u':').trimmed();
    return nom.isEmpty() ? defaut : nom;
}

// A click or Space on a read-only field gives it its next value.
class Cycle : public QObject {
public:
    // The filter is a child of the line, so it is destroyed with it. suivant_ maps the current
    // text to the next one.
    Cycle(QLineEdit* ligne, std::function<QString(const QString&)> suivant)
        : QObject(ligne), ligne_(ligne), suivant_(std::move(suivant)) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        const bool clic = evenement->type() == QEvent::MouseButtonRelease &&
                          static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton;
        const bool espace = evenement->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Space;
        if (clic || espace) {
            ligne_->setText(suivant_(ligne_->text()));
            // Space is consumed, so the read-only line does nothing more with it. The click is let
            // through, so the line still handles its own release.
            return espace;
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    QLineEdit* ligne_;
    std::function<QString(const QString&)> suivant_;
};

} // namespace

// The kind of file that AjouteChampSon gives CreeChampFichier: its folder, its filters and the
// captions of its buttons.
GenreFichier FichierSon() {
    return {QStringLiteral("son"),
            QStringLiteral("des sons"),
            {{QStringLiteral("Fichiers sons (*.wav, *.mp3)"), QStringLiteral("*.wav; *.mp3")}},
            QStringLiteral("Choisir un fichier son"),
            QStringLiteral("Écouter le fichier son")};
}

// Outil receives a button's position in this list, so the order must follow the tool constants
// Outil switches on. OutilsAccolades only appends after these.
QStringList CadreEditeur::OutilsCommuns() {
    return {QStringLiteral("Nouveau"), QStringLiteral("Ouvrir"), QStringLiteral("Enregistrer"),
            QStringLiteral("Tester"),  QStringLiteral("Police"), QStringLiteral("Augmenter"),
            QStringLiteral("Réduire")};
}

QStringList CadreEditeur::OutilsAccolades() {
    return OutilsCommuns() << QStringLiteral("Commentaire sonore") << QStringLiteral("Encadrer sélection")
                           << QStringLiteral("Désencadrer sélection") << QStringLiteral("Désencadrer tout");
}

CadreEditeur::CadreEditeur(const TypeEcran& type, const QStringList& outils, QWidget* parent)
    : QDialog(parent), type_(type), aide_(new QToolButton(this)), etiqPolice_(new QLabel(this)),
      formulaire_(new QFormLayout), colonneOptions_(new QVBoxLayout) {
    // The prefix loses its last character, so a prefix "TXT_" names the dialog "EditeurTXT".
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
    // F1 anywhere in the dialog clicks the help button, so the key and the button share one path.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, aide_, &QToolButton::click);
    barre->addWidget(aide_);
    barre->addSpacing(8);
    for (int i = 0; i < outils.size(); ++i) {
        auto* bouton = BoutonIcone(outils[i], outils[i], this);
        // Named after its position, like the index that Outil receives.
        bouton->setObjectName(QStringLiteral("Btn%1").arg(i));
        const QKeySequence touches = Raccourci(outils[i]);
        DecritRaccourci(*bouton, touches);
        if (!touches.isEmpty()) {
            auto* raccourci = new QShortcut(touches, this);
            // A hidden tool is no command of this editor (a disabled one does not click).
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
    // The stretch keeps the tools and the font label packed on the left.
    barre->addStretch();

    auto* corps = new QHBoxLayout;
    // The form takes any extra width; the options column keeps only what it needs.
    corps->addLayout(formulaire_, 1);
    corps->addLayout(colonneOptions_);
    auto* fenetre = new QVBoxLayout(this);
    fenetre->addLayout(barre);
    fenetre->addLayout(corps, 1);
}

CadreEditeur::~CadreEditeur() = default;

// ---------------------------------------------------------------------------------------------
// Fields

void CadreEditeur::Suivi(QWidget* champ) {
    // Only the author's edits mark the exercise as modified. Emptying, loading and Prepare set
    // chargement_ first, so the text changes they cause do not count.
    const auto change = [this] {
        if (!chargement_) {
            modifie_ = true;
        }
    };
    if (auto* ligne = qobject_cast<QLineEdit*>(champ)) {
        // Only line and plain-text fields are followed; other widgets never set modifie_.
        connect(ligne, &QLineEdit::textChanged, this, change);
    } else if (auto* texte = qobject_cast<QPlainTextEdit*>(champ)) {
        connect(texte, &QPlainTextEdit::textChanged, this, change);
    }
}

void CadreEditeur::NouveauChamp(const QString& cle, QWidget* saisie, const QString& nom) {
    // The number is the field's position at creation, so the first field is Saisie0 with number 0
    // until NumeroteSaisies renumbers it.
    const int numero = static_cast<int>(champs_.size());
    saisie->setObjectName(QStringLiteral("Saisie%1").arg(numero));
    // When nom is empty, the key becomes the spoken name.
    saisie->setAccessibleName(nom.isEmpty() ? cle : nom);
    Suivi(saisie);
    champs_.append(Champ{cle, saisie, nullptr, numero});
}

QLabel* CadreEditeur::Etiquette(const QString& libelle, QWidget* compagnon) {
    // An empty caption gives no label, and the field's accessible name then stands in for it in
    // ChampsEnregistrables.
    if (libelle.isEmpty()) {
        return nullptr;
    }
    auto* etiquette = new QLabel(libelle, this);
    etiquette->setBuddy(compagnon);
    return etiquette;
}

QLineEdit* CadreEditeur::CreeLigne(const QString& cle, const QString& nom) {
    auto* ligne = new QLineEdit(this);
    NouveauChamp(cle, ligne, nom);
    return ligne;
}

QPlainTextEdit* CadreEditeur::CreeTexte(const QString& cle, const QString& nom) {
    auto* texte = new QPlainTextEdit(this);
    // Tab moves on to the next field, as everywhere else in the window.
    texte->setTabChangesFocus(true);
    NouveauChamp(cle, texte, nom);
    return texte;
}

QLineEdit* CadreEditeur::AjouteLigne(const QString& cle, const QString& libelle) {
    // The spoken name comes from the caption: "&Consigne :" gives "Consigne".
    QLineEdit* ligne = CreeLigne(cle, NomDuLibelle(libelle, cle));
    PlaceRangee(libelle, {ligne});
    return ligne;
}

QPlainTextEdit* CadreEditeur::AjouteTextePrincipal(const QString& cle, const QString& libelle) {
    auto* texte = CreeTexte(cle, QStringLiteral("Texte de l'exercice"));
    // principal_ is the field that PeutEnregistrer requires to be non-blank, that OutilAccolades
    // edits, and that takes the font when ciblesPolice_ is empty.
    principal_ = texte;
    PlaceRangee(libelle, {texte});
    return texte;
}

QLineEdit* CadreEditeur::AjouteLignePrincipale(const QString& cle, const QString& libelle) {
    QLineEdit* ligne = AjouteLigne(cle, libelle);
    // A main field that is a line has no brace tools: TextePrincipal gives null for it, so
    // OutilAccolades returns false.
    principal_ = ligne;
    return ligne;
}

QPlainTextEdit* CadreEditeur::AjouteTexte(const QString& cle, const QString& libelle, const QString& nom) {
    auto* texte = CreeTexte(cle, nom);
    PlaceRangee(libelle, {texte});
    return texte;
}

QToolButton* CadreEditeur::BoutonDeChamp(const QString& action, const QString& champ, const QString& icone,
                                         const QString& objet, QWidget* rangee) {
    auto* bouton = BoutonIcone(action, icone, rangee);
    bouton->setObjectName(objet);
    // Among ten rows of sounds, a screen reader says which row the button acts on.
    bouton->setAccessibleName(action + QStringLiteral(" (") + champ + u')');
    return bouton;
}

QWidget* CadreEditeur::RangeeAvecBoutons(QWidget* rangee, QLineEdit* ligne,
                                         const QList<QToolButton*>& boutons) {
    // The caption's mnemonic, given the row, reaches the field.
    rangee->setFocusProxy(ligne);
    // A caption's mnemonic gives the focus only to a widget that takes it; Tab still skips the row,
    // which has a proxy, and goes to the field itself.
    rangee->setFocusPolicy(Qt::StrongFocus);
    auto* disposition = new QHBoxLayout(rangee);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(ligne, 1);
    for (QToolButton* bouton : boutons) {
        disposition->addWidget(bouton);
    }
    return rangee;
}

CadreEditeur::ChampFichier CadreEditeur::CreeChampFichier(const QString& cle, const QString& nom,
                                                          const GenreFichier& genre) {
    ChampFichier champ;
    champ.rangee = new QWidget(this);
    champ.ligne = new QLineEdit(champ.rangee);
    // The line is the field, and the row only holds it with its buttons; ChampDe still finds the
    // field from the row through the row's focus proxy.
    NouveauChamp(cle, champ.ligne, nom);
    QLineEdit* ligne = champ.ligne;
    champ.choisir = BoutonDeChamp(genre.choisir, nom, QStringLiteral("Ouvrir"),
                                  QStringLiteral("Btn_Ouvrir") + cle, champ.rangee);
    connect(champ.choisir, &QToolButton::clicked, this,
            [this, ligne, genre] { ChoisitFichier(ligne, genre); });
    QList<QToolButton*> boutons{champ.choisir};
    // The listening button is added only when the kind of file has a caption for it.
    if (!genre.ecouter.isEmpty()) {
        champ.ecouter = BoutonDeChamp(genre.ecouter, nom, QStringLiteral("Commentaire sonore"),
                                      QStringLiteral("Btn_Ecoute") + cle, champ.rangee);
        connect(champ.ecouter, &QToolButton::clicked, this,
                [this, ligne, genre] { EcouteFichier(ligne, genre); });
        boutons.append(champ.ecouter);
    }
    RangeeAvecBoutons(champ.rangee, champ.ligne, boutons);
    // Only the first field with a listening button gets the names Btn_OuvrirSon and Btn_JoueSon
    // and is kept in ouvrirSon_ and joueSon_. Later ones keep Btn_Ouvrir and Btn_Ecoute followed
    // by their key.
    if (champ.ecouter != nullptr && ouvrirSon_ == nullptr) {
        ouvrirSon_ = champ.choisir;
        joueSon_ = champ.ecouter;
        ouvrirSon_->setObjectName(QStringLiteral("Btn_OuvrirSon"));
        joueSon_->setObjectName(QStringLiteral("Btn_JoueSon"));
    }
    return champ;
}

QLineEdit* CadreEditeur::AjouteChampFichier(const QString& cle, const QString& libelle,
                                            const GenreFichier& genre) {
    const ChampFichier champ = CreeChampFichier(cle, NomDuLibelle(libelle, cle), genre);
    PlaceRangee(libelle, {champ.rangee});
    return champ.ligne;
}

QLineEdit* CadreEditeur::AjouteChampSon(const QString& cle, const QString& libelle) {
    return AjouteChampFichier(cle, libelle, FichierSon());
}

QLineEdit* CadreEditeur::AjouteChampLien(const QString& cle, const QString& libelle) {
    auto* rangee = new QWidget(this);
    auto* ligne = new QLineEdit(rangee);
    // The spoken name is fixed, whatever the caption says.
    NouveauChamp(cle, ligne, QStringLiteral("Fichier d'aide"));
    ouvrirLien_ = BoutonIcone(QStringLiteral("Choisir le document d'aide"), QStringLiteral("Ouvrir"), rangee);
    ouvrirLien_->setObjectName(QStringLiteral("Btn_OuvrirLien"));
    afficheLien_ =
        BoutonIcone(QStringLiteral("Afficher le document d'aide"), QStringLiteral("Tester"), rangee);
    afficheLien_->setObjectName(QStringLiteral("Btn_AfficheLien"));
    connect(ouvrirLien_, &QToolButton::clicked, this, [this, ligne] { ChoisitLien(ligne); });
    connect(afficheLien_, &QToolButton::clicked, this, [this, ligne] { AfficheLien(ligne); });
    PlaceRangee(libelle, {RangeeAvecBoutons(rangee, ligne, {ouvrirLien_, afficheLien_})});
    return ligne;
}

void CadreEditeur::AjouteChampCache(const QString& cle) {
    // A hidden field is still read and written under its key, and ChampsEnregistrables skips it,
    // so its value passes through unchanged.
    CreeLigne(cle, cle)->hide();
}

QLineEdit* CadreEditeur::AjouteChampRenommer(const QString& cle) {
    auto* bouton = new QToolButton(this);
    bouton->setObjectName(QStringLiteral("Btn_Renommer"));
    bouton->setText(QStringLiteral("Renommer"));
    bouton->setToolTip(QStringLiteral(
        "Autorise le fichier à être renommé automatiquement s'il n'est pas incorporé à une aide."));
    bouton->setAccessibleName(QStringLiteral("Renommer"));
    bouton->setAccessibleDescription(bouton->toolTip());
    bouton->setFocusPolicy(Qt::StrongFocus);
    QLineEdit* ligne = CreeLigne(cle, QStringLiteral("Renommage automatique permis"));
    ligne->setReadOnly(true);
    ligne->setMaximumWidth(40);
    connect(bouton, &QToolButton::clicked, this,
            [ligne] { ligne->setText(ligne->text() == u"X" ? QString() : QStringLiteral("X")); });
    // With no caption, the button sits in the caption's place in the row, before the narrow line.
    PlaceRangee(QString(), {bouton, ligne});
    return ligne;
}

QLineEdit* CadreEditeur::CreeChampCyclique(const QString& cle, const QString& nom,
                                           std::function<QString(const QString&)> suivant) {
    // Not placed in the form: the caller places the returned line.
    QLineEdit* ligne = CreeLigne(cle, nom);
    ligne->setReadOnly(true);
    ligne->setCursor(Qt::PointingHandCursor);
    ligne->setAccessibleDescription(QStringLiteral("Espace ou clic : valeur suivante"));
    ligne->installEventFilter(new Cycle(ligne, std::move(suivant)));
    return ligne;
}

void CadreEditeur::AjouteTitreEtConsigne() {
    AjouteLigne(QStringLiteral("[TITRE]"), QStringLiteral("&Titre :"));
    AjouteLigne(QStringLiteral("[CONSIGNE]"), QStringLiteral("&Consigne :"));
}

QList<std::pair<QString, QString>> CadreEditeur::OptionsMontrerEtTolerances() {
    return {
        {QStringLiteral("Montrer avant de commencer"), QStringLiteral("[MONTRER]")},
        {QStringLiteral("Tolérance majuscules"), QStringLiteral("[TMAJ]")},
        {QStringLiteral("Tolérance accents"), QStringLiteral("[TACC]")},
    };
}

QList<std::pair<QString, QString>> CadreEditeur::OptionsMontrerEtAutocorrection() {
    return {
        {QStringLiteral("Montrer avant de commencer"), QStringLiteral("[MONTRER]")},
        {QStringLiteral("Autocorrection"), QStringLiteral("[AUTOCORRECTION]")},
    };
}

void CadreEditeur::AjouteOptions(const QList<std::pair<QString, QString>>& options) {
    // The first call creates the list, and later calls add their items to it.
    if (options_ == nullptr) {
        // Made here, after the fields, so that Tab reaches the options last.
        options_ = new QListWidget(this);
        options_->setObjectName(QStringLiteral("Liste_Parametres"));
        options_->setAccessibleName(QStringLiteral("Options"));
        options_->setMaximumWidth(280);
        connect(options_, &QListWidget::itemChanged, this, &CadreEditeur::OptionCliquee);
        colonneOptions_->addWidget(Etiquette(QStringLiteral("&Options :"), options_));
        colonneOptions_->addWidget(options_);
    }
    for (const auto& [libelle, cle] : options) {
        auto* item = new QListWidgetItem(libelle, options_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // clesOptions_ holds one key per row in the same order, so checking row i writes key i.
        clesOptions_.append(cle);
    }
}

// ---------------------------------------------------------------------------------------------
// Placing

CadreEditeur::Champ* CadreEditeur::ChampDe(const QWidget* controle) {
    for (Champ& champ : champs_) {
        // A row from RangeeAvecBoutons counts as its field, because its focus proxy is the field.
        if (champ.saisie == controle || controle->focusProxy() == champ.saisie) {
            return &champ;
        }
    }
    return nullptr;
}

QLabel* CadreEditeur::EtiquetteDeRangee(const QString& libelle, const QList<QWidget*>& controles) {
    // The first control is the default buddy, but any field among the controls takes its place. In
    // the Renommer row, for example, the mnemonic reaches the line placed after the button.
    QWidget* compagnon = controles.value(0);
    Champ* champ = nullptr;
    for (QWidget* controle : controles) {
        if ((champ = ChampDe(controle)) != nullptr) {
            compagnon = controle;
            break;
        }
    }
    QLabel* etiquette = Etiquette(libelle, compagnon);
    if (champ != nullptr) {
        // Recorded so that ChangeLibelle can rename it and ChampsEnregistrables can name the field
        // by it in an error.
        champ->etiquette = etiquette;
    }
    return etiquette;
}

QWidget* CadreEditeur::Cote(const QList<QWidget*>& controles) {
    if (controles.size() == 1) {
        // A single control is placed as it is, with no wrapping row.
        return controles[0];
    }
    auto* rangee = new QWidget(this);
    auto* disposition = new QHBoxLayout(rangee);
    disposition->setContentsMargins(0, 0, 0, 0);
    for (QWidget* controle : controles) {
        controle->setParent(rangee);
        // Tool buttons keep their size, and the other controls share the rest of the width.
        disposition->addWidget(controle, qobject_cast<QToolButton*>(controle) != nullptr ? 0 : 1);
    }
    return rangee;
}

void CadreEditeur::PlaceRangee(const QString& libelle, const QList<QWidget*>& controles) {
    PlaceRangee(EtiquetteDeRangee(libelle, controles), controles);
}

void CadreEditeur::PlaceRangee(QWidget* gauche, const QList<QWidget*>& controles) {
    QWidget* droite = Cote(controles);
    if (gauche != nullptr) {
        formulaire_->addRow(gauche, droite);
    } else {
        // Under the fields above it, not across the captions.
        formulaire_->addRow(QString(), droite);
    }
}

QWidget* CadreEditeur::CreeRangee(const QString& libelle, const QList<QWidget*>& controles) {
    QLabel* etiquette = EtiquetteDeRangee(libelle, controles);
    // Returned for the caller to place, with the label first in the same row.
    return etiquette == nullptr ? Cote(controles) : Cote(QList<QWidget*>{etiquette} << controles);
}

QLabel* CadreEditeur::PlaceTitre(const QString& texte) {
    auto* titre = new QLabel(texte, this);
    QFont police = titre->font();
    police.setBold(true);
    titre->setFont(police);
    formulaire_->addRow(titre);
    return titre;
}

QLabel* CadreEditeur::PlaceNote(const QString& texte) {
    auto* note = new QLabel(texte, this);
    note->setWordWrap(true);
    QFont police = note->font();
    police.setItalic(true);
    note->setFont(police);
    formulaire_->addRow(note);
    return note;
}

void CadreEditeur::PlaceGrille(const QStringList& entetes, const QList<QList<QWidget*>>& rangees) {
    auto* grille = new QWidget(this);
    auto* disposition = new QGridLayout(grille);
    disposition->setContentsMargins(0, 0, 0, 0);
    for (int colonne = 0; colonne < entetes.size(); ++colonne) {
        if (!entetes[colonne].isEmpty()) {
            // Each header's buddy is the control in its column of the first row, or none when that
            // row is shorter.
            disposition->addWidget(Etiquette(entetes[colonne], rangees.value(0).value(colonne)), 0, colonne);
        }
    }
    for (int r = 0; r < rangees.size(); ++r) {
        for (int colonne = 0; colonne < rangees[r].size(); ++colonne) {
            rangees[r][colonne]->setParent(grille);
            // Row 0 of the grid holds the headers, so data rows start at 1.
            disposition->addWidget(rangees[r][colonne], r + 1, colonne);
        }
    }
    formulaire_->addRow(grille);
}

void CadreEditeur::NumeroteSaisies(const QList<int>& numeros) {
    // numeros[i] goes to the i-th field in creation order; entries beyond either list are ignored.
    // From then on TexteSaisie and the other lookups use the new numbers.
    for (int i = 0; i < champs_.size() && i < numeros.size(); ++i) {
        champs_[i].numero = numeros[i];
        champs_[i].saisie->setObjectName(QStringLiteral("Saisie%1").arg(numeros[i]));
    }
}

void CadreEditeur::CiblesPolice(const QList<int>& numeros) {
    // An empty list sends the font to the main field instead (see AppliquePolice).
    ciblesPolice_ = numeros;
}

void CadreEditeur::SansPolice() {
    // Without a font, the file is read and written without the font keys, and no field's font is
    // touched.
    avecPolice_ = false;
    etiqPolice_->hide();
}

void CadreEditeur::OutilsDesAccolades(const QList<std::pair<int, QString>>& encadrer, int desencadrer,
                                      int desencadrerTout, const QStringList& marques) {
    encadrer_ = encadrer;
    desencadrer_ = desencadrer;
    desencadrerTout_ = desencadrerTout;
    marques_ = marques;
}

void CadreEditeur::AccoladesSimples() {
    // One brace tool: kEncadrer frames with kAccolade, and both un-framing tools know only that
    // mark.
    OutilsDesAccolades({{kEncadrer, kAccolade}}, kDesencadrer, kDesencadrerTout, {kAccolade});
    // No editor of braces has a sound comment.
    outils_[kCommentaireSonore]->hide();
}

// ---------------------------------------------------------------------------------------------
// Reading the fields

const CadreEditeur::Champ* CadreEditeur::ChampNumero(int numero) const {
    for (const Champ& champ : champs_) {
        // The first field with that number. Null when there is none, which Saisie and
        // EtiquetteSaisie pass on and TexteSaisie turns into an empty string.
        if (champ.numero == numero) {
            return &champ;
        }
    }
    return nullptr;
}

QWidget* CadreEditeur::Saisie(int numero) const {
    const Champ* champ = ChampNumero(numero);
    return champ == nullptr ? nullptr : champ->saisie;
}

QLabel* CadreEditeur::EtiquetteSaisie(int numero) const {
    const Champ* champ = ChampNumero(numero);
    return champ == nullptr ? nullptr : champ->etiquette;
}

QString CadreEditeur::TexteSaisie(int numero) const {
    QWidget* saisie = Saisie(numero);
    if (auto* ligne = qobject_cast<QLineEdit*>(saisie)) {
        return ligne->text();
    }
    if (auto* texte = qobject_cast<QPlainTextEdit*>(saisie)) {
        return texte->toPlainText();
    }
    return {};
}

void CadreEditeur::ChangeTexteSaisie(int numero, const QString& texte) {
    QWidget* saisie = Saisie(numero);
    if (auto* ligne = qobject_cast<QLineEdit*>(saisie)) {
        ligne->setText(texte); // one line: a "|" stays as it is, and is written back so
    } else if (auto* multiple = qobject_cast<QPlainTextEdit*>(saisie)) {
        // Worked example: "a|b" shows as two lines, a and b.
        multiple->setPlainText(QString(texte).replace(u'|', u'\n'));
    }
}

QPlainTextEdit* CadreEditeur::TextePrincipal() const {
    // Null when the main field is a line or was never set.
    return qobject_cast<QPlainTextEdit*>(principal_);
}

void CadreEditeur::ChangeLibelle(int champ, const QString& libelle) {
    if (QLabel* etiquette = EtiquetteSaisie(champ)) {
        etiquette->setText(libelle);
    }
}

QList<bool> CadreEditeur::OptionsCochees() const {
    QList<bool> cochees;
    // Empty when the editor has no options.
    for (int i = 0; options_ != nullptr && i < options_->count(); ++i) {
        cochees.append(options_->item(i)->checkState() == Qt::Checked);
    }
    return cochees;
}

void CadreEditeur::CocheOptions(const QList<bool>& cochees) {
    if (options_ == nullptr) {
        return;
    }
    // itemChanged is blocked, so checking boxes from code never reaches OptionCliquee or
    // OptionChangee.
    const QSignalBlocker silence(options_);
    for (int i = 0; i < options_->count() && i < cochees.size(); ++i) {
        options_->item(i)->setCheckState(cochees[i] ? Qt::Checked : Qt::Unchecked);
    }
}

void CadreEditeur::OptionCliquee(QListWidgetItem* item) {
    // Options are no change of the exercise's text: Modifie stays as it was.
    OptionChangee(options_->row(item), item->checkState() == Qt::Checked);
}

// ---------------------------------------------------------------------------------------------
// Nouveau, Ouvrir, Enregistrer, Tester

QString CadreEditeur::DossierExercices() const {
    // The course's "exo" folder with a trailing separator, so a bare file name can be appended.
    return G().CoursCourant + QStringLiteral("exo") + QDir::separator();
}

void CadreEditeur::Demarre(const QString& nomFichier) {
    // Nouveau goes through Garde, and a file is opened only when a name is given.
    Nouveau();
    if (!nomFichier.isEmpty()) {
        OuvreFichier(nomFichier);
    }
}

bool CadreEditeur::Garde() {
    if (!modifie_) {
        return true;
    }
    // The author is asked only when something is modified; otherwise the page may be replaced.
    return AbandonConfirme(windowTitle(), QStringLiteral("cet exercice"));
}

void CadreEditeur::Vide() {
    // chargement_ is raised first, so clearing the fields does not set modifie_.
    chargement_ = true;
    for (const Champ& champ : champs_) {
        if (auto* ligne = qobject_cast<QLineEdit*>(champ.saisie)) {
            ligne->clear();
        } else {
            // Every field is a line or a plain text, the only kinds NouveauChamp receives here.
            static_cast<QPlainTextEdit*>(champ.saisie)->clear();
        }
    }
    CocheOptions(QList<bool>(clesOptions_.size(), false));
    if (options_ != nullptr) {
        // No current row, so no option looks selected.
        options_->setCurrentRow(-1);
    }
    police_ = PoliceNouvelle();
    nomFichier_.clear();
    PendantChargement(true);
    // modifie_ is cleared after PendantChargement, so changes made there do not count, and
    // chargement_ drops only after that.
    modifie_ = false;
    chargement_ = false;
    // The font, the window title and ApresChargement follow, with chargement_ already down.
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
    // The picker offers only files that start with this editor's prefix.
    const QString nom = ChoisitTitre(VersQString(type_.prefixe) + QStringLiteral("*.txt"));
    if (nom.isEmpty()) {
        return;
    }
    // Emptied before reading, so a key missing from the file leaves its field empty and its option
    // unchecked.
    Vide();
    OuvreFichier(nom);
}

void CadreEditeur::OuvreFichier(const QString& nom) {
    const QString chemin = DossierExercices() + nom;
    // Only a simple name is joined to the folder. A name with path parts gets the same message as
    // a missing file.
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
        ChangeTexteSaisie(champ.numero, LitCle(champ.cle, texte));
    }
    QList<bool> cochees;
    for (const QString& cle : std::as_const(clesOptions_)) {
        cochees.append(EstActif(LitCle(cle, texte)));
    }
    CocheOptions(cochees);
    if (options_ != nullptr) {
        options_->setCurrentRow(-1);
    }
    if (avecPolice_) {
        police_ = PoliceDuTexte(texte);
    }
    if (avecCouleur_) {
        // [FC] is read after PoliceDuTexte, so it replaces the font's colour. The mask keeps only
        // the 24 colour bits.
        police_.couleur = CouleurDocument(LitCle(QStringLiteral("[FC]"), texte)).rgb() & 0xFFFFFFu;
    }
    // The whole text is handed over, so an editor's own keys are read from the same file.
    LitClesPropres(texte);
    nomFichier_ = nom;
    PendantChargement(false);
    modifie_ = false;
    chargement_ = false;
    AppliquePolice();
    MetLegende();
    ApresChargement();
}

bool CadreEditeur::PeutEnregistrer() const {
    QString titre;
    // When several fields carry [TITRE], the last one counts.
    for (const Champ& champ : champs_) {
        if (champ.cle == u"[TITRE]") {
            titre = TexteSaisie(champ.numero);
        }
    }
    QString principal;
    if (auto* ligne = qobject_cast<QLineEdit*>(principal_)) {
        principal = ligne->text();
    } else if (auto* texte = qobject_cast<QPlainTextEdit*>(principal_)) {
        principal = texte->toPlainText();
    }
    // Worked example: a title of only spaces, or a blank main field, forbids saving.
    return !titre.trimmed().isEmpty() && !principal.trimmed().isEmpty();
}

QString CadreEditeur::ValeurAEcrire(int numero) const {
    const QString texte = TexteSaisie(numero);
    // With rogne_ set, spaces at both ends are neither checked nor written.
    return rogne_ ? texte.trimmed() : texte;
}

QString CadreEditeur::TexteAEcrire() const {
    QList<ChampEdite> valeurs;
    for (const Champ& champ : champs_) {
        valeurs.append({champ.cle, ValeurAEcrire(champ.numero)});
    }
    QStringList cochees;
    const QList<bool> etats = OptionsCochees();
    for (int i = 0; i < etats.size(); ++i) {
        if (etats[i]) {
            cochees.append(clesOptions_[i]);
        }
    }
    // Only editors with a font write the font keys.
    QString texte = avecPolice_ ? TexteExercice(valeurs, police_, cochees) : TexteExercice(valeurs, cochees);
    if (avecCouleur_) {
        // The colour is kept as RGB in police_ and written to [FC] in BGR order.
        texte = EcritCle(QStringLiteral("[FC]"), texte, CouleurBGR(police_.couleur));
    }
    for (const ChampEdite& cle : ClesPropres()) {
        // An editor's own keys come last, so they replace any value written above under the same
        // key.
        texte = EcritCle(cle.cle, texte, cle.texte);
    }
    return texte;
}

void CadreEditeur::Prepare() {
    // The flag is saved and restored rather than cleared, so a Prepare during loading leaves
    // chargement_ raised.
    const bool chargement = chargement_;
    chargement_ = true;
    AvantEcriture();
    chargement_ = chargement;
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
    // The name, the modified flag and the title change only after a successful write.
    nomFichier_ = nom;
    modifie_ = false;
    MetLegende();
    ApresEcriture();
    return true;
}

bool CadreEditeur::ChampsEnregistrables() {
    for (const Champ& champ : std::as_const(champs_)) {
        // A hidden value is written back as it was read: the author cannot change it.
        if (champ.saisie->isHidden()) {
            continue;
        }
        const bool lignes = qobject_cast<QPlainTextEdit*>(champ.saisie) != nullptr;
        // A caption may still carry & and :, and ChampDuLibelle turns it into the name used in the
        // message.
        const QString nom =
            champ.etiquette != nullptr ? champ.etiquette->text() : champ.saisie->accessibleName();
        const QString erreur =
            ErreurValeurSaisie(ValeurAEcrire(champ.numero), ChampDuLibelle(nom),
                               lignes ? FormeValeur::PlusieursLignes : FormeValeur::UneLigne);
        if (!erreur.isEmpty()) {
            LesMessages().Affiche(IconeMessage::Attention, windowTitle(), erreur);
            // Only the first error is shown, with the focus on its field.
            champ.saisie->setFocus();
            return false;
        }
    }
    return true;
}

void CadreEditeur::Enregistrer() {
    // Prepare comes first, so the changes AvantEcriture makes are the ones checked and written.
    Prepare();
    if (!PeutEnregistrer() || !ChampsEnregistrables()) {
        return;
    }
    QDir().mkpath(DossierExercices());
    const QString nom = NomDEnregistrement(DossierExercices(), VersQString(type_.prefixe), nomFichier_, true,
                                           windowTitle(), QStringLiteral("cet exercice"));
    // An empty name means the author gave up; nothing is written.
    if (!nom.isEmpty()) {
        EcritSous(nom);
    }
}

void CadreEditeur::Tester() {
    Prepare();
    // A test checks the fields but not PeutEnregistrer, so an exercise without a title or main
    // text can still be tried.
    if (!ChampsEnregistrables()) {
        return;
    }
    TesteEcran(VersQString(type_.prefixe), TexteAEcrire(), testsPleinEcran_, this,
               [this] { ApresEcriture(); });
}

// ---------------------------------------------------------------------------------------------
// Tools

void CadreEditeur::AppliquePolice() {
    // The font is built from police_'s number, size and weight through NomPolice and TaillePolice.
    QFont police(NomPolice(police_.numero));
    police.setPointSize(TaillePolice(police_.taille));
    police.setBold(police_.gras);
    QList<QWidget*> cibles;
    for (const int numero : std::as_const(ciblesPolice_)) {
        cibles.append(Saisie(numero));
    }
    if (ciblesPolice_.isEmpty()) {
        // With no targets given, the font goes to the main field.
        cibles.append(principal_);
    }
    for (QWidget* cible : std::as_const(cibles)) {
        // A missing field is skipped. Without a font no field is touched, but the font label still
        // gets its text.
        if (cible == nullptr || !avecPolice_) {
            continue;
        }
        cible->setFont(police);
        QPalette palette = cible->palette();
        // The Text role colours what is typed in the field.
        palette.setColor(QPalette::Text, QColor::fromRgb(police_.couleur));
        cible->setPalette(palette);
    }
    etiqPolice_->setText(police_.Libelle());
    PoliceAppliquee();
}

void CadreEditeur::ChoisitCouleurPolice() {
    const int choisie = ChoisitCouleur(static_cast<int>(police_.couleur));
    // A negative result keeps the colour; AppliquePolice runs either way.
    if (choisie >= 0) {
        police_.couleur = static_cast<unsigned>(choisie) & 0xFFFFFFu;
    }
    AppliquePolice();
}

void CadreEditeur::MetLegende() {
    // A page not yet saved shows "Non enregistré" after the application's title.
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
        // A test changes no font, so it returns before AppliquePolice.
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
        // An index that is not a brace tool of this editor goes to OutilPropre.
        if (!OutilAccolades(index)) {
            OutilPropre(index);
        }
        return;
    }
    AppliquePolice();
}

bool CadreEditeur::OutilAccolades(int index) {
    QPlainTextEdit* texte = TextePrincipal();
    // Without a plain-text main field there is nothing to frame, so the tool is left to
    // OutilPropre.
    if (texte == nullptr) {
        return false;
    }
    const QTextCursor curseur = texte->textCursor();
    const int debut = curseur.selectionStart();
    const int longueur = curseur.selectionEnd() - debut;
    const QString avant = texte->toPlainText();
    // The default result is the text unchanged, with the selection as it was.
    TexteSelectionne resultat{avant, debut, longueur};
    if (index == desencadrer_) {
        resultat = DesencadreSelection(avant, debut, longueur, marques_);
    } else if (index == desencadrerTout_) {
        // Every mark is removed, and the selection shrinks to its start.
        resultat = {DesencadreTout(avant, marques_), debut, 0};
    } else {
        const auto marque = std::find_if(encadrer_.cbegin(), encadrer_.cend(),
                                         [index](const auto& outil) { return outil.first == index; });
        if (marque == encadrer_.cend()) {
            // No brace tool has this index.
            return false;
        }
        resultat = Encadre(avant, debut, longueur, marque->second);
    }
    // The text is replaced only when it changed, so the undo history gets no empty step. The tool
    // still counts as handled.
    if (resultat.texte != avant) {
        RemplaceTextePrincipal(resultat.texte, resultat.debut, resultat.longueur);
    }
    return true;
}

void CadreEditeur::RemplaceTextePrincipal(const QString& texte, int debut, int longueur) {
    QPlainTextEdit* principal = TextePrincipal();
    // Through a cursor, so that Ctrl+Z takes the change back.
    QTextCursor curseur(principal->document());
    // The whole text is replaced with one insertion, which Ctrl+Z undoes in one step.
    curseur.select(QTextCursor::Document);
    curseur.insertText(texte);
    // The selection kept where it was may now pass the end of a shorter text.
    debut = qMin(debut, static_cast<int>(texte.size()));
    curseur.setPosition(debut);
    // Worked example: a 20-character text shortened to 12, with a selection from 10 of length 8,
    // keeps the selection 10 to 12.
    curseur.setPosition(qMin(debut + longueur, static_cast<int>(texte.size())), QTextCursor::KeepAnchor);
    principal->setTextCursor(curseur);
    principal->setFocus();
}

void CadreEditeur::ChoisitFichier(QLineEdit* ligne, const GenreFichier& genre) {
    const QString dossier = G().CoursCourant + genre.dossier + QDir::separator();
    // The global file picker, not the member OuvreFichier that opens exercises.
    const FichierChoisi choix = ::OuvreFichier(genre.filtres, dossier);
    if (!choix.Annule() && MetDansLeCours(choix, dossier, genre.nomDossier)) {
        // The name is set only once the file is in the course's folder.
        ligne->setText(choix.nom);
    }
}

bool CadreEditeur::MetDansLeCours(const FichierChoisi& choix, const QString& dossier,
                                  const QString& nomDossier) {
    // The file's name must also be a valid field value; it is checked before anything is copied.
    const QString erreur = ErreurValeurSaisie(choix.nom, QStringLiteral("le nom d'un fichier"));
    if (!erreur.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(),
                              erreur + kFinLigne +
                                  QStringLiteral("Renommez le fichier avant de le choisir."));
        return false;
    }
    const QString cible = dossier + choix.nom;
    switch (SituationDuMedia(choix.chemin, dossier)) {
    // The file already in the folder, or an identical one, is used as it is, with no copy.
    case MediaChoisi::DansLeCours:
    case MediaChoisi::Identique:
        return true;
    // A different file already has this name, so replacing it needs the author's consent.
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
    // The whole file is read into memory and written atomically. On failure the field keeps its
    // old name.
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

void CadreEditeur::EcouteFichier(const QLineEdit* ligne, const GenreFichier& genre) {
    const QString nom = ligne->text();
    // Only a simple name is played, so nothing outside the course's folder is reached.
    if (!nom.isEmpty() && EstNomSimple(nom)) {
        LeMedia().JoueSon(G().CoursCourant + genre.dossier + QDir::separator() + nom);
    }
}

void CadreEditeur::ChoisitLien(QLineEdit* ligne) {
    // Help documents are picked by their RTF_ prefix.
    const QString nom = ChoisitTitre(QStringLiteral("RTF_*.*"));
    if (!nom.isEmpty()) {
        ligne->setText(nom);
    }
}

void CadreEditeur::AfficheLien(const QLineEdit* ligne) {
    const QString nom = ligne->text();
    const TypeEcran* type = TypeDAide(nom);
    // A name that gives no help type, or one that is empty or not simple, opens nothing.
    if (nom.isEmpty() || type == nullptr || !EstNomSimple(nom)) {
        return;
    }
    // The help document is shown in its reader, opened modally from the exercises folder.
    if (auto lecteur = CreeLecteur(*type, OuvertureEcran{DossierExercices() + nom, false}, this)) {
        OuvreModal(*lecteur);
    }
}

void CadreEditeur::reject() {
    // Closing the dialog, for example with Escape, asks first, as Nouveau does.
    if (!Garde()) {
        return;
    }
    // Sounds are stopped and the page forgotten before the dialog closes; G().ChaineEchange is
    // cleared as well.
    LeMedia().FermeTout();
    nomFichier_.clear();
    modifie_ = false;
    G().ChaineEchange.clear();
    QDialog::reject();
}
