/*
 * Runs a dialog that edits a rich-text exercise document: a toolbar of nineteen tools, a title
 * line with a rename flag, and the text view. Files are read from and written to the course's
 * exercise folder. Reading decodes cp1252 to find the title and rename keys and loads the document
 * from the raw bytes. Writing builds the RTF with its title and flag and writes it in one atomic
 * step. Snapshots of the saved state (the document's modified flag, the title and the flag) decide
 * whether starting anew, opening or closing must first be confirmed. An event filter and Agit set
 * genreEnCours_ before each change, so that historique_ records the kind of every undo step.
 */
#include "editors/EditeurRTF.h"

#include "core/CmDialog.h"
#include "core/IconesOutils.h"
#include "documents/AdressesWeb.h"
#include "documents/DocumentRTF.h"
#include "documents/EcritureRTF.h"
#include "documents/FormatsRTF.h"
#include "documents/UnitesRTF.h"
#include "platform/FichierAtomique.h"
#include "regles/Codec1252.h"
#include "regles/EditionExercice.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"
#include "regles/QuestionsEdition.h"
#include "regles/Script.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One toolbar entry: nom gives its icon, tooltip and accessible name, and a change of groupe from
// one entry to the next puts a gap in the bar.
struct OutilRTF {
    const char16_t* nom;
    const char* touches; // shortcut; the view's own keys for what the view does itself
    bool duTexte;        // the view answers these keys itself while it has the focus
    int groupe;
};

// The nineteen tools, in seven groups.
constexpr OutilRTF kOutils[EditeurRTF::kNombreOutils] = {
    {u"Nouveau", "Ctrl+N", false, 0},      {u"Ouvrir", "Ctrl+O", false, 0},
    {u"Enregistrer", "Ctrl+S", false, 0},  {u"Couper", "Ctrl+X", true, 1},
    {u"Copier", "Ctrl+C", true, 1},        {u"Coller", "Ctrl+V", true, 1},
    {u"Défaire", "Ctrl+Z", true, 2},       {u"Refaire", "Ctrl+Y", true, 2},
    {u"Gras", "Ctrl+B", false, 3},         {u"Italique", "Ctrl+I", false, 3},
    {u"Souligné", "Ctrl+U", false, 3},     {u"Normal", "Ctrl+Space", false, 3},
    {u"Police", "Ctrl+Shift+F", false, 4}, {u"Couleur", "Ctrl+Shift+C", false, 4},
    {u"Gauche", "Ctrl+L", false, 5},       {u"Centré", "Ctrl+E", false, 5},
    {u"Droite", "Ctrl+R", false, 5},       {u"Liste", "Ctrl+Shift+L", false, 6},
    {u"Puces", "Ctrl+Shift+P", false, 6},
};

// Side in pixels of every tool button's icon.
constexpr int kCoteImage = 22;

// Drops the alpha byte and keeps 0xRRGGBB: opaque red 0xFFFF0000 gives 0xFF0000.
int EnRGB(const QColor& couleur) {
    return static_cast<int>(couleur.rgb() & 0xFFFFFF);
}

// Whether every character of the selection (or the format typing would use) passes the test.
bool ToutLeTexte(const QTextEdit& vue, const std::function<bool(const QTextCharFormat&)>& test) {
    const QTextCursor curseur = vue.textCursor();
    // No selection: only the format that typing would use is tested.
    if (!curseur.hasSelection()) {
        return test(vue.currentCharFormat());
    }
    const int debut = curseur.selectionStart();
    const int fin = curseur.selectionEnd();
    // Walks from the block holding the selection start until a block begins at or past its end.
    // Every fragment that overlaps [debut, fin), even partly, is tested: for a selection of 5 to
    // 9, a fragment covering 0 to 6 counts, since 0 < 9 and 6 > 5.
    for (QTextBlock bloc = vue.document()->findBlock(debut); bloc.isValid() && bloc.position() < fin;
         bloc = bloc.next()) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() < fin && fragment.position() + fragment.length() > debut &&
                !test(fragment.charFormat())) {
                return false;
            }
        }
    }
    // A selection that meets no fragment passes.
    return true;
}

} // namespace

