#pragma once

#include <QLabel>

class QKeyEvent;

// Space and Enter act on a label or a place as a click does.
bool EstActivation(const QKeyEvent* evenement);

// A label the pupil acts on, with the mouse or the keyboard alike: a click, Space or Enter emits
// clique(index); Tab reaches it; a dashed frame in its text colour shows where the focus is when
// the focus came from the keyboard (no caret shows on a label). The players' answers, elements and
// labels to place are such labels.
class ElementActivable : public QLabel {
    Q_OBJECT
public:
    ElementActivable(int index, QWidget* parent);
    int Index() const { return index_; }
    // Text and background colours (an invalid background: none), struck through or not.
    void Colore(const QColor& texte, const QColor& fond, bool barre = false);
    // The dashed focus frame shows (the focus came from the keyboard).
    bool CadreDeFocusVisible() const { return hasFocus() && marque_; }

Q_SIGNALS:
    void clique(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    int index_;
    bool marque_ = false; // the focus frame shows
};
