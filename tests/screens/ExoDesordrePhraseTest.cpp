// The words-in-order screen driven as a pupil would: clicks both ways and Vérifier, auto-correction
// with the keyboard alone, the solution shown first, Passer.
#include "screens/ExoDesordrePhrase.h"
#include "media/Cues.h"
#include "screens/ZoneElements.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/Fichiers.h"

using namespace Qt::StringLiterals;

namespace {
// The tests use these as the zone's element numbers: the three answer pieces in their right order,
// then the intruder. The enum must follow the order in which the screen builds its elements from
// kChat.
enum : int { LeChat, Mange, LaSouris, Les };
// Exercise keys with CRLF line ends: a title, an instruction, the DEPART caption, one answer split
// by slashes into three pieces, and one intruder word.
const QString kChat = u"[TITRE]Le chat\r\n[CONSIGNE]Remettez la phrase dans l'ordre.\r\n"
                      "[DEPART]Au grenier :\r\n[REP0]Le chat/mange/la souris\r\n[INTRUS]les\r\n"_s;

// Clicks at the centre of the element's current rectangle, read at click time, so the click lands
// on the element wherever earlier clicks have moved it.
void Clique(ExoDesordrePhrase& ecran, int element) {
    QTest::mouseClick(ecran.Zone(), Qt::LeftButton, {}, ecran.Zone()->Rect(element).center());
}
} // namespace

class ExoDesordrePhraseTest : public TestEcran {
protected:
    // Only the failure cue is watched, so regard->cues holds just the echec cue with its waiting
    // flag.
    void SetUp() override {
        TestEcran::SetUp();
        RegardeLesSons({"echec"});
    }
    // Every test opens its own screen from kChat, with extra keys where needed, under a file name
    // with the DES_ prefix.
    std::unique_ptr<ExoDesordrePhrase> OuvreDesordre(const QString& cles) {
        return Ouvre<ExoDesordrePhrase>(cles, u"DES_essai.txt"_s);
    }
};

