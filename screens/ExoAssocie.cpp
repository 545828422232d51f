/*
 * Runs the association exercise window. It builds kSeriesMax heading buttons and lists, lays them
 * out from the scale and the loaded exercise, and mirrors a PartieAssocie's state into them.
 * ChargeModele reads the file and lays out the series. Demarre creates the game, shows the series
 * that are present, and then either starts at once or shows a yellow preview until Commencer;
 * Commence hands over to the game. A heading click places the current item through Place, and a
 * line click or Space/Enter on a list takes an entry back through Reprend. Every change ends in
 * Affiche, which rewrites the item, the colours and the lists.
 */
#include "screens/ExoAssocie.h"

#include "core/Controles.h"
#include "media/Cues.h"
#include "regles/Globales.h"
#include "screens/ElementActivable.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

#include <cmath>

namespace {

const QColor kViolet{0x80, 0x00, 0x80};
const QColor kVert{0x00, 0x80, 0x00};
const QColor kJaune{0xFF, 0xFF, 0x00};

// A plain horizontal rule that stays hidden until Demarre shows it; DisposeSeries gives it its
// geometry.
QFrame* Trait(QWidget* parent, const QString& nom) {
    auto* trait = new QFrame(parent);
    trait->setObjectName(nom);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Plain);
    trait->hide();
    return trait;
}

// The item as rich text: its underlined pieces between <u> and </u>, spaces kept.
QString Riche(const QString& item) {
    // white-space:pre keeps runs of spaces that rich text would otherwise collapse. Each piece is
    // HTML-escaped before tags are added, so a '<' in the text shows as itself. For example, a
    // plain piece "le " and an underlined piece "chat" give le <u>chat</u> inside the span.
    QString html = QStringLiteral("<span style=\"white-space:pre\">");
    for (const MorceauItem& m : MorceauxItem(item)) {
        const QString texte = m.texte.toHtmlEscaped();
        html += m.souligne ? QStringLiteral("<u>") + texte + QStringLiteral("</u>") : texte;
    }
    return html + QStringLiteral("</span>");
}

// A list the keyboard is in points at its first item, ready for Space.
void PointeLePremier(QListWidget& liste) {
    // It acts only when no row is current, so a row the user already chose is kept.
    if (liste.currentRow() < 0 && liste.count() > 0) {
        liste.setCurrentRow(0);
    }
}

// The lines of a list, changed only where they differ, so that a keyboard user stays on the line
// where they were after each gesture (the nearest one when the list got shorter).
void RemplitEnGardantLaPlace(QListWidget& liste, const QStringList& lignes) {
    // The current row is read before any row is removed, because taking items out can move or
    // clear it.
    const int ligne = liste.currentRow();
    // Surplus rows go from the end. takeItem leaves the caller owning the item, hence the delete.
    while (liste.count() > lignes.size()) {
        delete liste.takeItem(liste.count() - 1);
    }
    for (int i = 0; i < lignes.size(); ++i) {
        if (i < liste.count()) {
            // Rows whose text is unchanged are left alone, so their items and the selection
            // survive.
            if (liste.item(i)->text() != lignes[i]) {
                liste.item(i)->setText(lignes[i]);
            }
        } else {
            liste.addItem(lignes[i]);
        }
    }
    // For example, if the user was on row 4 and the list now has 3 rows, the current row becomes
    // 2, the last one. If no row was current before, none is set.
    if (ligne >= 0 && liste.count() > 0) {
        liste.setCurrentRow(std::min(ligne, liste.count() - 1));
    }
}

// Used for the accessible name, so a screen reader hears the item without its underline marks.
QString SansMarques(QString item) {
    return item.remove(u'<').remove(u'>');
}

} // namespace

