// The association screen driven as a pupil would: two series in columns with the mouse, taking an
// item back, Vérifier; four series in rows with the keyboard alone and auto-correction; the series
// shown first, then Passer.
#include "screens/ExoAssocie.h"
#include "media/Cues.h"
#include "screens/ElementActivable.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/Fichiers.h"

#include <QListWidget>

using namespace Qt::StringLiterals;

namespace {
// The first series holds two items split by |, one of them with a word marked between < and >; the
// second series holds one item, so three items are to be placed.
const QString kDeux = u"[TITRE]Genre\r\n[CONSIGNE]Rangez chaque groupe de mots.\r\n[ETIQ0]Masculin\r\n"
                      "[ETIQ1]Féminin\r\n[ITEMS0]Le <chat> dort|le loup\r\n[ITEMS1]la poule\r\n"_s;
// Four series of one item each; the | in the fourth heading splits it over two lines on screen.
const QString kQuatre = u"[TITRE]Natures\r\n[ETIQ0]Nom\r\n[ETIQ1]Verbe\r\n[ETIQ2]Adjectif\r\n"
                        "[ETIQ3]Déterminant|(article)\r\n[ITEMS0]table\r\n[ITEMS1]courir\r\n[ITEMS2]rouge\r\n"
                        "[ITEMS3]les\r\n"_s;
// The text colour the lists take once the screen has ended as right.
const QColor kVert{0x00, 0x80, 0x00};
} // namespace

// The fixture records the echec and annule cues; each recorded cue pairs the file path with a
// flag, which the tests compare as the screen gives it.
class ExoAssocieTest : public TestEcran {
protected:
    void SetUp() override {
        TestEcran::SetUp();
        RegardeLesSons({"echec", "annule"});
    }
    std::unique_ptr<ExoAssocie> OuvreAssocie(const QString& cles) {
        return Ouvre<ExoAssocie>(cles, u"ASS_essai.txt"_s);
    }
    static QStringList Lignes(const QListWidget& liste) {
        QStringList lignes;
        for (int i = 0; i < liste.count(); ++i) {
            lignes.append(liste.item(i)->text());
        }
        return lignes;
    }
    // Presses Tab from the focused widget, or from the screen when nothing has focus, until cible
    // has the focus. The 40-step bound turns a target missing from the tab chain into a failed
    // assertion instead of an endless loop.
    void TabJusqua(QWidget& ecran, QWidget* cible) {
        for (int pas = 0; pas < 40 && Focus() != cible; ++pas) {
            QTest::keyClick(Focus() ? Focus() : &ecran, Qt::Key_Tab);
        }
        ASSERT_EQ(Focus(), cible);
    }
    // The path a cue is expected to play from: the resources folder, then the name, then 01.wav.
    QString Cue(const QString& nom) const { return G().dossiers.Ressources + nom + u"01.wav"_s; }
};

