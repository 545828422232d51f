#pragma once

#include "platform/MotDePasse.h"

#include <QString>
#include <QStringList>

#include <functional>

// User accounts: one "USR_*.txt" record per user in the results folder, and the index built from
// them for look-ups.

// Keys of a user file with their new values; an empty value removes its key.
using ValeursCles = QList<std::pair<QString, QString>>;
// The user file's text with its keys set, every other line where it stands: a key already in the
// file is changed on its own line (removed when its value is empty); a new key joins the file's key
// lines at its place in the sorted order (at the top of a file that has none). The lesson records
// keep their order, so that records of one day are never shuffled.
QString ChangeClesUtilisateur(const QString& texte, const ValeursCles& valeurs);
// Sets keys of a user file of the results folder, from what is on disk now and under the file's
// lock: the records and keys another computer appended meanwhile are kept. False when the lock could
// not be had or the file not written.
bool ReecritSousVerrou(const QString& fichier, const ValeursCles& valeurs);
// The name whose lock guards the accounts as a whole (registrations, author codes, identifiers).
QString FichierComptes();

// One line per record: [ID] value, "|[MOP]", "|[ISA]", "|[IDA]", "|[NOMFIC]" and their values;
// sorted without regard to letter case.
QStringList IndexUtilisateurs();
// The first index line that begins with the identifier and "|", letter case ignored; -1 if none.
int TrouveIdentifiant(const QStringList& index, const QString& identifiant);
// What signing in needs, read without going through every file's records: the identifier of each
// account (its file read up to its [ID]), and the whole line of the account of this identifier.
QStringList IndexPourIdentification(const QString& identifiant);
// The record file of an index line: its last field, whatever an older identifier may hold.
QString NomFichierDeLigne(const QString& ligne);
// A value of an index line ("[NOMFIC]", "[IDA]", ...).
QString ValeurIndex(const QString& ligne, const QString& cle);
bool CodeAuteurExiste(const QStringList& index, const QString& code);

// Fills the signed-in user from a record file name (with ".txt").
void ChargeUtilisateur(const QString& nomFichier);
// Fills the signed-in user from its whole line of the index (its file is not read again).
void ChargeUtilisateurDepuisIndex(const QString& ligne);
// How a password typed in clear becomes the stored hash; "" when it could not be made. Tests pass a
// failing one.
using Hachage = std::function<QString(const QString&)>;

// Writes the signed-in user's record, keeping whatever else the file already holds (records, keys of
// the management screen). A new account (no file name yet) is checked, under the accounts' lock,
// against the identifiers and author codes saved meanwhile by other computers, and gets a new file
// name. A password typed in clear is stored as a hash; when hashing fails nothing is saved. Returns
// false, after telling the user, when it cannot be written.
bool SauveUtilisateur(const Hachage& hache = plateforme::HacheMotDePasse);
// Checks a typed password against the signed-in user's stored one; a password still stored in the
// older enciphered form is re-stored as a hash after a successful check.
bool MotDePasseReconnu(const QString& tape, const Hachage& hache = plateforme::HacheMotDePasse);

// An author code as stored: accents folded, capitals, trimmed.
QString CodeAuteurNormalise(const QString& code);
// The author code proposed from an identifier: its first three characters, normalised.
QString CodeAuteurPropose(const QString& identifiant);
// Day number (days since 30 December 1899, rounded) in capital hexadecimal, used in new names.
QString NumeroDuJour();
