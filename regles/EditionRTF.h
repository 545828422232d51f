#pragma once

#include <QList>
#include <QString>

// What the rich-text editor decides without a widget: the kind of each step of its undo history,
// and its context menu.

// The kind of an undoable step, as the menu names it.
enum class GenreAnnulation { Saisir, Supprimer, Deplacer, Couper, Coller, Inconnu };

// "saisir", "supprimer", "déplacer", "couper", "coller", "dernière opération".
QString NomDuGenre(GenreAnnulation genre);

// The kinds of the view's undo steps. A text document counts its history in inner steps, several
// to one undo (a paste replacing a selection), so each step is known by the count it leaves: a step
// added at count n forgets the steps that could be redone.
class HistoriqueAnnulation {
public:
    void Ajoute(int annulables, GenreAnnulation genre);
    GenreAnnulation AAnnuler(int annulables) const;
    GenreAnnulation ARefaire(int annulables) const;
    void Vide() { etapes_.clear(); }

private:
    QList<std::pair<int, GenreAnnulation>> etapes_; // in order of their counts
};

// What the context menu depends on.
struct EtatTexte {
    bool peutDefaire = false;
    bool peutRefaire = false;
    bool selection = false;
    bool collable = false;
    bool texte = false;
    GenreAnnulation aDefaire = GenreAnnulation::Inconnu;
    GenreAnnulation aRefaire = GenreAnnulation::Inconnu;
};

// One item of the menu; an empty caption is a separator.
struct ElementMenu {
    QString libelle;
    bool actif = false;
    friend bool operator==(const ElementMenu&, const ElementMenu&) = default;
};

// "Défaire|Refaire|-|Couper|Copier|Coller|Supprimer|-|Sélectionner tout", each enabled when it can
// act; an enabled Défaire or Refaire says the kind of its step: "Défaire (saisir)".
QList<ElementMenu> MenuDuTexte(const EtatTexte& etat);
