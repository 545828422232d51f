#pragma once

#include "regles/SuiviEcran.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The rules of an association screen, apart from its window: the series and their items, the item
// drawn at random, placing it under a heading, taking it back, the check (Vérifier or
// auto-correction), Passer, the counters and the error line.

inline constexpr int kSeriesMax = 4;

struct ExerciceAssocie {
    std::array<QString, kSeriesMax> etiquettes; // [ETIQ0] .. [ETIQ3]; "|" is a line break
    std::array<QString, kSeriesMax> items;      // [ITEMS0] .. [ITEMS3], separated by "|"
    bool vertical = false;
    bool montrer = false;
    bool autocorrection = false;
    // 1 + the highest index whose heading is not empty.
    int NombreSeries() const;
    // A series with an empty heading is not shown.
    bool Presente(int serie) const { return !etiquettes[serie].isEmpty(); }
    // [ITEMS0] blank, or nothing to place under a heading that shows.
    bool Vide() const;
};
ExerciceAssocie LitExerciceAssocie(const QString& texteFichier);

// The non-empty parts of an items value.
QStringList ItemsDe(const QString& valeur);

// A piece of an item as shown: "<" and ">" mark the underlined parts.
struct MorceauItem {
    QString texte;
    bool souligne = false;
    friend bool operator==(const MorceauItem&, const MorceauItem&) = default;
};
QList<MorceauItem> MorceauxItem(const QString& item);

struct EntreeListe {
    QString texte;
    bool valide = false;  // judged right: shown after "=> "
    bool corrige = false; // a line of the correction given by Passer
    QString Affichage() const;
};

class PartieAssocie {
public:
    PartieAssocie(ExerciceAssocie exercice, SuiviEcran& suivi);

    bool EstVide() const { return exercice_.Vide(); }
    // The mixed list filled; with [MONTRER], every list shows its items.
    void Prepare();
    // Commencer: the lists emptied, the first item drawn.
    void Commence();

    struct Effet {
        bool change = false;
        bool erreur = false;     // auto-correction refused it: the failure cue, without waiting
        bool annule = false;     // an item taken back: the undo cue, without waiting
        bool tousPlaces = false; // nothing left to place: Vérifier
        bool reussi = false;     // auto-correction: the last item placed
    };
    Effet Place(int serie);
    // Without auto-correction: an item not yet judged comes back as the current item.
    Effet Reprend(int serie, int entree);

    // Vérifier and Passer: each list judged from its last item up; the wrong items go back to be
    // placed again. Returns how many were wrong (a failure cue each).
    int Verifie();
    // Passer, after the check: under each series, the items it still lacks.
    void Passe();
    // After a check with items left: the next item drawn.
    void Reprise() { Tire(); }

    int NombreSeries() const { return nombre_; }
    bool Presente(int serie) const { return exercice_.Presente(serie); }
    const QList<EntreeListe>& Liste(int serie) const { return listes_[serie]; }
    bool ACourant() const { return aCourant_; }
    const QString& Courant() const { return courant_; }
    bool TitresActifs() const { return titresActifs_; }
    int Restants() const { return suivi_.compteurs.ATrouver - suivi_.compteurs.Trouves; }
    const ExerciceAssocie& Exercice() const { return exercice_; }
    // The heading as written in the error line.
    QString Titre(int serie) const;

private:
    void Tire();

    ExerciceAssocie exercice_;
    SuiviEcran& suivi_;
    int nombre_ = 0;
    std::array<QStringList, kSeriesMax> attendus_;
    std::array<QList<EntreeListe>, kSeriesMax> listes_;
    QStringList melange_;
    QString courant_;
    bool aCourant_ = false;
    bool titresActifs_ = false;
};
