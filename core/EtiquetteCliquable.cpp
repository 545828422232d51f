#include "core/EtiquetteCliquable.h"

#include "regles/Globales.h"

#include <QKeyEvent>
#include <QMouseEvent>

EtiquetteCliquable::EtiquetteCliquable(const QString& texte, QWidget* parent) : QLabel(texte, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(texte);
    AppliqueCouleur();
}

void EtiquetteCliquable::SetSurlignee(bool surlignee) {
    surlignee_ = surlignee;
    AppliqueCouleur();
}

void EtiquetteCliquable::AjusteATexte() {
    const QFontMetrics mesure(font());
    resize(mesure.horizontalAdvance(text()) + 4, mesure.height() + 2);
}

void EtiquetteCliquable::AppliqueCouleur() {
    QPalette palette = this->palette();
    const auto& reglages = G().reglages;
    palette.setColor(QPalette::WindowText,
                     QColor::fromRgb(surlignee_ ? reglages.CouleurSurlignee : reglages.CouleurNormale));
    setPalette(palette);
}

void EtiquetteCliquable::mouseReleaseEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint())) {
        Q_EMIT clique();
    }
}

void EtiquetteCliquable::enterEvent(QEnterEvent* evenement) {
    QLabel::enterEvent(evenement);
    Q_EMIT survolee();
}

void EtiquetteCliquable::keyPressEvent(QKeyEvent* evenement) {
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT clique();
        return;
    default:
        QLabel::keyPressEvent(evenement);
    }
}

void EtiquetteCliquable::focusInEvent(QFocusEvent* evenement) {
    QLabel::focusInEvent(evenement);
    Q_EMIT survolee();
}

void EtiquetteCliquable::focusOutEvent(QFocusEvent* evenement) {
    QLabel::focusOutEvent(evenement);
}
