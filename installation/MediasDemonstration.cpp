/*
 * Makes the demonstration course's picture and tune in code, so the course needs no image or tune
 * file for them. ImageClairDeLune paints a 640 by 480 scene in layers, each shape over the earlier
 * ones: sky, stars, halo and moon, hill, house. AirClairDeLune turns phrases of pitches and beat
 * counts into Note values for SyntheseNotes, which CoursDemonstration.cpp turns into lune.wav.
 */
#include "installation/MediasDemonstration.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <utility>

QImage ImageClairDeLune() {
    // RGB32 has no alpha. The sky gradient below fills every pixel before anything else is drawn.
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A vertical gradient from the dark colour at the top to the lighter one at the bottom.
    QLinearGradient ciel(0, 0, 0, 480);
    ciel.setColorAt(0, QColor(0x0B, 0x10, 0x3A));
    ciel.setColorAt(1, QColor(0x2C, 0x3E, 0x7A));
    p.fillRect(image.rect(), ciel);

    // Stars at fixed places, so the picture is the same at every build.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF8, 0xDC));
    // The 14 in the type must match the list. A shorter list would leave zero pairs, drawn as
    // stars at the top-left corner.
    constexpr std::array<std::pair<int, int>, 14> etoiles = {{{40, 40},
                                                              {110, 90},
                                                              {190, 30},
                                                              {260, 120},
                                                              {330, 50},
                                                              {560, 200},
                                                              {600, 60},
                                                              {70, 170},
                                                              {230, 200},
                                                              {380, 150},
                                                              {40, 235},
                                                              {610, 280},
                                                              {20, 300},
                                                              {300, 260}}};
    for (const auto& [x, y] : etoiles) {
        p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    }

    // The halo's alpha fades from 150 at the moon's centre to 0 at radius 130. It is painted
    // before the moon's disc, so the disc covers its middle.
    QRadialGradient halo(QPointF(470, 120), 130);
    halo.setColorAt(0, QColor(0xFF, 0xF6, 0xC8, 150));
    halo.setColorAt(1, QColor(0xFF, 0xF6, 0xC8, 0));
    p.setBrush(halo);
    p.drawEllipse(QPointF(470, 120), 130, 130);
    p.setBrush(QColor(0xFF, 0xF3, 0xB0));
    // The moon has radius 62. The two darker ellipses lie within it: (450, 100) is about 28 units
    // from the centre.
    p.drawEllipse(QPointF(470, 120), 62, 62);
    p.setBrush(QColor(0xEE, 0xDF, 0x96));
    p.drawEllipse(QPointF(450, 100), 12, 10);
    p.drawEllipse(QPointF(492, 140), 9, 8);

    // The hill and the house.
    QPainterPath colline;
    // The hill is a curve across the full width, closed down to the bottom edge. Painted after the
    // sky, it hides the sky's lower part.
    colline.moveTo(0, 400);
    colline.cubicTo(160, 330, 420, 360, 640, 390);
    colline.lineTo(640, 480);
    colline.lineTo(0, 480);
    colline.closeSubpath();
    p.setBrush(QColor(0x1E, 0x3B, 0x2A));
    p.drawPath(colline);

    p.setBrush(QColor(0xD9, 0xC8, 0xA0));
    // The roof is drawn after the wall, and its base at y = 285 overlaps the wall's top at 280, so
    // no sky shows between them.
    p.drawRect(120, 280, 180, 120);
    QPainterPath toit;
    toit.moveTo(100, 285);
    toit.lineTo(210, 205);
    toit.lineTo(320, 285);
    toit.closeSubpath();
    p.setBrush(QColor(0x8B, 0x2E, 0x22));
    p.drawPath(toit);
    p.setBrush(QColor(0x5A, 0x36, 0x1E));
    p.drawRect(150, 325, 45, 75);
    p.setBrush(QColor(0xF2, 0xC0, 0x4A));
    p.drawEllipse(QPointF(186, 365), 3, 3);
    // The window is filled with a radial gradient centred in it. The pen stays NoPen until the two
    // bars, so only those lines get the 4-pixel outline.
    QRadialGradient bougie(QPointF(250, 330), 40);
    bougie.setColorAt(0, QColor(0xFF, 0xD8, 0x60));
    bougie.setColorAt(1, QColor(0xC0, 0x80, 0x20));
    p.setBrush(bougie);
    p.drawRect(225, 305, 50, 45);
    p.setPen(QPen(QColor(0x5A, 0x36, 0x1E), 4));
    p.drawLine(250, 305, 250, 350);
    p.drawLine(225, 327, 275, 327);
    return image;
}

std::vector<Note> AirClairDeLune() {
    // At 0.32 s a beat, a four-beat note lasts 1.28 s.
    constexpr double temps = 0.32; // one beat, in seconds
    const double sol = 196.00;
    const double la = 220.00;
    const double si = 246.94;
    const double d = 261.63; // do
    const double r = 293.66; // ré
    const double m = 329.63; // mi
    // Each note: its pitch and its length in beats.
    const std::vector<std::pair<double, double>> phraseA = {{d, 1}, {d, 1}, {d, 1}, {r, 1}, {m, 2}, {r, 2},
                                                            {d, 1}, {m, 1}, {r, 1}, {r, 1}, {d, 4}};
    const std::vector<std::pair<double, double>> phraseB = {
        {r, 1}, {r, 1}, {r, 1}, {r, 1}, {la, 2}, {la, 2}, {r, 1}, {d, 1}, {si, 1}, {la, 1}, {sol, 4}};
    std::vector<Note> notes;
    // The verse runs A, A, B, A. Each phrase has 11 notes totalling 16 beats, so the verse is 64
    // beats, or 20.48 s.
    for (const auto* phrase : {&phraseA, &phraseA, &phraseB, &phraseA}) {
        for (const auto& [hauteur, duree] : *phrase) {
            // Each note keeps a steady pitch: start and end frequency are the same.
            notes.push_back({hauteur, hauteur, duree * temps});
        }
    }
    return notes;
}
