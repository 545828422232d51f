/*
 * Turns a QLineEdit into a line the pupil can only point into. The mouse and key handlers set the
 * caret and emit clique with the line's index and the caret's place, while typed keys and
 * input-method text are ignored so they reach the parent. Montre swaps the text and keeps the
 * caret where it was.
 */
#include "screens/SaisieSegment.h"

#include <QKeyEvent>
#include <QMouseEvent>

SaisieSegment::SaisieSegment(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
    setObjectName(QStringLiteral("Saisie%1").arg(index));
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    setDragEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Ligne %1").arg(index + 1));
}

void SaisieSegment::Montre(const QString& texte) {
    const int position = cursorPosition();
    setText(texte);
    // Clamped to the new length: a caret at 5 in a new text of 3 characters goes to 3.
    setCursorPosition(std::min(position, static_cast<int>(texte.size())));
}

void SaisieSegment::mousePressEvent(QMouseEvent* evenement) {
    setFocus(Qt::MouseFocusReason);
    // The base press is not called, so no selection starts; the caret only moves.
    setCursorPosition(cursorPositionAt(evenement->position().toPoint()));
    evenement->accept();
}

void SaisieSegment::mouseMoveEvent(QMouseEvent* evenement) {
    evenement->accept();
}

void SaisieSegment::mouseReleaseEvent(QMouseEvent* evenement) {
    // A press dragged off the line and released outside it chooses nothing.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint())) {
        const int position = cursorPositionAt(evenement->position().toPoint());
        setCursorPosition(position);
        Q_EMIT clique(index_, position);
    }
    evenement->accept();
}

void SaisieSegment::mouseDoubleClickEvent(QMouseEvent* evenement) {
    // A second click at the same place, not a word to select.
    mousePressEvent(evenement);
}

void SaisieSegment::keyPressEvent(QKeyEvent* evenement) {
    const int position = cursorPosition();
    switch (evenement->key()) {
    case Qt::Key_Left:
        setCursorPosition(std::max(position - 1, 0));
        break;
    case Qt::Key_Right:
        setCursorPosition(std::min(position + 1, static_cast<int>(text().size())));
        break;
    case Qt::Key_Home:
        setCursorPosition(0);
        break;
    case Qt::Key_End:
        setCursorPosition(static_cast<int>(text().size()));
        break;
    case Qt::Key_Space:
        // Space chooses the caret's place as a click would.
        Q_EMIT clique(index_, position);
        break;
    default:
        // Nothing is typed here; the window takes Enter, Tab and Escape.
        evenement->ignore();
        return;
    }
    evenement->accept();
}

void SaisieSegment::inputMethodEvent(QInputMethodEvent* evenement) {
    evenement->ignore();
}
