#pragma once

#include "regles/PartieQCM.h"
#include "screens/EcranExercice.h"

#include <QList>

#include <memory>

class ElementActivable;
class QLabel;

// The multiple-choice screen: a question and up to five answers the pupil selects, then checks.
// The rules are PartieQCM's; this window shows each answer as they say, judges them one by one with
// their comments and cue sounds, and forwards clicks and keys.
class ExoQCM : public EcranExercice {
    Q_OBJECT
public:
    explicit ExoQCM(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoQCM() override;

    const PartieQCM* Partie() const { return partie_.get(); }
    QLabel* Question() const { return question_; }
    ElementActivable* Reponse(int i) const { return reponses_[i]; }
    QLabel* CommentaireReponse(int i) const { return commentaires_[i]; }

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    IssueVerification Verifie(bool passer) override;

private:
    void Dispose();
    void Clique(int reponse);
    void AfficheReponse(int reponse);

    ExerciceQCM exercice_;
    std::unique_ptr<PartieQCM> partie_;
    QLabel* question_;
    QList<ElementActivable*> reponses_;
    QList<QLabel*> commentaires_;
};
