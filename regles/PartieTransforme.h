#pragma once

#include "regles/SuiviEcran.h"

#include <QString>
#include <QStringList>

// The rules of a sentence-transformation screen, apart from its window: the starting sentence, the
// accepted sentences and their comments, the tolerances, and the comparison made after every
// change of the pupil's line.

inline constexpr int kNombrePhrasesJustes = 5;

// Which differences a comparison forgives: [TMAJ], [TACC], [TPON].
struct TolerancesPhrase {
    bool majuscules = false;
    bool accents = false;
    bool ponctuation = false;
};

struct ExerciceTransforme {
    QString depart;           // [EXERCICE]
    QStringList phrases;      // [REP0]..[REP4], the empty ones left out
    QStringList commentaires; // [COM<n>] of each kept sentence, trimmed
    bool montrer = false;     // [MONTRER]
    TolerancesPhrase tolerances;
};
ExerciceTransforme LitExerciceTransforme(const QString& texteFichier);

// The form two sentences are compared in: the typographic forms made simple, runs of spaces made
// single, then, by tolerance, accents folded, punctuation made spaces, small letters; the ends
// trimmed. The spaces that folding and punctuation leave are not merged again, so a comma left
// out inside a sentence still makes a difference.
QString NettoiePhrase(const QString& phrase, const TolerancesPhrase& tolerances);

class PartieTransforme {
public:
    PartieTransforme(ExerciceTransforme exercice, SuiviEcran& suivi);

    // A starting sentence of fewer than three characters makes no exercise.
    bool EstVide() const { return exercice_.depart.size() < 3; }
    // One sentence to reach; nothing reached yet.
    void Demarre();
    // The pupil's line has changed: the index of the first accepted sentence it now equals (and
    // the sentence counts as found), or -1.
    int Compare(const QString& ligne);

    const QString& Depart() const { return exercice_.depart; }
    bool Montrer() const { return exercice_.montrer; }
    // What [MONTRER] and Passer show: the first accepted sentence and its comment ("" when none).
    QString Solution() const { return exercice_.phrases.value(0); }
    QString CommentaireSolution() const { return exercice_.commentaires.value(0); }
    const QString& Phrase(int i) const { return exercice_.phrases[i]; }
    const QString& Commentaire(int i) const { return exercice_.commentaires[i]; }

private:
    ExerciceTransforme exercice_;
    SuiviEcran& suivi_;
};
