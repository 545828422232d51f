#pragma once

#include "editors/CadreEditeur.h"

#include <array>

// The association editor: four series side by side, each a one-line heading and a box of items (one
// per line), the heading of the first series showing the exercise's font and every other series box
// taking it too; values written trimmed.
class EditeurAssocie : public CadreEditeur {
    Q_OBJECT
public:
    // Its fields, by the frame's Saisie(i) numbers; series n: heading kEtiquettes[n], items kItems[n].
    enum : int { kTitre = 0, kConsigne = 1, kSon = 2, kDescr = 11, kLien = 12 };
    static constexpr std::array<int, 4> kEtiquettes = {3, 5, 7, 9};
    static constexpr std::array<int, 4> kItems = {4, 6, 8, 10};

    explicit EditeurAssocie(const TypeEcran& type, QWidget* parent = nullptr);

protected:
    int TailleMax() const override { return 8; }
    bool PeutEnregistrer() const override;
};
