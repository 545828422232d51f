// The rules of the transformation screen without its window: reading the keys, the cleaning of
// sentences under each tolerance, the comparison with the accepted sentences and the counters.
#include "regles/PartieTransforme.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

namespace {

struct CasComparaison {
    const char* nom;
    QString cles;  // the screen's keys besides [EXERCICE]
    QString ligne; // what the pupil's line holds
    int attendu;   // the accepted sentence reached, -1 for none
};

// Written as a word processor does: a typographic apostrophe, a non-breaking space before "!" and
// a narrow one before "?".
const QString kTypographique = u"L\u2019oiseau s\u2019est envolé\u00A0! Où\u202F?"_s;

const CasComparaison kCas[] = {
    {"sans tolérance, à l'identique", u"[REP0]Nous mangeons."_s, u"Nous mangeons."_s, 0},
    {"sans tolérance, la majuscule compte", u"[REP0]Nous mangeons."_s, u"nous mangeons."_s, -1},
    {"sans tolérance, le point compte", u"[REP0]Nous mangeons."_s, u"Nous mangeons"_s, -1},
    {"majuscules et ponctuation tolérées", u"[REP0]Nous mangeons.\r\n[TMAJ]1\r\n[TPON]1"_s,
     u"nous mangeons"_s, 0},
    {"la virgule oubliée laisse deux espaces", u"[REP0]Il dort, puis il mange.\r\n[TPON]1"_s,
     u"Il dort puis il mange"_s, -1},
    {"un signe pour un autre", u"[REP0]Il dort, puis il mange.\r\n[TPON]1"_s, u"Il dort; puis il mange!"_s,
     0},
    {"espaces en trop, sans tolérance", u"[REP0]Le chat a dormi."_s, u"  Le   chat a  dormi.  "_s, 0},
    {"espaces en trop, avec tolérances", u"[REP0]Le chat a dormi.\r\n[TMAJ]1\r\n[TPON]1\r\n[TACC]1"_s,
     u"le  chat   a dormi "_s, 0},
    {"accents tolérés", u"[REP0]Elle a été élue.\r\n[TACC]1"_s, u"Elle a ete elue."_s, 0},
    {"accents non tolérés", u"[REP0]Elle a été élue."_s, u"Elle a ete elue."_s, -1},
    // The folding leaves capitals alone: with [TMAJ] the capital É is made small, never folded.
    {"capitale accentuée sous les deux tolérances", u"[REP0]Été chaud.\r\n[TACC]1\r\n[TMAJ]1"_s,
     u"ete chaud."_s, -1},
    {"trait d'union et apostrophe sous [TACC]", u"[REP0]Peut-être l'as-tu vu.\r\n[TACC]1"_s,
     u"Peut etre l as tu vu."_s, 0},
    // [REP1] is empty: the second accepted sentence is [REP2].
    {"la première phrase qui convient",
     u"[REP0]Tu as chanté.\r\n[REP2]Vous avez chanté.\r\n[REP3]vous avez chanté.\r\n[TMAJ]1"_s,
     u"vous avez chanté."_s, 1},
    {"aucune phrase acceptée", u"[COM0]Rien."_s, QString(), -1},
    {"formes typographiques, sans tolérance", u"[REP0]L'oiseau s'est envolé ! Où ?"_s, kTypographique, 0},
    {"formes typographiques dans la phrase attendue", u"[REP0]"_s + kTypographique,
     u"L'oiseau s'est envolé ! Où ?"_s, 0},
    {"formes typographiques sous toutes les tolérances",
     u"[REP0]l'oiseau s'est envole ! où ?\r\n[TMAJ]1\r\n[TACC]1\r\n[TPON]1"_s, kTypographique, 0},
};

class PartieTransformeTest : public TestQuillane, public ::testing::WithParamInterface<CasComparaison> {};

} // namespace

