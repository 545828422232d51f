#pragma once

#include "regles/PartieAssocie.h"
#include "screens/EcranExercice.h"

#include <QList>

#include <array>
#include <memory>

class ElementActivable;
class QLabel;
class QListWidget;

// The association screen: one item at a time is shown at the top and the pupil clicks the heading
// of the series it belongs to (two to four series, in columns or in rows). The rules are
// PartieAssocie's; this window lays out the series, shows the item and the lists and forwards
// clicks and keys.
class ExoAssocie : public EcranExercice {
    Q_OBJECT
public:
    explicit ExoAssocie(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoAssocie() override;

    const PartieAssocie* Partie() const { return partie_.get(); }
    ElementActivable* Titre(int serie) const { return titres_[serie]; }
    QListWidget* Liste(int serie) const { return listes_[serie]; }
    QLabel* ItemCourant() const { return item_; }
    // Where the item's band ends and the series begin, in canvas units.
    double YLigne2() const { return yLigne2_; }

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    IssueVerification Verifie(bool passer) override;
    void CacheElementsMobiles() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void DisposeSeries();
    void Affiche();
    void Place(int serie);
    void Reprend(int serie, int entree);

    ExerciceAssocie exercice_;
    std::unique_ptr<PartieAssocie> partie_;
    std::array<ElementActivable*, kSeriesMax> titres_{};
    std::array<QListWidget*, kSeriesMax> listes_{};
    QLabel* item_;
    QFrame* ligne2_;
    QFrame* ligne3_;
    double yLigne2_ = 0;
    bool apercu_ = false; // the lists show the solution, on yellow
    bool reussi_ = false; // the lists' text turns green
};
