/*
 * Draws each PointProgres as a dot on one polyline inside the plot area Zone(): points are spread
 * evenly by their place in the list, not by date, and rise from 0 to 100 % of their Part().
 * SetPoints replaces the data and drops the choice. Choisit is the one place that sets the chosen
 * index, reached from the arrow keys and from clicks; it also updates the accessible description,
 * repaints and emits choisi. PlusProche turns a pointer position into the nearest point within 12
 * pixels, for clicks and tooltips alike. EnregistrePng renders the widget itself into a larger
 * picture with a title and a numbered list.
 */
#include "users/CourbeProgres.h"

#include "regles/Globales.h"

#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

// QColor::fromRgb ignores the alpha byte of a QRgb, so the colours taken from the settings are
// always opaque.
QColor Couleur(unsigned rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

} // namespace

// Strong focus lets Tab and clicks give the widget the focus that keyPressEvent needs. The minimum
// size keeps Zone() wide and tall enough for a plot.
CourbeProgres::CourbeProgres(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CourbeProgres"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Progrès de l'élève"));
    setMinimumSize(260, 160);
}

// The old chosen index may not exist in the new list, so the choice goes back to -1 until Choisit
// sets it again.
void CourbeProgres::SetPoints(QList<PointProgres> points) {
    points_ = std::move(points);
    choisi_ = -1;
    setAccessibleDescription(points_.isEmpty() ? QStringLiteral("Aucune leçon terminée pour l'instant.")
                                               : QString::number(points_.size()) +
                                                     QStringLiteral(" leçon(s) terminée(s)."));
    update();
}

// An index outside the list gives an empty text, which the tooltip and accessible description can
// take as it is. The percentage is Part() times 100, rounded: a part of 0.875 reads 88 %.
QString CourbeProgres::Description(int i) const {
    if (i < 0 || i >= points_.size()) {
        return {};
    }
    const auto& p = points_[i];
    return p.date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + p.cours +
           QStringLiteral(" - ") + p.lecon + QStringLiteral(" : ") + QString::number(p.trouves) +
           QStringLiteral(" trouvé(s) sur ") + QString::number(p.aTrouver) + QStringLiteral(" (") +
           QString::number(qRound(p.Part() * 100)) + QStringLiteral(" %), ") + QString::number(p.erreurs) +
           QStringLiteral(" erreur(s)");
}

// The left margin fits the widest label, "100 %", plus 8 pixels. There are 8 pixels at the top and
// 12 at the right, and the bottom leaves one text line plus 4 pixels for the dates. For example, a
// 420-pixel-wide widget whose label is 36 pixels wide has a margin of 44 and a plot 364 pixels
// wide.
QRectF CourbeProgres::Zone() const {
    const int marge = fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 8;
    return QRectF(marge, 8, width() - marge - 12, height() - 16 - fontMetrics().height() - 4);
}

// i must be a valid index. With 5 points and a plot 364 wide, point 2 sits 182 pixels from the
// left edge; a single point sits in the middle. Part is clamped to 0..1, so a value over 1 or
// below 0 stays on the plot's edge.
QPointF CourbeProgres::Position(int i) const {
    const QRectF zone = Zone();
    const qsizetype n = points_.size();
    const double x = n <= 1 ? zone.center().x() : zone.left() + zone.width() * i / static_cast<double>(n - 1);
    const double part = std::clamp(points_[i].Part(), 0.0, 1.0);
    return {x, zone.bottom() - zone.height() * part};
}

