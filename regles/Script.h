#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Tagged text files: each line a key in square brackets followed by its value, Windows-1252, CR LF.

inline const QString kFinLigne = QStringLiteral("\r\n");

bool FichierExiste(const QString& chemin);
// The whole text, every line (the last one too) followed by CR LF; "" when the file is missing.
QString LitFichier(const QString& chemin);
// The same text from a file's bytes already in memory.
QString TexteDuFichier(const QByteArray& octets);
QString LitCle(const QString& cle, const QString& texte);
QString LitCleFichier(const QString& cle, const QString& chemin);
// Several keys of one file, each read exactly as LitCleFichier reads it (first occurrence, value up
// to the line end), but from the raw bytes a piece at a time: a pupil's file grows to megabytes of
// records and signing in needs four keys of it. The file is read once, and no further than the last
// key found; only the values are converted.
QStringList LitClesFichier(const QStringList& cles, const QString& chemin);
QString EcritCle(const QString& cle, const QString& texte, const QString& valeur);

// Whole-file writes are atomic; they return false when the file could not be written.
bool EcritFichier(const QString& chemin, const QString& texte);
bool EcritFichierTrie(const QString& chemin, const QString& texte);

// Sorted lists of lines (lesson index): ascending, letter case ignored.
void TrieListe(QStringList& liste);
qsizetype InsereDansListeTriee(QStringList& liste, const QString& ligne);
void ChargeListeTriee(const QString& chemin, QStringList& liste);
bool EcritListe(const QString& chemin, const QStringList& liste);

// Appends one line (CR LF added) with a single write; false when it could not be written.
bool AjouteLigneFichier(const QString& chemin, const QString& ligne);

// The data cipher.
QByteArray CodeXor(const QByteArray& texte, const QByteArray& cle);
QString Chiffre(const QString& texte, const QString& cle);
QString Dechiffre(const QString& hexa, const QString& cle);

// Multi-line values are carried on one line with "|" for each line break.
QString VersUneLigne(const QString& texte);
QString DepuisUneLigne(const QString& valeur);

// The program's reading of numbers in values: the decimal number at the start; empty or
// non-numeric is 0.
double ValeurNombre(const QString& valeur);
int ValeurEntiere(const QString& valeur);
// A flag is on only when its value is exactly "1".
bool EstActif(const QString& valeur);