TEST_F(ExoAssocieTest, DeuxSeriesEnColonnesALaSouris) {
    // [VERTIC]1 lays the series out as columns. With two series, each heading is 482 units wide,
    // at x 15 and x 502, leaving 5 units between them.
    auto ecran = OuvreAssocie(kDeux + u"[VERTIC]1\r\n"_s);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Associe"_s);
    const Echelle& e = ecran->LEchelle();
    EXPECT_EQ(ecran->Titre(0)->x(), e.X(15));
    EXPECT_EQ(ecran->Titre(1)->x(), e.X(502));
    EXPECT_NEAR(ecran->Titre(0)->width(), e.X(482), 1);
    EXPECT_EQ(ecran->Liste(1)->x(), e.X(502));
    EXPECT_GT(ecran->Liste(0)->y(), ecran->Titre(0)->y());
    EXPECT_TRUE(ecran->Titre(2)->isHidden());
    EXPECT_EQ(ecran->EtiqCommentaire()->text(),
              u"Cliquez sur une étiquette en tête de colonnes pour placer l'élément."_s);
    // The item's marks underline its middle piece; the list shows it as written.
    EXPECT_TRUE(ecran->ItemCourant()->text().contains(u"<u>chat</u>"_s))
        << ecran->ItemCourant()->text().toStdString();
    EXPECT_EQ(ecran->ItemCourant()->accessibleName(), u"Le chat dort"_s);

    // Clicking a heading places the current item into that series. Here Le <chat> dort goes
    // wrongly to Féminin, and le loup becomes the current item.
    QTest::mouseClick(ecran->Titre(1), Qt::LeftButton);
    EXPECT_EQ(Lignes(*ecran->Liste(1)), QStringList{u"Le <chat> dort"_s});
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur un élément placé si vous voulez l'enlever."_s);
    EXPECT_EQ(ecran->ItemCourant()->accessibleName(), u"le loup"_s);
    QTest::mouseClick(ecran->Titre(0), Qt::LeftButton);
    QTest::mouseClick(ecran->Titre(1), Qt::LeftButton);
    // Once all three items are placed, Vérifier appears and the headings are disabled.
    EXPECT_FALSE(ecran->Btn(1)->isHidden()) << "Vérifier once every item is placed";
    EXPECT_FALSE(ecran->Titre(0)->isEnabled());

    // Taken back with the keyboard: Space on the item in its list.
    QListWidget& feminin = *ecran->Liste(1);
    EXPECT_EQ(feminin.accessibleName(), u"Féminin"_s);
    TabJusqua(*ecran, &feminin);
    EXPECT_EQ(feminin.currentRow(), 0);
    QTest::keyClick(&feminin, Qt::Key_Down);
    ASSERT_EQ(feminin.currentRow(), 1);
    // Space on the second row takes la poule back: it becomes the current item again, Vérifier
    // hides and the annule cue plays.
    QTest::keyClick(&feminin, Qt::Key_Space);
    EXPECT_EQ(ecran->ItemCourant()->accessibleName(), u"la poule"_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden());
    EXPECT_EQ(regard->cues, (QList<std::pair<QString, bool>>{{Cue(u"annule"_s), false}}));
    QTest::mouseClick(ecran->Titre(1), Qt::LeftButton);

    regard->cues.clear();
    // The check keeps the two right items, marked =>, sends the wrong one back as current, plays
    // echec and counts one error.
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(regard->cues, (QList<std::pair<QString, bool>>{{Cue(u"echec"_s), true}}));
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 1 à trouver !"_s);
    EXPECT_EQ(Lignes(*ecran->Liste(0)), QStringList{u"=> le loup"_s});
    EXPECT_EQ(Lignes(*ecran->Liste(1)), QStringList{u"=> la poule"_s});
    EXPECT_EQ(ecran->ItemCourant()->accessibleName(), u"Le chat dort"_s) << "the wrong item comes back";
    // Placed right this time, the item lets the last check end the screen: three found out of
    // three, one error, and the collector gets the wrong item as written, marks included.
    QTest::mouseClick(ecran->Titre(0), Qt::LeftButton);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(ecran->Liste(0)->palette().color(QPalette::Text), kVert);
    EXPECT_EQ(G().Bilan.Termines, 1);
    EXPECT_EQ(G().Bilan.ATrouver, 3);
    EXPECT_EQ(G().Bilan.Trouves, 3);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(Collecteur(), u"2024/03/05 Associe : Genre : Le <chat> dort - \r\n"_s);
}

