/*
 * Draws many texts in one widget, each element an index into parallel lists (texts, widths,
 * corners, looks, descriptions) that Prepare sizes together. Corners stay at the origin until
 * Place or PlaceTextes sets them and sizes the widget. Widths are cached per distinct text for the
 * current font. One current element is moved by the mouse, by the keyboard in ordre_ order or by
 * assistive calls, all through DevientCourant; it carries the dashed frame and the widget's
 * accessible name, and its changes emit courantChange. clique reports an action, and Montre
 * reports changed states to assistive technology.
 */
#include "screens/ZoneElements.h"

#include "core/Controles.h"
#include "screens/AccessibiliteElements.h"
#include "screens/ElementActivable.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include <QPainter>
#include <numeric>

ZoneElements::ZoneElements(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZoneElements"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void ZoneElements::Prepare(const QStringList& textes, const QFont& police) {
    textes_ = textes;
    police_ = police;
    // Four fonts are made once, so painting picks one by the underline and strike flags without
    // building a font per element.
    souligne_ = barre_ = soulignebarre_ = police;
    souligne_.setUnderline(true);
    barre_.setStrikeOut(true);
    soulignebarre_.setUnderline(true);
    soulignebarre_.setStrikeOut(true);
    hauteur_ = QFontMetrics(police).height() + 2 * kMarge;
    // Widths depend on the font, so the cache from another font is dropped.
    mesures_.clear();
    largeurs_.clear();
    largeurs_.reserve(textes.size());
    for (const QString& texte : textes) {
        largeurs_.append(Mesure(texte));
    }
    apparences_ = QList<ApparenceElement>(textes.size());
    descriptions_ = QStringList(textes.size());
    coins_ = QList<QPoint>(textes.size());
    // The keyboard order goes back to 0..n-1, so an order set with OrdreClavier must be given
    // again after each Prepare.
    ordre_.resize(textes.size());
    std::iota(ordre_.begin(), ordre_.end(), 0);
    courant_ = 0;
    MetAJourAccessible();
    update();
}

int ZoneElements::Mesure(const QString& texte) {
    auto trouve = mesures_.constFind(texte);
    if (trouve == mesures_.cend()) {
        // With a margin of 2, a text advancing 30 pixels is 34 wide.
        trouve = mesures_.insert(texte, QFontMetrics(police_).horizontalAdvance(texte) + 2 * kMarge);
    }
    return *trouve;
}

void ZoneElements::ChangeTexte(int i, const QString& texte) {
    if (textes_[i] == texte) {
        return;
    }
    // Repainted before and after the change, so both the old and the new extent are redrawn.
    update(Rect(i));
    textes_[i] = texte;
    largeurs_[i] = Mesure(texte);
    if (i == courant_) {
        MetAJourAccessible();
    }
    update(Rect(i));
}

void ZoneElements::OrdreClavier(const QList<int>& ordre) {
    ordre_ = ordre;
}

int ZoneElements::Voisin(int depuis, int pas) const {
    const qsizetype n = ordre_.size();
    // With depuis -1 the walk starts just outside the order: for 5 elements, pas -1 begins at rank
    // 5 and first tries rank 4. Invisible elements are stepped over.
    qsizetype rang = depuis < 0 ? (pas > 0 ? -1 : n) : ordre_.indexOf(depuis);
    for (rang += pas; rang >= 0 && rang < n; rang += pas) {
        if (apparences_[ordre_[rang]].visible) {
            return ordre_[rang];
        }
    }
    return -1;
}

void ZoneElements::Place(const QList<QPoint>& coins) {
    coins_ = coins;
    // Extra corners are dropped; missing ones are default points at the origin.
    coins_.resize(textes_.size());
    int largeur = 0;
    int hauteur = 0;
    for (int i = 0; i < coins_.size(); ++i) {
        largeur = std::max(largeur, coins_[i].x() + largeurs_[i]);
        hauteur = std::max(hauteur, coins_[i].y() + hauteur_);
    }
    resize(largeur + 1, hauteur + 1);
    update();
}