EditeurRTF::EditeurRTF(const TypeEcran& type, QWidget* parent)
    : QDialog(parent), type_(type), titre_(new QLineEdit(this)), renommer_(new QLineEdit(this)),
      btnRenommer_(new QToolButton(this)), vue_(new QTextEdit(this)) {
    setObjectName(QStringLiteral("EditeurRTF"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(920, 640);

    auto* barre = new QHBoxLayout;
    for (int i = 0; i < kNombreOutils; ++i) {
        const OutilRTF& outil = kOutils[i];
        const QString nom = QString::fromUtf16(outil.nom);
        // A 10-pixel gap at each change of group; the table's seven groups give six gaps.
        if (i > 0 && kOutils[i - 1].groupe != outil.groupe) {
            barre->addSpacing(10);
        }
        auto* bouton = new QToolButton(this);
        // Named Btn1 to Btn19, counting from 1.
        bouton->setObjectName(QStringLiteral("Btn%1").arg(i + 1));
        bouton->setIcon(IconeOutil(nom));
        bouton->setIconSize(QSize(kCoteImage, kCoteImage));
        bouton->setAutoRaise(true);
        bouton->setToolTip(nom);
        bouton->setAccessibleName(nom);
        bouton->setFocusPolicy(Qt::StrongFocus);
        bouton->setCursor(Qt::PointingHandCursor);
        const QKeySequence touches(QString::fromLatin1(outil.touches));
        bouton->setAccessibleDescription(QStringLiteral("Raccourci : ") +
                                         touches.toString(QKeySequence::NativeText));
        // The view answers the keys of cut, copy, paste, undo and redo itself while it has the
        // focus; only the other tools get a dialog-wide shortcut.
        if (!outil.duTexte) {
            // The shortcut clicks the button, so keys and mouse both reach Outil(i) by the same
            // path.
            connect(new QShortcut(touches, this), &QShortcut::activated, bouton, &QToolButton::click);
        }
        connect(bouton, &QToolButton::clicked, this, [this, i] { Outil(i); });
        barre->addWidget(bouton);
        outils_.append(bouton);
    }
    barre->addStretch();

    titre_->setObjectName(QStringLiteral("saisie0"));
    titre_->setAccessibleName(QStringLiteral("Titre"));
    renommer_->setObjectName(QStringLiteral("saisie1"));
    renommer_->setAccessibleName(QStringLiteral("Renommage automatique permis"));
    // Only the button beside it changes the flag, toggling between "X" and empty.
    renommer_->setReadOnly(true);
    renommer_->setMaximumWidth(40);
    btnRenommer_->setObjectName(QStringLiteral("Btn_Renommer"));
    btnRenommer_->setText(QStringLiteral("Renommer"));
    btnRenommer_->setToolTip(QStringLiteral(
        "Autorise le fichier à être renommé automatiquement s'il n'est pas incorporé à une aide."));
    btnRenommer_->setAccessibleName(QStringLiteral("Renommer"));
    btnRenommer_->setAccessibleDescription(btnRenommer_->toolTip());
    btnRenommer_->setFocusPolicy(Qt::StrongFocus);
    connect(btnRenommer_, &QToolButton::clicked, this,
            [this] { renommer_->setText(renommer_->text() == u"X" ? QString() : QStringLiteral("X")); });
    auto* champs = new QFormLayout;
    auto* ligneTitre = new QHBoxLayout;
    ligneTitre->addWidget(titre_, 1);
    ligneTitre->addWidget(btnRenommer_);
    ligneTitre->addWidget(renommer_);
    auto* etiquette = new QLabel(QStringLiteral("&Titre :"), this);
    etiquette->setBuddy(titre_);
    champs->addRow(etiquette, ligneTitre);

    vue_->setObjectName(QStringLiteral("Cadre"));
    vue_->setAccessibleName(QStringLiteral("Texte du document"));
    // Tab is a character of the text; Ctrl+Tab leaves the view.
    vue_->setTabChangesFocus(false);
    // The menu is built anew on each request from the current state, and the unique_ptr deletes it
    // once exec returns.
    vue_->setContextMenuPolicy(Qt::CustomContextMenu);
    vue_->installEventFilter(this);
    vue_->viewport()->installEventFilter(this);
    connect(vue_, &QTextEdit::customContextMenuRequested, this, [this](const QPoint& place) {
        std::unique_ptr<QMenu> menu(MenuContextuel());
        menu->exec(vue_->viewport()->mapToGlobal(place));
    });
    QTextDocument* document = vue_->document();
    // Each new undo command is recorded with the count of undo steps and whatever kind was set
    // just before the change.
    connect(document, &QTextDocument::undoCommandAdded, this,
            [this, document] { historique_.Ajoute(document->availableUndoSteps(), genreEnCours_); });
    // Only insertions have their web addresses marked, and only over the inserted range, from
    // position to position + ajoutes.
    connect(document, &QTextDocument::contentsChange, this, [this](int position, int, int ajoutes) {
        if (ajoutes > 0) {
            // After the change is done: the document is not to be changed while it tells of one.
            QMetaObject::invokeMethod(
                this,
                [this, position, ajoutes] {
                    MarqueAdressesWeb(*vue_->document(), position, position + ajoutes);
                },
                Qt::QueuedConnection);
        }
    });

    auto* fenetre = new QVBoxLayout(this);
    fenetre->addLayout(barre);
    fenetre->addLayout(champs);
    fenetre->addWidget(vue_, 1);
    // Tab goes from the title to the rename button, then to the flag, then into the text.
    setTabOrder(titre_, btnRenommer_);
    setTabOrder(btnRenommer_, renommer_);
    setTabOrder(renommer_, vue_);
}

QString EditeurRTF::DossierExercices() const {
    return G().CoursCourant + QStringLiteral("exo") + QDir::separator();
}

void EditeurRTF::Demarre(const QString& nomFichier) {
    Nouveau();
    if (!nomFichier.isEmpty()) {
        OuvreFichier(nomFichier);
    }
}

// Clears the text, the typing format, the tab stop and the undo kinds; the title, the flag and the
// file name stay as they are.
void EditeurRTF::Vide() {
    vue_->clear();
    vue_->setCurrentCharFormat(QTextCharFormat());
    // The reader's default tab stop at the base size, so that the author sees the pupil's tabs.
    vue_->setTabStopDistance(kTabulationParDefaut / kTwipsParPixel);
    historique_.Vide();
}

// Nothing happens if the author keeps the unsaved changes. Otherwise, the emptied document is then
// recorded as saved, so closing at once asks nothing.
void EditeurRTF::Nouveau() {
    if (!AbandonAccepte()) {
        return;
    }
    Vide();
    titre_->clear();
    renommer_->clear();
    nomFichier_.clear();
    MarqueEnregistre();
    MetLegende();
}

void EditeurRTF::Ouvrir() {
    if (!AbandonAccepte()) {
        return;
    }
    // Offers names starting with the type's prefix; an empty name means nothing was chosen.
    const QString nom = ChoisitTitre(VersQString(type_.prefixe) + QStringLiteral("*.*"));
    if (!nom.isEmpty()) {
        OuvreFichier(nom);
    }
}

void EditeurRTF::OuvreFichier(const QString& nom) {
    const QString chemin = DossierExercices() + nom;
    QFile fichier(chemin);
    // A name that is not simple is never opened; it gets the same message as a file that will not
    // open.
    if (!EstNomSimple(nom) || !fichier.open(QIODevice::ReadOnly)) {
        LesMessages().Affiche(IconeMessage::Attention, windowTitle(),
                              QStringLiteral("Le fichier « %1 » est introuvable dans le dossier des "
                                             "exercices du cours.")
                                  .arg(nom));
        return;
    }
    const QByteArray contenu = fichier.readAll();
    // The title and rename keys are read from the decoded text, while ChargeDocument receives the
    // raw bytes.
    const QString texte = DepuisCp1252(contenu);
    // Emptied first, so no history, format or tab stop of the previous document carries over.
    Vide();
    titre_->setText(LitCle(QStringLiteral("[TITRE]"), texte));
    renommer_->setText(LitCle(QStringLiteral("[RENOMMER]"), texte));
    ChargeDocument(contenu, *vue_->document());
    // Replaces the default tab stop set by Vide with the one the loaded document brings.
    vue_->setTabStopDistance(vue_->document()->defaultTextOption().tabStopDistance());
    vue_->moveCursor(QTextCursor::Start);
    nomFichier_ = nom;
    // Recorded as saved right after loading, so an untouched file asks nothing on closing.
    MarqueEnregistre();
    MetLegende();
}

void EditeurRTF::Enregistrer() {
    // A title made only of spaces stops the save without a message.
    if (titre_->text().trimmed().isEmpty()) {
        return;
    }
    // Only a rich-text document is replaced: saving a text-with-image document opened here over
    // itself would leave its reader nothing it can read.
    QDir().mkpath(DossierExercices());
    const QString nom = NomDEnregistrement(DossierExercices(), VersQString(type_.prefixe), nomFichier_,
                                           TypeDuFichier(nomFichier_) == &type_, windowTitle(),
                                           QStringLiteral("ce document"));
    // An empty name means nothing is written.
    if (!nom.isEmpty()) {
        EcritSous(nom);
    }
}

// On failure, the file name, the saved-state snapshots and the caption all stay as they were, and
// false is returned.
bool EditeurRTF::EcritSous(const QString& nom) {
    const QString chemin = DossierExercices() + nom;
    // Written once, whole, with its trailing lines: never a document without its title.
    if (!plateforme::EcritAtomique(
            chemin, FichierDocumentRTF(EcritRTF(*vue_->document()), titre_->text(), renommer_->text()))) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("Le document n'a pas été enregistré : le fichier « %1 » n'a "
                                             "pas pu être écrit (disque plein ou protégé ?). Le fichier "
                                             "précédent est inchangé.")
                                  .arg(QDir::toNativeSeparators(chemin)));
        return false;
    }
    nomFichier_ = nom;
    MarqueEnregistre();
    MetLegende();
    return true;
}

