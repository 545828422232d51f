#pragma once

#include "regles/PartieParagraphes.h"
#include "screens/AireDefilante.h"
#include "screens/EcranExercice.h"

#include <QList>

#include <memory>

class ElementActivable;

// The paragraphs-in-order screen: the paragraphs of a text shuffled in a column of slots, brought
// up one by one from the top. The rules are PartieParagraphes'; this window stacks the slots,
// colours them and forwards clicks and keys.
class ExoDesordreParagraphe : public EcranExercice {
    Q_OBJECT
public:
    explicit ExoDesordreParagraphe(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoDesordreParagraphe() override;

    const PartieParagraphes* Partie() const { return partie_.get(); }
    const QList<ElementActivable*>& Cases() const { return cases_; }
    // The column of slots; a text of many paragraphs scrolls.
    QScrollArea* Colonne() const { return colonne_; }

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    IssueVerification Verifie(bool passer) override;
    void DisposeConsigne() override;

private:
    void Clique(int slot);
    void Affiche();

    ExerciceParagraphes exercice_;
    std::unique_ptr<PartieParagraphes> partie_;
    AireDefilante* colonne_;
    QWidget* contenu_;
    QList<ElementActivable*> cases_;
    // The slot auto-correction refused at the last click (-1: none), and how many times in a row.
    int refuse_ = -1;
    int refus_ = 0;
};
