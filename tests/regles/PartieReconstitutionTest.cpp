// The rules of the reconstruction screen without its window: cutting the text, the words typed and
// what they reveal under each tolerance, the previews, Passer, the counters and the error line.
#include "regles/PartieReconstitution.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

namespace {

using Genre = JetonReconstitution::Genre;

// Gathers the token texts in order; with seulementATrouver set, it keeps only the tokens flagged
// aTrouver, so one cut gives both columns of a case.
QStringList Textes(const QList<JetonReconstitution>& jetons, bool seulementATrouver) {
    QStringList textes;
    for (const JetonReconstitution& jeton : jetons) {
        if (!seulementATrouver || jeton.aTrouver) {
            textes.append(jeton.texte);
        }
    }
    return textes;
}

struct CasDecoupe {
    const char* nom;
    QString texte;
    QStringList jetons;   // every token, in order
    QStringList aTrouver; // the words masked
};

// Braces give words to the pupil, so they are not to find. They also split a word, as "re{venir}"
// shows. A "|" is a line-break token, and one more "|" always closes the text. Spaces and
// punctuation are tokens of their own and are never to find. Straight and typographic apostrophes
// and hyphens stay inside a word.
const CasDecoupe kDecoupes[] = {
    {"un mot donné entre accolades",
     u"Le chat {mange} la souris."_s,
     {u"Le"_s, u" "_s, u"chat"_s, u" "_s, u"mange"_s, u" "_s, u"la"_s, u" "_s, u"souris"_s, u"."_s, u"|"_s},
     {u"Le"_s, u"chat"_s, u"la"_s, u"souris"_s}},
    {"apostrophes et traits d'union dans les mots",
     u"l'arbre, peut-être ; aujourd’hui"_s,
     {u"l'arbre"_s, u","_s, u" "_s, u"peut-être"_s, u" "_s, u";"_s, u" "_s, u"aujourd’hui"_s, u"|"_s},
     {u"l'arbre"_s, u"peut-être"_s, u"aujourd’hui"_s}},
    {"guillemets, parenthèses et lignes",
     u"«Oui»|(non)"_s,
     {u"«"_s, u"Oui"_s, u"»"_s, u"|"_s, u"("_s, u"non"_s, u")"_s, u"|"_s},
     {u"Oui"_s, u"non"_s}},
    {"une zone donnée de plusieurs mots",
     u"{Il était} une fois"_s,
     {u"Il"_s, u" "_s, u"était"_s, u" "_s, u"une"_s, u" "_s, u"fois"_s, u"|"_s},
     {u"une"_s, u"fois"_s}},
    {"les accolades coupent le mot", u"re{venir}"_s, {u"re"_s, u"venir"_s, u"|"_s}, {u"re"_s}},
};

class DecoupeTest : public TestQuillane, public ::testing::WithParamInterface<CasDecoupe> {};

} // namespace

// Three checks on each case: the full token list, the words to find, and a Saut as the very last
// token.
TEST_P(DecoupeTest, JetonsEtMotsATrouver) {
    const CasDecoupe& cas = GetParam();
    const auto jetons = DecoupeReconstitution(cas.texte);
    EXPECT_EQ(Textes(jetons, false), cas.jetons);
    EXPECT_EQ(Textes(jetons, true), cas.aTrouver);
    EXPECT_EQ(jetons.back().genre, Genre::Saut) << "the text ends with a line break";
}

// Instances are named by their index, because the nom strings hold spaces and accents that test
// names cannot carry.
INSTANTIATE_TEST_SUITE_P(Cas, DecoupeTest, ::testing::ValuesIn(kDecoupes),
                         [](const auto& info) { return std::to_string(info.index); });

