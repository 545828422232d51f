// The rules of a paragraphs-in-order screen played without its window: the shuffle, bringing
// paragraphs up and sending them down, Vérifier, auto-correction and Passer.
#include "regles/PartieParagraphes.h"
#include "regles/Hasard.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

namespace {
// Three paragraphs; the "||" gives no empty paragraph between the first two.
const QString kConte = u"[EXERCICE]Il était une fois un loup.||Il avait faim.|Il mangea une soupe.\r\n"_s;
} // namespace

class PartieParagraphesTest : public TestQuillane {
protected:
    // suivi is not reset here, so the counters are shared across games unless a test resets them.
    void Joue(const QString& fichier) {
        partie = std::make_unique<PartieParagraphes>(LitExerciceParagraphes(fichier), suivi);
        partie->Prepare();
        partie->Commence();
    }
    // The slot that shows this paragraph.
    int Case(int paragraphe) const {
        for (int i = 0; i < partie->Nombre(); ++i) {
            if (partie->Montre(i) == paragraphe) {
                return i;
            }
        }
        // Returns -1 when no slot shows that paragraph.
        return -1;
    }
    QList<EtatCase> Etats() const {
        QList<EtatCase> etats;
        for (int i = 0; i < partie->Nombre(); ++i) {
            etats.append(partie->Etat(i));
        }
        return etats;
    }

    SuiviEcran suivi{{}, u"T : "_s};
    std::unique_ptr<PartieParagraphes> partie;
};

using C = EtatCase;

TEST_F(PartieParagraphesTest, MelangeEtParagraphes) {
    // The real draw does the shuffle, so twenty runs give it several chances to leave a paragraph
    // in its own slot.
    for (int essai = 0; essai < 20; ++essai) {
        Joue(kConte);
        ASSERT_EQ(partie->Nombre(), 3) << "one blank line makes no empty paragraph";
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(partie->Montre(i), i);
        }
    }
    // suivi served all twenty games, yet ATrouver is 3, the count for a single game.
    EXPECT_EQ(suivi.compteurs.ATrouver, 3);
    // Paragraphs that can never all leave their slots: the shuffle stops.
    Joue(u"[EXERCICE]a|||b"_s);
    // This text also gives three paragraphs, and Joue still returns even though no shuffle can
    // move every one.
    EXPECT_EQ(partie->Nombre(), 3);
    Joue(u"[EXERCICE]Un seul paragraphe."_s);
    EXPECT_TRUE(partie->RienAOrdonner());
    EXPECT_TRUE(PartieParagraphes(LitExerciceParagraphes(u"[EXERCICE]ab"_s), suivi).EstVide());
}

TEST_F(PartieParagraphesTest, MonterDescendreVerifier) {
    Joue(kConte);
    // The first paragraph brought up, then sent down again.
    partie->Clique(Case(0));
    EXPECT_EQ(partie->Montre(0), 0);
    // Clicking the slot that shows paragraph 0 brings it up to the first open slot, as Posee.
    EXPECT_EQ(Etats(), (QList<C>{C::Posee, C::Ouverte, C::Ouverte}));
    // Clicking it there sends it back down, to slot 1 in this case.
    partie->Clique(0);
    EXPECT_EQ(partie->Montre(1), 0);
    EXPECT_EQ(Etats(), (QList<C>{C::Ouverte, C::Ouverte, C::Ouverte}));
    // Nothing is settled, so nothing can be checked.
    EXPECT_FALSE(partie->VerificationPossible());

    // The first two settled in the wrong order, then checked.
    partie->Clique(Case(1));
    partie->Clique(Case(0));
    EXPECT_TRUE(partie->VerificationPossible());
    bool erreur = false;
    // Paragraph 1 settled first is wrong. The check gives Continue and one error, reopens every
    // slot, and writes the first wrong text to the error line.
    EXPECT_EQ(partie->Verifie(false, erreur), IssueVerification::Continue);
    EXPECT_TRUE(erreur);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    EXPECT_EQ(Etats(), (QList<C>{C::Ouverte, C::Ouverte, C::Ouverte}));
    EXPECT_EQ(suivi.traceErreurs, u"T : Il avait faim. - "_s);

    partie->Clique(Case(0));
    partie->Clique(Case(1));
    // The last paragraph needs no click: with the first two right, the check succeeds and counts
    // all three.
    EXPECT_EQ(partie->Verifie(false, erreur), IssueVerification::Reussi);
    EXPECT_EQ(suivi.compteurs.Trouves, 3);
}

TEST_F(PartieParagraphesTest, AutocorrectionEtPasser) {
    Joue(kConte + u"[AUTOCORRECTION]1\r\n"_s);
    const int mauvaise = Case(2);
    // With auto-correction a click is judged at once, so clicking the last paragraph first is
    // refused.
    auto effet = partie->Clique(mauvaise);
    EXPECT_TRUE(effet.erreur);
    EXPECT_EQ(partie->Montre(mauvaise), 2) << "a wrong click moves nothing";
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    effet = partie->Clique(Case(0));
    EXPECT_EQ(partie->Etat(0), C::Juste);
    effet = partie->Clique(Case(1));
    EXPECT_TRUE(effet.reussi) << "the last slot follows the second-to-last";
    EXPECT_EQ(Etats(), (QList<C>{C::Juste, C::Juste, C::Juste}));
    EXPECT_EQ(suivi.compteurs.Trouves, 3);

    suivi = {{}, u"T : "_s};
    Joue(kConte);
    partie->Clique(Case(0));
    bool erreur = false;
    // Passer after a right first paragraph leaves slot 0 Juste and puts the rest in order as
    // Passee.
    EXPECT_EQ(partie->Verifie(true, erreur), IssueVerification::Passe);
    EXPECT_EQ(Etats(), (QList<C>{C::Juste, C::Passee, C::Passee}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(partie->Montre(i), i);
    }
    EXPECT_EQ(suivi.compteurs.Erreurs, 1) << "the check before Passer found the second slot wrong";
}