// Each heading and list is built once here and left hidden. Later calls only show, hide, place and
// fill them.
ExoAssocie::ExoAssocie(const TypeEcran& type, QWidget* parent)
    : EcranExercice(type, BoutonsStandard(), {cue::Echec, cue::Annule}, parent), item_(new QLabel(this)),
      ligne2_(Trait(this, QStringLiteral("Ligne2"))), ligne3_(Trait(this, QStringLiteral("Ligne3"))) {
    setObjectName(QStringLiteral("ExoAssocie"));
    item_->setObjectName(QStringLiteral("ItemCourant"));
    item_->setTextFormat(Qt::RichText);
    item_->setFocusPolicy(Qt::TabFocus);
    for (int s = 0; s < kSeriesMax; ++s) {
        // The heading carries its series index s, and its clique signal sends that index to Place.
        auto* titre = new ElementActivable(s, this);
        titre->Genre(GenreElement::Serie);
        titre->setObjectName(QStringLiteral("Btn_Ajout%1").arg(s));
        titre->setAlignment(Qt::AlignCenter);
        titre->setFrameStyle(QFrame::Panel | QFrame::Raised);
        titre->setLineWidth(2);
        titre->hide();
        connect(titre, &ElementActivable::clique, this, &ExoAssocie::Place);
        titres_[s] = titre;
        auto* liste = new QListWidget(this);
        liste->setObjectName(QStringLiteral("Liste_items%1").arg(s));
        liste->setSelectionMode(QAbstractItemView::SingleSelection);
        // The filter routes focus and Space/Enter on the list to eventFilter below.
        liste->installEventFilter(this);
        liste->hide();
        connect(liste, &QListWidget::itemClicked, this,
                [this, s, liste](QListWidgetItem* item) { Reprend(s, liste->row(item)); });
        listes_[s] = liste;
    }
}

ExoAssocie::~ExoAssocie() = default;

void ExoAssocie::ChargeModele(const QString& texteFichier) {
    exercice_ = LitExerciceAssocie(texteFichier);
    for (int s = 0; s < kSeriesMax; ++s) {
        titres_[s]->setFont(PoliceDuTexte());
        // A '|' in a series label breaks the heading onto a new line. In the accessible name it
        // becomes a space, so the label is heard as one phrase.
        titres_[s]->setText(QString(exercice_.etiquettes[s]).replace(u'|', u'\n'));
        titres_[s]->setAccessibleName(QString(exercice_.etiquettes[s]).replace(u'|', u' '));
        titres_[s]->setAccessibleDescription(QStringLiteral("place l'élément dans cette série"));
        listes_[s]->setFont(PoliceDuTexte());
        listes_[s]->setAccessibleName(titres_[s]->accessibleName());
        // The description mentions Space or Enter only when auto-correction is off.
        listes_[s]->setAccessibleDescription(exercice_.autocorrection
                                                 ? QStringLiteral("éléments placés")
                                                 : QStringLiteral("éléments placés ; Espace ou Entrée enlève "
                                                                  "l'élément choisi"));
    }
    item_->setFont(PoliceDuTexte());
    // Layout happens here, once the series count and the orientation of the loaded exercise are
    // known.
    DisposeSeries();
}

