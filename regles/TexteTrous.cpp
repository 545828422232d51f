/*
 * Parses a cloze text into holes, compares a typed answer with a hole's answer, quotes a wrong
 * answer with its surroundings, and splits the text into words, holes and line breaks for layout.
 * AnalyseTrous produces the hole list that ContexteErreur and DecoupeTexte both read. DecoupeTexte
 * expects the holes of the same text, in the order of their "{", and matches them to braces as it
 * walks.
 */
#include "regles/TexteTrous.h"

#include "regles/TexteUtil.h"

#include <algorithm>

namespace {
// Limit on the context kept on each side of a wrong answer.
constexpr qsizetype kContexteAuPlus = 18;

bool EstFinContexteGauche(QChar c) {
    return c == u'}' || c == u'|';
}
bool EstFinContexteDroit(QChar c) {
    return c == u'{' || c == u'|';
}
} // namespace

QString TexteDeLExercice(const QString& valeurExercice) {
    return valeurExercice + u'|';
}

QString SansEspacesAutour(QStringView texte) {
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == u' ') {
        ++debut;
    }
    while (fin > debut && texte[fin - 1] == u' ') {
        --fin;
    }
    return texte.mid(debut, fin - debut).toString();
}

QList<Trou> AnalyseTrous(const QString& texte) {
    QList<Trou> trous;
    // The line break the screen adds after the value belongs to no answer.
    const qsizetype finValeur = texte.endsWith(u'|') ? texte.size() - 1 : texte.size();
    // A "{" inside a hole opens a hole of its own: "{a{b}" gives "a{b" (accolade 0) and "b"
    // (accolade 2), both ending at the same "}".
    for (qsizetype accolade = texte.indexOf(u'{'); accolade >= 0;
         accolade = texte.indexOf(u'{', accolade + 1)) {
        Trou trou;
        trou.accolade = accolade;
        trou.fin = texte.indexOf(u'}', accolade + 1);
        // With no closing brace the answer runs to the value's end, leaving out the final "|"; the
        // max keeps the length from going below zero.
        const qsizetype finReponse = trou.fin < 0 ? std::max(finValeur, accolade + 1) : trou.fin;
        trou.reponse = SansEspacesAutour(QStringView(texte).mid(accolade + 1, finReponse - accolade - 1));
        trous.append(trou);
    }
    return trous;
}

bool CompareReponse(const QString& donne, const QString& attendu, Tolerance tolerance) {
    QString g = FormesTypographiquesSimples(donne);
    QString e = FormesTypographiquesSimples(attendu);
    if (tolerance.accents) {
        g = SansAccents(g);
        e = SansAccents(e);
    }
    if (tolerance.majuscules) {
        g = g.toLower();
        e = e.toLower();
    }
    // Outer spaces are trimmed last, so with the accents tolerance a hyphen or apostrophe at an
    // edge, turned into a space, is dropped too: "-la" matches "la".
    return SansEspacesAutour(g) == SansEspacesAutour(e);
}

QString ContexteErreur(const QString& texte, const Trou& trou, const QString& donne) {
    qsizetype debut = std::max<qsizetype>(0, trou.accolade - kContexteAuPlus);
    // Walks back from the character before "{" to the 18-character limit; the context starts just
    // after the nearest "}" or "|". Example: "Le chat {dort}" gives debut 0 and "Le chat " on the
    // left.
    for (qsizetype i = trou.accolade - 1; i >= debut; --i) {
        if (EstFinContexteGauche(texte[i])) {
            debut = i + 1;
            break;
        }
    }
    QString droite;
    // A hole without "}" has no right context.
    if (trou.fin >= 0) {
        const qsizetype depart = trou.fin + 1;
        qsizetype fin = std::min(texte.size(), depart + kContexteAuPlus);
        for (qsizetype i = depart; i < fin; ++i) {
            if (EstFinContexteDroit(texte[i])) {
                fin = i;
                break;
            }
        }
        droite = texte.mid(depart, fin - depart);
    }
    return QStringLiteral("...") + texte.mid(debut, trou.accolade - debut) + u'{' + donne + u'}' + droite +
           QStringLiteral("...");
}

QList<ElementTexte> DecoupeTexte(const QString& texte, const QList<Trou>& trous) {
    QList<ElementTexte> elements;
    // Room for about one word per four characters, plus each hole and the word it cuts.
    elements.reserve(texte.size() / 4 + 2 * trous.size() + 2);
    qsizetype debutMot = 0;
    // memeVide is used only for line breaks, so an empty line still yields a word element.
    const auto placeMot = [&](qsizetype fin, bool memeVide) {
        if (fin > debutMot || memeVide) {
            elements.append({ElementTexte::Genre::Mot, -1, debutMot, fin - debutMot});
        }
    };
    qsizetype prochain = 0; // the next hole not yet met
    const qsizetype n = texte.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = texte[i];
        if (c == u' ') {
            // The space stays with the word before it: "ab cd" gives the words "ab " and "cd".
            placeMot(i + 1, false);
            debutMot = ++i;
        } else if (c == u'{') {
            placeMot(i, false);
            // Holes nested in another hole's braces are walked over with it and never placed.
            while (prochain < trous.size() && trous[prochain].accolade < i) {
                ++prochain;
            }
            if (prochain >= trous.size()) {
                break; // holes of another text: nothing sensible to lay out
            }
            const Trou& trou = trous[prochain];
            elements.append({ElementTexte::Genre::Trou, static_cast<int>(prochain), 0, 0});
            ++prochain;
            // Resumes after the "}", or ends the walk when the hole has none, just as AnalyseTrous
            // runs such an answer to the end.
            i = trou.fin < 0 ? n : trou.fin + 1;
            debutMot = i;
        } else if (c == u'|') {
            // "a||b" gives Mot "a", Saut, an empty Mot, Saut, Mot "b".
            placeMot(i, true);
            elements.append({ElementTexte::Genre::Saut, -1, 0, 0});
            debutMot = ++i;
        } else {
            ++i;
        }
    }
    // Places the word after the last break, if any; with the "|" that TexteDeLExercice adds it is
    // usually empty and skipped.
    placeMot(n, false);
    return elements;
}
