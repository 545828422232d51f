// The dictation editor's rows: the style a click or a changed word gives, a file numbered from 01,
// and the empty rows closed up before writing.
#include "regles/EditionDictee.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a full set of kRangeesDictee rows, the given rows first and default rows after, so that
// whole sets compare equal. premieres must hold no more than kRangeesDictee rows.
RangeesDictee Rangees(const QList<RangeeDictee>& premieres) {
    RangeesDictee rangees(kRangeesDictee);
    for (int n = 0; n < premieres.size(); ++n) {
        rangees[n] = premieres[n];
    }
    return rangees;
}

const RangeeDictee kMaison{u"{la }maison"_s, u"maison.wav"_s, u"Dictée"_s};
const RangeeDictee kEcole{u"école"_s, u"ecole.wav"_s, u"Autovalidation"_s};
const RangeeDictee kCahier{u"cahier"_s, u"cahier.wav"_s, u"Dictée"_s};
// A sound with no word and no style; the cases below treat such a row as empty.
const RangeeDictee kSonSeul{QString(), u"perdu.wav"_s, QString()};

} // namespace

TEST(EditionDictee, StylesDesRangees) {
    // StyleSuivant alternates Dictée and Autovalidation, and an empty or unknown style starts
    // again at Dictée.
    EXPECT_EQ(StyleSuivant({}), u"Dictée"_s);
    EXPECT_EQ(StyleSuivant(u"Dictée"_s), u"Autovalidation"_s);
    EXPECT_EQ(StyleSuivant(u"Autovalidation"_s), u"Dictée"_s);
    EXPECT_EQ(StyleSuivant(u"autre"_s), u"Dictée"_s);

    // StyleApresMot sets Autovalidation when a word appears in a row without a style, keeps a
    // style already chosen, and clears the style once the word is gone.
    EXPECT_EQ(StyleApresMot(u"m"_s, {}), u"Autovalidation"_s) << "a first letter typed";
    EXPECT_EQ(StyleApresMot(u"ma"_s, u"Dictée"_s), u"Dictée"_s) << "the author's choice stays";
    EXPECT_EQ(StyleApresMot({}, u"Dictée"_s), QString()) << "no word, no style";
}

TEST(EditionDictee, RangeesDeplacees) {
    struct Cas {
        const char* nom;
        RangeesDictee (*regle)(RangeesDictee);
        RangeesDictee avant;
        RangeesDictee apres;
    };
    // FermeRangeesVides pulls the later rows up over an empty one and then moves on, so two
    // empties in a row lose only one. In the last case the nine leading empties end as four, with
    // kCahier landing at index 4.
    const QList<Cas> cas = {
        {"numéroté depuis 01", DepuisNumeroUn, Rangees({kSonSeul, kMaison, kEcole}),
         Rangees({kMaison, kEcole})},
        {"numéroté depuis 00 : inchangé", DepuisNumeroUn, Rangees({kMaison, kEcole}),
         Rangees({kMaison, kEcole})},
        {"deuxième rangée vide", FermeRangeesVides, Rangees({kMaison, {}, kEcole, kCahier}),
         Rangees({kMaison, kEcole, kCahier})},
        {"première rangée vide, son gardé avec son mot", FermeRangeesVides, Rangees({kSonSeul, kEcole}),
         Rangees({kEcole})},
        {"deux rangées vides de suite : une reste", FermeRangeesVides, Rangees({kMaison, {}, {}, kCahier}),
         Rangees({kMaison, {}, kCahier})},
        {"dernière rangée seule remplie : chaque rangée fermée une fois", FermeRangeesVides,
         Rangees({{}, {}, {}, {}, {}, {}, {}, {}, {}, kCahier}), Rangees({{}, {}, {}, {}, kCahier})},
        {"rien à fermer", FermeRangeesVides, Rangees({kMaison, kEcole}), Rangees({kMaison, kEcole})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const RangeesDictee apres = c.regle(c.avant);
        // Every rule keeps the row count, so a closed row reappears as an empty one at the end.
        ASSERT_EQ(apres.size(), kRangeesDictee);
        EXPECT_EQ(apres, c.apres);
    }
}
