#pragma once

#include <QCursor>
#include <QGuiApplication>

// The busy pointer for as long as the object lives. Without a graphical application (a command-line
// helper) there is no pointer to change.
class CurseurOccupe {
public:
    CurseurOccupe() : actif_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (actif_) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
    }
    ~CurseurOccupe() {
        if (actif_) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    CurseurOccupe(const CurseurOccupe&) = delete;
    CurseurOccupe& operator=(const CurseurOccupe&) = delete;

private:
    bool actif_;
};
