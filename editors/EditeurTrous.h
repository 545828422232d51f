#pragma once

#include "editors/CadreEditeur.h"

// The cloze editor: a title, an instruction, the text with its holes in braces, a sound, the words
// the screen leaves aside (or offers as labels), a help document, and the cloze options.
class EditeurTrous : public CadreEditeur {
    Q_OBJECT
public:
    // Its fields, in the order of the frame's Saisie(i).
    enum : int { kTitre, kConsigne, kExercice, kSon, kIntrus, kDescr, kLien };

    explicit EditeurTrous(const TypeEcran& type, QWidget* parent = nullptr);

protected:
    void OptionChangee(int index, bool cochee) override;
    void ApresChargement() override;
};
