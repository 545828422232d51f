#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Accent folding for tolerant comparison: only the small letters of French are folded; hyphens and
// apostrophes become spaces.
QString SansAccents(const QString& texte);
// The forms a word processor or a pupil's keyboard may type for the same text: the typographic
// apostrophe and the non-breaking spaces (ordinary and narrow) read as the straight apostrophe and
// the space. Every typed answer is compared through it, before any tolerance.
QString FormesTypographiquesSimples(const QString& texte);
// The text cut into blocks of n characters and shuffled, leaving no block in place when it can.
QString MelangeBlocs(const QString& texte, int n);
// The numbers premier to dernier, each on two digits, shuffled.
QString OrdreAleatoire(int dernier, int premier);
// Titles in the order a reader expects: letter case and accents aside, and numbers inside a title
// compared as numbers ("Leçon 2" before "Leçon 10").
void TrieTitres(QStringList& titres);
int CompteCaractere(const QString& texte, QChar caractere);

QString NomPolice(int numero);
int TaillePolice(int numero);

// Index of the first line equal to the text (or beginning with it), letter case ignored; -1 if none.
int ChercheDansListe(const QStringList& liste, const QString& texte, bool prefixe);
// Days since 30 December 1899, rounded to the nearest whole day (it changes at midday), counted on
// the calendar and the clock as read: no time zone or summer time comes into it.
qint64 NumeroDuJour(const QDateTime& moment);
// The same in capital hexadecimal, as in the names of new files ("B12C").
QString NumeroDuJourHexa(const QDateTime& moment);
// A name free in the folder: every "?" of the pattern is drawn among A-Z and 0-9. Returns "" when
// the pattern cannot give a free name (no "?", or every draw taken after many attempts).
QString NomUnique(const QString& dossier, const QString& modele);