TEST_F(ExoDesordrePhraseTest, ALaSourisAvecVerifier) {
    auto ecran = OuvreDesordre(kChat);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Mise en ordre"_s);
    EXPECT_EQ(ecran->Depart()->text(), u"Au grenier :"_s);
    const ZoneElements& zone = *ecran->Zone();
    // Four elements: the three pieces plus the intruder. All start visible on the starting row at
    // y 130 with the same background.
    ASSERT_EQ(zone.Nombre(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(zone.Apparence(i).visible);
        EXPECT_DOUBLE_EQ(ecran->PlaceElement(i).y(), 130);
        EXPECT_EQ(zone.Apparence(i).fond, QColor(0x00, 0xFF, 0xFF));
    }
    EXPECT_EQ(ecran->EtiqCommentaire()->text(),
              u"Cliquez sur les éléments dans l'ordre où vous voulez les mettre."_s);
    // Btn(1) is Vérifier on this screen; the clicks below use it to check.
    EXPECT_FALSE(ecran->Btn(1)->isHidden());

    // Mange is clicked before LeChat, so the row reads "mange Le chat". The first placed goes to x
    // 15 on the answer row at y 171, and the next one to its right.
    Clique(*ecran, Mange);
    Clique(*ecran, LeChat);
    EXPECT_EQ(ecran->PlaceElement(Mange), QPointF(15, 171));
    EXPECT_DOUBLE_EQ(ecran->PlaceElement(LeChat).y(), 171);
    EXPECT_GT(ecran->PlaceElement(LeChat).x(), 15);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur un élément placé pour l'enlever."_s);
    EXPECT_EQ(zone.Description(Mange), u"dans la phrase"_s);

    // Wrong: both go home, the failure cue is waited for.
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(regard->cues,
              (QList<std::pair<QString, bool>>{{G().dossiers.Ressources + u"echec01.wav"_s, true}}));
    EXPECT_DOUBLE_EQ(ecran->PlaceElement(Mange).y(), 130);
    EXPECT_DOUBLE_EQ(ecran->PlaceElement(LeChat).y(), 130);
    // The count still covers all three pieces after the wrong check, because both placed pieces
    // went back to the starting row.
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 3 à trouver"_s);
    EXPECT_FALSE(ecran->Btn(1)->isHidden());

    // The right order; the intruder Les is never clicked.
    for (const int i : {LeChat, Mange, LaSouris}) {
        Clique(*ecran, i);
    }
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(ecran->Commentaire()->text(), u"Parfait !"_s);
    EXPECT_EQ(zone.Apparence(LaSouris).texte, QColor(0x00, 0x80, 0x00));
    EXPECT_TRUE(!zone.Apparence(Les).visible) << "only the placed elements stay";
    // One screen ended, three pieces to find, three found, and one error from the single wrong
    // check.
    EXPECT_EQ(G().Bilan.Termines, 1);
    EXPECT_EQ(G().Bilan.ATrouver, 3);
    EXPECT_EQ(G().Bilan.Trouves, 3);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    // The log keeps the wrong attempt: the pieces in the order they were placed, each followed by
    // a slash.
    EXPECT_EQ(Collecteur(), u"2024/03/05 Mise en ordre : Le chat : mange/Le chat/ - \r\n"_s);
}

TEST_F(ExoDesordrePhraseTest, AutocorrectionAuClavierSeul) {
    // AUTOCORRECTION judges each placement as it happens, so no Vérifier is shown. COM replaces
    // the default success comment, "Parfait !" in the first test.
    auto ecran = OuvreDesordre(kChat + u"[AUTOCORRECTION]1\r\n[COM]Bravo, la phrase est juste.\r\n"_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden()) << "no Vérifier with auto-correction";
    ZoneElements& zone = *ecran->Zone();
    // Tab reaches the elements; the arrows go from one to the next; Space acts on the current one.
    TabulationVersLaZone(*ecran, zone);
    const auto active = [&](int element) { ActiveAuClavier(zone, element); };
    // Activating the intruder strikes it through and describes it as "barré". Its cue does not
    // wait, and it is the one error counted at the end.
    active(Les);
    EXPECT_TRUE(zone.Apparence(Les).barre);
    EXPECT_EQ(zone.Description(Les), u"barré"_s);
    EXPECT_EQ(regard->cues.size(), 1);
    EXPECT_FALSE(regard->cues[0].second) << "the cue does not hold the pupil";
    active(LeChat);
    EXPECT_EQ(zone.Description(LeChat), u"bien placé"_s);
    // Once the last right piece is placed the exercise ends on its own, with no check pressed.
    active(Mange);
    active(LaSouris);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(ecran->Commentaire()->text(), u"Bravo, la phrase est juste."_s);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(G().Bilan.Trouves, 3);
}

TEST_F(ExoDesordrePhraseTest, SolutionMontreePuisPasser) {
    // MONTRER shows the solution before the exercise starts. MODELE fills the Modele label with
    // the pieces joined with no space between them.
    auto ecran = OuvreDesordre(kChat + u"[MONTRER]1\r\n[MODELE]1\r\n"_s);
    const ZoneElements& zone = *ecran->Zone();
    EXPECT_EQ(ecran->Modele()->text(), u"Le chatmangela souris"_s);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Commencer"_s});
    // While the solution shows, the pieces sit on the answer row at y 171 with another background,
    // and the intruder is hidden.
    EXPECT_EQ(zone.Apparence(LeChat).fond, QColor(0xFF, 0xFF, 0x00));
    EXPECT_DOUBLE_EQ(ecran->PlaceElement(LeChat).y(), 171);
    EXPECT_TRUE(!zone.Apparence(Les).visible);
    Clique(*ecran, LeChat);
    EXPECT_DOUBLE_EQ(ecran->PlaceElement(LeChat).y(), 171) << "nothing moves before Commencer";

    // Alt+C is Commencer: the intruder comes back and the pieces return to the starting row at y
    // 130.
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(!zone.Apparence(Les).visible);
    EXPECT_DOUBLE_EQ(ecran->PlaceElement(LeChat).y(), 130);
    Clique(*ecran, LeChat);
    // Only LeChat is placed when Alt+P (Passer) is pressed. The question is recorded, and the
    // remaining pieces are then shown on the answer row, mange in dark red.
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(questions, QStringList{u"On passe cet écran ?"_s});
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(zone.Apparence(Mange).texte, QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(ecran->PlaceElement(LaSouris).y(), 171);
    EXPECT_TRUE(!zone.Apparence(Les).visible);
    EXPECT_EQ(G().Bilan.Passes, 1);
    // Passer checks first: the unfinished row counts one error, its right beginning stays green.
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(zone.Apparence(LeChat).texte, QColor(0x00, 0x80, 0x00));
}
