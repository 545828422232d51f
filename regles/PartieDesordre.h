#pragma once

#include "regles/Melange.h"
#include "regles/SuiviEcran.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules of a words-in-order screen, apart from its window: the elements of the sentence and the
// intruders, their shuffle into the pool, the clicks that move them between the pool and the answer
// row, the check (Vérifier or auto-correction), Passer, the counters and the error line.

struct ExerciceDesordre {
    QString depart;      // [DEPART]
    QString reponse;     // [REP0]: the elements in order, separated by "/"
    QString intrus;      // [INTRUS]
    QString commentaire; // [COM]
    bool montrer = false;
    bool autocorrection = false;
    bool modele = false;
};
ExerciceDesordre LitExerciceDesordre(const QString& texteFichier);

// The parts of a value cut at "/" whose text is not only spaces, each kept exactly.
QStringList ElementsDe(const QString& valeur);

// How an element looks; the window maps each to its colours.
enum class AspectElement {
    Reserve, // navy on cyan
    Juste,   // green on white
    Barre,   // red, struck through, on white
    Montre,  // shown by Passer: dark red on white
    Apercu,  // the solution shown first: black on yellow
};

struct ElementEnJeu {
    QString texte;
    bool intrus = false;
    bool dansReponse = false; // in the answer row (else in the pool, at its home place)
    bool place = false;       // frozen as correctly placed
    bool fige = false;        // frozen for another reason
    AspectElement aspect = AspectElement::Reserve;
    bool Libre() const { return !place && !fige; }
};

class PartieDesordre {
public:
    PartieDesordre(ExerciceDesordre exercice, SuiviEcran& suivi);

    // [REP0] shorter than three characters.
    bool EstVide() const { return exercice_.reponse.size() < 3; }
    // Creates the elements; with [MONTRER], the answer's elements frozen in the answer row.
    void Prepare();
    // Commencer: every element free, shuffled into the pool.
    void Commence();

    struct Effet {
        bool change = false; // something moved or changed look
        bool erreur = false; // auto-correction refused it: the failure cue, without waiting
        bool reussi = false; // the whole answer is in place
    };
    Effet Clique(int element);

    enum class Resultat { Vide, Juste, Faux };
    // Vérifier: the answer row judged and, when wrong, corrected (its right beginning frozen, the
    // rest sent back to the pool).
    Resultat Verifie();
    // Passer: the check, then the whole answer put in the answer row.
    void Passe();
    // The end of the screen: only the placed elements stay.
    bool Visible(int element) const;

    const ExerciceDesordre& Exercice() const { return exercice_; }
    const QList<ElementEnJeu>& Elements() const { return elements_; }
    // The answer row, left to right.
    const QList<int>& Rangee() const { return rangee_; }
    // The pool's order: the element at each home place, left to right.
    const QList<int>& Reserve() const { return reserve_; }
    int Restants() const { return suivi_.compteurs.ATrouver - suivi_.compteurs.Trouves; }
    QString CommentaireFinal() const;

private:
    QStringList TextesDeLaRangee() const;
    void Place(int element);
    void MarqueJuste(int element);
    // One error: the attempted sequence, each text followed by "/" (trimmed as a whole after a
    // check), and " - ".
    void Erreur(const QStringList& textes, bool rogne);

    ExerciceDesordre exercice_;
    SuiviEcran& suivi_;
    QStringList attendus_;
    QList<ElementEnJeu> elements_;
    QList<int> rangee_;
    QList<int> reserve_;
    bool termine_ = false;
};
