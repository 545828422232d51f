#pragma once

#include "users/Comptes.h"

#include <QString>
#include <QStringList>

#include <array>

// The management screen's rules without its widgets: the shared options, the user list, the card,
// deleting users and selecting a group. Every write goes through the results folder's locks, so that
// what other computers append meanwhile is kept.

// The six options of the shared settings, in the order of the window's boxes.
inline constexpr std::array<const char*, 6> kClesOptions = {
    "[ELEVE_VERROUILLE]", "[ADMIN_VERROUILLE]", "[AVEC_BILAN]",
    "[PLEIN_ECRAN]",      "[AVEC_CLAVIER]",     "[SANS_LIBREMENT]",
};
using Options = std::array<bool, 6>;

Options LitOptions(const QString& parametres);
// Rewrites the shared settings file with exactly the six keys, sorted, under its lock; returns the
// text written, or "" when it could not be written.
QString EcritOptions(const Options& options);

// A line of the user list: the identifier padded (or cut) to 20 characters, "|", the file name.
QString LigneUtilisateur(const QString& identifiant, const QString& nomFichier);
QString NomFichierDeLaLigne(const QString& ligne);
// The identifier as the list shows it: the part before "|", trimmed.
QString IdentifiantDeLaLigne(const QString& ligne);
// One line per "USR_*.txt" of the results folder whose [ID] is not empty, sorted.
QStringList LignesUtilisateurs();

// A user's card as the window shows it. The stored password never comes back: only whether there is one.
struct Fiche {
    QString identifiant; // [ID]
    QString motDePasse;  // [MOP] as stored (a hash), never shown
    QString estAdmin;    // [ISA]
    QString groupe;      // [GRP]
    QString complement;  // [RSG]
};
Fiche LitFiche(const QString& nomFichier);

enum class ChangementMotDePasse { Garde, Remplace, Retire };
struct ChangementsFiche {
    QString identifiant;
    QString complement;
    QString groupe;
    ChangementMotDePasse motDePasse = ChangementMotDePasse::Garde;
    QString nouveauMotDePasse; // in clear, only with Remplace
};

// Saves a card into the user's file (records and other keys kept, written sorted). Returns "" or the
// message that tells why nothing was written: an identifier that cannot be stored or that another
// account already has, a password that could not be hashed, a folder that cannot be written.
QString EnregistreFiche(const QString& nomFichier, const ChangementsFiche& fiche,
                        const Hachage& hache = plateforme::HacheMotDePasse);

enum class Suppression { Supprime, Administrateur, Echec };
// Deletes a pupil's file and its collector; an administrator/author's file stays.
Suppression SupprimeUtilisateur(const QString& nomFichier);
// The message after deleting, for the administrators/authors that stayed ("" for none).
QString MessageAdministrateursGardes(int nombre);
QString QuestionSuppression(int coches);

// True when the user file's [GRP], trimmed, is the group, trimmed (letter case counting).
bool EstDuGroupe(const QString& nomFichier, const QString& groupe);