void EditeurRTF::MetLegende() {
    // With no file, the caption ends in " - Non enregistré"; otherwise it ends in the file name.
    setWindowTitle(G().reglages.TitreApplication + VersQString(type_.suffixeEditeur) + QStringLiteral(" - ") +
                   (nomFichier_.isEmpty() ? QStringLiteral("Non enregistré") : nomFichier_));
}

// Clears the document's modified flag and takes the title and flag as saved, which TexteChange
// compares against.
void EditeurRTF::MarqueEnregistre() {
    vue_->document()->setModified(false);
    titreEnregistre_ = titre_->text();
    renommerEnregistre_ = renommer_->text();
}

// Changed as soon as any one of the three differs from its saved state.
bool EditeurRTF::TexteChange() const {
    return vue_->document()->isModified() || titre_->text() != titreEnregistre_ ||
           renommer_->text() != renommerEnregistre_;
}

bool EditeurRTF::AbandonAccepte() {
    // The confirmation is asked for only when something changed.
    return !TexteChange() || AbandonConfirme(windowTitle(), QStringLiteral("ce document"));
}

// If the author refuses to drop the changes, the dialog stays open; otherwise the file name and
// G().ChaineEchange are cleared before it closes.
void EditeurRTF::reject() {
    if (!AbandonAccepte()) {
        return;
    }
    nomFichier_.clear();
    G().ChaineEchange.clear();
    QDialog::reject();
}

