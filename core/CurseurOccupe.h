#pragma once

#include "platform/VerrouPartage.h"

#include <QCursor>
#include <QGuiApplication>

#include <memory>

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

// While another computer holds a lock of the results folder: the busy pointer, so that the wait
// does not look like a program that stopped answering.
class AttenteCurseur : public plateforme::AttenteVerrou {
public:
    void Commence() override { curseur_ = std::make_unique<CurseurOccupe>(); }
    void Termine() override { curseur_.reset(); }

private:
    std::unique_ptr<CurseurOccupe> curseur_;
};
