#pragma once

#include "editors/CadreEditeur.h"

#include <array>

class QPlainTextEdit;
class QPushButton;

// The highlighting editor: a title, an instruction, the text whose groups are framed in one of four
// colours, a sound, the labels of the colours, the comment lines of the groups, a help document, and
// the options that choose the screen's mode.
class EditeurSurligne : public CadreEditeur {
    Q_OBJECT
public:
    // Its tools past the common ones ("Commentaire sonore" is hidden).
    enum : int {
        kEncadrerJaune = 8,
        kEncadrerRouge,
        kEncadrerBleu,
        kEncadrerVert,
        kDesencadrerSurligne,
        kDesencadrerToutSurligne
    };
    // Its fields, in the order of the frame's Saisie(i): the labels of the four colours from kDelim.
    enum : int { kTitre, kConsigne, kExercice, kSon, kDelim, kDescr = kDelim + 4, kCommentaires, kLien };

    explicit EditeurSurligne(const TypeEcran& type, QWidget* parent = nullptr);

    QPushButton* BtnCommentaires() const { return btnCommentaires_; }

protected:
    void OptionChangee(int index, bool cochee) override;
    void PendantChargement(bool nouveau) override;
    void ApresChargement() override;

private:
    void AjouteLesCommentaires();
    void MontreLeBleu();

    QPushButton* btnCommentaires_ = nullptr;
    QPlainTextEdit* commentaires_ = nullptr;
};
