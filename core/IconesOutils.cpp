/*
 * Draws each toolbar icon with QPainter instead of loading a picture. IconeOutil asks DessinDe for
 * the drawing function that matches the button's name. Dessine then runs that function on a
 * transparent pixmap at device pixel ratios 1 and 2, and both pixmaps go into one QIcon. Every
 * drawing works in the same 24 by 24 logical grid and starts from the pen Dessine sets. The
 * helpers set their own brush, font or pen where they need another.
 */
#include "core/IconesOutils.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

// Every coordinate below assumes this side; Dessine multiplies it by the ratio to get the pixmap's
// real size.
constexpr int kCote = 24; // logical size; drawn on a 24 x 24 grid
const QColor kEncre{0x20, 0x30, 0x50};
const QColor kAccent{0x1E, 0x6F, 0xD0};

using Dessin = std::function<void(QPainter&)>;

// A closed outline through the points, filled.
void Polygone(QPainter& p, std::initializer_list<QPointF> points, const QBrush& fond) {
    // The first point is dereferenced without a check, so the list must hold at least one point.
    // The brush set here stays on the painter for whatever the caller draws next.
    QPainterPath chemin;
    chemin.moveTo(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it) {
        chemin.lineTo(*it);
    }
    chemin.closeSubpath();
    p.setBrush(fond);
    p.drawPath(chemin);
}

void Page(QPainter& p) {
    Polygone(p, {{6, 3}, {14, 3}, {19, 8}, {19, 21}, {6, 21}}, Qt::white);
    // The two lines draw the fold of the cut corner, from (14, 3) down to (14, 8) and then across
    // to the right edge.
    p.drawLine(QPointF(14, 3), QPointF(14, 8));
    p.drawLine(QPointF(14, 8), QPointF(19, 8));
}

void Dossier(QPainter& p) {
    Polygone(p, {{3, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 19}, {3, 19}}, QColor(0xF2, 0xC9, 0x4C));
}

void Disquette(QPainter& p) {
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(4, 4, 16, 16), 2, 2);
    p.setBrush(Qt::white);
    // The two white rectangles, the top one touching the upper edge, are painted over the filled
    // body.
    p.drawRect(QRectF(7, 4, 10, 6));
    p.drawRect(QRectF(7, 13, 10, 7));
}

void Lecture(QPainter& p) {
    Polygone(p, {{7, 4}, {20, 12}, {7, 20}}, QColor(0x2E, 0x9E, 0x44));
}

void Lettre(QPainter& p, const QString& texte, const QRectF& place, int taille) {
    QFont police(QStringLiteral("Liberation Serif"));
    // The size is in pixels of the 24 grid, so the text grows with the pixmap's device pixel ratio
    // like the strokes do.
    police.setPixelSize(taille);
    police.setBold(true);
    p.setFont(police);
    p.drawText(place, Qt::AlignCenter, texte);
}

void PlusMoins(QPainter& p, bool plus) {
    Lettre(p, QStringLiteral("A"), QRectF(1, 3, 15, 19), 17);
    p.setPen(QPen(kAccent, 2.2));
    p.drawLine(QPointF(15, 8), QPointF(22, 8));
    if (plus) {
        // The minus bar runs from x 15 to 22; the plus stroke sits at 18.5, its middle, and spans
        // 4.5 to 11.5, so it is centred on the bar's y of 8.
        p.drawLine(QPointF(18.5, 4.5), QPointF(18.5, 11.5));
    }
}

void HautParleur(QPainter& p) {
    Polygone(p, {{3, 9}, {7, 9}, {12, 4}, {12, 20}, {7, 15}, {3, 15}}, kEncre);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: each arc starts at -60 degrees and spans 120, so both
    // open to the right of the speaker, the second one wider.
    p.drawArc(QRectF(10, 7, 8, 10), -60 * 16, 120 * 16);
    p.drawArc(QRectF(9, 3, 13, 18), -60 * 16, 120 * 16);
}

void Accolades(QPainter& p, bool barrees, bool double_) {
    Lettre(p, QStringLiteral("{ }"), QRectF(0, 1, 24, 22), 19);
    if (barrees) {
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.2));
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
        if (double_) {
            // Only double_ adds the second diagonal, which turns the single strike into an X.
            p.drawLine(QPointF(4, 4), QPointF(20, 20));
        }
    }
}

// Four lines of text, aligned left, centred or right; or list items with their numbers or bullets.
void Lignes(QPainter& p, Qt::Alignment alignement) {
    const double longueurs[] = {16, 10, 16, 12};
    for (int i = 0; i < 4; ++i) {
        const double l = longueurs[i];
        // Left lines start at 4, right ones end at 20 and centred ones straddle 12. For the
        // 10-long line, right gives 10 to 20 and centred gives 7 to 17. Rows fall at y 6, 10, 14
        // and 18.
        const double x = alignement == Qt::AlignLeft ? 4 : alignement == Qt::AlignRight ? 20 - l : 12 - l / 2;
        p.drawLine(QPointF(x, 6 + i * 4), QPointF(x + l, 6 + i * 4));
    }
}

