#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Types a text the way a keyboard would, one key event per character carrying its text, so that
// accented letters work (QTest::keyClicks cannot send them).
inline void TapeTexte(QWidget* cible, const QString& texte) {
    for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &appui);
        QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &relache);
    }
}