namespace {

// One typed word against one exercise; trouves and erreur are what that single Place must report.
struct CasPlacement {
    const char* nom;
    QString cles; // besides [EXERCICE]
    QString texte;
    QString saisie;
    int trouves; // occurrences revealed
    bool erreur;
};

// "[TMAJ]1" turns on case folding, while "[TMAJ]1.0" counts as off. A word that matches only given
// tokens is neither found nor wrong, and punctuation or blank input is no fault. Only whole words
// match: "peut" against "peut-être" is wrong.
const CasPlacement kPlacements[] = {
    {"toutes les occurrences à la fois", {}, u"la vache, la poule et la chèvre"_s, u"la"_s, 3, false},
    {"la majuscule compte sans [TMAJ]", {}, u"Le chat et le chien"_s, u"le"_s, 1, false},
    {"mot faux sans [TMAJ]", {}, u"Le chat dort"_s, u"le"_s, 0, true},
    {"[TMAJ] : le trouve Le", u"[TMAJ]1"_s, u"Le chat dort"_s, u"le"_s, 1, false},
    {"[TACC] : les accents repliés", u"[TACC]1"_s, u"Il a été là"_s, u"ete"_s, 1, false},
    {"accents exigés sans [TACC]", {}, u"Il a été là"_s, u"ete"_s, 0, true},
    {"[TMAJ]1.0 n'est pas actif", u"[TMAJ]1.0"_s, u"Le chat"_s, u"le"_s, 0, true},
    {"un mot donné n'est ni trouvé ni faux", {}, u"Le chat {mange}."_s, u"mange"_s, 0, false},
    {"un mot donné ailleurs se trouve encore", {}, u"{le} chat et le chien"_s, u"le"_s, 1, false},
    {"une ponctuation n'est pas une faute", {}, u"Le chat."_s, u"."_s, 0, false},
    {"espaces autour retirés", {}, u"Le chat."_s, u"  chat "_s, 1, false},
    {"que des espaces : rien", {}, u"Le chat."_s, u"   "_s, 0, false},
    {"apostrophe dans le mot", {}, u"Dans l'arbre, l'oiseau."_s, u"l'arbre"_s, 1, false},
    {"apostrophe typographique tapée", {}, u"Dans l'arbre."_s, u"l’arbre"_s, 1, false},
    {"apostrophe typographique dans le texte", {}, u"Dans l’arbre."_s, u"l'arbre"_s, 1, false},
    {"trait d'union dans le mot", {}, u"C'est peut-être lui."_s, u"peut-être"_s, 1, false},
    {"une partie de mot est fausse", {}, u"C'est peut-être lui."_s, u"peut"_s, 0, true},
};

class PlacementTest : public TestQuillane, public ::testing::WithParamInterface<CasPlacement> {};

} // namespace

// The exercise is rebuilt as a file: the [EXERCICE] line with the text, then the key line, each
// ended by CRLF.
TEST_P(PlacementTest, TrouveOuFaute) {
    const CasPlacement& cas = GetParam();
    // Counters start empty, and "T : " is the prefix the error line begins with.
    SuiviEcran suivi{{}, u"T : "_s};
    PartieReconstitution partie(
        LitExerciceReconstitution(u"[EXERCICE]"_s + cas.texte + u"\r\n"_s + cas.cles + u"\r\n"_s), suivi);
    // Prepare runs before any Place; the ATrouver counter is already set once it returns.
    partie.Prepare();
    const auto placement = partie.Place(cas.saisie);
    // A single word can reveal several occurrences: "la" reveals three at once, and the Trouves
    // counter grows by the same number.
    EXPECT_EQ(placement.trouves.size(), cas.trouves);
    EXPECT_EQ(suivi.compteurs.Trouves, cas.trouves);
    EXPECT_EQ(placement.erreur, cas.erreur);
    EXPECT_EQ(suivi.compteurs.Erreurs, cas.erreur ? 1 : 0);
    EXPECT_EQ(partie.MotsFaux().size(), cas.erreur ? 1 : 0);
    // Every index reported as revealed must show as Trouve outside a preview.
    for (const int i : placement.trouves) {
        EXPECT_EQ(partie.Aspect(i, false), AspectJeton::Trouve);
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, PlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::to_string(info.index); });

