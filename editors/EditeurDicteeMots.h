#pragma once

#include "editors/CadreEditeur.h"
#include "regles/EditionDictee.h"

// The dictation editor: a title, an instruction, then ten rows of a word (braces around the letters given),
// its sound and its style, and a help document. The screen takes no font.
class EditeurDicteeMots : public CadreEditeur {
    Q_OBJECT
public:
    // Its fields, by the frame's Saisie(i) numbers: row n is kMot + n, kSon + n, kStyle + n.
    enum : int { kMot = 0, kSon = 10, kTitre = 20, kDescr = 21, kLien = 22, kStyle = 23, kConsigne = 33 };

    explicit EditeurDicteeMots(const TypeEcran& type, QWidget* parent = nullptr);

protected:
    bool PeutEnregistrer() const override;
    void PendantChargement(bool nouveau) override;
    void AvantEcriture() override;

private:
    RangeesDictee Rangees() const;
    void MetRangees(const RangeesDictee& rangees);
};
