#pragma once

#include "regles/SuiviEcran.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules of a linking screen, apart from its window: the pairs, their shuffle into rows, the
// clicks that select, link and unlink, the check (Vérifier or auto-correction), Passer, the
// counters and the error line.

struct PaireRelie {
    QString gauche;
    QString droite;
    friend bool operator==(const PaireRelie&, const PaireRelie&) = default;
};

struct ExerciceRelie {
    // The lines of [EXERCICE] that hold a "/", cut at the first one, sorted without regard to case.
    QList<PaireRelie> paires;
    bool montrer = false;
    bool autocorrection = false;
};
ExerciceRelie LitExerciceRelie(const QString& texteFichier);

enum class Cote { Gauche, Droite };

// How a text looks; the window maps each to its colours.
enum class AspectRelie {
    Libre,  // navy on white
    Relie,  // blue: linked, not yet judged
    Trouve, // green
    Refuse, // auto-correction refused this link: dark red
    Montre, // given by Passer: dark red
    Apercu, // the pairs shown first: navy on yellow
};

struct RangeeRelie {
    int gauche = 0; // the pair whose left text stands on this row
    int droite = 0; // the pair whose right text stands on this row
    bool relie = false;
    bool trouve = false;
    AspectRelie aspectGauche = AspectRelie::Libre;
    AspectRelie aspectDroit = AspectRelie::Libre;
};

class PartieRelie {
public:
    PartieRelie(ExerciceRelie exercice, SuiviEcran& suivi);

    bool EstVide() const { return exercice_.paires.isEmpty(); }
    // One row per pair, in sorted order; with [MONTRER], each pair shown on its own row.
    void Prepare();
    // Commencer: the texts shuffled so that no row starts with a pair, every row unlinked.
    void Commence();

    struct Effet {
        bool change = false;
        bool annule = false; // a link undone: the undo cue, without waiting
        bool erreur = false; // auto-correction refused it: the failure cue, without waiting
        bool reussi = false; // auto-correction: every row is linked
    };
    Effet Clique(Cote cote, int rangee);

    // Vérifier and Passer: each linked row judged; the wrong ones come apart. Returns how many
    // were wrong (a failure cue each).
    int Verifie();
    // Passer, after the check: every row still open gets its right text.
    void Passe();

    bool TousRelies() const;
    bool Selectionne(Cote cote, int rangee) const { return Selection(cote) == rangee; }
    int Selection(Cote cote) const { return cote == Cote::Gauche ? selGauche_ : selDroite_; }
    int Restants() const { return suivi_.compteurs.ATrouver - suivi_.compteurs.Trouves; }
    const QList<RangeeRelie>& Rangees() const { return rangees_; }
    const ExerciceRelie& Exercice() const { return exercice_; }
    const QString& Texte(Cote cote, int rangee) const;

private:
    int& SelectionDe(Cote cote) { return cote == Cote::Gauche ? selGauche_ : selDroite_; }
    // The pair not yet found that these two texts make, or -1. A pair found once is not found
    // again, so that two rows cannot both claim it and leave a text with no partner.
    int PaireLibre(const QString& gauche, const QString& droite) const;
    void MarqueTrouve(int rangee, int paire);
    // The text selected first moves to the row of the one clicked second, exchanging places with
    // the text of its side there; that row becomes linked.
    void Relie(Cote premier, int rangeeDuSecond);
    void Delie(int rangee);

    ExerciceRelie exercice_;
    SuiviEcran& suivi_;
    QList<RangeeRelie> rangees_;
    QList<bool> prises_; // pairs already found
    int selGauche_ = -1;
    int selDroite_ = -1;
};
