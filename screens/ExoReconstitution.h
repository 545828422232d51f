#pragma once

#include "regles/PartieReconstitution.h"
#include "screens/AireDefilante.h"
#include "screens/EcranExercice.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class ZoneElements;

// The reconstruction screen: a text whose words are masked by bullets; the pupil types words in
// any order and each one reveals every place it occurs. A few timed previews show the whole text
// for a moment. The rules are PartieReconstitution's; this window draws the text (one widget for
// all its words), holds the input row and the wrong-word list, and forwards the typed words.
class ExoReconstitution : public EcranExercice {
    Q_OBJECT
public:
    // The player's captions beside the frame's: Placer is its Vérifier, Ecouter its Répéter.
    static constexpr int kPlacer = 1;
    static constexpr int kEcouter = 5;
    static constexpr int kApercu = 8;

    explicit ExoReconstitution(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoReconstitution() override;

    const PartieReconstitution* Partie() const { return partie_.get(); }
    ZoneElements* Zone() const { return zone_; }
    QScrollArea* Defilement() const { return defilement_; }
    QLineEdit* SaisieMot() const { return saisie_; }
    QListWidget* ListePoubelle() const { return poubelle_; }
    QLabel* NombreFlash() const { return nombreFlash_; }
    // The seconds a preview has left, as the pupil sees and hears them.
    QLabel* CompteARebours() const { return compteARebours_; }
    QTimer* Minuterie() const { return minuterie_; }

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    IssueVerification Verifie(bool passer) override;
    void ToucheEntree() override;
    QLineEdit* SaisieClavier() override;
    bool FlechesClavier() const override { return false; }
    FormeClavier FormeDuClavier() const override { return {.deuxiemeMaj = true, .fondAppuye = 0xE0F0FF}; }
    void IconesDuLecteur(bool actif) override;
    void CliqueAutre(int index) override;
    bool SonAuCommencer() const override { return false; }

    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    class Libelles;
    void DisposeLigneSaisie();
    // Draws the text: the words left masked, or shown (montrer).
    void PlaceMots(bool montrer);
    void ActualisePlacer();
    void Apercu();
    void AnnonceRebours();
    void FinApercu();

    std::unique_ptr<PartieReconstitution> partie_;
    AireDefilante* defilement_;
    ZoneElements* zone_;
    QListWidget* poubelle_;
    QLabel* nombreFlash_;
    QLabel* invite_;
    QLineEdit* saisie_;
    QLabel* compteARebours_;
    QTimer* minuterie_;
    QTimer* rebours_;
    std::unique_ptr<Libelles> libelles_;
    bool actif_ = false;
    int secondesRestantes_ = 0; // of the preview under way
    double droiteTexte_ = 0;    // where the text wraps, left of the wrong-word list
};
