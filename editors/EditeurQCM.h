#pragma once

#include "editors/CadreEditeur.h"

#include <array>

class QToolButton;

// The multiple-choice editor: a title, a sound, the question, five answers each with the button of
// its kind (right, wrong, possible) on its left and its comment under it, a help document.
class EditeurQCM : public CadreEditeur {
    Q_OBJECT
public:
    // Its fields, in the frame's Saisie(i): five answers from kReponse, their comments from
    // kCommentaire.
    enum : int {
        kTitre,
        kSon,
        kQuestion,
        kReponse,
        kCommentaire = kReponse + 5,
        kDescr = kCommentaire + 5,
        kLien
    };

    explicit EditeurQCM(const TypeEcran& type, QWidget* parent = nullptr);

    QToolButton* BtnReponse(int i) const { return genres_[static_cast<std::size_t>(i)]; }

protected:
    int TailleMax() const override;
    QString ValeurAEcrire(int numero) const override;
    void PendantChargement(bool nouveau) override;
    void ApresEcriture() override;

private:
    void MetLettre(int reponse, const QString& lettre);

    std::array<QToolButton*, 5> genres_{};
};
