#pragma once

#include "regles/PartieDictee.h"
#include "screens/EcranExercice.h"

#include <QList>

#include <memory>

class ElementActivable;
class QListWidget;

// The word-dictation screen: each word is heard, then typed into its row of letter boxes. The
// rules are PartieDictee's; this window shows the boxes, the cursor and the bin of wrong words,
// plays the words and takes the keys.
class ExoDicteeMots : public EcranExercice {
    Q_OBJECT
public:
    // Ecouter plays the current word (the place and shortcut of Répéter).
    enum : int { kVerifier = 1, kSuite = 2, kPasser = 4, kEcouter = 5 };

    explicit ExoDicteeMots(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoDicteeMots() override;

    const PartieDictee* Partie() const { return partie_.get(); }
    const QList<ElementActivable*>& Boites() const { return boites_; }
    QListWidget* Poubelle() const { return poubelle_; }

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    // One word at a time: a check in steps, each word's Suite presenting the next one.
    IssueVerification Verifie(bool passer) override;
    bool EtapeSuivante() override;
    QString SonARepeter() const override;
    // The keys go to the window, which types into the cursor box.
    QWidget* PremierElement() override { return this; }
    void DisposeConsigne() override;
    void IconesDuLecteur(bool actif) override;
    void ToucheEntree() override;
    void keyPressEvent(QKeyEvent* evenement) override;
    // The panel's keys type into the boxes; its backspace, "raz", presents the word again.
    FormeClavier FormeDuClavier() const override { return {.raz = true, .fondAppuye = 0xE0F0FF}; }
    bool FlechesClavier() const override { return false; }

private:
    // The current word's boxes, its sound played.
    void MontreMot();
    void Affiche();
    void MontrePoubelle();
    // A character typed, from the physical keyboard or the panel.
    void Tape(QChar caractere);
    void Raz();
    void RelieClavier();

    QList<MotDictee> mots_;
    std::unique_ptr<PartieDictee> partie_;
    QList<ElementActivable*> boites_;
    QListWidget* poubelle_;
    bool clavierRelie_ = false;
};