void ZoneElements::PlaceTextes(const QList<QPoint>& debuts) {
    QList<QPoint> coins;
    coins.reserve(debuts.size());
    for (const QPoint& debut : debuts) {
        // A text that starts at x 100 gets its element's corner at 98, leaving the margin before
        // it.
        coins.append(debut - QPoint(kMarge, 0));
    }
    Place(coins);
}

QRect ZoneElements::Rect(int i) const {
    return {coins_[i], QSize(largeurs_[i], hauteur_)};
}

void ZoneElements::Montre(int i, const ApparenceElement& apparence, const QString& description) {
    // Nothing changed: no repaint and no event.
    if (apparences_[i] == apparence && descriptions_[i] == description) {
        return;
    }
    QAccessible::State change;
    change.selected = apparences_[i].selectionne != apparence.selectionne;
    // Checked follows selected, so the two states always change together.
    change.checked = change.selected;
    change.invisible = apparences_[i].visible != apparence.visible;
    change.disabled = apparences_[i].actif != apparence.actif;
    const bool nomChange = descriptions_[i] != description;
    apparences_[i] = apparence;
    descriptions_[i] = description;
    if (i == courant_) {
        MetAJourAccessible();
    }
    SignaleChangement(*this, i, change, nomChange);
    update(Rect(i));
}

void ZoneElements::Genre(GenreElement genre, const QString& intitule) {
    genre_ = genre;
    intitule_ = intitule;
}

AnnonceElement ZoneElements::Annonce(int i) const {
    AnnonceElement annonce;
    annonce.genre = genre_;
    annonce.texte = textes_[i];
    annonce.rang = i;
    annonce.nombre = Nombre();
    annonce.etat = descriptions_[i];
    annonce.selectionne = apparences_[i].selectionne;
    return annonce;
}

void ZoneElements::Active(int i) {
    if (i >= 0 && i < Nombre() && apparences_[i].visible) {
        DevientCourant(i);
        Q_EMIT clique(i);
    }
}

void ZoneElements::paintEvent(QPaintEvent* evenement) {
    QPainter peintre(this);
    const QRect zone = evenement->rect();
    for (int i = 0; i < textes_.size(); ++i) {
        const QRect rect = Rect(i);
        const ApparenceElement& a = apparences_[i];
        // Elements that are hidden or outside the area to repaint are skipped.
        if (!a.visible || !rect.intersects(zone)) {
            continue;
        }
        if (a.fond.isValid()) {
            peintre.fillRect(rect, a.fond);
        }
        peintre.setFont(a.souligne ? (a.barre ? soulignebarre_ : souligne_) : (a.barre ? barre_ : police_));
        peintre.setPen(a.texte);
        peintre.drawText(rect, Qt::AlignCenter, textes_[i]);
    }
    // The frame is drawn only while the widget has focus after keyboard use, and only for a
    // visible current element.
    if (CadreDeFocusVisible() && courant_ < textes_.size() && apparences_[courant_].visible &&
        Rect(courant_).intersects(zone)) {
        peintre.setPen(QPen(apparences_[courant_].texte, 1, Qt::DashLine));
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRect(Rect(courant_).adjusted(0, 0, -1, -1));
    }
}

int ZoneElements::ElementEn(QPoint point) const {
    // Texts that flow on share the room at their edges: the text under the pointer wins.
    int bord = -1;
    for (int i = 0; i < coins_.size(); ++i) {
        if (!apparences_[i].visible || !Rect(i).contains(point)) {
            continue;
        }
        // Example: elements A and B overlap by their margins. A point in A's right margin that is
        // also inside B's text area returns B, while a point lying only in margins returns the
        // first such element.
        if (Rect(i).adjusted(kMarge, 0, -kMarge, 0).contains(point)) {
            return i;
        }
        if (bord < 0) {
            bord = i;
        }
    }
    return bord;
}

