#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// The on-screen keyboard of the screens with typed input: four layouts of forty keys, and where
// its keys go.

inline constexpr int kNombreTouches = 40;

inline const QString kAzertyMajuscules = QStringLiteral("1,;.:!?€()AZERTYUIOPQSDFGHJKLMWXCVBN =+-");
inline const QString kAzertyMinuscules = QStringLiteral("àâéêèîôûùüazertyuiopqsdfghjklmwxcvbn ç'-");
inline const QString kAbcdMajuscules = QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ =+-");
inline const QString kAbcdMinuscules = QStringLiteral("àâéêèîôûùüabcdefghijklmnopqrstuvwxyz ç'-");

// The captions of Btn_ABC: it shows "abcd" while the keys are AZERTY.
inline const QString kLegendeAbcd = QStringLiteral("abcd");
inline const QString kLegendeAzer = QStringLiteral("azer");

// The layout that follows what the keys show: capitals when key 0 shows "à" (the case toggles),
// AZERTY when Btn_ABC shows "abcd".
const QString& ChaineClavier(const QString& legendeTouche0, const QString& legendeAbc);

// What a player's keyboard has beyond the common keys.
struct FormeClavier {
    bool deuxiemeMaj = false; // a second Maj after key 39
    // Eff after the backspace key (deletes after the caret), and a wider last key: a keyboard that
    // edits a whole sentence.
    bool suppr = false;
    // The backspace key captioned "raz": it starts the current answer over instead of erasing.
    bool raz = false;
    // The background of a key while the mouse button is down on it (RGB).
    unsigned fondAppuye = 0xC0C0C0;
};

struct GeometrieClavier {
    QRectF panneau;        // in canvas units
    QList<QRectF> touches; // in pixels inside the panel
    QRectF retourArriere;
    QRectF abc;
    QRectF flecheGauche;
    QRectF flecheDroite;
    QList<QRectF> majuscules; // one, or two when a second stands after key 39
    QRectF suppr;             // empty without Eff
};
// The panel is 660 x 175 units, centred, 5 above LigneBasse; panneauPixels is its size once scaled.
QRectF PanneauClavier(double yLigneBasse);
GeometrieClavier DisposeClavier(QSizeF panneauPixels, FormeClavier forme);
