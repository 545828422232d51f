#pragma once

#include "users/EtatsDepart.h"

#include <QString>
#include <QStringList>

#include <functional>

// The start window's dialogue as a function: from the state, the chosen line and what was typed,
// where the dialogue goes and what the window has to do on the way. The window applies it.

enum class EffetDepart {
    Aucun,
    RetientIdentifiant, // valeur: the new identifier
    RetientMotDePasse,  // valeur: the new password, in clear until the account is saved
    ChargeCompte,       // valeur: the account's line of the index; the account is signed in
    DevientAuteur,      // the security code was right: the author notice, then the author code
    EnregistreEleve,    // saves the account as a pupil; the state stays if that fails
    EnregistreAuteur,   // valeur: the author code; saves the account; the state stays if that fails
    MontreLecons,       // the lessons of the chosen course
    CreeCours,          // valeur: the new course's title
    LanceLecon,         // plays the chosen lesson
    ModifieCours,       // opens the module editor on the chosen course
    OuvreGestion,       // opens the management screen
    Informe,            // valeur: shown in an information box (a tool this version does not have yet)
};

struct SaisieDepart {
    int etat = Accueil;
    int ligne = 0;             // the choice line taken (0 to 3)
    int vers = Accueil;        // where that line leads
    QString texte;             // the text field, as typed
    QStringList comptes;       // the accounts index (IndexUtilisateurs)
    QString motDePasseNouveau; // the password typed in the state before (confirmation)
    bool estAdmin = false;     // the account signed in is an author's
    QString codeSecurite;      // [CODE_SECURITE]
    bool leconChoisie = false; // a lesson line is chosen
    bool coursChoisi = false;  // a course line is chosen
    int nombreLecons = 0;      // lines of the lesson list
    // Checks a typed password against the signed-in account's (hashing is slow: asked only then).
    std::function<bool(const QString&)> motDePasseReconnu;
};

struct DecisionDepart {
    int suivant = Accueil; // after the effect (when it succeeds)
    QString erreur;        // the error line; the dialogue stays where it is
    EffetDepart effet = EffetDepart::Aucun;
    QString valeur;
};

DecisionDepart ChoixEtat(const SaisieDepart& saisie);

// Why an identifier cannot be registered; "" when it can. Its characters must be stored as they are
// (Windows-1252) and must not be able to pass for a key or a field of the accounts' files.
QString ErreurIdentifiant(const QString& identifiant);
