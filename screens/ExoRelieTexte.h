#pragma once

#include "regles/PartieRelie.h"
#include "screens/EcranExercice.h"

#include <QList>
#include <QPointF>

#include <memory>

class AireDefilante;
class ZoneElements;

// The linking screen: beginnings on the left, endings on the right, shuffled; the pupil clicks one
// and then one of the other side to draw them side by side on one row. The rules are PartieRelie's;
// this window places the texts on their rows, colours them and forwards clicks and keys.
class ExoRelieTexte : public EcranExercice {
    Q_OBJECT
public:
    explicit ExoRelieTexte(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoRelieTexte() override;

    const PartieRelie* Partie() const { return partie_.get(); }
    // Every text, drawn by one widget: the left text of pair i is element i, its right text element
    // N + i (pairs in sorted order).
    ZoneElements* Zone() const { return zone_; }
    // The element standing on that side of a row.
    int Element(Cote cote, int rangee) const;
    // The top-left corner of an element, in canvas units.
    QPointF PlaceElement(int element) const { return places_.value(element); }

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    IssueVerification Verifie(bool passer) override;

private:
    void Clique(int element);
    void Affiche();
    int Nombre() const;

    ExerciceRelie exercice_;
    QString debutTrace_; // the error line starts afresh on Recommencer
    std::unique_ptr<PartieRelie> partie_;
    AireDefilante* aire_;
    ZoneElements* zone_;
    QList<QPointF> places_;
};
