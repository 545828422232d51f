/*
 * Implements the label the pupil acts on: a left-button release inside it, Space or Enter all emit
 * clique(index_). The dashed focus frame follows marque_, set on each focus-in from how the focus
 * arrived and forced on by the first key pressed. Colore sets the colours through the palette.
 * Selectionne and Decrit tell assistive technology what changed, and Annonce gathers the same
 * facts for spoken announcements.
 */
#include "screens/ElementActivable.h"

#include "core/Controles.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

// Keypad Enter counts as well as Return. Modifiers are not checked, so Shift+Space also activates.
bool EstActivation(const QKeyEvent* evenement) {
    return evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter ||
           evenement->key() == Qt::Key_Space;
}

ElementActivable::ElementActivable(int index, QWidget* parent) : QLabel(parent), index_(index) {
    // StrongFocus lets both Tab and a click reach the label; a plain QLabel takes no focus.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ElementActivable::Colore(const QColor& texte, const QColor& fond, bool barre) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, texte);
    // The background is filled only for a valid colour. With an invalid one the parent shows
    // through, and the palette's old Window colour stays unpainted.
    setAutoFillBackground(fond.isValid());
    if (fond.isValid()) {
        palette.setColor(QPalette::Window, fond);
    }
    setPalette(palette);
    // The font is replaced only when the strike-out flag really differs, so recolouring alone does
    // not set a new font.
    if (font().strikeOut() != barre) {
        QFont police = font();
        police.setStrikeOut(barre);
        setFont(police);
    }
}

void ElementActivable::mouseReleaseEvent(QMouseEvent* evenement) {
    // Only a release inside the label counts: pressing, then dragging out before releasing, emits
    // nothing.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint())) {
        Q_EMIT clique(index_);
    }
}

void ElementActivable::focusInEvent(QFocusEvent* evenement) {
    QLabel::focusInEvent(evenement);
    // Recomputed on every focus-in, so a mouse click clears a frame that an earlier keyboard focus
    // had shown.
    marque_ = FocusAuClavier(*evenement);
}

void ElementActivable::keyPressEvent(QKeyEvent* evenement) {
    // Any key, even one that is not an activation, turns the frame on, and update() repaints it at
    // once.
    if (!marque_) {
        marque_ = true; // the pupil works with the keyboard here
        update();
    }
    if (EstActivation(evenement)) {
        Q_EMIT clique(index_);
        evenement->accept();
        return;
    }
    QLabel::keyPressEvent(evenement);
}

void ElementActivable::paintEvent(QPaintEvent* evenement) {
    QLabel::paintEvent(evenement);
    if (CadreDeFocusVisible()) {
        CadreDeFocus(*this, palette().color(QPalette::WindowText));
    }
}

void ElementActivable::Selectionne(bool selectionne) {
    // An unchanged state returns early, so no accessibility event is raised for a repeated call.
    if (selectionne == selectionne_) {
        return;
    }
    selectionne_ = selectionne;
    // Only the state the role has: a button that becomes selected is not heard as unchecked.
    QAccessible::State change;
    // Exactly one flag is reported: checked for a CaseACocher element, selected for every other
    // kind.
    change.checked = RoleDuGenre(genre_) == RoleElement::CaseACocher;
    change.selected = !change.checked;
    QAccessibleStateChangeEvent etat(this, change);
    QAccessible::updateAccessibility(&etat);
    // NameChanged follows so that a screen reader reads the element again with its new state.
    QAccessibleEvent nom(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
}

void ElementActivable::Decrit(const QString& nom, const QString& etat) {
    // Qt raises a change event at each call, changed or not. The state first, so that the name's
    // event carries the new state.
    const bool nomChange = nom != accessibleName();
    // When both change, setAccessibleName raises the one event after the description is already
    // set. When neither changes, no event is raised.
    if (etat != accessibleDescription()) {
        setAccessibleDescription(etat);
        if (!nomChange) {
            QAccessibleEvent evenement(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&evenement);
        }
    }
    if (nomChange) {
        setAccessibleName(nom);
    }
}

AnnonceElement ElementActivable::Annonce() const {
    AnnonceElement annonce;
    annonce.genre = genre_;
    // Falls back to the shown text while no accessible name has been set.
    annonce.texte = accessibleName().isEmpty() ? text() : accessibleName();
    annonce.etat = accessibleDescription();
    annonce.selectionne = selectionne_;
    annonce.rang = index_;
    return annonce;
}
