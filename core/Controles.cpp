/*
 * Small helpers for controls: font settings from style indexes, clamped list selection, a dashed
 * focus frame and the test for focus that came from the keyboard.
 */
#include "core/Controles.h"

#include "regles/TexteUtil.h"

#include <QFocusEvent>
#include <QListWidget>
#include <QPainter>
#include <QWidget>

#include <algorithm>

QFont Police(const QString& famille, double points, bool gras) {
    QFont police(famille);
    police.setPointSizeF(points);
    police.setBold(gras);
    return police;
}

QString DescriptionPolice(const StylePolice& style) {
    // NomPolice and TaillePolice turn the style's indexes into the face and size shown, for
    // example "Arial 14 Gras".
    QString description = NomPolice(style.police) + u' ' + QString::number(TaillePolice(style.taille));
    if (style.gras) {
        description += QStringLiteral(" Gras");
    }
    return description;
}

QString AppliquePolice(QWidget& controle, const StylePolice& style) {
    QFont police = controle.font();
    police.setFamily(NomPolice(style.police));
    // Unlike Police, this sets a whole point size.
    police.setPointSize(TaillePolice(style.taille));
    police.setBold(style.gras);
    controle.setFont(police);
    if (style.couleur.isValid()) {
        QPalette palette = controle.palette();
        palette.setColor(QPalette::WindowText, style.couleur);
        // Both roles are set so captions (WindowText) and text fields (Text) take the colour
        // alike.
        palette.setColor(QPalette::Text, style.couleur);
        controle.setPalette(palette);
    }
    return DescriptionPolice(style);
}

void SelectionBornee(QListWidget& liste, int index) {
    if (liste.count() == 0) {
        liste.setCurrentRow(-1);
        return;
    }
    // Example: index 7 in a 3-line list selects row 2; a negative index selects row 0.
    liste.setCurrentRow(std::clamp(index, 0, liste.count() - 1));
}

void CadreDeFocus(QWidget& widget, const QColor& couleur) {
    QPainter peintre(&widget);
    peintre.setPen(QPen(couleur, 1, Qt::DashLine));
    // The rectangle is shrunk by one so its right and bottom lines fall inside the widget.
    peintre.drawRect(widget.rect().adjusted(0, 0, -1, -1));
}

bool FocusAuClavier(const QFocusEvent& evenement) {
    return evenement.reason() == Qt::TabFocusReason || evenement.reason() == Qt::BacktabFocusReason ||
           evenement.reason() == Qt::ShortcutFocusReason;
}

void NomsAccessiblesAvantBarre(QListWidget& liste) {
    for (int i = 0; i < liste.count(); ++i) {
        QListWidgetItem* ligne = liste.item(i);
        // Example: "Leçon 1   |C:\cours" is read as "Leçon 1"; a line with no "|" is read whole,
        // trimmed.
        ligne->setData(Qt::AccessibleTextRole, ligne->text().section(u'|', 0, 0).trimmed());
    }
}
