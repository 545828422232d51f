#pragma once

#include "regles/SuiviEcran.h"

#include <QList>
#include <QString>

#include <functional>

// The rules of a segmentation screen, apart from its window: lines whose separating spaces were
// taken away, clicks between two characters that put or take away a space (or, with
// auto-correction, place a right separator for good), the check, Passer, the counters and the error
// line.

// A space that is never to be found: shown from the start ("_" in the file), and every separator
// once found.
inline constexpr char16_t kEspaceFixe = u'\u00A0';

struct ExerciceSegmente {
    QString texte; // [EXERCICE]
    bool montrer = false;
    bool autocorrection = false;
};
ExerciceSegmente LitExerciceSegmente(const QString& texteFichier);

enum class EtatLigne { Jeu, Apercu, Juste, Solution };

struct LigneSegmentee {
    QString solution; // trimmed, "_" made fixed spaces; found separators become fixed spaces too
    QString texte;    // what the pupil sees
    bool verrou = false;
    EtatLigne etat = EtatLigne::Jeu;
};

class PartieSegmente {
public:
    PartieSegmente(ExerciceSegmente exercice, SuiviEcran& suivi);

    bool EstVide() const { return exercice_.texte.size() < 3; }
    // The lines (trimmed empty ones skipped) and the separators to find.
    void Prepare();
    // [MONTRER]: every line shows its solution, locked.
    void MontreSolution();
    // Commencer: every line without its separators.
    void Commence();

    struct Effet {
        bool change = false;
        bool erreur = false; // a wrong click under auto-correction: the failure cue, without waiting
        bool fin = false;    // every separator found
    };
    // A click with the caret after `position` characters of the line.
    Effet Clique(int ligne, int position);

    // Vérifier, and Passer (passer = true). montreErreur(ligne, texte) is called for each wrong space
    // while it shows as "¤" (the window shows it and plays the failure cue to its end); the space is
    // taken away after it returns.
    IssueVerification Verifie(bool passer, const std::function<void(int, const QString&)>& montreErreur);

    const QList<LigneSegmentee>& Lignes() const { return lignes_; }
    int Restants() const { return suivi_.compteurs.ATrouver - suivi_.compteurs.Trouves; }

private:
    void Termine(int ligne);

    ExerciceSegmente exercice_;
    SuiviEcran& suivi_;
    QList<LigneSegmentee> lignes_;
};
