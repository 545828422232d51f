// The paragraphs-in-order screen driven as a pupil would: bringing paragraphs up and down with the
// mouse and Vérifier, auto-correction with the keyboard alone, Passer, a text with one paragraph.
#include "screens/ExoDesordreParagraphe.h"
#include "media/Cues.h"
#include "screens/ElementActivable.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/Fichiers.h"

#include <QAccessible>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {
// Three paragraphs split by |, giving three slots to order.
const QString kConte = u"[TITRE]Le loup\r\n[CONSIGNE]Remettez le conte dans l'ordre.\r\n"
                       "[EXERCICE]Il était une fois un loup.|Il avait faim.|Il mangea une soupe.\r\n"_s;

// The text colour of a slot, which the tests use to read its state.
QColor Texte(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}
} // namespace

// The fixture records the echec cue and replaces the random draws with a fixed series.
class ExoDesordreParagrapheTest : public TestEcran {
protected:
    void SetUp() override {
        TestEcran::SetUp();
        RegardeLesSons({"echec"});
        // Fixed draws: the shuffle must still leave no paragraph in its own slot.
        G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.1, 0.5, 0.9, 0.4});
    }
    // The DPA_ file name selects the paragraph kind.
    std::unique_ptr<ExoDesordreParagraphe> OuvreParagraphes(const QString& cles) {
        return Ouvre<ExoDesordreParagraphe>(cles, u"DPA_essai.txt"_s);
    }
    // The slot that shows this paragraph.
    static int Case(const ExoDesordreParagraphe& ecran, int paragraphe) {
        // Returns the slot whose Montre value equals paragraphe, or -1 when no slot shows it.
        for (int i = 0; i < ecran.Partie()->Nombre(); ++i) {
            if (ecran.Partie()->Montre(i) == paragraphe) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(ExoDesordreParagrapheTest, ALaSourisAvecVerifier) {
    auto ecran = OuvreParagraphes(kConte);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Texte en désordre"_s);
    const auto& cases = ecran->Cases();
    ASSERT_EQ(cases.size(), 3);
    // No slot starts with its own paragraph, and every slot starts in dark blue (0,0,128).
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(ecran->Partie()->Montre(i), i);
        EXPECT_EQ(Texte(cases[i]), QColor(0, 0, 128));
    }
    EXPECT_FALSE(ecran->EtiqConsigne()->isHidden());
    EXPECT_EQ(ecran->EtiqCommentaire()->text(),
              u"Bleu foncé <=> remonter ou confirmer / Bleu clair <=> redescendre"_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden());

    // The second paragraph first, by mistake: Vérifier finds it.
    QTest::mouseClick(cases[Case(*ecran, 1)], Qt::LeftButton);
    EXPECT_EQ(cases[0]->text(), u"Il avait faim."_s);
    EXPECT_EQ(Texte(cases[0]), QColor(0, 128, 128));
    EXPECT_EQ(cases[0]->accessibleDescription(), u"place 1, posé, à redescendre"_s);
    // After the second click, one paragraph and one slot remain, so Vérifier appears.
    QTest::mouseClick(cases[Case(*ecran, 0)], Qt::LeftButton);
    EXPECT_FALSE(ecran->Btn(1)->isHidden());
    // The check plays echec once and sends the wrong placements back, so slot 0 is dark blue
    // again.
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(regard->cues.size(), 1);
    EXPECT_TRUE(regard->cues[0].second);
    EXPECT_EQ(Texte(cases[0]), QColor(0, 0, 128));

    // Then the right order, from the top.
    QTest::mouseClick(cases[Case(*ecran, 0)], Qt::LeftButton);
    EXPECT_TRUE(ecran->Btn(1)->isHidden());
    QTest::mouseClick(cases[Case(*ecran, 1)], Qt::LeftButton);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    // The ended screen turns its slots green (0,128,0), with three found and one error, and the
    // collector holds the paragraph placed first by mistake.
    EXPECT_EQ(Texte(cases[2]), QColor(0, 128, 0));
    EXPECT_EQ(G().Bilan.Trouves, 3);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(Collecteur(), u"2024/03/05 Texte en désordre : Le loup : Il avait faim. - \r\n"_s);
}

TEST_F(ExoDesordreParagrapheTest, AutocorrectionAuClavierSeul) {
    auto ecran = OuvreParagraphes(kConte + u"[AUTOCORRECTION]1\r\n"_s);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur les éléments dans l'ordre"_s);
    const auto& cases = ecran->Cases();
    // active tabs to the slot showing paragraphe in at most 20 steps, checks its focus frame and
    // presses Space.
    const auto active = [&](int paragraphe) {
        const int cible = Case(*ecran, paragraphe);
        for (int pas = 0; pas < 20 && Focus() != cases[cible]; ++pas) {
            QTest::keyClick(Focus() ? Focus() : ecran.get(), Qt::Key_Tab);
        }
        ASSERT_EQ(Focus(), cases[cible]);
        EXPECT_TRUE(cases[cible]->CadreDeFocusVisible());
        QTest::keyClick(Focus(), Qt::Key_Space);
    };
    // Paragraph 2 out of turn is refused at once: one echec cue, recorded with a false flag,
    // unlike the Vérifier case.
    active(2);
    EXPECT_EQ(regard->cues.size(), 1);
    EXPECT_FALSE(regard->cues[0].second);
    active(0);
    EXPECT_EQ(cases[0]->accessibleDescription(), u"place 1, juste"_s);
    // Once paragraphs 0 and 1 are in, the screen ends with one error for the refusal and three
    // found.
    active(1);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(G().Bilan.Trouves, 3);
}

// Auto-correction refuses a paragraph that is not the next one: what a screen reader reads of it
// changes at each refusal, so that the pupil hears it, and is plain again after the next good one.
TEST_F(ExoDesordreParagrapheTest, UnRefusSEntendAChaqueEspace) {
    auto ecran = OuvreParagraphes(kConte + u"[AUTOCORRECTION]1\r\n"_s);
    // faux is the slot showing the last paragraph, which is refused while the first is still to
    // place.
    const int faux = Case(*ecran, 2);
    ElementActivable* refuse = ecran->Cases()[faux];
    QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(refuse);
    // The spoken name holds the paragraph text and its slot counted from 1, followed by the slot's
    // state.
    const QString nom = u"paragraphe « Il mangea une soupe. », place %1, "_s.arg(faux + 1);
    EXPECT_EQ(lu->text(QAccessible::Name), nom + u"à remonter"_s);
    refuse->setFocus(Qt::TabFocusReason);
    // Each Space updates the state with the refusal count, so the name changes every time and is
    // read again; the focus stays on the slot.
    for (const QString& entendu : {u"refusé, à remonter"_s, u"refusé 2 fois, à remonter"_s}) {
        QTest::keyClick(refuse, Qt::Key_Space);
        EXPECT_EQ(lu->text(QAccessible::Name), nom + entendu);
        EXPECT_TRUE(lu->state().focused);
    }
    EXPECT_EQ(regard->cues.size(), 2);

    ElementActivable* bon = ecran->Cases()[Case(*ecran, 0)];
    bon->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bon, Qt::Key_Space);
    // After the good paragraph 0, no slot is described as refused any more.
    for (const ElementActivable* element : ecran->Cases()) {
        EXPECT_FALSE(element->accessibleDescription().contains(u"refusé"_s));
    }
}