// Drawn in layers: grid and labels, then, when there are points, the dates, the line, the dots and
// the focus frame. An empty list stops after the grid with a message in its place.
void CourbeProgres::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.fillRect(rect(), palette().base());
    const QRectF zone = Zone();
    const QColor trait = Couleur(G().reglages.CouleurNormale);
    const QColor accent = Couleur(G().reglages.CouleurSurlignee);
    peintre.setPen(QPen(palette().mid().color(), 1));
    // Grid lines at 0, 50 and 100 %. The pen goes to the text colour for each label and back to
    // the grid colour for the next line.
    for (int pourcent = 0; pourcent <= 100; pourcent += 50) {
        const double y = zone.bottom() - zone.height() * pourcent / 100.0;
        peintre.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
        peintre.setPen(palette().text().color());
        peintre.drawText(QRectF(0, y - 10, zone.left() - 4, 20), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(pourcent) + QStringLiteral(" %"));
        peintre.setPen(QPen(palette().mid().color(), 1));
    }
    if (points_.isEmpty()) {
        peintre.setPen(palette().text().color());
        peintre.drawText(zone, Qt::AlignCenter, QStringLiteral("Aucune leçon terminée pour l'instant."));
        return;
    }
    const QRectF bas(zone.left(), zone.bottom() + 4, zone.width(), fontMetrics().height());
    peintre.setPen(palette().text().color());
    peintre.drawText(bas, Qt::AlignLeft, points_.first().date.toString(QStringLiteral("dd/MM/yyyy")));
    // With one point the left date is the only one, so it is not written twice.
    if (points_.size() > 1) {
        peintre.drawText(bas, Qt::AlignRight, points_.last().date.toString(QStringLiteral("dd/MM/yyyy")));
    }
    QPainterPath chemin(Position(0));
    for (int i = 1; i < points_.size(); ++i) {
        chemin.lineTo(Position(i));
    }
    peintre.setPen(QPen(trait, 2));
    peintre.drawPath(chemin);
    peintre.setBrush(trait);
    // The chosen dot is drawn bigger (radius 6 instead of 3.5) and in the highlight colour.
    for (int i = 0; i < points_.size(); ++i) {
        const bool estChoisi = i == choisi_;
        peintre.setBrush(estChoisi ? accent : trait);
        peintre.setPen(QPen(estChoisi ? accent : trait, 1));
        peintre.drawEllipse(Position(i), estChoisi ? 6.0 : 3.5, estChoisi ? 6.0 : 3.5);
    }
    // The dashed frame shows keyboard focus; event() repaints on focus changes so it appears and
    // disappears.
    if (hasFocus()) {
        peintre.setBrush(Qt::NoBrush);
        peintre.setPen(QPen(accent, 1, Qt::DashLine));
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Compares squared distances with 144 (a 12-pixel radius), so no square root is needed. Because
// the test is <=, a later point at the same distance wins. Returns -1 when no point is that close.
int CourbeProgres::PlusProche(const QPointF& position) const {
    int meilleur = -1;
    double distance = 12.0 * 12.0;
    for (int i = 0; i < points_.size(); ++i) {
        const QPointF d = Position(i) - position;
        const double d2 = QPointF::dotProduct(d, d);
        if (d2 <= distance) {
            distance = d2;
            meilleur = i;
        }
    }
    return meilleur;
}

// Clamping keeps Right on the last point and End on the last point. With no points nothing is
// chosen and no signal is sent.
void CourbeProgres::Choisit(int i) {
    if (points_.isEmpty()) {
        return;
    }
    choisi_ = std::clamp(i, 0, static_cast<int>(points_.size()) - 1);
    setAccessibleDescription(Description(choisi_));
    update();
    Q_EMIT choisi(choisi_);
}

// With nothing chosen (-1), both Left and Right choose point 0. Other keys go to QWidget so Tab
// and the rest keep working.
void CourbeProgres::keyPressEvent(QKeyEvent* evenement) {
    switch (evenement->key()) {
    case Qt::Key_Left:
        Choisit(choisi_ < 0 ? 0 : choisi_ - 1);
        return;
    case Qt::Key_Right:
        Choisit(choisi_ + 1);
        return;
    case Qt::Key_Home:
        Choisit(0);
        return;
    case Qt::Key_End:
        Choisit(static_cast<int>(points_.size()) - 1);
        return;
    default:
        QWidget::keyPressEvent(evenement);
    }
}

// A click away from every point leaves the current choice as it is.
void CourbeProgres::mousePressEvent(QMouseEvent* evenement) {
    const int i = PlusProche(evenement->position());
    if (i >= 0) {
        Choisit(i);
    }
    QWidget::mousePressEvent(evenement);
}

// Tooltip events are consumed here (true), so Qt shows no default tooltip; away from any point the
// tooltip is hidden.
bool CourbeProgres::event(QEvent* evenement) {
    if (evenement->type() == QEvent::ToolTip) {
        const auto* aide = static_cast<QHelpEvent*>(evenement);
        const int i = PlusProche(aide->pos());
        if (i >= 0) {
            QToolTip::showText(aide->globalPos(), Description(i), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    if (evenement->type() == QEvent::FocusIn || evenement->type() == QEvent::FocusOut) {
        update();
    }
    return QWidget::event(evenement);
}

// The picture is at least as wide as the widget and widened to the longest lesson line. Its height
// is the title (two text lines), the chart, a margin, one line per lesson and a last margin.
// render() draws the widget at (12, hautTitre), so each Position shifted by that same offset lands
// on its dot; the number goes 6 pixels right of and above it. The result is that of QImage::save.
bool CourbeProgres::EnregistrePng(const QString& chemin, const QString& eleve) {
    const QString titre = QStringLiteral("Progrès de ") + eleve;
    QStringList lecons;
    for (int i = 0; i < points_.size(); ++i) {
        lecons.append(QString::number(i + 1) + QStringLiteral(". ") + Description(i));
    }
    const QFontMetrics mesure(font());
    constexpr int kMarge = 12;
    int largeur = width();
    for (const QString& ligne : std::as_const(lecons)) {
        largeur = std::max(largeur, mesure.horizontalAdvance(ligne));
    }
    const int hautTitre = 2 * mesure.height();
    const int hautListe = hautTitre + height() + kMarge;
    QImage image(largeur + 2 * kMarge, hautListe + static_cast<int>(lecons.size()) * mesure.height() + kMarge,
                 QImage::Format_RGB32);
    image.fill(palette().base().color());
    QPainter peintre(&image);
    QFont gras = font();
    gras.setBold(true);
    peintre.setFont(gras);
    peintre.setPen(palette().text().color());
    peintre.drawText(QRect(kMarge, kMarge, largeur, hautTitre - kMarge), Qt::AlignLeft | Qt::AlignVCenter,
                     titre);
    render(&peintre, QPoint(kMarge, hautTitre), QRegion(), QWidget::DrawChildren);
    peintre.setFont(font());
    for (int i = 0; i < points_.size(); ++i) {
        const QPointF point = Position(i) + QPointF(kMarge, hautTitre);
        peintre.drawText(point + QPointF(6, -6), QString::number(i + 1));
    }
    for (int i = 0; i < lecons.size(); ++i) {
        peintre.drawText(QRect(kMarge, hautListe + i * mesure.height(), largeur, mesure.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, lecons[i]);
    }
    peintre.end();
    image.setText(QStringLiteral("Title"), titre);
    image.setText(QStringLiteral("Description"), lecons.join(u'\n'));
    return image.save(chemin, "PNG");
}
