// The rules of a words-in-order screen played without its window: the shuffle, clicks both ways,
// the check and its correction, auto-correction, Passer, counters and error line.
#include "regles/PartieDesordre.h"
#include "regles/Hasard.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

namespace {
// These are element indices in file order: the three answer pieces, then the intruder.
enum : int { LeChat, Mange, LaSouris, Les };
const QString kChat = u"[REP0]Le chat/mange/la souris\r\n[INTRUS]les\r\n"_s;
} // namespace

class PartieDesordreTest : public TestQuillane {
protected:
    // suivi is not reset here, so a test that plays several games resets it itself, as the
    // repeated-word test does.
    void Joue(const QString& fichier) {
        partie = std::make_unique<PartieDesordre>(LitExerciceDesordre(fichier), suivi);
        partie->Prepare();
        partie->Commence();
    }
    void Clique(std::initializer_list<int> elements) {
        for (const int e : elements) {
            partie->Clique(e);
        }
    }
    // Returns the texts of the row in row order. Rangee holds indices into Elements.
    QStringList Rangee() const {
        QStringList textes;
        for (const int i : partie->Rangee()) {
            textes.append(partie->Elements()[i].texte);
        }
        return textes;
    }
    const ElementEnJeu& E(int i) const { return partie->Elements()[i]; }

    SuiviEcran suivi{{}, u"T : "_s};
    std::unique_ptr<PartieDesordre> partie;
};

TEST_F(PartieDesordreTest, ElementsEtMelange) {
    // Pieces are split on "/". Blank and empty pieces drop out, but a kept piece keeps its own
    // spaces.
    EXPECT_EQ(ElementsDe(u" Le chat/ /mange/"_s), (QStringList{u" Le chat"_s, u"mange"_s}));
    // Three answer elements and one intruder: four elements, none at its own place in the pool.
    for (int essai = 0; essai < 20; ++essai) {
        // The shuffle uses the real draw, so twenty runs give it several chances to leave an
        // element at its own place.
        Joue(kChat);
        ASSERT_EQ(partie->Elements().size(), 4);
        EXPECT_TRUE(E(Les).intrus);
        const QList<int>& reserve = partie->Reserve();
        ASSERT_EQ(reserve.size(), 4);
        for (int place = 0; place < 4; ++place) {
            EXPECT_NE(reserve[place], place);
        }
    }
    // Two elements are not shuffled.
    EXPECT_EQ(OrdreDuMelange(2), (QList<int>{0, 1}));
    // A single answer element leaves nothing to order, so the exercise is empty.
    Joue(u"[REP0]a/"_s);
    EXPECT_TRUE(partie->EstVide());
}

TEST_F(PartieDesordreTest, VerifierRenvoieCeQuiNeVaPas) {
    Joue(kChat);
    // Checking an empty row gives Vide and counts no error.
    EXPECT_EQ(partie->Verifie(), PartieDesordre::Resultat::Vide);
    EXPECT_EQ(suivi.compteurs.Erreurs, 0);
    Clique({Mange, LeChat});
    EXPECT_EQ(Rangee(), (QStringList{u"mange"_s, u"Le chat"_s}));
    // A wrong order gives Faux. It counts one error, empties the row, frees its elements, and
    // writes the attempt to the error line as pieces each ended by "/".
    EXPECT_EQ(partie->Verifie(), PartieDesordre::Resultat::Faux);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    EXPECT_TRUE(partie->Rangee().isEmpty());
    EXPECT_TRUE(E(Mange).Libre());
    EXPECT_TRUE(E(LeChat).Libre());
    EXPECT_EQ(partie->Restants(), 3);
    EXPECT_EQ(suivi.traceErreurs, u"T : mange/Le chat/ - "_s);

    // The right beginning stays, frozen; the intruder goes back struck out.
    Clique({LeChat, Les});
    EXPECT_EQ(partie->Verifie(), PartieDesordre::Resultat::Faux);
    // LeChat matches the start of the answer, so it stays placed and marked Juste, and Restants
    // drops to 2.
    EXPECT_TRUE(E(LeChat).place);
    EXPECT_EQ(E(LeChat).aspect, AspectElement::Juste);
    EXPECT_FALSE(E(Les).dansReponse);
    EXPECT_TRUE(E(Les).fige);
    EXPECT_EQ(E(Les).aspect, AspectElement::Barre);
    EXPECT_EQ(partie->Restants(), 2);
    // A placed element takes no click; an element of the row goes back when clicked.
    EXPECT_FALSE(partie->Clique(LeChat).change);
    Clique({LaSouris});
    // Clicking an element already in the row sends it back, leaving only Le chat in the row.
    EXPECT_TRUE(partie->Clique(LaSouris).change);
    EXPECT_EQ(Rangee(), QStringList{u"Le chat"_s});
    Clique({Mange, LaSouris});
    // Erreurs is 2, one for each Faux check. The intruder is hidden at the end, and without [COM]
    // the final comment is "Parfait !".
    EXPECT_EQ(partie->Verifie(), PartieDesordre::Resultat::Juste);
    EXPECT_EQ(suivi.compteurs.Trouves, 3);
    EXPECT_EQ(suivi.compteurs.Erreurs, 2);
    EXPECT_FALSE(partie->Visible(Les));
    EXPECT_EQ(partie->CommentaireFinal(), u"Parfait !"_s);
}