bool EditeurRTF::event(QEvent* evenement) {
    // Every time the window is activated, the focus goes back to the text.
    if (evenement->type() == QEvent::WindowActivate) {
        vue_->setFocus();
    }
    return QDialog::event(evenement);
}

bool EditeurRTF::eventFilter(QObject* objet, QEvent* evenement) {
    // The kind of the step the next change adds to the undo history.
    if (objet == vue_ && evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() == Qt::Key_Tab && (touche->modifiers() & Qt::ControlModifier)) {
            // Tab is a character of the text: Ctrl+Tab leaves the view.
            focusNextPrevChild(!(touche->modifiers() & Qt::ShiftModifier));
            // Consumed, so the view never receives Ctrl+Tab.
            return true;
        }
        // Cut and paste are matched first, so their key combinations are never taken for typing.
        // Printable text, Return, Enter and Tab count as typing; any other key is Inconnu.
        if (touche->matches(QKeySequence::Cut)) {
            genreEnCours_ = GenreAnnulation::Couper;
        } else if (touche->matches(QKeySequence::Paste)) {
            genreEnCours_ = GenreAnnulation::Coller;
        } else if (touche->key() == Qt::Key_Backspace || touche->key() == Qt::Key_Delete) {
            genreEnCours_ = GenreAnnulation::Supprimer;
        } else if (!touche->text().isEmpty() &&
                   (touche->text()[0].isPrint() || touche->key() == Qt::Key_Return ||
                    touche->key() == Qt::Key_Enter || touche->key() == Qt::Key_Tab)) {
            genreEnCours_ = GenreAnnulation::Saisir;
        } else {
            genreEnCours_ = GenreAnnulation::Inconnu;
        }
    } else if (objet == vue_->viewport() && evenement->type() == QEvent::Drop) {
        genreEnCours_ = GenreAnnulation::Deplacer;
    } else if (objet == vue_->viewport() && evenement->type() == QEvent::MouseButtonPress) {
        genreEnCours_ = GenreAnnulation::Inconnu;
    }
    return QDialog::eventFilter(objet, evenement);
}

