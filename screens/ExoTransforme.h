#pragma once

#include "regles/PartieTransforme.h"
#include "screens/EcranExercice.h"

#include <QList>

#include <memory>

class QLabel;
class QLineEdit;

// The transformation screen: a starting sentence and a copy of it that the pupil rewrites until it
// equals an accepted sentence. There is no Vérifier: the line is compared after every change, and
// the screen ends the moment one matches. Couper, Copier and Coller act on the system clipboard.
// The rules are PartieTransforme's; this window shows the line and forwards every change.
class ExoTransforme : public EcranExercice {
    Q_OBJECT
public:
    // The player's own captions, beside the frame's: 7 to 9, and Aide moved to 10.
    static constexpr int kCouper = 7;
    static constexpr int kCopier = 8;
    static constexpr int kColler = 9;
    static constexpr int kAide = 10;

    explicit ExoTransforme(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoTransforme() override;

    const PartieTransforme* Partie() const { return partie_.get(); }
    QLabel* PhraseDepart() const { return phraseDepart_; }
    QLineEdit* SaisiePhrase() const { return saisie_; }
    QLabel* Corrige() const { return corrige_; }

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    IssueVerification Verifie(bool passer) override;
    void DisposeConsigne() override;
    QLineEdit* SaisieClavier() override;
    FormeClavier FormeDuClavier() const override { return {.suppr = true}; }
    void IconesDuLecteur(bool actif) override;
    void CliqueAutre(int index) override;
    bool AidesGardeesAuRecommencer() const override { return true; }

    void changeEvent(QEvent* evenement) override;

private:
    // The starting sentence, the pupil's line and the comment under it.
    QList<QWidget*> Phrases() const;
    void Dispose();
    void Compare();
    void ActualiseEdition();
    // The line locked on a sentence, and the comment under it, in the colour of the outcome.
    void MontrePhrase(const QString& phrase, const QString& commentaire, const QColor& couleur,
                      const QString& etat);

    std::unique_ptr<PartieTransforme> partie_;
    QLabel* phraseDepart_;
    QLineEdit* saisie_;
    QLabel* corrige_;
    bool actif_ = false; // the side captions are offered
    bool dejaActive_ = false;
};
