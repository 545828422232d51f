#pragma once

#include "editors/CadreEditeur.h"

// The reconstruction editor: a title, an instruction, the text (words in braces are given to the
// pupil, with the cloze editor's brace tools), a sound, a help document, and the tolerances.
class EditeurReconstitution : public CadreEditeur {
    Q_OBJECT
public:
    // Its fields, in the order of the frame's Saisie(i).
    enum : int { kTitre, kConsigne, kExercice, kSon, kLien, kDescr };

    explicit EditeurReconstitution(const TypeEcran& type, QWidget* parent = nullptr);
};