TEST_P(PartieTransformeTest, Compare) {
    const CasComparaison& cas = GetParam();
    SuiviEcran suivi;
    PartieTransforme partie(LitExerciceTransforme(u"[EXERCICE]Départ.\r\n"_s + cas.cles + u"\r\n"_s), suivi);
    partie.Demarre();
    EXPECT_EQ(partie.Compare(cas.ligne), cas.attendu);
    EXPECT_EQ(suivi.compteurs.Trouves, cas.attendu < 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cas, PartieTransformeTest, ::testing::ValuesIn(kCas),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(NettoiePhrase, LesEtapesDansLeurOrdre) {
    // Runs of spaces merge first; the spaces punctuation leaves stay; the ends go.
    EXPECT_EQ(NettoiePhrase(u"  Il dort,  puis il mange ! "_s, {.ponctuation = true}),
              u"Il dort  puis il mange"_s);
    // Accents fold before the case changes: a capital É is only made small.
    EXPECT_EQ(NettoiePhrase(u"Là-bas, c'est l'Été."_s, {true, true, true}), u"la bas  c est l éte"_s);
    // Only spaces are trimmed.
    EXPECT_EQ(NettoiePhrase(u"\tFin. "_s, {}), u"\tFin."_s);
}

TEST(LitExerciceTransforme, PhrasesVidesSauteesEtCommentairesNets) {
    const ExerciceTransforme e = LitExerciceTransforme(
        u"[EXERCICE]Je mange.\r\n[REP0]\r\n[COM0]Perdu\r\n[REP1]J'ai mangé.\r\n[COM1]  Bravo !  \r\n"
        "[REP3]J’ai mangé.\r\n[MONTRER]1\r\n[TMAJ]1.4\r\n[TACC]1\r\n[TPON]0\r\n"_s);
    EXPECT_EQ(e.depart, u"Je mange."_s);
    EXPECT_EQ(e.phrases, (QStringList{u"J'ai mangé."_s, u"J’ai mangé."_s}));
    EXPECT_EQ(e.commentaires, (QStringList{u"Bravo !"_s, QString()}));
    EXPECT_TRUE(e.montrer);
    EXPECT_FALSE(e.tolerances.majuscules) << "a flag is on only when it holds 1";
    EXPECT_TRUE(e.tolerances.accents);
    EXPECT_FALSE(e.tolerances.ponctuation);

    // [REP1] is the first accepted sentence: the one [MONTRER] and Passer show, with [COM1].
    SuiviEcran suivi;
    const PartieTransforme partie(e, suivi);
    EXPECT_EQ(partie.Solution(), u"J'ai mangé."_s);
    EXPECT_EQ(partie.CommentaireSolution(), u"Bravo !"_s);
}

TEST(PartieTransforme, UnePhraseATrouverEtRienDAutre) {
    SuiviEcran suivi{{}, u"T : "_s};
    PartieTransforme partie(LitExerciceTransforme(u"[EXERCICE]Je lis.\r\n[REP0]J'ai lu.\r\n"_s), suivi);
    partie.Demarre();
    EXPECT_EQ(partie.Compare(u"J'ai l"_s), -1);
    EXPECT_EQ(partie.Compare(u"J'ai lus."_s), -1);
    EXPECT_EQ(suivi.compteurs.ATrouver, 1);
    EXPECT_EQ(suivi.compteurs.Trouves, 0);
    EXPECT_EQ(partie.Compare(u"J'ai lu."_s), 0);
    // Wrong lines on the way are no errors and leave the error line alone.
    EXPECT_EQ(suivi.compteurs.ATrouver, 1);
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
    EXPECT_EQ(suivi.compteurs.Erreurs, 0);
    EXPECT_EQ(suivi.traceErreurs, u"T : "_s);
}

TEST(PartieTransforme, UnDepartTropCourtNeFaitPasDExercice) {
    SuiviEcran suivi;
    for (const auto& [depart, vide] : {std::pair{u"Va"_s, true}, std::pair{u"Va."_s, false}}) {
        EXPECT_EQ(PartieTransforme(
                      LitExerciceTransforme(u"[EXERCICE]"_s + depart + u"\r\n[REP0]Allez.\r\n"_s), suivi)
                      .EstVide(),
                  vide)
            << depart.toStdString();
    }
}
