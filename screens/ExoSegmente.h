#pragma once

#include "regles/PartieSegmente.h"
#include "screens/EcranExercice.h"

#include <QList>

#include <memory>

class SaisieSegment;

// The segmentation screen: lines of text whose separating spaces were taken away; the pupil puts
// them back by choosing places between two characters. The rules are PartieSegmente's; this window
// stacks the lines, shows them and forwards clicks and keys.
class ExoSegmente : public EcranExercice {
    Q_OBJECT
public:
    explicit ExoSegmente(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoSegmente() override;

    const PartieSegmente* Partie() const { return partie_.get(); }
    const QList<SaisieSegment*>& Lignes() const { return lignes_; }

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    IssueVerification Verifie(bool passer) override;
    void DisposeConsigne() override;

private:
    void Clique(int ligne, int position);
    void Affiche(int ligne);
    void AfficheTout();

    ExerciceSegmente exercice_;
    std::unique_ptr<PartieSegmente> partie_;
    QList<SaisieSegment*> lignes_;
};
