#pragma once

#include "regles/AnnonceElement.h"

#include <QLabel>
#include <QPointer>

class QKeyEvent;

// Space and Enter act on a label or a place as a click does.
bool EstActivation(const QKeyEvent* evenement);

// A label the pupil acts on, with the mouse or the keyboard alike: a click, Space or Enter emits
// clique(index); Tab reaches it; a dashed frame in its text colour shows where the focus is when
// the focus came from the keyboard (no caret shows on a label). The players' answers, elements and
// labels to place are such labels. For assistive technology it is of a kind (an answer, a label, a
// box) and selected or not (AccessibiliteElements); its name is what it shows (or its accessible
// name), its accessible description its state.
class ElementActivable : public QLabel {
    Q_OBJECT
public:
    ElementActivable(int index, QWidget* parent);
    int Index() const { return index_; }
    // Text and background colours (an invalid background: none), struck through or not.
    void Colore(const QColor& texte, const QColor& fond, bool barre = false);
    // The dashed focus frame shows (the focus came from the keyboard).
    bool CadreDeFocusVisible() const { return hasFocus() && marque_; }
    void Genre(GenreElement genre) { genre_ = genre; }
    GenreElement Genre() const { return genre_; }
    // Its name and its state in words (kept as its accessible description and said in its name),
    // with change events only for what changed: players describe every element again at each
    // redraw, and a screen reader would hear each of them.
    void Decrit(const QString& nom, const QString& etat);
    // Selected (a chosen label, a ticked answer): said to assistive technology, with an event.
    void Selectionne(bool selectionne);
    bool EstSelectionne() const { return selectionne_; }
    AnnonceElement Annonce() const;
    // What assistive technology's press does: a click.
    void Active() { Q_EMIT clique(index_); }
    // The window keeps the keyboard and types into this element (the dictation's cursor box): while
    // that window has the focus, assistive technology reads this element as the focused one.
    void TientLeFocusDe(QWidget* fenetre) { detenteur_ = fenetre; }
    // Focused as a screen reader reads it: its own focus, or that of the window it holds it for.
    bool FocusLu() const { return hasFocus() || (detenteur_ && detenteur_->hasFocus()); }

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
    GenreElement genre_ = GenreElement::Autre;
    bool selectionne_ = false;
    QPointer<QWidget> detenteur_;
};