// Four words to find: Le, chat, la, souris. Token 4 is the given "mange", so it is shown Normal
// from the start.
TEST(PartieReconstitution, DuDebutALaFin) {
    SuiviEcran suivi{{}, u"2024/03/05 Reconstitution de texte : Chat : "_s};
    PartieReconstitution partie(LitExerciceReconstitution(u"[EXERCICE]Le chat {mange} la souris.\r\n"_s),
                                suivi);
    partie.Prepare();
    EXPECT_EQ(suivi.compteurs.ATrouver, 4);
    EXPECT_EQ(partie.ApercusRestants(), 1);
    EXPECT_EQ(partie.Aspect(0, false), AspectJeton::Masque);
    // The second argument asks for the preview look: a masked token then shows as Apercu.
    EXPECT_EQ(partie.Aspect(0, true), AspectJeton::Apercu);
    EXPECT_EQ(partie.Aspect(4, false), AspectJeton::Normal) << "mange is given";

    // Apercu succeeds only while previews remain, and each use counts as an aid.
    EXPECT_TRUE(partie.Apercu());
    EXPECT_FALSE(partie.Apercu()) << "previews used up";
    EXPECT_EQ(suivi.compteurs.Aides, 1);

    // Each wrong word is added to the error line as "word / " after the prefix, and to MotsFaux in
    // the same order.
    EXPECT_TRUE(partie.Place(u"chien"_s).erreur);
    EXPECT_TRUE(partie.Place(u"rat"_s).erreur);
    EXPECT_EQ(suivi.traceErreurs, u"2024/03/05 Reconstitution de texte : Chat : chien / rat / "_s);
    EXPECT_EQ(partie.MotsFaux(), (QStringList{u"chien"_s, u"rat"_s}));
    // "chat" typed twice: the second time is neither a find nor an error, and Restants goes from 4
    // to 3 only once.
    EXPECT_FALSE(partie.Place(u"chat"_s).fin);
    EXPECT_FALSE(partie.Place(u"chat"_s).erreur) << "a word found before is known";
    EXPECT_EQ(partie.Restants(), 3);
    EXPECT_EQ(CommentaireRestants(partie.Restants()), u"Il en reste 3 à trouver."_s);

    // Passe shows the words left as Corrige, keeps found ones as Trouve, and leaves both counters
    // as they were.
    partie.Passe();
    EXPECT_EQ(partie.Aspect(0, false), AspectJeton::Corrige);
    EXPECT_EQ(partie.Aspect(2, false), AspectJeton::Trouve);
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
    EXPECT_EQ(suivi.compteurs.Erreurs, 2) << "words left are not errors";
}

// "pleut" reveals both occurrences, "Il" only the capitalised one, and "il" the last, which ends
// the screen with 4 found.
TEST(PartieReconstitution, FinQuandToutEstTrouve) {
    SuiviEcran suivi;
    PartieReconstitution partie(LitExerciceReconstitution(u"[EXERCICE]Il pleut, il pleut.\r\n"_s), suivi);
    partie.Prepare();
    EXPECT_FALSE(partie.Place(u"pleut"_s).fin);
    EXPECT_FALSE(partie.Place(u"Il"_s).fin);
    EXPECT_TRUE(partie.Place(u"il"_s).fin);
    EXPECT_EQ(suivi.compteurs.Trouves, 4);

    // Nothing to find: the first word placed ends the screen.
    SuiviEcran rien;
    // The whole text is given, so ATrouver is 0 and any Place ends the screen, even with a word
    // that is absent.
    PartieReconstitution donne(LitExerciceReconstitution(u"[EXERCICE]{Tout est donné.}\r\n"_s), rien);
    donne.Prepare();
    EXPECT_EQ(rien.compteurs.ATrouver, 0);
    EXPECT_TRUE(donne.Place(u"x"_s).fin);
}

TEST(PartieReconstitution, ApercusEtDurees) {
    // Preview count by number of words: 1 up to 9, 2 at 10, 3 at 25. Preview duration: 3000 ms for
    // 15 or more words left, 1400 at 7, and 1000 at 3 or fewer.
    const std::pair<int, int> apercus[] = {{0, 1}, {4, 1}, {9, 1}, {10, 2}, {25, 3}};
    for (const auto& [mots, nombre] : apercus) {
        EXPECT_EQ(NombreApercus(mots), nombre) << mots;
    }
    const std::pair<int, int> durees[] = {{25, 3000}, {15, 3000}, {7, 1400}, {3, 1000}, {0, 1000}};
    for (const auto& [restants, ms] : durees) {
        EXPECT_EQ(DureeApercuMs(restants), ms) << restants;
    }
}

// "aa bb|cc" cuts into aa, space, bb, break, cc, break. The other arguments are the widths, a line
// height of 20, a top of 50.4 (placed at 50) and a width of 200.
TEST(DisposeReconstitution, LignesEtRetours) {
    const auto jetons = DecoupeReconstitution(u"aa bb|cc"_s);
    // Every token 100 wide but spaces 10; a line of 20 high steps 23 (20 + 20 / 8, rounded).
    const auto coins = DisposeReconstitution(
        jetons, [&](int i) { return jetons[i].texte == u" "_s ? 10.0 : 100.0; }, 20, 50.4, 200);
    // One corner per token, both line breaks included.
    ASSERT_EQ(coins.size(), 6);
    EXPECT_EQ(coins[0], QPointF(15, 50));
    EXPECT_EQ(coins[1], QPointF(115, 50)) << "nothing between two tokens but the text's own space";
    // The space ends at 125, and bb's 100 would pass the 200 limit, so bb starts the next line at
    // 50 + 23.
    EXPECT_EQ(coins[2], QPointF(15, 73)) << "bb would pass the right edge";
    EXPECT_EQ(coins[4], QPointF(15, 73 + 30)) << "a line break goes down 1.3 steps";
}
