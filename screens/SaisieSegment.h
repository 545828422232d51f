#pragma once

#include <QLineEdit>

// A line of the segmentation screen: the pupil cannot type in it, only choose a place between two
// characters, with a click or with the caret (the arrows, Home, End) and Space. Dragging never
// selects. Enter, Tab and Escape go on to the window.
class SaisieSegment : public QLineEdit {
    Q_OBJECT
public:
    SaisieSegment(int index, QWidget* parent);
    int Index() const { return index_; }
    // Shows the text and keeps the caret where it was (within the new text).
    void Montre(const QString& texte);

Q_SIGNALS:
    // A place chosen: after `position` characters.
    void clique(int ligne, int position);

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void inputMethodEvent(QInputMethodEvent* evenement) override;

private:
    int index_;
};
