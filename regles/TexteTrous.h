#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The cloze text and its holes. The text is kept on one line: the [EXERCICE] value followed by
// one "|", each "|" standing for a line break. A hole is "{", its answer and "}".

struct Trou {
    qsizetype accolade = 0; // position of its "{"
    qsizetype fin = -1;     // position of its "}"; -1 when none follows (an authoring error)
    QString reponse;        // the text between the braces without its outer spaces
};

// The text as the screen holds it: the value and one more line break.
QString TexteDeLExercice(const QString& valeurExercice);

// Every "{" opens a hole, searched again from the character after the previous "{"; the answer runs
// to the first "}" after it, or, without one, to the end of the value.
QList<Trou> AnalyseTrous(const QString& texte);

// The text without the spaces at either end (only spaces: tabs and the rest stay).
QString SansEspacesAutour(QStringView texte);

struct Tolerance {
    bool majuscules = false; // [TMAJ]
    bool accents = false;    // [TACC]
};
// Accents folded first (small letters only, hyphens and apostrophes as spaces), then capitals,
// then outer spaces dropped: an accented capital is never folded.
bool CompareReponse(const QString& donne, const QString& attendu, Tolerance tolerance);

// "...left context{given}right context...": the context runs back to the previous "}" or line
// break and on to the next "{" or line break, 18 characters at most on each side.
QString ContexteErreur(const QString& texte, const Trou& trou, const QString& donne);

// The walk that lays out the text: words (each with its trailing space, if any), holes and line
// breaks, in text order. A hole ends the word before it; a line break ends it even when empty.
struct ElementTexte {
    enum class Genre : unsigned char { Mot, Trou, Saut };
    Genre genre = Genre::Mot;
    int trou = -1;       // Trou: index of the hole
    qsizetype debut = 0; // Mot: where the word starts in the text
    qsizetype longueur = 0;
};
QList<ElementTexte> DecoupeTexte(const QString& texte, const QList<Trou>& trous);
