#pragma once

#include "editors/CadreEditeur.h"

#include <array>

// The transformation editor: a title, an instruction, the starting sentence, the accepted sentences
// each followed by its comment, a sound, a help document, and the tolerances. Every field holds one
// line and is written trimmed.
class EditeurTransforme : public CadreEditeur {
    Q_OBJECT
public:
    // Its fields, by the frame's Saisie(i) numbers (which are not the screen's order).
    enum : int { kTitre = 0, kSon = 1, kExercice = 2, kConsigne = 13, kDescr = 14, kLien = 15 };
    static constexpr std::array<int, 5> kReponses = {8, 9, 10, 11, 6};
    static constexpr std::array<int, 5> kCommentaires = {7, 3, 4, 5, 12};

    explicit EditeurTransforme(const TypeEcran& type, QWidget* parent = nullptr);
};