void ZoneElements::mouseMoveEvent(QMouseEvent* evenement) {
    const int i = ElementEn(evenement->position().toPoint());
    // Only elements that take clicks show the pointing hand.
    setCursor(i >= 0 && apparences_[i].actif ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ZoneElements::mouseReleaseEvent(QMouseEvent* evenement) {
    const int i = ElementEn(evenement->position().toPoint());
    if (evenement->button() == Qt::LeftButton && i >= 0) {
        DevientCourant(i);
        Q_EMIT clique(i);
    }
}

void ZoneElements::keyPressEvent(QKeyEvent* evenement) {
    // The first key turns the dashed frame on when the focus came without it.
    if (!marque_) {
        marque_ = true; // the pupil works with the keyboard here
        update(Rect(courant_));
    }
    const auto va = [this](int cible) {
        if (cible >= 0) {
            DevientCourant(cible);
        }
    };
    // With no elements, every key goes on to QWidget.
    const bool vide = textes_.isEmpty();
    if (!vide && EstActivation(evenement)) {
        Q_EMIT clique(courant_);
    } else if (!vide && (evenement->key() == Qt::Key_Right || evenement->key() == Qt::Key_Down)) {
        va(Voisin(courant_, 1));
    } else if (!vide && (evenement->key() == Qt::Key_Left || evenement->key() == Qt::Key_Up)) {
        va(Voisin(courant_, -1));
    } else if (!vide && evenement->key() == Qt::Key_Home) {
        // Home reaches the first visible element in keyboard order, End the last.
        va(Voisin(-1, 1));
    } else if (!vide && evenement->key() == Qt::Key_End) {
        va(Voisin(-1, -1));
    } else {
        QWidget::keyPressEvent(evenement);
        return;
    }
    evenement->accept();
}

bool ZoneElements::focusNextPrevChild(bool suivant) {
    // Tab goes through the elements before leaving the text.
    const int cible = Voisin(courant_, suivant ? 1 : -1);
    // Tab walks the elements only while the widget has focus and a visible element follows;
    // otherwise the usual focus chain runs, so Tab leaves after the last.
    if (hasFocus() && cible >= 0) {
        marque_ = true;
        DevientCourant(cible);
        return true;
    }
    return QWidget::focusNextPrevChild(suivant);
}

void ZoneElements::focusInEvent(QFocusEvent* evenement) {
    QWidget::focusInEvent(evenement);
    marque_ = FocusAuClavier(*evenement);
    // Coming back from after the text (Shift+Tab), the last element is the nearest.
    if (evenement->reason() == Qt::BacktabFocusReason || evenement->reason() == Qt::TabFocusReason) {
        // Tab enters on the first visible element in keyboard order.
        const int cible = Voisin(-1, evenement->reason() == Qt::TabFocusReason ? 1 : -1);
        if (cible >= 0) {
            DevientCourant(cible);
        }
    }
    // Rect(courant_) needs an element, hence the check.
    if (!textes_.isEmpty()) {
        update(Rect(courant_));
        AnnonceFocus();
    }
}

void ZoneElements::focusOutEvent(QFocusEvent* evenement) {
    QWidget::focusOutEvent(evenement);
    if (!textes_.isEmpty()) {
        update(Rect(courant_));
    }
}

void ZoneElements::DevientCourant(int i) {
    // The same element again changes nothing and emits no signal.
    if (i == courant_) {
        return;
    }
    update(Rect(courant_));
    courant_ = i;
    update(Rect(courant_));
    MetAJourAccessible();
    if (hasFocus()) {
        AnnonceFocus();
    }
    Q_EMIT courantChange(i);
}

void ZoneElements::AnnonceFocus() {
    // With no elements, nothing is announced.
    if (courant_ < Nombre()) {
        SignaleFocus(*this, courant_);
    }
}

void ZoneElements::MetAJourAccessible() {
    if (courant_ < textes_.size()) {
        setAccessibleName(textes_[courant_]);
        setAccessibleDescription(descriptions_[courant_]);
    }
}
