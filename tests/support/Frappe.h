#pragma once

#include <QAbstractButton>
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

// A mnemonic (Alt+letter) animates its button's click: the button stays down and the click lands
// a moment later, later still on a loaded machine. Waits until no button is down any more (false if
// one stays down).
[[nodiscard]] inline bool AttendLesClicsAnimes() {
    return QTest::qWaitFor(
        [] {
            for (QWidget* w : QApplication::allWidgets()) {
                if (auto* bouton = qobject_cast<QAbstractButton*>(w); bouton != nullptr && bouton->isDown()) {
                    return false;
                }
            }
            return true;
        },
        5000);
}
