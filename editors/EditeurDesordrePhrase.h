#pragma once

#include "editors/CadreEditeur.h"

// The words-in-order editor: one-line fields only, the answer's elements separated by "/" and shown
// in the exercise's font, values written as typed, three independent options.
class EditeurDesordrePhrase : public CadreEditeur {
    Q_OBJECT
public:
    // Its fields, by the frame's Saisie(i) numbers (which are not the screen's order).
    enum : int {
        kSon = 0,
        kLien = 1,
        kTitre = 2,
        kDescr = 3,
        kConsigne = 4,
        kDepart = 5,
        kReponse = 6,
        kCommentaire = 7,
        kIntrus = 8
    };

    explicit EditeurDesordrePhrase(const TypeEcran& type, QWidget* parent = nullptr);
};
