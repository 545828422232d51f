#pragma once

#include <QString>
#include <array>

// What each of the fourteen states of the start window's dialogue shows: the prompt, the text
// field, the choice lines and where they lead.
enum EtatDepart {
    Accueil = 0,
    NouvelIdentifiant = 1,
    MotDePasseOuPas = 2,
    NouveauMotDePasse = 3,
    ConfirmeMotDePasse = 4,
    Identification = 5,
    MotDePasse = 6,
    Role = 7,
    CodeSecurite = 8,
    CodeAuteur = 9,
    MenuAuteur = 10,
    ChoixCours = 11,
    NouveauCours = 12,
    ChoixLecon = 13,
};

struct LigneChoix {
    QString legende; // empty: the line is hidden
    int vers = -1;   // the state it leads to
};

enum class Listes { Cachees, Cours, CommeAvant };

struct DescriptionEtat {
    QString invite;
    bool saisie = false;
    bool masquee = false; // password field
    bool clavier = false; // on-screen keyboard, when AvecClavier is on
    Listes listes = Listes::CommeAvant;
    std::array<LigneChoix, 4> lignes;
    bool ligne0Surlignee = false;
};

// The shared settings that change the dialogue.
struct VerrousDepart {
    bool eleveVerrouille = false; // [ELEVE_VERROUILLE]
    bool sansLibrement = false;   // [SANS_LIBREMENT]
    bool adminVerrouille = false; // [ADMIN_VERROUILLE]
};

DescriptionEtat DecritEtat(int etat, const VerrousDepart& verrous);
