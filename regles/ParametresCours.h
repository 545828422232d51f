#pragma once

#include <QString>

#include <array>

// A course's parameters as the author edits them, kept in its description "descr.txt". Each field
// carries its key in a tag; a tag that begins with "$" marks a value kept enciphered with the course
// key (the author code).

enum ChampCours { TitreCours = 0, CodeAuteurCours = 1, ContactCours = 2, SiteCours = 3, MailCours = 4 };
inline constexpr std::array<const char*, 5> kTagsParametresCours = {"[TITRE]", "$[IDA]", "[CONTACT]",
                                                                    "[SITE]", "[MAIL]"};

// The fields' values in the order above; line breaks are CR LF.
using ParametresCours = std::array<QString, 5>;

// The fields from the description; an empty author code takes the signed-in author's.
ParametresCours LitParametresCours(const QString& description, const QString& cle,
                                   const QString& codeAuteurConnecte);

// Why the fields cannot be saved as they are ("" when they can): a blank contact, a character the
// file cannot keep ("|" is its line break, a character Windows-1252 lacks), or a text the program
// would read back as one of the description's keys.
QString ErreurParametresCours(const ParametresCours& champs, ChampCours* fautif = nullptr);

// The description to write: the fields (empty ones are dropped by the sorted write), and the lines of
// the old description that are not the window's (the creator's identifier [AUTEUR]) kept as they were.
QString TexteParametresCours(const ParametresCours& champs, const QString& ancienne, const QString& cle);

// The author code of a course, deciphered from its description's [IDA].
QString CodeAuteurDuCours(const QString& description, const QString& cle);

// Why a course title cannot be written ("" when it can): the course parameters' own rule, for a
// course created under that title.
QString ErreurTitreCours(const QString& titre);
