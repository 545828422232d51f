#pragma once

#include <QString>
#include <QStringList>

// The multiple-choice editor's own rules: an answer is written as its kind letter followed by its
// text; the letter shows on a button beside the field.

inline constexpr int kReponsesQCM = 5;
// The largest size number Augmenter reaches: five answers and their comments must fit the screen.
inline constexpr int kTailleMaxQCM = 5;

struct ReponseQCM {
    QString lettre; // "" for an empty answer
    QString texte;
};
// An answer as read: its first character is its kind, the rest its text.
ReponseQCM SepareReponse(const QString& valeur);
// An answer as written: the letter and the trimmed text; an empty text writes nothing, letter included.
QString EcritReponse(const QString& lettre, const QString& texte);

// A click on a kind button: F, then J, then P, then F again; any other letter stays.
QString LettreSuivante(const QString& lettre);
// "Faux", "Juste", "Possible"; "" for a letter the screen does not judge.
QString NomDeLaLettre(const QString& lettre);

// Whether none of the answers as written is right: the author is warned, the file is written all
// the same.
bool AucuneReponseJuste(const QStringList& reponsesEcrites);
