#pragma once

#include "regles/SuiviEcran.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules of a paragraphs-in-order screen, apart from its window: the paragraphs shuffled into a
// column of slots, the clicks that bring them up (or send them down), the check or auto-correction,
// Passer, the counters and the error line.

struct ExerciceParagraphes {
    QString texte;           // [EXERCICE] with each "||" made "|"
    QStringList paragraphes; // the text cut at "|", empty parts included
    bool montrer = false;
    bool autocorrection = false;
};
ExerciceParagraphes LitExerciceParagraphes(const QString& texteFichier);

// What a slot shows, by its text colour.
enum class EtatCase {
    Ouverte, // navy: its paragraph may be clicked up
    Posee,   // teal: settled by the pupil, a click sends it down
    Juste,   // green: confirmed right
    Passee,  // dark red: filled in by Passer
    Apercu,  // purple: the text shown in order before Commencer
};

class PartieParagraphes {
public:
    PartieParagraphes(ExerciceParagraphes exercice, SuiviEcran& suivi);

    bool EstVide() const { return exercice_.texte.size() < 3; }
    // A single paragraph: nothing to put in order.
    bool RienAOrdonner() const { return exercice_.paragraphes.size() < 2; }
    // Each slot shows its own paragraph (in purple with [MONTRER]).
    void Prepare();
    // Commencer: the paragraphs shuffled until none stands in its own slot (as text).
    void Commence();

    struct Effet {
        bool change = false;
        bool erreur = false; // auto-correction refused it: the failure cue, without waiting
        bool reussi = false; // every slot right
    };
    Effet Clique(int slot);
    // Vérifier is offered once every slot but the last is settled.
    bool VerificationPossible() const;
    // Vérifier and Passer. `erreur` when a wrong slot was found (the failure cue, waited for).
    IssueVerification Verifie(bool passer, bool& erreur);

    int Nombre() const { return static_cast<int>(exercice_.paragraphes.size()); }
    // The paragraph each slot shows, and its text.
    int Montre(int slot) const { return montres_[slot]; }
    const QString& Texte(int slot) const { return exercice_.paragraphes[montres_[slot]]; }
    EtatCase Etat(int slot) const { return etats_[slot]; }
    const ExerciceParagraphes& Exercice() const { return exercice_; }

private:
    int PremiereOuverte() const;
    bool ALaBonnePlace(int slot) const { return Texte(slot) == exercice_.paragraphes[slot]; }
    void Erreur(int jusqua);
    void MarqueJuste(int slot);

    ExerciceParagraphes exercice_;
    SuiviEcran& suivi_;
    QList<int> montres_;
    QList<EtatCase> etats_;
};
