#pragma once

#include <QObject>

#include <functional>

class ClavierEcran;
class QLineEdit;

// Routes the on-screen keyboard's keys to the input a screen names at the moment of the key: a
// character goes in at the caret, the backspace key takes away the character before it, Eff the one
// after it, the arrows move the caret. A read-only input takes nothing. The input then says textEdited, as
// when the pupil types on the physical keyboard, so the screen handles both alike.
class RoutageClavier : public QObject {
    Q_OBJECT
public:
    using Cible = std::function<QLineEdit*()>;
    // fleches: whether the arrow keys move the caret (some screens give them no meaning).
    RoutageClavier(ClavierEcran& clavier, Cible cible, bool fleches = true);

private:
    void Caractere(const QString& caractere);
    void Efface();
    void Supprime();
    void Fleche(int sens);

    Cible cible_;
};
