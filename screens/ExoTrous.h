#pragma once

#include "regles/PartieTrous.h"
#include "screens/EcranExercice.h"

#include <QFontMetricsF>
#include <QHash>

#include <memory>

class EtiquetteAPlacer;
class QScrollBar;
class ReserveEtiquettes;
class SaisieTrou;
class ZoneMots;

// The cloze screen: a text with holes, filled by typing, by picking labels from a pool, or by
// placing labels that come one at a time. The rules are PartieTrous'; this window lays the text
// out, shows each hole and label as the rules say and forwards the pupil's gestures.
class ExoTrous : public EcranExercice {
    Q_OBJECT
public:
    explicit ExoTrous(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoTrous() override;

    const PartieTrous* Partie() const { return partie_.get(); }
    // The box of each hole; a hole not yet laid out inside the canvas has none (nullptr).
    const QList<SaisieTrou*>& SaisiesTrous() const { return trous_; }
    // The box of a hole, made now if it had none.
    SaisieTrou* SaisieDuTrou(int trou);
    // Label mode: one per pool entry; sequential mode: the single label.
    const QList<EtiquetteAPlacer*>& EtiquettesAPlacer() const;
    QFrame* LigneEtiquettes() const { return ligneEtiquettes_; }
    ZoneMots* Mots() const { return mots_; }
    // The text's area between the two rules; a text longer than it scrolls inside it.
    QWidget* CadreTexte() const { return cadreTexte_; }
    QScrollBar* Defilement() const { return defilement_; }
    double LargeurTrou() const { return largeurTrou_; }
    int LongueurMax() const { return longueurMax_; }
    double HauteurTrou() const { return hauteurTrou_; }
    // Where each hole stands, in units.
    QPointF PlaceTrou(int trou) const;

    // Lays the words and holes out again; ajuste: found and shown holes shrink to their text.
    void Condense(bool ajuste);

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    IssueVerification Verifie(bool passer) override;
    void CacheElementsMobiles() override;
    void ToucheEntree() override;
    bool Tabulation(bool suivant) override;
    QLineEdit* SaisieClavier() override;
    bool FlechesClavier() const override { return false; }
    FormeClavier FormeDuClavier() const override { return {.deuxiemeMaj = true}; }

    void wheelEvent(QWheelEvent* evenement) override;

private:
    bool EnSaisie() const;
    void AjusteDefilement();
    void PlaceZone();
    void AssureVisible(const QWidget& element);
    double Largeur(const QString& texte) const;
    void CreeElements();
    void DimensionneTrous();
    void DisposeEtiqAPlacer();
    void Affiche();
    void Traite(const Effet& effet);
    void SaisitDansTrou(int trou, const QString& texte);
    bool AvanceAuTrouSuivant();

    ExerciceTrous exercice_;
    std::unique_ptr<PartieTrous> partie_;
    QWidget* cadreTexte_;
    QScrollBar* defilement_;
    ZoneMots* mots_;
    QFrame* ligneEtiquettes_;
    QList<SaisieTrou*> trous_;
    ReserveEtiquettes* reserve_;
    QList<ElementTexte> elements_;
    QList<double> largeursMots_;
    QList<double> largeursTrous_;
    QList<int> elementDuTrou_; // where each hole stands in the walk; -1 when it is never placed
    double largeurTrou_ = 0;
    int longueurMax_ = 0;
    double hauteurTrou_ = 0;
    double marge_ = 0; // room a box needs around its text, in units
    double yTexte_ = 0;
    QFontMetricsF mesure_{QFont()};
    mutable QHash<QString, double> mesures_; // text widths in the exercise font, in units
};
