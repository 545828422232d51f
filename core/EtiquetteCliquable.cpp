/*
 * Turns a QLabel into a keyboard- and mouse-usable button. It emits clique on a left-button
 * release inside the caption, on Space, or on Enter unless Enter is left to the window. It emits
 * survolee when the pointer enters or the caption gets the focus, which lets a GroupeSurvol move
 * the highlight to it. paintEvent adds the underlined shortcut letter and the dashed focus frame
 * on top of the label's own drawing.
 */
#include "core/EtiquetteCliquable.h"

#include "core/Controles.h"
#include "regles/Globales.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

EtiquetteCliquable::EtiquetteCliquable(const QString& texte, QWidget* parent) : QLabel(texte, parent) {
    setCursor(Qt::PointingHandCursor);
    // Tab only, with no click focus.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(texte);
    AppliqueCouleur();
}

void EtiquetteCliquable::SetSurlignee(bool surlignee) {
    surlignee_ = surlignee;
    AppliqueCouleur();
}

void EtiquetteCliquable::AjusteATexte() {
    const QFontMetrics mesure(font());
    // Adds a small margin: text 60 px wide and 15 px high gives a 64×17 label.
    resize(mesure.horizontalAdvance(text()) + 4, mesure.height() + 2);
}

void EtiquetteCliquable::SouligneLettre(int index) {
    lettre_ = index;
    update();
}

void EtiquetteCliquable::MontreCadre() {
    marque_ = true;
    update();
}

void EtiquetteCliquable::AppliqueCouleur() {
    QPalette palette = this->palette();
    const auto& reglages = G().reglages;
    // The colours are read from the settings at each call, so a settings change shows at the next
    // SetSurlignee.
    palette.setColor(QPalette::WindowText,
                     QColor::fromRgb(surlignee_ ? reglages.CouleurSurlignee : reglages.CouleurNormale));
    setPalette(palette);
}

void EtiquetteCliquable::mouseReleaseEvent(QMouseEvent* evenement) {
    // The caption emits on release, and only inside its rectangle, so pressing and dragging off
    // the caption cancels the click.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint())) {
        Q_EMIT clique();
    }
}

void EtiquetteCliquable::enterEvent(QEnterEvent* evenement) {
    QLabel::enterEvent(evenement);
    Q_EMIT survolee();
}

void EtiquetteCliquable::paintEvent(QPaintEvent* evenement) {
    QLabel::paintEvent(evenement);
    const QColor couleur = palette().color(QPalette::WindowText);
    if (lettre_ >= 0 && lettre_ < text().size()) {
        const QFontMetrics mesure(font());
        const QRect zone = contentsRect();
        const int largeurTexte = mesure.horizontalAdvance(text());
        // Places the text start to match the alignment. For example, a 100 px zone starting at 0
        // with 60 px of centred text starts at 20.
        const int gauche = alignment() & Qt::AlignHCenter ? zone.left() + (zone.width() - largeurTexte) / 2
                           : alignment() & Qt::AlignRight ? zone.right() - largeurTexte
                                                          : zone.left();
        const int x = gauche + mesure.horizontalAdvance(text().left(lettre_));
        // A line one pixel below the baseline. For example, a zone at top 0 with height 20, font
        // height 15 and descent 3 gives 0 + 35/2 - 3 + 1 = 15.
        const int y = zone.top() + (zone.height() + mesure.height()) / 2 - mesure.descent() + 1;
        QPainter peintre(this);
        peintre.setPen(couleur);
        // The line spans exactly the advance of the underlined letter.
        peintre.drawLine(x, y, x + mesure.horizontalAdvance(text().at(lettre_)) - 1, y);
    }
    if (hasFocus() && marque_) {
        CadreDeFocus(*this, couleur);
    }
}

void EtiquetteCliquable::keyPressEvent(QKeyEvent* evenement) {
    // Any key press makes the frame visible, even when the focus first came from elsewhere.
    marque_ = true;
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (entreeALaFenetre_) {
            // An ignored event goes on to the parent widgets, so the window handles Enter.
            evenement->ignore();
            return;
        }
        Q_EMIT clique();
        return;
    case Qt::Key_Space:
        Q_EMIT clique();
        return;
    default:
        QLabel::keyPressEvent(evenement);
    }
}

void EtiquetteCliquable::focusInEvent(QFocusEvent* evenement) {
    QLabel::focusInEvent(evenement);
    // The frame shows only when the focus came from the keyboard; other focus changes clear it.
    marque_ = FocusAuClavier(*evenement);
    Q_EMIT survolee();
}

void EtiquetteCliquable::focusOutEvent(QFocusEvent* evenement) {
    QLabel::focusOutEvent(evenement);
    // Repaints so that paintEvent, now without focus, no longer draws the frame.
    update(); // the focus frame goes with the focus
}