// Resets the kind to Inconnu afterwards, so a later change that comes from no key is not recorded
// under this kind.
void EditeurRTF::Agit(GenreAnnulation genre, const std::function<void()>& action) {
    genreEnCours_ = genre;
    action();
    genreEnCours_ = GenreAnnulation::Inconnu;
}

// The state MenuDuTexte uses to enable its entries; historique_ gets the current count of undo
// steps to tell what undo and redo would do.
EtatTexte EditeurRTF::Etat() const {
    const QTextDocument* document = vue_->document();
    const int annulables = document->availableUndoSteps();
    return {document->isUndoAvailable(),
            document->isRedoAvailable(),
            vue_->textCursor().hasSelection(),
            vue_->canPaste(),
            !document->isEmpty(),
            historique_.AAnnuler(annulables),
            historique_.ARefaire(annulables)};
}

QMenu* EditeurRTF::MenuContextuel() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MenuTexte"));
    menu->setAccessibleName(QStringLiteral("Menu du texte"));
    // Entry i of MenuDuTexte triggers actions[i], so both lists must keep the same order. The
    // empty functions sit where the separators are, and those entries are skipped. The caller owns
    // the returned menu.
    const std::function<void()> actions[] = {
        [this] { Agit(GenreAnnulation::Inconnu, [this] { vue_->undo(); }); },
        [this] { Agit(GenreAnnulation::Inconnu, [this] { vue_->redo(); }); },
        {},
        [this] { Agit(GenreAnnulation::Couper, [this] { vue_->cut(); }); },
        [this] { vue_->copy(); },
        [this] { Agit(GenreAnnulation::Coller, [this] { vue_->paste(); }); },
        [this] { Agit(GenreAnnulation::Supprimer, [this] { vue_->textCursor().removeSelectedText(); }); },
        {},
        [this] { vue_->selectAll(); },
    };
    const QList<ElementMenu> elements = MenuDuTexte(Etat());
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (elements[i].libelle.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(elements[i].libelle);
        action->setEnabled(elements[i].actif);
        connect(action, &QAction::triggered, this, actions[i]);
    }
    return menu;
}