TEST_F(ExoDesordreParagrapheTest, MontrerPasserEtTexteDUnSeulParagraphe) {
    // While the answer is shown, slot 0 holds paragraph 0 in violet and the instruction is hidden.
    auto ecran = OuvreParagraphes(kConte + u"[MONTRER]1\r\n"_s);
    const auto& cases = ecran->Cases();
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Commencer"_s});
    EXPECT_EQ(Texte(cases[0]), QColor(128, 0, 128));
    EXPECT_EQ(cases[0]->text(), u"Il était une fois un loup."_s);
    EXPECT_TRUE(ecran->EtiqConsigne()->isHidden());
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    // Alt+C then Alt+P pass the screen: the slots show the right order in dark red (128,0,0), and
    // one screen is counted as passed.
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(cases[1]->text(), u"Il avait faim."_s);
    EXPECT_EQ(Texte(cases[1]), QColor(128, 0, 0));
    EXPECT_EQ(G().Bilan.Passes, 1);

    // With a single paragraph there is nothing to order: a message says so and only Suite shows.
    auto seul = OuvreParagraphes(u"[EXERCICE]Un seul paragraphe."_s);
    EXPECT_EQ(BoutonsVisibles(*seul), QStringList{u"Suite"_s});
    ASSERT_FALSE(messages->messages.isEmpty());
    EXPECT_EQ(messages->messages.back().texte, u"Rien à remettre en ordre dans ce texte"_s);
}

TEST_F(ExoDesordreParagrapheTest, UnLongTexteDefileAuLieuDEcraserSesParagraphes) {
    QStringList paragraphes;
    // With 40 paragraphs, each slot stays at least one line of text high and the last slot ends
    // below the column's viewport, so the column scrolls.
    for (int i = 0; i < 40; ++i) {
        paragraphes.append(u"Paragraphe %1."_s.arg(i));
    }
    auto ecran = OuvreParagraphes(u"[EXERCICE]"_s + paragraphes.join(u'|'));
    const auto& cases = ecran->Cases();
    ASSERT_EQ(cases.size(), 40);
    for (const auto* slot : cases) {
        EXPECT_GE(slot->height(), slot->fontMetrics().height());
    }
    EXPECT_GT(cases.last()->geometry().bottom(), ecran->Colonne()->viewport()->height());
}
