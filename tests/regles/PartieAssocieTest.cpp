// The rules of an association screen played without its window: the series and the item markup,
// placing with and without auto-correction, taking back, the check, Passer, counters and error line.
#include "regles/PartieAssocie.h"
#include "regles/Hasard.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

namespace {
// Two headings, with two items in series 0 and one in series 1. That makes three items to place,
// the ATrouver asserted below. With the fixed draw they come as le loup, le chat, la poule.
const QString kDeux =
    u"[ETIQ0]Masculin\r\n[ETIQ1]Féminin\r\n[ITEMS0]le loup|le chat\r\n[ITEMS1]la poule\r\n"_s;
// Four series of one item each. The fourth heading holds a "|", which the error line later shows
// as a line break.
const QString kQuatre = u"[ETIQ0]Nom\r\n[ETIQ1]Verbe\r\n[ETIQ2]Adjectif\r\n[ETIQ3]Déterminant|(article)\r\n"
                        "[ITEMS0]table\r\n[ITEMS1]courir\r\n[ITEMS2]rouge\r\n[ITEMS3]les\r\n"_s;
} // namespace

// Plays one association exercise at a time through PartieAssocie, then reads the counters and the
// error line from suivi.
class PartieAssocieTest : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        // Every draw takes the first item left: the items come in series order.
        G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0});
    }
    // Resets suivi to zero counters and the "T : " prefix, so several games in one test don't add
    // up. Prepare is called before Commence.
    void Joue(const QString& fichier) {
        suivi = {{}, u"T : "_s};
        partie = std::make_unique<PartieAssocie>(LitExerciceAssocie(fichier), suivi);
        partie->Prepare();
        partie->Commence();
    }
    // Returns the display texts of one series' list in list order. A judged item reads "=> item",
    // and Passer puts a "-------- CORRIGÉ ------" line before the items it supplies.
    QStringList Liste(int serie) const {
        QStringList textes;
        for (const EntreeListe& e : partie->Liste(serie)) {
            textes.append(e.Affichage());
        }
        return textes;
    }

    SuiviEcran suivi{{}, u"T : "_s};
    std::unique_ptr<PartieAssocie> partie;
};

// A "<" opens a highlighted piece that runs to the next ">" or to the end. In "<<a>>b> " the extra
// brackets and the trailing space vanish, leaving a highlighted "a" and then a plain "b".
TEST_F(PartieAssocieTest, MorceauxDUnItem) {
    const struct {
        QString item;
        QList<MorceauItem> morceaux;
    } cas[] = {
        {u"Le <chat> dort"_s, {{u"Le "_s}, {u"chat"_s, true}, {u" dort"_s}}},
        {u"<Il> court"_s, {{u"Il"_s, true}, {u" court"_s}}},
        {u"un <petit"_s, {{u"un "_s}, {u"petit"_s, true}}},
        {u"<<a>>b> "_s, {{u"a"_s, true}, {u"b"_s}}},
        {u"sans marque"_s, {{u"sans marque"_s}}},
    };
    for (const auto& [item, morceaux] : cas) {
        EXPECT_EQ(MorceauxItem(item), morceaux) << item.toStdString();
    }
    // Empty pieces between or after "|" are dropped.
    EXPECT_EQ(ItemsDe(u"a||b|"_s), (QStringList{u"a"_s, u"b"_s}));
}

TEST_F(PartieAssocieTest, SeriesMontreesEtItemsSansSerie) {
    const struct {
        QString fichier;
        int series;
        int aTrouver;
        bool vide;
    } cas[] = {
        {kDeux, 2, 3, false},
        {kQuatre, 4, 4, false},
        // No heading for the third series: its items could never be placed, they are left out.
        {kDeux + u"[ITEMS2]le renard\r\n"_s, 2, 3, false},
        // A gap: the second series has no heading, k counts up to the third.
        {u"[ETIQ0]A\r\n[ETIQ2]C\r\n[ITEMS0]a\r\n[ITEMS1]b\r\n[ITEMS2]c\r\n"_s, 3, 2, false},
        {u"[ETIQ0]A\r\n[ITEMS0] \r\n[ITEMS1]b\r\n"_s, 1, 0, true},
        {u"[ETIQ1]B\r\n[ITEMS0]a\r\n"_s, 2, 0, true},
    };
    // ATrouver is only read for a game that has something to place.
    for (const auto& c : cas) {
        Joue(c.fichier);
        EXPECT_EQ(partie->NombreSeries(), c.series) << c.fichier.toStdString();
        EXPECT_EQ(partie->EstVide(), c.vide) << c.fichier.toStdString();
        if (!c.vide) {
            EXPECT_EQ(suivi.compteurs.ATrouver, c.aTrouver) << c.fichier.toStdString();
        }
    }
    Joue(u"[ETIQ0]A\r\n[ETIQ2]C\r\n[ITEMS0]a\r\n[ITEMS1]b\r\n[ITEMS2]c\r\n"_s);
    // Series 1 lies between headings 0 and 2 but has no heading of its own, so placing into it is
    // refused.
    EXPECT_FALSE(partie->Place(1).change) << "no heading, no series";
}

