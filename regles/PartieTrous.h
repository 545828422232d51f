#pragma once

#include "regles/PlacementEtiquettes.h"
#include "regles/SuiviEcran.h"
#include "regles/TexteTrous.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The rules of a cloze screen, apart from its window: what each hole and label holds and shows,
// the counters, the error line and the check. The window forwards the pupil's gestures here while
// its frame takes input, and shows the result.

enum class ModeTrous { Saisie = 0, Etiquettes = 1, Sequence = 2 };

struct ExerciceTrous {
    QString texte; // TexteDeLExercice([EXERCICE])
    ModeTrous mode = ModeTrous::Saisie;
    bool montrer = false;
    bool autocorrection = false;
    Tolerance tolerance;
    QString intrus; // intruders (labels) or the order of the labels (sequential)
};
// The cloze keys of a screen file's text.
ExerciceTrous LitExerciceTrous(const QString& texteFichier);

// How a hole looks; the window maps each state to its colours.
enum class EtatTrou {
    Ouvert,      // cyan, navy text
    Courant,     // typing: magenta, white text
    Destination, // a label may land here: magenta
    Trouve,      // white, green underlined text, locked
    Montre,      // the solution shown first: yellow, locked
    Faux,        // red, white text, while the failure sound plays
    Resolu,      // solved by Passer: red, white text, the answer shown
};

struct TrouEnJeu {
    QString texte; // what the box holds
    QString tag;   // the expected answer while open; "" once found or solved
    EtatTrou etat = EtatTrou::Ouvert;
    // A hole of spaces only has no answer: it counts as found in every test, but never as found.
    bool Trouve() const { return tag.isEmpty(); }
};

// What the window has to do after a gesture.
struct Effet {
    bool trouve = false; // a hole was found: lay the text out again, found holes shrunk
    bool erreur = false; // play the failure cue without waiting
    bool reussi = false; // every hole found: the screen ends
    int focus = -1;      // typing: the hole that takes the focus
};

class PartieTrous {
public:
    PartieTrous(ExerciceTrous exercice, SuiviEcran& suivi);

    // Finds the holes, fills the pool (and the intruders), shuffles the labels or prepares the
    // queue. False when the text has no hole.
    bool Demarre();
    // [MONTRER]: every hole shows its answer, locked, until Commencer.
    void MontreSolution();
    void Commence();
    // The end of the screen: labels put away.
    void Termine();

    // Typing mode.
    void ActiveTrou(int trou);
    Effet SaisitTexte(int trou, const QString& texte);
    // The first hole after the current one still open, or -1 (no wrap).
    int TrouSuivant() const;

    // Label modes.
    void ChoisitEtiquette(int etiquette);
    Effet ClicTrou(int trou);

    // fn_Fini: every hole holds some text (the window offers Vérifier while it takes input).
    bool Complet() const;

    // The check. montreErreur(trou) is called for each wrong hole while it shows red (not with
    // passer); the hole is emptied after it returns. Effet::reussi when everything is found.
    Effet Verifie(bool passer, const std::function<void(int)>& montreErreur);

    const ExerciceTrous& Exercice() const { return exercice_; }
    ModeTrous Mode() const { return exercice_.mode; }
    const QList<Trou>& Trous() const { return trous_; }
    const QList<TrouEnJeu>& EnJeu() const { return enJeu_; }
    const QStringList& Pool() const { return pool_; }
    // Label mode: one per pool entry, in the shuffled order. Sequential mode: the single label.
    const QList<EtiquetteEnJeu>& Etiquettes() const {
        return exercice_.mode == ModeTrous::Sequence ? sequence_ : placement_.Etiquettes();
    }
    const QString& FileSequence() const { return file_; }
    int TrouCourant() const { return trouCourant_; }
    const QString& Commentaire() const { return commentaire_; }

private:
    bool EstVide(int trou) const;
    // Found, or showing the solution before Commencer: no gesture changes it.
    bool Verrouille(int trou) const;
    void Trouve(int trou);
    void AnnuleTrou(int trou);
    void ErreurSur(int trou, const QString& donne);
    void EtiquetteSuivante();
    void DestinationsOuvertes();
    void ChoisitSemblable(const QString& legende);

    ExerciceTrous exercice_;
    SuiviEcran& suivi_;
    QList<Trou> trous_;
    QList<TrouEnJeu> enJeu_;
    QStringList pool_;
    PlacementEtiquettes placement_;  // label mode
    QList<EtiquetteEnJeu> sequence_; // sequential mode: the one label
    QString file_;
    bool fileEpuisee_ = false;
    int trouCourant_ = 0;
    QString commentaire_;
};
