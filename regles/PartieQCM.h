#pragma once

#include "regles/SuiviEcran.h"

#include <QList>
#include <QString>

#include <array>

// The rules of a multiple-choice screen, apart from its window: the question, the five answer
// slots, the selection, the check with its counters and error line.

inline constexpr int kNombreReponsesQCM = 5;

struct ExerciceQCM {
    QString question;                                     // [QUEST], "|" for each line break
    std::array<QString, kNombreReponsesQCM> reponses;     // [REP0]..[REP4]: kind letter then text
    std::array<QString, kNombreReponsesQCM> commentaires; // [COM0]..[COM4]
};
ExerciceQCM LitExerciceQCM(const QString& texteFichier);

// The question as it shows: each "|" a line break, and one more at the end.
QString QuestionAffichee(const QString& question);

// What an answer's first letter makes it.
enum class GenreReponse { Juste, Fausse, Possible, Inerte };
GenreReponse GenreDe(const QString& valeur);

// How an answer looks; the window maps each state to its colours.
enum class EtatReponse {
    Libre,    // black
    Choisie,  // selected: blue
    Trouvee,  // a right answer selected at a check: green, commented
    Oubliee,  // a right answer left out at Passer: dark red, commented
    Fausse,   // a wrong answer selected: red, struck through, commented
    Possible, // a possible answer selected: purple, commented
    Ecartee,  // a wrong answer left out at Passer: struck through, still unjudged
};

struct ReponseEnJeu {
    QString texte;       // the value without its kind letter
    QString tag;         // the whole value while unjudged; "" for an empty slot or once judged
    QString commentaire; // [COM<n>]
    EtatReponse etat = EtatReponse::Libre;
    // Judged: coloured, commented, locked.
    bool Jugee() const {
        return etat == EtatReponse::Trouvee || etat == EtatReponse::Oubliee || etat == EtatReponse::Fausse ||
               etat == EtatReponse::Possible;
    }
};

// One answer judged by a check, in slot order: the window shows it and plays its cue to the end
// before the next.
struct JugementReponse {
    int reponse = 0;
    enum class Son { Reussi, Echec, Possible } son = Son::Reussi;
};

class PartieQCM {
public:
    PartieQCM(ExerciceQCM exercice, SuiviEcran& suivi);

    bool EstVide() const { return exercice_.question.isEmpty(); }
    // Fills the slots and counts the right answers (ATrouver).
    void Demarre();
    // Toggles the answer's selection; false when it cannot be selected (empty slot, judged).
    bool Clique(int reponse);
    // The check. The answers judged, in slot order, go to `juges`.
    IssueVerification Verifie(bool passer, QList<JugementReponse>& juges);
    // Right answers still to find.
    int Restantes() const { return suivi_.compteurs.ATrouver - suivi_.compteurs.Trouves; }

    const QList<ReponseEnJeu>& Reponses() const { return reponses_; }
    QString Question() const { return QuestionAffichee(exercice_.question); }

private:
    ExerciceQCM exercice_;
    SuiviEcran& suivi_;
    QList<ReponseEnJeu> reponses_;
};