TEST_F(PartieAssocieTest, PlacerPuisVerifier) {
    Joue(kDeux);
    // ASSERT, because every step below relies on the fixed draw giving le loup first.
    ASSERT_EQ(partie->Courant(), u"le loup"_s);
    EXPECT_TRUE(partie->TitresActifs());
    EXPECT_FALSE(partie->Place(0).tousPlaces);
    EXPECT_FALSE(partie->Place(1).tousPlaces); // le chat, wrongly
    const PartieAssocie::Effet dernier = partie->Place(1);
    EXPECT_TRUE(dernier.tousPlaces);
    EXPECT_FALSE(partie->ACourant());
    EXPECT_EQ(Liste(1), (QStringList{u"le chat"_s, u"la poule"_s}));

    // Verifie returns how many placed items are wrong. Le chat, in series 1, leaves that list, is
    // counted as an error and is written to the error line, while the two right items are marked
    // "=> ".
    EXPECT_EQ(partie->Verifie(), 1);
    EXPECT_EQ(Liste(0), QStringList{u"=> le loup"_s});
    EXPECT_EQ(Liste(1), QStringList{u"=> la poule"_s});
    EXPECT_EQ(suivi.compteurs.Trouves, 2);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    EXPECT_EQ(suivi.traceErreurs, u"T : le chat - "_s);
    EXPECT_EQ(partie->Restants(), 1);
    // Reprise puts the wrong item back as the current one.
    partie->Reprise();
    EXPECT_EQ(partie->Courant(), u"le chat"_s) << "the wrong item comes back";
    EXPECT_TRUE(partie->Place(0).tousPlaces);
    EXPECT_EQ(partie->Verifie(), 0);
    EXPECT_EQ(partie->Restants(), 0);
}

TEST_F(PartieAssocieTest, ReprendreUnItemPlace) {
    Joue(kDeux);
    partie->Place(1); // le loup, wrongly; le chat is now current
    EXPECT_FALSE(partie->Reprend(0, 0).change);
    // Taking back the first item of series 1 makes le loup current again. Series 0 was still
    // empty, so the call before it changed nothing.
    const PartieAssocie::Effet effet = partie->Reprend(1, 0);
    EXPECT_TRUE(effet.annule);
    EXPECT_EQ(partie->Courant(), u"le loup"_s);
    EXPECT_TRUE(Liste(1).isEmpty());
    // The item that was waiting went back to be drawn again.
    partie->Place(0);
    // The draw takes the first item left, so la poule coming before le chat shows that the
    // displaced item went behind those still waiting.
    EXPECT_EQ(partie->Courant(), u"la poule"_s);
    partie->Place(1);
    EXPECT_EQ(partie->Courant(), u"le chat"_s);
    partie->Place(0);
    EXPECT_EQ(partie->Verifie(), 0);
    EXPECT_FALSE(partie->Reprend(0, 0).change) << "a judged item stays";
}

TEST_F(PartieAssocieTest, AutocorrectionRefuseLeMauvaisTitre) {
    Joue(kQuatre + u"[AUTOCORRECTION]1\r\n"_s);
    ASSERT_EQ(partie->Courant(), u"table"_s);
    // With auto-correction each placing is judged at once. The wrong heading is refused, counted,
    // and traced as "heading -> item".
    const PartieAssocie::Effet refuse = partie->Place(3);
    EXPECT_TRUE(refuse.erreur);
    EXPECT_EQ(partie->Courant(), u"table"_s) << "the item stays current";
    EXPECT_EQ(suivi.traceErreurs, u"T : Déterminant\r\n(article) -> table - "_s);
    EXPECT_FALSE(partie->Place(0).reussi);
    EXPECT_FALSE(partie->Place(1).reussi);
    EXPECT_FALSE(partie->Place(2).reussi);
    EXPECT_FALSE(partie->Reprend(0, 0).change) << "nothing is taken back";
    // Each item is right as soon as it is placed, so Trouves reaches 4 without any Verifie and
    // tousPlaces stays false.
    const PartieAssocie::Effet fin = partie->Place(3);
    EXPECT_TRUE(fin.reussi);
    EXPECT_FALSE(fin.tousPlaces);
    EXPECT_EQ(suivi.compteurs.Trouves, 4);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
}

TEST_F(PartieAssocieTest, ItemsCommunsOuRepetes) {
    // "vole" is in both series; "mange" twice in the first.
    Joue(u"[ETIQ0]Oiseau\r\n[ETIQ1]Avion\r\n[ITEMS0]vole|mange|mange\r\n[ITEMS1]vole\r\n"_s);
    // The draw gives vole, mange, mange, vole. The first vole goes to series 1 and the last to
    // series 0; neither is wrong, since both series hold that text.
    for (const int serie : {1, 0, 0, 0}) {
        partie->Place(serie);
    }
    EXPECT_EQ(partie->Verifie(), 0);
    EXPECT_EQ(partie->Restants(), 0);
    EXPECT_EQ(Liste(0), (QStringList{u"=> mange"_s, u"=> mange"_s, u"=> vole"_s}));
}

TEST_F(PartieAssocieTest, PasserDonneLeCorrige) {
    Joue(kQuatre);
    partie->Place(0);
    partie->Place(2); // courir, wrongly
    EXPECT_EQ(partie->Verifie(), 1);
    // Passer fills each series with what it still lacks, after a correction line, and leaves the
    // already judged table in series 0.
    partie->Passe();
    EXPECT_EQ(Liste(0), QStringList{u"=> table"_s});
    EXPECT_EQ(Liste(1), (QStringList{u"-------- CORRIGÉ ------"_s, u"courir"_s}));
    EXPECT_EQ(Liste(2), (QStringList{u"-------- CORRIGÉ ------"_s, u"rouge"_s}));
    EXPECT_EQ(Liste(3), (QStringList{u"-------- CORRIGÉ ------"_s, u"les"_s}));
}
