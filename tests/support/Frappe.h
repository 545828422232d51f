#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

// Types a text into a widget one character at a time, each as a key event carrying its text:
// QTest::keyClicks cannot send accented letters.
inline void TapeTexte(QWidget* cible, const QString& texte) {
    for (const QChar c : texte) {
        if (c == u'\n') { // a new line, as Enter makes it
            QTest::keyClick(cible, Qt::Key_Return);
            continue;
        }
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cible, &relache);
    }
}
