// What a screen reader says of an element a pupil acts on, for each kind.
#include "regles/AnnonceElement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using G = GenreElement;

// Each case pairs an element's description with the exact sentence PhraseAnnonce must give for it.
struct CasAnnonce {
    AnnonceElement annonce;
    QString phrase;
};

TEST(AnnonceElementTest, PhraseDeChaqueGenre) {
    // The rank counts from zero but is spoken from one, so rank 2 of 7 reads « trou 3 sur 7 ».
    // Spaces and line breaks inside the text collapse to a single space, and Autre speaks its text
    // with no quotes and no rank.
    const CasAnnonce cas[] = {
        // kind, text, rank, count, the player's state, selected, empty
        {{G::Etiquette, u"chat"_s, 0, 0, {}, true, false}, u"étiquette « chat », sélectionnée"_s},
        {{G::Trou, {}, 2, 7, {}, false, true}, u"trou 3 sur 7, vide"_s},
        {{G::Trou, u"est"_s, 2, 7, u"juste"_s, false, false}, u"trou 3 sur 7, « est », juste"_s},
        {{G::Mot, u"  le\nchat "_s, 4, 9, {}, true, false}, u"mot « le chat », sélectionné"_s},
        {{G::Reponse, u"a"_s, 0, 3, u"fausse"_s, true, false}, u"réponse « a », fausse"_s},
        {{G::Lettre, {}, 0, 5, {}, false, true}, u"lettre 1 sur 5, vide"_s},
        {{G::Autre, u"Ligne 2"_s, 1, 4, u"juste"_s, false, false}, u"Ligne 2, juste"_s},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(PhraseAnnonce(c.annonce), c.phrase) << c.phrase.toStdString();
    }
}

TEST(AnnonceElementTest, LeRoleSuitLeGenre) {
    // Each kind maps to the role a screen reader announces, and the four kinds here get four
    // different roles.
    EXPECT_EQ(RoleDuGenre(G::Reponse), RoleElement::CaseACocher);
    EXPECT_EQ(RoleDuGenre(G::Etiquette), RoleElement::ElementDeListe);
    EXPECT_EQ(RoleDuGenre(G::Trou), RoleElement::Saisie);
    EXPECT_EQ(RoleDuGenre(G::Lettre), RoleElement::Bouton);
}