void ExoAssocie::DisposeSeries() {
    const Echelle& e = LEchelle();
    QFont quatorze = PoliceDuTexte();
    quatorze.setPointSizeF(e.Police(14));
    const double yConsigne = Places().yLigneConsigne;
    // The item's band is one line of size-14 text high, converted to canvas units, and starts 10
    // units below the instruction line.
    yLigne2_ = yConsigne + 10 + e.UnitesY(QFontMetrics(quatorze).height());
    const double yLigne3 = Places().yLigneBasse;
    ligne2_->setGeometry(e.X(15), e.Y(yLigne2_), e.X(985) - e.X(15), 1);
    ligne3_->setGeometry(e.X(15), e.Y(yLigne3), e.X(985) - e.X(15), 1);
    // The current item sits between the instruction line and the second rule, 1 unit inside each.
    item_->setGeometry(e.Rect(15, yConsigne + 1, 970, yLigne2_ - yConsigne - 2));
    const double h = yLigne3 - yLigne2_;
    // Only the first k series get a geometry here; Demarre decides which of them show.
    const int k = exercice_.NombreSeries();
    for (int s = 0; s < k; ++s) {
        QRectF titre;
        QRectF liste;
        if (exercice_.vertical) {
            // A single series takes the whole width.
            static constexpr std::array<double, kSeriesMax + 1> largeurs = {0, 970, 482, 320, 238};
            // The table is indexed by the series count. With 3 series each column is 320 wide, so
            // x is 15, 340 and 665, and the last column ends at 985.
            const double largeur = largeurs[k];
            // The heading takes a quarter of the height left after the 5-unit gaps, and the list
            // takes the other three quarters.
            const double hauteur = (h - 15) / 4;
            const double x = 15 + (largeur + 5) * s;
            titre = {x, yLigne2_ + 5, largeur, hauteur};
            liste = {x, titre.bottom() + 5, largeur, 3 * hauteur};
        } else {
            // Rows share the band with 5-unit gaps above, between and below them. For h = 200 and
            // k = 2, round(185 / 2) = 93 per row, at yLigne2 + 5 and yLigne2 + 103.
            const double hauteur = std::round((h - 5 * (k + 1)) / k);
            const double y = yLigne2_ + 5 + (hauteur + 5) * s;
            // The heading is on the left, 241 wide; the list runs from 261 to 984.
            titre = {15, y, 241, hauteur};
            liste = {261, y, 723, hauteur};
        }
        titres_[s]->setGeometry(e.Rect(titre.x(), titre.y(), titre.width(), titre.height()));
        listes_[s]->setGeometry(e.Rect(liste.x(), liste.y(), liste.width(), liste.height()));
    }
}

bool ExoAssocie::EstVide() const {
    return exercice_.Vide();
}

void ExoAssocie::VideEcran() {
    // Dropping the game makes Place and Reprend do nothing until Demarre creates a new one.
    partie_.reset();
    apercu_ = reussi_ = false;
    item_->clear();
    for (int s = 0; s < kSeriesMax; ++s) {
        titres_[s]->hide();
        listes_[s]->clear();
        listes_[s]->hide();
    }
    ligne2_->hide();
    ligne3_->hide();
}

void ExoAssocie::Demarre() {
    // A fresh game is made on each start and shares the screen's suivi_.
    partie_ = std::make_unique<PartieAssocie>(exercice_, suivi_);
    partie_->Prepare();
    ligne2_->show();
    ligne3_->show();
    for (int s = 0; s < partie_->NombreSeries(); ++s) {
        // A series the game reports absent keeps both its heading and its list hidden.
        titres_[s]->setVisible(partie_->Presente(s));
        listes_[s]->setVisible(partie_->Presente(s));
    }
    // Without the preview option, the exercise starts at once through the same path as the
    // Commencer button.
    if (!exercice_.montrer) {
        ActionCommencer();
        return;
    }
    // Affiche reads apercu_ to choose the yellow background; Commence clears it.
    apercu_ = true;
    Affiche();
    MontreBouton(RoleBouton::Commencer, true);
}

void ExoAssocie::Commence() {
    apercu_ = false;
    // The wording follows the layout: headings sit atop columns when vertical and at the head of
    // rows otherwise.
    Commente(exercice_.vertical
                 ? QStringLiteral("Cliquez sur une étiquette en tête de colonnes pour placer l'élément.")
                 : QStringLiteral("Cliquez sur une étiquette en tête de lignes pour placer l'élément."));
    partie_->Commence();
    Affiche();
}

