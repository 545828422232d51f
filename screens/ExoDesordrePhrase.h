#pragma once

#include "regles/PartieDesordre.h"
#include "screens/EcranExercice.h"

#include <QList>

#include <memory>

class QFrame;
class QLabel;
class ZoneElements;

// The words-in-order screen: the elements of a sentence, shuffled in the pool with intruders, are
// clicked in order into the answer row (and clicked back). The rules are PartieDesordre's; this
// window places the elements on their two rows, colours them and forwards clicks and keys.
class ExoDesordrePhrase : public EcranExercice {
    Q_OBJECT
public:
    explicit ExoDesordrePhrase(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoDesordrePhrase() override;

    const PartieDesordre* Partie() const { return partie_.get(); }
    // The elements, drawn by one widget over both rows.
    ZoneElements* Zone() const { return zone_; }
    QLabel* Depart() const { return depart_; }
    QLabel* Modele() const { return modele_; }
    QLabel* Commentaire() const { return commenter_; }
    // The top-left corner of an element, in canvas units.
    QPointF PlaceElement(int element) const { return places_.value(element); }

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    IssueVerification Verifie(bool passer) override;
    void CacheElementsMobiles() override;
    void DisposeConsigne() override;

private:
    void Clique(int element);
    void Affiche();
    double Largeur(int element) const;
    int Nombre() const;

    ExerciceDesordre exercice_;
    std::unique_ptr<PartieDesordre> partie_;
    ZoneElements* zone_;
    QList<double> domiciles_; // each element's home x in the pool
    QList<QPointF> places_;
    double hauteur_ = 0; // an element's height, canvas units
    QLabel* depart_;
    QLabel* modele_;
    QLabel* commenter_;
    QFrame* ligneEtiquettes_;
    QFrame* trait_;
    QFrame* trait2_;
};