void Items(QPainter& p, bool numeros) {
    for (int i = 0; i < 3; ++i) {
        const double y = 6 + i * 6;
        if (numeros) {
            QFont police(QStringLiteral("Liberation Sans"));
            police.setPixelSize(7);
            p.setFont(police);
            p.drawText(QRectF(1, y - 4, 7, 8), Qt::AlignCenter, QString::number(i + 1));
        } else {
            p.setBrush(kEncre);
            p.drawEllipse(QPointF(4.5, y), 1.5, 1.5);
        }
        p.drawLine(QPointF(9, y), QPointF(21, y));
    }
}

// A curved arrow back (Défaire) or forward (Refaire).
void Fleche(QPainter& p, bool arriere) {
    if (!arriere) {
        // Mirrors the drawing so that x becomes 24 - x. The change lasts only for this painter,
        // which Dessine creates fresh for each pixmap.
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    p.setBrush(Qt::NoBrush);
    // The upper half of an ellipse centred on (12.5, 13). Its left end at (5, 13) is where the
    // point-down arrowhead hangs.
    p.drawArc(QRectF(5, 7, 15, 12), 0, 180 * 16);
    Polygone(p, {{2, 13}, {8, 13}, {5, 17}}, kEncre);
}

// A character tool: its letter bold, italic or underlined.
void LettreStyle(QPainter& p, const QString& lettre, bool italique, bool souligne) {
    QFont police(QStringLiteral("Liberation Serif"));
    police.setPixelSize(17);
    // The letter is bold unless it is italic, so the italic tool's letter is not bold as well.
    police.setBold(!italique);
    police.setItalic(italique);
    police.setUnderline(souligne);
    p.setFont(police);
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, lettre);
}

Dessin DessinDe(const QString& nom) {
    const struct {
        const char16_t* nom;
        Dessin dessin;
    } outilsDuTexte[] = {
        {u"Gauche", [](QPainter& p) { Lignes(p, Qt::AlignLeft); }},
        {u"Centré", [](QPainter& p) { Lignes(p, Qt::AlignHCenter); }},
        {u"Droite", [](QPainter& p) { Lignes(p, Qt::AlignRight); }},
        {u"Droit", [](QPainter& p) { Lignes(p, Qt::AlignRight); }},
        {u"Liste", [](QPainter& p) { Items(p, true); }},
        {u"Puces", [](QPainter& p) { Items(p, false); }},
        {u"Défaire", [](QPainter& p) { Fleche(p, true); }},
        {u"Refaire", [](QPainter& p) { Fleche(p, false); }},
        {u"Gras", [](QPainter& p) { LettreStyle(p, QStringLiteral("G"), false, false); }},
        {u"Italique", [](QPainter& p) { LettreStyle(p, QStringLiteral("I"), true, false); }},
        {u"Souligné", [](QPainter& p) { LettreStyle(p, QStringLiteral("S"), false, true); }},
    };
    // Names are compared exactly and case-sensitively; the text tools' table is searched before
    // the named cases below.
    for (const auto& outil : outilsDuTexte) {
        if (nom == outil.nom) {
            return outil.dessin;
        }
    }
    if (nom == u"Nouveau") {
        return Page;
    }
    if (nom == u"Ouvrir") {
        return Dossier;
    }
    if (nom == u"Enregistrer") {
        return Disquette;
    }
    if (nom == u"Tester") {
        return Lecture;
    }
    if (nom == u"Police") {
        return [](QPainter& p) { Lettre(p, QStringLiteral("Aa"), QRectF(0, 0, 24, 24), 16); };
    }
    if (nom == u"Augmenter" || nom == u"Réduire") {
        const bool plus = nom == u"Augmenter";
        // Both size buttons share one drawing, and the captured flag adds the plus stroke only for
        // Augmenter.
        return [plus](QPainter& p) { PlusMoins(p, plus); };
    }
    if (nom == u"Commentaire sonore") {
        return HautParleur;
    }
    // The highlighting's framing tools show the braces on their colour (the button's background).
    if (nom == u"Encadrer sélection" || nom.startsWith(u"Encadrer en ") || nom == u"Désencadrer sélection" ||
        nom == u"Désencadrer tout") {
        // Every Désencadrer name is struck out, and only Désencadrer tout gets the second stroke.
        // Any name beginning with "Encadrer en " is accepted, whatever follows.
        const bool barrees = nom.startsWith(u"Désencadrer");
        const bool tout = nom == u"Désencadrer tout";
        return [barrees, tout](QPainter& p) { Accolades(p, barrees, tout); };
    }
    // An empty name gives an empty initial, so only the frame is drawn.
    const QString initiale = nom.left(1);
    return [initiale](QPainter& p) {
        p.drawRect(QRectF(3, 3, 18, 18));
        Lettre(p, initiale, QRectF(3, 3, 18, 18), 14);
    };
}

QPixmap Dessine(const Dessin& dessin, qreal ratio) {
    // At ratio 2 the pixmap holds 48 by 48 pixels. Setting its device pixel ratio keeps the
    // painter working in the 24 by 24 grid.
    QPixmap image(QSize(kCote, kCote) * ratio);
    image.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, so it is cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(kEncre, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    dessin(p);
    return image;
}

} // namespace

QIcon IconeOutil(const QString& nom) {
    const Dessin dessin = DessinDe(nom);
    QIcon icone;
    // Both sizes go into the icon so that Qt can pick the sharper one for the screen's pixel
    // ratio.
    for (const qreal ratio : {1.0, 2.0}) {
        icone.addPixmap(Dessine(dessin, ratio));
    }
    return icone;
}