TEST_F(ExoAssocieTest, QuatreSeriesEnLignesAuClavierAvecAutocorrection) {
    // Without [VERTIC] the series are laid out as rows, headings at x 15 and lists at x 261. With
    // auto-correction each placement is judged at once, so there is no Vérifier.
    auto ecran = OuvreAssocie(kQuatre + u"[AUTOCORRECTION]1\r\n"_s);
    const Echelle& e = ecran->LEchelle();
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(ecran->Titre(s)->x(), e.X(15));
        EXPECT_EQ(ecran->Liste(s)->x(), e.X(261));
    }
    EXPECT_LT(ecran->Titre(0)->y(), ecran->Titre(3)->y());
    EXPECT_EQ(ecran->Titre(3)->text(), u"Déterminant\n(article)"_s);
    EXPECT_EQ(ecran->Titre(3)->accessibleName(), u"Déterminant (article)"_s);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(),
              u"Cliquez sur une étiquette en tête de lignes pour placer l'élément."_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden()) << "no Vérifier with auto-correction";

    // A wrong heading: one error, the item stays.
    TabJusqua(*ecran, ecran->Titre(3));
    EXPECT_TRUE(ecran->Titre(3)->CadreDeFocusVisible());
    QTest::keyClick(ecran->Titre(3), Qt::Key_Space);
    EXPECT_EQ(ecran->ItemCourant()->accessibleName(), u"table"_s);
    EXPECT_EQ(regard->cues, (QList<std::pair<QString, bool>>{{Cue(u"echec"_s), false}}));
    // Each heading in turn then takes its own item. Return on odd headings and Space on even ones
    // show that both keys place an item.
    for (int s = 0; s < 4; ++s) {
        TabJusqua(*ecran, ecran->Titre(s));
        QTest::keyClick(ecran->Titre(s), s % 2 ? Qt::Key_Return : Qt::Key_Space);
    }
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(Lignes(*ecran->Liste(2)), QStringList{u"rouge"_s});
    EXPECT_EQ(G().Bilan.Trouves, 4);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    // The auto-correction trace names the refused heading and the item, in the form heading ->
    // item.
    EXPECT_EQ(Collecteur(), u"2024/03/05 Associe : Natures : Déterminant (article) -> table - \r\n"_s);
}

TEST_F(ExoAssocieTest, SeriesMontreesPuisPasser) {
    // [MONTRER]1 fills each list with its answer on a yellow base and disables the headings until
    // Commencer; with four columns, each heading is 238 units wide.
    auto ecran = OuvreAssocie(kQuatre + u"[MONTRER]1\r\n[VERTIC]1\r\n"_s);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Commencer"_s});
    EXPECT_EQ(Lignes(*ecran->Liste(1)), QStringList{u"courir"_s});
    EXPECT_EQ(ecran->Liste(1)->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    EXPECT_FALSE(ecran->Titre(0)->isEnabled());
    EXPECT_NEAR(ecran->Titre(0)->width(), ecran->LEchelle().X(238), 1);

    // Alt+C empties the lists and turns their base white.
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(Lignes(*ecran->Liste(1)).isEmpty());
    EXPECT_EQ(ecran->Liste(1)->palette().color(QPalette::Base), QColor(Qt::white));
    QTest::mouseClick(ecran->Titre(0), Qt::LeftButton);
    // Taken back with a click in its list, then placed again.
    QListWidget& noms = *ecran->Liste(0);
    // A click on its row in the list takes table back.
    QTest::mouseClick(noms.viewport(), Qt::LeftButton, {}, noms.visualItemRect(noms.item(0)).center());
    EXPECT_TRUE(Lignes(noms).isEmpty());
    EXPECT_EQ(ecran->ItemCourant()->accessibleName(), u"table"_s);
    QTest::mouseClick(ecran->Titre(0), Qt::LeftButton);
    // Alt+P asks before passing. The placed table is kept as right, and the items not placed are
    // shown under a CORRIGÉ separator line.
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(questions, QStringList{u"On passe cet écran ?"_s});
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(Lignes(*ecran->Liste(0)), QStringList{u"=> table"_s});
    EXPECT_EQ(Lignes(*ecran->Liste(3)), (QStringList{u"-------- CORRIGÉ ------"_s, u"les"_s}));
    // Nothing left to place: the empty label is no longer a stop, nor named.
    EXPECT_EQ(ecran->ItemCourant()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(ecran->ItemCourant()->accessibleName().isEmpty());
    // Only the one item placed counts as found.
    EXPECT_EQ(G().Bilan.Passes, 1);
    EXPECT_EQ(G().Bilan.Trouves, 1);
}
