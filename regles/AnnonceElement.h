#pragma once

#include <QString>

// What a screen reader says of one element a pupil acts on in a player: its kind, its text or its
// place, its state. The players feed it; the accessibility layer of the screens hands it over.

enum class GenreElement {
    Autre,      // a control named by its own text alone
    Trou,       // a hole of a cloze text
    Etiquette,  // a label to place
    Reponse,    // an answer of a multiple-choice question
    Mot,        // a word of a text or a sentence
    Paragraphe, // a place of a paragraph to put in order
    Element,    // an item to link or to sort
    Serie,      // a column an item is sorted into
    Lettre,     // a letter box of a dictation
    Place,      // a place to cut a text apart
};

// How assistive technology presents the element.
enum class RoleElement {
    Bouton,         // pressed to act
    CaseACocher,    // checked or not
    ElementDeListe, // chosen among others
    Saisie,         // typed into
};

struct AnnonceElement {
    GenreElement genre = GenreElement::Autre;
    QString texte;  // what it shows; "" when it is named by its place alone
    int rang = 0;   // from 0
    int nombre = 0; // how many of its kind; 0: no place said
    QString etat;   // its state as the player words it ("juste", "à placer"); "" for none
    bool selectionne = false;
    bool vide = false; // nothing in it yet (a hole, a box)
};

RoleElement RoleDuGenre(GenreElement genre);
// Whether an element of that kind is said with its place ("trou 3 sur 7"): holes, boxes, places;
// the words of a long text are not (their order is the text's).
bool AvecRang(GenreElement genre);
// The name: "étiquette « chat »", "trou 3 sur 7", "réponse « a »"; the text alone for Autre.
QString NomAnnonce(const AnnonceElement& annonce);
// The state in words: the player's, or "sélectionnée" / "vide" agreed with the kind; "" for none.
QString EtatAnnonce(const AnnonceElement& annonce);
// Both, as a screen reader says them: "étiquette « chat », sélectionnée", "trou 3 sur 7, vide".
QString PhraseAnnonce(const AnnonceElement& annonce);
