#pragma once

#include <QString>

// What an author or an administrator types into a field that is written as the value of a key (a
// screen file, a lesson's description, a course's description, a user file, a line of an index) must
// read back as it was typed, and must never be read as something else: a key, a field of a line, a
// line of its own.

enum class FormeValeur {
    UneLigne,        // a line break would start a line of its own
    PlusieursLignes, // line breaks are written as "|"
};

// The first character of the text that a file of the program cannot keep as it is: a character
// Windows-1252 lacks (a pair of surrogates is one character) or a control character other than the
// tab and, when lignes, the line breaks. "" when there is none.
QString CaractereNonEnregistrable(const QString& texte, bool lignes);

// Why the text cannot be written as a value ("" when it can): "|" (a field separator, and the line
// break of values on several lines), a text shaped like a key ("[TITRE]", "[IDA]"), a line break in
// a one-line field, a character the file cannot keep. champ names the field as the message says it
// ("le titre du cours", "le champ « Consigne »").
QString ErreurValeurSaisie(const QString& texte, const QString& champ,
                           FormeValeur forme = FormeValeur::UneLigne);

// How a message names a field from its label: "&Titre :" gives "le champ « Titre »".
QString ChampDuLibelle(const QString& libelle);
