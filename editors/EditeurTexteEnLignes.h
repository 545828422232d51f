#pragma once

#include "editors/CadreEditeur.h"

// What sets apart the kinds whose exercise is a text of lines (paragraphs in order, linking,
// segmentation): the caption over the text, a note under it, and where the hidden description and
// the help document stand among the fields' numbers.
struct FormeTexteEnLignes {
    QString consigneTexte; // across the form, above the text (its mnemonic reaches it); else "Texte :"
    QString noteTexte;     // across the form, under the text
    int numeroDescr = 0;
    int numeroLien = 0;
};

// One editor for those kinds: a title, an instruction, the main text (one element per line, "|"
// between lines in the file), a sound, a help document, "Montrer avant de commencer" and
// "Autocorrection" (independent), every value written trimmed.
class EditeurTexteEnLignes : public CadreEditeur {
    Q_OBJECT
public:
    enum : int { kTitre = 0, kConsigne = 1, kExercice = 2, kSon = 3 };

    EditeurTexteEnLignes(const TypeEcran& type, const FormeTexteEnLignes& forme, QWidget* parent);

    int NumeroDescr() const { return numeroDescr_; }
    int NumeroLien() const { return numeroLien_; }

private:
    int numeroDescr_;
    int numeroLien_;
};

// The three kinds, each a row of the table in the source: their names are what the module editor
// and the tests see.
class EditeurDesordreParagraphe final : public EditeurTexteEnLignes {
    Q_OBJECT
public:
    explicit EditeurDesordreParagraphe(const TypeEcran& type, QWidget* parent = nullptr);
};

class EditeurRelieTexte final : public EditeurTexteEnLignes {
    Q_OBJECT
public:
    explicit EditeurRelieTexte(const TypeEcran& type, QWidget* parent = nullptr);
};

class EditeurSegmente final : public EditeurTexteEnLignes {
    Q_OBJECT
public:
    explicit EditeurSegmente(const TypeEcran& type, QWidget* parent = nullptr);
};