void ExoAssocie::Affiche() {
    // With no current item, the label and its accessible texts are emptied, so nothing stale is
    // read out.
    item_->setText(partie_->ACourant() ? Riche(partie_->Courant()) : QString());
    item_->setAccessibleName(partie_->ACourant() ? SansMarques(partie_->Courant()) : QString());
    item_->setAccessibleDescription(partie_->ACourant() ? QStringLiteral("élément à placer") : QString());
    const QColor texte = reussi_ ? kVert : kViolet;
    const QColor fond = apercu_ ? kJaune : QColor(Qt::white);
    for (int s = 0; s < partie_->NombreSeries(); ++s) {
        // All headings are enabled or disabled together, as the game says.
        titres_[s]->setEnabled(partie_->TitresActifs());
        QListWidget& liste = *listes_[s];
        QPalette palette = liste.palette();
        palette.setColor(QPalette::Text, texte);
        palette.setColor(QPalette::Base, fond);
        liste.setPalette(palette);
        const QList<EntreeListe>& entrees = partie_->Liste(s);
        QStringList lignes;
        for (const EntreeListe& entree : entrees) {
            lignes.append(entree.Affichage());
        }
        // Rows are updated in place, so a keyboard user keeps their row across a placement or a
        // take-back.
        RemplitEnGardantLaPlace(liste, lignes);
        // An empty list has nothing to take back: no Tab stop where nothing would show the focus.
        liste.setFocusPolicy(lignes.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
        // A list that has focus gets its first row pointed at if it had none, so Space has
        // something to act on.
        if (liste.hasFocus()) {
            PointeLePremier(liste);
        }
    }
}

void ExoAssocie::Place(int serie) {
    // The click is ignored while the screen is frozen or before a game exists.
    if (Fige() || !partie_) {
        return;
    }
    const PartieAssocie::Effet effet = partie_->Place(serie);
    // A click that changes nothing leaves the screen untouched and plays no sound.
    if (!effet.change) {
        return;
    }
    // A wrong placement only plays the failure cue; the display is not redrawn.
    if (effet.erreur) {
        JoueCue(cue::Echec, false);
        return;
    }
    if (!exercice_.autocorrection) {
        Commente(QStringLiteral("Cliquez sur un élément placé si vous voulez l'enlever."));
    }
    reussi_ = effet.reussi;
    Affiche();
    // Vérifier is shown only when the game reports that every item is placed.
    MontreBouton(RoleBouton::Verifier, effet.tousPlaces);
    if (effet.reussi) {
        EcranReussi();
    }
}

void ExoAssocie::Reprend(int serie, int entree) {
    if (Fige() || !partie_) {
        return;
    }
    // If the game makes no change, there is no redraw and no sound.
    if (!partie_->Reprend(serie, entree).change) {
        return;
    }
    Affiche();
    JoueCue(cue::Annule, false);
    // After any take-back Vérifier is hidden, until Place again reports that all items are placed.
    MontreBouton(RoleBouton::Verifier, false);
}

bool ExoAssocie::eventFilter(QObject* objet, QEvent* evenement) {
    // The object is matched against each list to find its series index.
    for (int s = 0; s < kSeriesMax; ++s) {
        if (objet != listes_[s]) {
            continue;
        }
        QListWidget& liste = *listes_[s];
        if (evenement->type() == QEvent::FocusIn) {
            // Entering a list by Tab points at its first row so that Space acts at once. The event
            // is not consumed.
            PointeLePremier(liste);
        }
        // Space or Enter on an item of a list takes it back, as a click does.
        if (evenement->type() == QEvent::KeyPress && EstActivation(static_cast<QKeyEvent*>(evenement)) &&
            liste.currentRow() >= 0) {
            Reprend(s, liste.currentRow());
            // The key is consumed, so the list does not handle it as well.
            return true;
        }
    }
    // Events of other objects, and list events not handled above, go to the base class.
    return EcranExercice::eventFilter(objet, evenement);
}

IssueVerification ExoAssocie::Verifie(bool passer) {
    // faux is the game's count of wrong placements. The lists are redrawn with the check's result
    // before the global check runs.
    const int faux = partie_->Verifie();
    Affiche();
    // The two callbacks pass (Passe) and resume (Reprise), each followed by a redraw. They are
    // handed to VerificationGlobale, which decides when to call them.
    const IssueVerification issue = VerificationGlobale(
        faux, passer, partie_->Restants(),
        [this] {
            partie_->Passe();
            Affiche();
        },
        [this] {
            partie_->Reprise();
            Affiche();
        });
    if (issue == IssueVerification::Reussi) {
        // The lists' text turns green only after a successful check.
        reussi_ = true;
        Affiche();
    }
    return issue;
}

void ExoAssocie::CacheElementsMobiles() {
    // Only the current item is cleared; the lists keep their entries.
    item_->clear();
}
