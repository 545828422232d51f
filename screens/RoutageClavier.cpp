/*
 * Ties each key signal of the on-screen keyboard to a handler that asks the target function for
 * its input afresh at every key, so the routed input may change between keys. Character, backspace
 * and delete do nothing on a null or read-only input; the arrows skip only a null one, so they
 * still move the caret in a read-only input.
 */
#include "screens/RoutageClavier.h"

#include "screens/ClavierEcran.h"

#include <QLineEdit>

RoutageClavier::RoutageClavier(ClavierEcran& clavier, Cible cible, bool fleches)
    : QObject(&clavier), cible_(std::move(cible)) {
    connect(&clavier, &ClavierEcran::caractere, this, &RoutageClavier::Caractere);
    connect(&clavier, &ClavierEcran::efface, this, &RoutageClavier::Efface);
    connect(&clavier, &ClavierEcran::supprime, this, &RoutageClavier::Supprime);
    if (fleches) {
        connect(&clavier, &ClavierEcran::fleche, this, &RoutageClavier::Fleche);
    }
}

void RoutageClavier::Caractere(const QString& caractere) {
    QLineEdit* saisie = cible_();
    if (saisie == nullptr || saisie->isReadOnly()) {
        return;
    }
    // The focus first: what the screen does on textEdited (move on to the next input) stands.
    saisie->setFocus();
    saisie->insert(caractere); // the length limit holds as for typed keys
}

void RoutageClavier::Efface() {
    QLineEdit* saisie = cible_();
    if (saisie == nullptr || saisie->isReadOnly()) {
        return;
    }
    saisie->setFocus();
    saisie->backspace();
}

void RoutageClavier::Supprime() {
    QLineEdit* saisie = cible_();
    if (saisie == nullptr || saisie->isReadOnly()) {
        return;
    }
    saisie->setFocus();
    saisie->del();
}

void RoutageClavier::Fleche(int sens) {
    QLineEdit* saisie = cible_();
    if (saisie == nullptr) {
        return;
    }
    if (sens < 0) {
        saisie->cursorBackward(false);
    } else {
        saisie->cursorForward(false);
    }
    saisie->setFocus();
}