void EditeurRTF::Outil(int index) {
    // A format or a paragraph change is no typing, whatever key came before.
    genreEnCours_ = GenreAnnulation::Inconnu;
    switch (index) {
    case kNouveau:
        Nouveau();
        return;
    case kOuvrir:
        Ouvrir();
        return;
    // New, open and save return at once; every other tool ends by putting the focus back on the
    // text.
    case kEnregistrer:
        Enregistrer();
        return;
    case kCouper:
        Agit(GenreAnnulation::Couper, [this] { vue_->cut(); });
        break;
    case kCopier:
        vue_->copy();
        break;
    case kColler:
        Agit(GenreAnnulation::Coller, [this] { vue_->paste(); });
        break;
    case kDefaire:
        vue_->undo();
        break;
    case kRefaire:
        vue_->redo();
        break;
    case kGras:
    case kItalique:
    case kSouligne:
        Bascule(index);
        break;
    case kNormal:
        Normal();
        break;
    case kPolice:
        ChoisitPolice(*vue_);
        break;
    case kCouleur:
        Couleur();
        break;
    case kGauche:
        // AlignAbsolute keeps left as left, and right as right, even in right-to-left text.
        vue_->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        break;
    case kCentre:
        vue_->setAlignment(Qt::AlignHCenter);
        break;
    case kDroite:
        vue_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        break;
    case kListe:
        Liste(QTextListFormat::ListDecimal);
        break;
    case kPuces:
        Liste(QTextListFormat::ListDisc);
        break;
    default:
        break;
    }
    vue_->setFocus();
}

void EditeurRTF::Bascule(int outil) {
    const auto a = [outil](const QTextCharFormat& f) {
        return outil == kGras       ? f.fontWeight() > QFont::Medium
               : outil == kItalique ? f.fontItalic()
                                    : f.fontUnderline();
    };
    // If every character already has the style, it is removed; otherwise it is set everywhere. A
    // half-bold selection makes ToutLeTexte false, so mettre is true and all of it turns bold.
    // Bold here means any weight above Medium.
    const bool mettre = !ToutLeTexte(*vue_, a);
    QTextCharFormat format;
    if (outil == kGras) {
        format.setFontWeight(mettre ? QFont::Bold : QFont::Normal);
    } else if (outil == kItalique) {
        format.setFontItalic(mettre);
    } else {
        format.setFontUnderline(mettre);
    }
    vue_->mergeCurrentCharFormat(format);
}

void EditeurRTF::Normal() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    // Clears the protected property and any link along with the styles. The foreground is set to
    // the view's current text colour, so the whole selection takes that one colour.
    format.setProperty(kProprieteProtegee, false);
    format.setAnchor(false);
    format.setAnchorHref(QString());
    format.setForeground(vue_->textColor());
    vue_->mergeCurrentCharFormat(format);
}

void EditeurRTF::Couleur() {
    const QColor actuelle = vue_->textColor();
    const int choisie = ChoisitCouleur(EnRGB(actuelle));
    // A negative choice means none was made, and the current colour is kept. Otherwise 0xRRGGBB
    // becomes the colour: 0x0000FF gives blue.
    vue_->setTextColor(choisie < 0 ? actuelle : QColor::fromRgb(static_cast<QRgb>(choisie)));
}

void EditeurRTF::Liste(QTextListFormat::Style style) {
    QTextCursor curseur = vue_->textCursor();
    const QTextList* liste = curseur.currentList();
    // One edit block, so the whole change is undone in a single step.
    curseur.beginEditBlock();
    // The same list style turns the list off. Another style restyles the whole list, paragraphs
    // outside the selection included. With no list, a new one is created.
    if (liste != nullptr && liste->format().style() == style) {
        // Off: every selected paragraph leaves its list, without the indent a list keeps for it.
        const QTextDocument* document = vue_->document();
        const QTextBlock dernier = document->findBlock(curseur.selectionEnd());
        for (QTextBlock bloc = document->findBlock(curseur.selectionStart()); bloc.isValid();
             bloc = bloc.next()) {
            if (QTextList* sienne = bloc.textList()) {
                sienne->remove(bloc);
                QTextBlockFormat format = bloc.blockFormat();
                format.setIndent(0);
                QTextCursor(bloc).setBlockFormat(format);
            }
            // Stops after the block that holds the selection's end, so paragraphs after the
            // selection keep their list.
            if (bloc == dernier) {
                break;
            }
        }
    } else if (liste != nullptr) {
        QTextListFormat format = liste->format();
        format.setStyle(style);
        const_cast<QTextList*>(liste)->setFormat(format);
    } else {
        curseur.createList(style);
    }
    curseur.endEditBlock();
}