TEST_F(PartieDesordreTest, AutocorrectionRefuseLesMauvaisClics) {
    Joue(kChat + u"[AUTOCORRECTION]1\r\n[COM]Bravo.\r\n"_s);
    // With auto-correction each click is judged at once, and the intruder is struck out and frozen
    // immediately.
    auto effet = partie->Clique(Les);
    EXPECT_TRUE(effet.erreur);
    EXPECT_TRUE(E(Les).fige);
    EXPECT_EQ(E(Les).aspect, AspectElement::Barre);
    // Mange clicked before Le chat is refused but stays free for later. Each refused click is
    // traced on its own.
    effet = partie->Clique(Mange);
    EXPECT_TRUE(effet.erreur);
    EXPECT_TRUE(E(Mange).Libre());
    EXPECT_FALSE(E(Mange).dansReponse);
    EXPECT_EQ(suivi.compteurs.Erreurs, 2);
    EXPECT_EQ(suivi.traceErreurs, u"T : les/ - mange/ - "_s);
    Clique({LeChat, Mange});
    EXPECT_EQ(E(Mange).aspect, AspectElement::Juste);
    // The last right piece ends the exercise and gives the [COM] text as the final comment.
    EXPECT_TRUE(partie->Clique(LaSouris).reussi);
    EXPECT_EQ(suivi.compteurs.Trouves, 3);
    EXPECT_EQ(partie->CommentaireFinal(), u"Bravo."_s);
    // Nothing moves once it is over.
    EXPECT_FALSE(partie->Clique(Les).change);
}

TEST_F(PartieDesordreTest, UneReponseDansLeTexteDUnIntrusResteLibre) {
    // "a" stands inside the intruder "as": clicked too early it is refused, never struck out.
    Joue(u"[REP0]Il/a/un/chat\r\n[INTRUS]as\r\n[AUTOCORRECTION]1\r\n"_s);
    enum : int { Il, A, Un, Chat, As };
    // A is refused because it is out of order, not taken for the intruder, so it is not frozen.
    EXPECT_TRUE(partie->Clique(A).erreur);
    EXPECT_FALSE(E(A).fige);
    EXPECT_TRUE(E(A).Libre());
    EXPECT_TRUE(partie->Clique(As).erreur);
    EXPECT_TRUE(E(As).fige);
    Clique({Il, A, Un});
    EXPECT_TRUE(partie->Clique(Chat).reussi);
}

TEST_F(PartieDesordreTest, UnMotRepeteSePlaceAvecLUneOuLAutreCopie) {
    for (const bool autocorrection : {false, true}) {
        suivi = {{}, u"T : "_s};
        Joue(u"[REP0]le/chat/voit/le/rat/\r\n[AUTOCORRECTION]"_s + (autocorrection ? u"1"_s : u"0"_s));
        // The trailing "/" adds no element. The two copies of "le" are elements 0 and 3.
        ASSERT_EQ(partie->Elements().size(), 5);
        // Copy 3 is clicked first, and either copy is accepted for the first place in both modes.
        Clique({3, 1, 2, 0, 4});
        // With auto-correction the last click ends the game, so only the other mode calls Verifie.
        if (!autocorrection) {
            EXPECT_EQ(partie->Verifie(), PartieDesordre::Resultat::Juste);
        }
        EXPECT_EQ(suivi.compteurs.Trouves, 5) << autocorrection;
        EXPECT_EQ(suivi.compteurs.Erreurs, 0) << autocorrection;
    }
}

TEST_F(PartieDesordreTest, PasserMetToutLaReponse) {
    Joue(kChat);
    Clique({LeChat, Les});
    EXPECT_EQ(partie->Verifie(), PartieDesordre::Resultat::Faux);
    // Passer puts the whole answer in the row. Le chat, placed before, stays Juste, the supplied
    // pieces are Montre, and Trouves keeps only the one piece found.
    partie->Passe();
    EXPECT_EQ(Rangee(), (QStringList{u"Le chat"_s, u"mange"_s, u"la souris"_s}));
    EXPECT_EQ(E(LeChat).aspect, AspectElement::Juste);
    EXPECT_EQ(E(Mange).aspect, AspectElement::Montre);
    EXPECT_FALSE(partie->Visible(Les));
    EXPECT_TRUE(partie->Visible(Mange));
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
}

TEST_F(PartieDesordreTest, MontrerPuisCommencer) {
    // Built without Joue, because Commence must come after the preview is checked.
    partie = std::make_unique<PartieDesordre>(LitExerciceDesordre(kChat + u"[MONTRER]1"_s), suivi);
    partie->Prepare();
    // With [MONTRER]1, Prepare shows the answer as a preview that takes no click.
    EXPECT_EQ(Rangee(), (QStringList{u"Le chat"_s, u"mange"_s, u"la souris"_s}));
    EXPECT_EQ(E(LeChat).aspect, AspectElement::Apercu);
    EXPECT_FALSE(partie->Clique(LeChat).change);
    // Commence empties the row and returns each element, free, to the pool.
    partie->Commence();
    EXPECT_TRUE(partie->Rangee().isEmpty());
    EXPECT_EQ(E(LeChat).aspect, AspectElement::Reserve);
    EXPECT_TRUE(E(LeChat).Libre());
}
