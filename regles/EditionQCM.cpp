/*
 * Implements the multiple-choice answer rules around a table of three kinds. The table's order
 * drives LettreSuivante and its names drive NomDeLaLettre. Answers are split and joined at their
 * first character.
 */
#include "regles/EditionQCM.h"

#include <array>

namespace {

struct Genre {
    char16_t lettre;
    const char16_t* nom;
};
// In the order a click goes through them.
constexpr std::array<Genre, 3> kGenres = {{{u'F', u"Faux"}, {u'J', u"Juste"}, {u'P', u"Possible"}}};

int IndexDuGenre(const QString& lettre) {
    for (std::size_t i = 0; i < kGenres.size(); ++i) {
        // Only a single character can match, so "" or "JJ" give -1.
        if (lettre.size() == 1 && lettre[0] == kGenres[i].lettre) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

ReponseQCM SepareReponse(const QString& valeur) {
    return {valeur.left(1), valeur.mid(1)};
}

QString EcritReponse(const QString& lettre, const QString& texte) {
    const QString rogne = texte.trimmed();
    // A text of spaces alone writes nothing.
    return rogne.isEmpty() ? QString() : lettre + rogne;
}

QString LettreSuivante(const QString& lettre) {
    const int i = IndexDuGenre(lettre);
    if (i < 0) {
        return lettre;
    }
    // The modulo wraps the index after P back to F.
    return QChar(kGenres[static_cast<std::size_t>(i + 1) % kGenres.size()].lettre);
}

QString NomDeLaLettre(const QString& lettre) {
    const int i = IndexDuGenre(lettre);
    return i < 0 ? QString() : QString::fromUtf16(kGenres[static_cast<std::size_t>(i)].nom);
}

bool AucuneReponseJuste(const QStringList& reponsesEcrites) {
    for (const QString& reponse : reponsesEcrites) {
        // Only the first character counts. A list with no entries, or only empty ones, counts as
        // having no right answer.
        if (reponse.startsWith(u'J')) {
            return false;
        }
    }
    return true;
}
