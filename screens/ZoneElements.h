#pragma once

#include "regles/AnnonceElement.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

// How one element looks.
struct ApparenceElement {
    QColor texte = Qt::black;
    QColor fond; // invalid: none
    bool souligne = false;
    bool barre = false;
    bool actif = true;        // takes clicks (the pointing hand)
    bool visible = true;      // drawn and reachable
    bool selectionne = false; // said to assistive technology (the colours show it)
    friend bool operator==(const ApparenceElement&, const ApparenceElement&) = default;
};

// Many short clickable texts (the words of a long text) drawn by one widget rather than one label
// each, so that a text of thousands of words opens at once. The pupil acts on an element with the
// mouse, or with the keyboard: Tab enters on the current element, the arrows and Tab go from element
// to element (Tab leaves after the last), Space or Enter act; a dashed frame shows the current
// element, and the widget's accessible name and description are those of that element. For
// assistive technology each element is an object of its own (AccessibiliteElements): its kind, its
// place, its state, and an event when the keyboard reaches it or its state changes.
class ZoneElements : public QWidget {
    Q_OBJECT
public:
    explicit ZoneElements(QWidget* parent);

    // The texts in the font; each one's size is measured (once per distinct text).
    void Prepare(const QStringList& textes, const QFont& police);
    int Nombre() const { return static_cast<int>(textes_.size()); }
    const QString& Texte(int i) const { return textes_[i]; }
    int Largeur(int i) const { return largeurs_[i]; }
    // Room left and right of each text, inside its element.
    static constexpr int kMarge = 2;
    // How far the text itself goes: a text flowing on (highlighting, reconstruction) places the next
    // element that far, so that "Hier," and "l'attendent" read with no gap the text does not have.
    int Avance(int i) const { return largeurs_[i] - 2 * kMarge; }
    // Another text for one element (a masked word shown); the caller places the elements again.
    void ChangeTexte(int i, const QString& texte);
    int Hauteur() const { return hauteur_; }
    // Top-left corners in pixels; the widget grows to hold them all.
    void Place(const QList<QPoint>& coins);
    // Where each text starts, in pixels, for texts placed by their Avance: each element's room
    // overlaps its neighbours'.
    void PlaceTextes(const QList<QPoint>& debuts);
    QRect Rect(int i) const;
    void Montre(int i, const ApparenceElement& apparence, const QString& description);
    const ApparenceElement& Apparence(int i) const { return apparences_[i]; }
    const QString& Description(int i) const { return descriptions_[i]; }
    int Courant() const { return courant_; }
    // The order in which the keyboard goes through the elements (by default their own order), as
    // they read on screen when the player moves them about.
    void OrdreClavier(const QList<int>& ordre);
    bool CadreDeFocusVisible() const { return hasFocus() && marque_; }
    // What the elements are (words, labels, items), and the name of the whole, for screen readers.
    void Genre(GenreElement genre, const QString& intitule);
    GenreElement Genre() const { return genre_; }
    const QString& Intitule() const { return intitule_; }
    AnnonceElement Annonce(int i) const;
    // The element under a point of the widget; -1 for none.
    int ElementEn(QPoint point) const;
    // What assistive technology does: reach an element, act on it as a click does.
    void Atteint(int i) { DevientCourant(i); }
    void Active(int i);

Q_SIGNALS:
    void clique(int element);
    // The current element changed (the caller may scroll it into view).
    void courantChange(int element);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;
    bool focusNextPrevChild(bool suivant) override;

private:
    // The next element the keyboard reaches from the current one (pas = +1 or -1); -1 at the end.
    int Voisin(int depuis, int pas) const;
    void Rend(int i);
    void DevientCourant(int i);
    void MetAJourAccessible();
    // Tells assistive technology that the keyboard is on the current element.
    void AnnonceFocus();
    int Mesure(const QString& texte);

    QStringList textes_;
    QList<int> largeurs_;
    QHash<QString, int> mesures_; // width of each distinct text in the font
    QList<int> ordre_;            // keyboard order
    QList<QPoint> coins_;
    QList<ApparenceElement> apparences_;
    QStringList descriptions_;
    QFont police_;
    QFont souligne_;
    QFont barre_;
    QFont soulignebarre_;
    GenreElement genre_ = GenreElement::Mot;
    QString intitule_;
    int hauteur_ = 0;
    int courant_ = 0;
    bool marque_ = false;
};
