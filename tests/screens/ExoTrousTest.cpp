// The cloze screen driven as a pupil would: typing with the keyboard alone, labels with the mouse
// or the keyboard, the sequential label, autocorrection, Passer and Recommencer.
#include "core/EtiquetteCliquable.h"
#include "media/Cues.h"
#include "screens/ClavierEcran.h"
#include "screens/ElementsTrous.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/Fichiers.h"
#include "tests/support/Frappe.h"

#include <QFrame>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace couleurs_trous;

namespace {
QColor Fond(const QWidget* w) {
    return w->palette().color(QPalette::Base);
}
QColor Texte(const QWidget* w) {
    return w->palette().color(QPalette::Text);
}
} // namespace

class ExoTrousTest : public TestEcran {
protected:
    // SetUp runs the base fixture first, then has `regard` watch the "echec" sound and builds its
    // full path from the resources folder, so tests can compare `regard->cues` entries by exact
    // path.
    void SetUp() override {
        TestEcran::SetUp();
        RegardeLesSons({"echec"});
        echec = G().dossiers.Ressources + u"echec01.wav"_s;
    }

    // Full path of echec01.wav, as recorded in `regard->cues`; a test that expects no failure
    // sound checks that the cue list is empty instead.
    QString echec;
};

// With TACC and TMAJ set, the typed "CHAT", "reve" and "Dort" are accepted as chat, rêve and dort,
// while "dors" fails once and is counted as the single error.
TEST_F(ExoTrousTest, SaisieAuClavierSeul) {
    auto ecran = Ouvre(u"[TITRE]Le chat\r\n[EXERCICE]Le {chat} {rêve}.|Il {dort}.\r\n[TACC]1\r\n[TMAJ]1"_s);
    const auto& trous = ecran->SaisiesTrous();
    // ASSERT stops the test here, so trous[2] below is never indexed past a shorter list.
    ASSERT_EQ(trous.size(), 3);
    // Two lines from "|": "dort." ends the first, the third hole opens the second.
    const QPointF p0 = ecran->PlaceTrou(0);
    // The third hole opens the second line, which the test expects HauteurTrou × 13/12 lower: with
    // a hole height of 24, that is 26 pixels below the first line.
    const QPointF p2 = ecran->PlaceTrou(2);
    EXPECT_DOUBLE_EQ(p0.y(), ecran->Places().yLigneConsigne + 5);
    EXPECT_DOUBLE_EQ(p2.y(), p0.y() + ecran->HauteurTrou() * 13 / 12);
    // LigneA renders the line at a given height with each hole as {}, which shows which holes fell
    // on which line.
    EXPECT_EQ(ecran->Mots()->LigneA(p0.y()), u"Le {} {}."_s);
    EXPECT_EQ(ecran->Mots()->LigneA(p2.y()), u"Il {}."_s);
    // Open holes share one width; the first is current.
    EXPECT_EQ(trous[0]->width(), trous[2]->width());
    EXPECT_EQ(Focus(), trous[0]);
    EXPECT_EQ(Fond(trous[0]), Magenta);
    EXPECT_EQ(Texte(trous[0]), Blanc);
    EXPECT_EQ(Fond(trous[1]), Cyan);
    EXPECT_EQ(Texte(trous[1]), Marine);
    // Typing is capped at 4 characters, the length of each answer in this exercise.
    EXPECT_EQ(trous[0]->maxLength(), 4);

    TapeTexte(Focus(), u"CHAT"_s);
    // Tab moves from a filled hole to the next open one, and the hole that loses the focus goes
    // back from Magenta to Cyan.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), trous[1]);
    EXPECT_EQ(Fond(trous[0]), Cyan);
    TapeTexte(Focus(), u"reve"_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden()) << "Vérifier waits for every hole";
    // Return moves on like Tab does.
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(Focus(), trous[2]);
    TapeTexte(Focus(), u"dors"_s);
    // Vérifier (Btn(1)) shows only once every hole holds text.
    EXPECT_FALSE(ecran->Btn(1)->isHidden());

    // The wrong hole is red for as long as the failure sound lasts, then open and current again.
    QStringList vuPendantLaCue;
    // pendantLaCue runs while the failure cue plays, so it records the wrong answer still showing,
    // red on white, before the hole is emptied.
    regard->pendantLaCue = [&] {
        vuPendantLaCue.append(trous[2]->text());
        EXPECT_EQ(Fond(trous[2]), Rouge);
        EXPECT_EQ(Texte(trous[2]), Blanc);
    };
    // Alt+V triggers Vérifier through the letter underlined in its caption.
    QTest::keyClick(Focus(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(vuPendantLaCue, QStringList{u"dors"_s});
    // Exactly one cue is played, the failure sound, with its flag set.
    EXPECT_EQ(regard->cues, (QList<std::pair<QString, bool>>{{echec, true}}));
    // The comment counts the holes still open: one of three.
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 1 à trouver !"_s);
    // Found holes show the answer as written, found look, out of the way; they shrink to their text.
    EXPECT_EQ(trous[0]->text(), u"chat"_s);
    EXPECT_EQ(trous[1]->text(), u"rêve"_s);
    EXPECT_TRUE(trous[0]->isReadOnly());
    EXPECT_EQ(trous[0]->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Texte(trous[0]), Vert);
    EXPECT_TRUE(trous[0]->font().underline());
    // A found hole is narrower than an open one.
    EXPECT_LT(trous[0]->width(), trous[2]->width());
    // The shrinking pulls the next hole left: trous[1] starts before the first hole's place plus
    // an open hole's width plus 20; LEchelle().X turns a canvas x into widget coordinates.
    EXPECT_LT(trous[1]->x(), ecran->LEchelle().X(ecran->PlaceTrou(0).x()) + trous[2]->width() + 20);
    EXPECT_TRUE(trous[2]->text().isEmpty());
    EXPECT_EQ(Focus(), trous[2]);
    EXPECT_EQ(Fond(trous[2]), Magenta);
    // After a failure, Vérifier hides again until the emptied hole is filled.
    EXPECT_EQ(BoutonsVisibles(*ecran), (QStringList{u"Abandonner"_s, u"Passer"_s, u"Recommencer"_s}));

    TapeTexte(Focus(), u"Dort"_s);
    // No open hole further on: Tab goes on to the captions, Vérifier among them, its letter
    // underlined for Alt+V.
    EXPECT_EQ(ecran->Btn(1)->focusPolicy(), Qt::TabFocus);
    // The loop is bounded at 8 Tabs, so a broken tab order fails the ASSERT below instead of
    // looping forever.
    for (int pas = 0; pas < 8 && Focus() != ecran->Btn(1); ++pas) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
    }
    ASSERT_EQ(Focus(), ecran->Btn(1));
    // Space activates the focused caption, here Vérifier.
    QTest::keyClick(Focus(), Qt::Key_Space);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_TRUE(ecran->EtiqCommentaire()->text().isEmpty());
    // Bilan counts one finished exercise, 3 holes to find, 3 found, and 1 error from "dors".
    EXPECT_EQ(G().Bilan.Termines, 1);
    EXPECT_EQ(G().Bilan.ATrouver, 3);
    EXPECT_EQ(G().Bilan.Trouves, 3);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    // The recorded line keeps the wrong answer inside its own line of context, shown as {dors}.
    EXPECT_EQ(Collecteur(), u"2024/03/05 Exercice à trous : Le chat : ...Il {dors}.... - \r\n"_s);
}

// In label mode ([DRAG]), three answers plus two intruders give five labels, and identical labels
// are stacked.
TEST_F(ExoTrousTest, EtiquettesIdentiquesEtIntrus) {
    auto ecran = Ouvre(
        u"[EXERCICE]{le} chat et {le} chien dorment dans {une} niche.\r\n[DRAG]1\r\n[INTRUS]un/anticonstitutionnellement"_s);
    const auto& trous = ecran->SaisiesTrous();
    const auto& etiquettes = ecran->EtiquettesAPlacer();
    // 3 answers + 2 intruders = 5 labels.
    ASSERT_EQ(etiquettes.size(), 5);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur une étiquette puis sur sa destination"_s);
    // The two "le" lie at one place; the intruders widen the holes.
    EXPECT_EQ(etiquettes[0]->text(), u"le"_s);
    // The two "le" labels have the same geometry, so they lie one on the other.
    EXPECT_EQ(etiquettes[1]->geometry(), etiquettes[0]->geometry());
    // Holes are at least as wide as the widest label (the long intruder), with one pixel of slack.
    EXPECT_GE(trous[0]->width(), etiquettes[4]->width() - 1);
    // The labels lie above the label line, and the holes lie below it.
    EXPECT_GT(ecran->LigneEtiquettes()->y(), etiquettes[4]->y() + etiquettes[4]->height());
    EXPECT_GT(trous[0]->y(), ecran->LigneEtiquettes()->y());
    EXPECT_EQ(trous[0]->cursor().shape(), Qt::PointingHandCursor);
    // In this mode a hole takes no typing; it is a read-only target with a pointing-hand cursor.
    EXPECT_TRUE(trous[0]->isReadOnly());

    QTest::mouseClick(trous[0], Qt::LeftButton); // no label chosen: nothing happens
    EXPECT_TRUE(trous[0]->text().isEmpty());
    QTest::mouseClick(etiquettes[0], Qt::LeftButton);
    // Choosing a label marks it Magenta and makes every open hole a Magenta target.
    EXPECT_EQ(etiquettes[0]->palette().color(QPalette::Window), Magenta);
    EXPECT_EQ(Fond(trous[2]), Magenta);
    QTest::mouseClick(trous[0], Qt::LeftButton);
    EXPECT_EQ(trous[0]->text(), u"le"_s);
    EXPECT_EQ(Fond(trous[0]), Cyan);
    EXPECT_TRUE(etiquettes[0]->isHidden());
    EXPECT_TRUE(etiquettes[1]->EstChoisie()) << "the other \"le\" is chosen at once";
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur un élément placé pour l'annuler."_s);
    // The second hole takes the other "le" without another label click, because that label was
    // chosen when the first one was placed.
    QTest::mouseClick(trous[1], Qt::LeftButton);
    EXPECT_EQ(trous[1]->text(), u"le"_s);
    // With no label chosen any more, the open holes go back to Cyan.
    EXPECT_EQ(Fond(trous[2]), Cyan);

    // The keyboard alone: Space chooses a label, Tab goes on to the holes, Enter places it.
    etiquettes[3]->setFocus();
    // etiquettes[3] is the intruder "un"; placing it still fills every hole, so Vérifier shows.
    QTest::keyClick(etiquettes[3], Qt::Key_Space);
    EXPECT_TRUE(etiquettes[3]->EstChoisie());
    // The loop is bounded at 10 Tabs, so a wrong tab order fails the ASSERT.
    for (int pas = 0; pas < 10 && Focus() != trous[2]; ++pas) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
    }
    ASSERT_EQ(Focus(), trous[2]);
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(trous[2]->text(), u"un"_s);
    EXPECT_FALSE(ecran->Btn(1)->isHidden());
    QTest::keyClick(Focus(), Qt::Key_Space); // takes it back
    EXPECT_TRUE(trous[2]->text().isEmpty());
    EXPECT_FALSE(etiquettes[3]->isHidden());
    // Taking the label back returns it to the pool and hides Vérifier again, since a hole is now
    // empty.
    EXPECT_TRUE(ecran->Btn(1)->isHidden());

    QTest::mouseClick(etiquettes[2], Qt::LeftButton);
    QTest::mouseClick(trous[2], Qt::LeftButton);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    // Every label is hidden at the end, the unplaced intruders included.
    for (const auto* etiquette : etiquettes) {
        EXPECT_TRUE(etiquette->isHidden());
    }
    EXPECT_EQ(G().Bilan.Erreurs, 0);
    EXPECT_EQ(G().Bilan.Termines, 1);
}

// With SEQ, a single label shows the answers one at a time in text order, and each click on a hole
// places the current one.
TEST_F(ExoTrousTest, EtiquetteSequentielle) {
    auto ecran =
        Ouvre(u"[EXERCICE]{le} chat, {la} souris et {les} oiseaux.\r\n[SEQ]1\r\n[INTRUS]le/la//les/"_s);
    const auto& trous = ecran->SaisiesTrous();
    ASSERT_EQ(ecran->EtiquettesAPlacer().size(), 1);
    const EtiquetteAPlacer* etiquette = ecran->EtiquettesAPlacer()[0];
    EXPECT_EQ(etiquette->text(), u"le"_s);
    EXPECT_EQ(etiquette->palette().color(QPalette::Window), Magenta);
    // The sequential label sits at canvas x 15, mapped through LEchelle.
    EXPECT_EQ(etiquette->x(), ecran->LEchelle().X(15));
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur la destination"_s);
    EXPECT_EQ(Fond(trous[1]), Magenta);
    QStringList montrees;
    // The holes are clicked in the order 0, 2, 1, so le lands right while la and les land in each
    // other's holes; the label still moves on in text order.
    for (const int i : {0, 2, 1}) {
        montrees.append(etiquette->text());
        QTest::mouseClick(trous[i], Qt::LeftButton);
    }
    EXPECT_EQ(montrees, (QStringList{u"le"_s, u"la"_s, u"les"_s}));
    EXPECT_TRUE(etiquette->isHidden());
    EXPECT_TRUE(ecran->EtiqCommentaire()->text().isEmpty());
    EXPECT_EQ(Fond(trous[1]), Cyan);

    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    // The check records two cues, and the label comes back showing la, the first answer still to
    // place, with both wrong holes open again.
    EXPECT_EQ(regard->cues.size(), 2);
    EXPECT_EQ(etiquette->text(), u"la"_s);
    EXPECT_FALSE(etiquette->isHidden());
    EXPECT_EQ(Fond(trous[1]), Magenta);
    EXPECT_EQ(Fond(trous[2]), Magenta);
    QTest::mouseClick(trous[1], Qt::LeftButton);
    QTest::mouseClick(trous[2], Qt::LeftButton);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(G().Bilan.Termines, 1);
    // The two misplaced labels count as 2 errors, even though the second try is right.
    EXPECT_EQ(G().Bilan.Erreurs, 2);
}

// With AUTOCORRECTION, a placed label is judged at once: the intruder "chien" plays the failure
// sound with its flag cleared, counts an error and leaves the hole empty, with no Vérifier click.
TEST_F(ExoTrousTest, AutocorrectionDesEtiquettes) {
    auto ecran = Ouvre(u"[EXERCICE]Le {chat} dort.\r\n[DRAG]1\r\n[AUTOCORRECTION]1\r\n[INTRUS]chien"_s);
    const auto& etiquettes = ecran->EtiquettesAPlacer();
    QTest::mouseClick(etiquettes[1], Qt::LeftButton);
    QTest::mouseClick(ecran->SaisiesTrous()[0], Qt::LeftButton);
    EXPECT_EQ(regard->cues, (QList<std::pair<QString, bool>>{{echec, false}}));
    EXPECT_EQ(ecran->Suivi().compteurs.Erreurs, 1);
    EXPECT_TRUE(ecran->SaisiesTrous()[0]->text().isEmpty());
    QTest::mouseClick(etiquettes[0], Qt::LeftButton);
    QTest::mouseClick(ecran->SaisiesTrous()[0], Qt::LeftButton);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    // The title is empty between the colons because there is no TITRE section, and the wrong label
    // chien is kept in context.
    EXPECT_EQ(Collecteur(), u"2024/03/05 Exercice à trous :  : ...Le {chien} dort.... - \r\n"_s);
}

// Passer is Btn(4): after its confirmation question, each hole shows its answer, red and
// read-only, each empty hole counts as an error, and no cue plays.
TEST_F(ExoTrousTest, PasserAvecDesTrousVides) {
    auto ecran = Ouvre(u"[EXERCICE]Un {a} et un {b}."_s);
    QTest::mouseClick(ecran->Btn(4), Qt::LeftButton);
    EXPECT_EQ(questions, QStringList{u"On passe cet écran ?"_s});
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    for (const auto* trou : ecran->SaisiesTrous()) {
        EXPECT_EQ(Fond(trou), Rouge);
        EXPECT_TRUE(trou->isReadOnly());
    }
    EXPECT_EQ(ecran->SaisiesTrous()[1]->text(), u"b"_s);
    EXPECT_TRUE(regard->cues.isEmpty()) << "no failure sound at Passer";
    EXPECT_EQ(G().Bilan.Passes, 1);
    EXPECT_EQ(G().Bilan.Termines, 0);
    EXPECT_EQ(G().Bilan.Erreurs, 2);
    // Each empty hole writes its own excerpt of context into the line.
    EXPECT_EQ(Collecteur(),
              u"2024/03/05 Exercice à trous :  : ...Un {} et un ... - ... et un {}.... - \r\n"_s);
}

// Recommencer rebuilds the exercise from the text in memory: the file on disk is rewritten before
// Alt+R, yet the hole's answer is still "chat".
TEST_F(ExoTrousTest, RecommencerSurLeTexteEnMemoire) {
    auto ecran = Ouvre(u"[EXERCICE]Le {chat} dort.\r\n[AUTOCORRECTION]1"_s);
    ASSERT_TRUE(EcritFichier(CheminExercice(), u"[EXERCICE]Un {autre} texte."_s));
    TapeTexte(ecran->SaisiesTrous()[0], u"ch"_s);
    QTest::keyClick(ecran.get(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(questions, QStringList{u"On recommence cet exercice ?"_s});
    ASSERT_EQ(ecran->SaisiesTrous().size(), 1);
    EXPECT_EQ(ecran->Partie()->Trous()[0].reponse, u"chat"_s);
    EXPECT_TRUE(ecran->SaisiesTrous()[0]->text().isEmpty());
    EXPECT_EQ(Focus(), ecran->SaisiesTrous()[0]);
    TapeTexte(Focus(), u"chat"_s);
    // With autocorrection, typing the answer alone finishes the exercise.
    EXPECT_EQ(G().Bilan.Termines, 1);
}

// An unclosed brace makes the rest of the text the hole's answer, here "chat dort", and the line
// shows as "Le {}".
TEST_F(ExoTrousTest, AccoladeSansFermeture) {
    auto ecran = Ouvre(u"[EXERCICE]Le {chat dort"_s);
    ASSERT_EQ(ecran->SaisiesTrous().size(), 1);
    EXPECT_EQ(ecran->Mots()->LigneA(ecran->PlaceTrou(0).y()), u"Le {}"_s);
    TapeTexte(ecran->SaisiesTrous()[0], u"chat dort"_s);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(G().Bilan.Termines, 1);
}

TEST_F(ExoTrousTest, TexteTropLongPourLeCanevas) {
    QString texte;
    // 40 lines, each ended by "|" and each holding one hole, run far past the canvas height.
    for (int ligne = 1; ligne <= 40; ++ligne) {
        texte += u"Ligne %1 : {mot}.|"_s.arg(ligne);
    }
    auto ecran = Ouvre(u"[EXERCICE]"_s + texte);
    const auto& trous = ecran->SaisiesTrous();
    ASSERT_EQ(trous.size(), 40);
    // The holes inside the canvas have their box; the last ones, far below, wait for one.
    EXPECT_TRUE(trous[0]);
    EXPECT_FALSE(trous[39]);
    EXPECT_GT(ecran->PlaceTrou(39).y(), 500);
    // The keyboard still reaches them, in order.
    for (int i = 1; i < 40; ++i) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
    }
    ASSERT_TRUE(trous[39]);
    EXPECT_EQ(Focus(), trous[39]);
    // Inside the scrolled content, the box lies below the screen's height.
    EXPECT_GT(trous[39]->y(), ecran->height());
    // The text stays between the rules: it scrolls, and the focused hole is brought into sight.
    const QRect zone = ecran->CadreTexte()->geometry();
    EXPECT_GE(zone.top(), ecran->LigneConsigne()->y());
    EXPECT_LE(zone.bottom(), ecran->LigneBasse()->y());
    EXPECT_TRUE(ecran->Defilement()->isVisible());
    // The hole is mapped into screen coordinates, to show that scrolling brought it into the
    // visible frame.
    const QRect trou(trous[39]->mapTo(ecran.get(), QPoint(0, 0)), trous[39]->size());
    EXPECT_TRUE(zone.contains(trou)) << trou.y() << " " << zone.bottom();
    // Back to the top with the bar: the first holes show again, the last ones are hidden.
    ecran->Defilement()->setValue(0);
    EXPECT_TRUE(zone.contains(QRect(trous[0]->mapTo(ecran.get(), QPoint(0, 0)), trous[0]->size())));
}

TEST_F(ExoTrousTest, ClavierALEcranEtAutocorrection) {
    // AvecClavier is set before Ouvre, so the screen is built with its on-screen keyboard.
    G().reglages.AvecClavier = true;
    auto ecran = Ouvre(u"[EXERCICE]Il {rêve} et il {dort}.\r\n[AUTOCORRECTION]1"_s);
    ClavierEcran* clavier = ecran->Clavier();
    ASSERT_TRUE(clavier);
    const auto touche = [&](const QString& c) { CliqueTouche(*clavier, c); };
    touche(u"r"_s);
    touche(u"ê"_s);
    // "x" followed by Backspace removes the x; the left arrow leaves the text as it is, so "rê"
    // remains.
    touche(u"x"_s);
    QTest::mouseClick(clavier->BtnBackspace(), Qt::LeftButton);
    QTest::mouseClick(clavier->BtnFlecheGauche(), Qt::LeftButton); // no meaning in a hole
    EXPECT_EQ(ecran->SaisiesTrous()[0]->text(), u"rê"_s);
    // Clicking the keys keeps the focus in the hole being typed.
    EXPECT_EQ(QApplication::focusWidget(), ecran->SaisiesTrous()[0]);
    touche(u"v"_s);
    touche(u"e"_s);
    // Found: the focus moves on, the found hole takes no key.
    EXPECT_EQ(ecran->SaisiesTrous()[0]->text(), u"rêve"_s);
    EXPECT_EQ(QApplication::focusWidget(), ecran->SaisiesTrous()[1]);
    // "dort" typed key by key completes the last hole, which ends the exercise and hides the
    // keyboard.
    for (const QChar c : u"dort"_s) {
        touche(QString(c));
    }
    EXPECT_FALSE(clavier->isVisible()) << "put away at the end";
    EXPECT_EQ(G().Bilan.Termines, 1);
}

// Identical labels form one stack that counts as a single Tab stop, and the arrows move from stack
// to stack around the pool.
TEST_F(ExoTrousTest, UnArretDeTabulationParPileDEtiquettes) {
    auto ecran = Ouvre(u"[EXERCICE]{le} chat, {le} chien et {la} souris.\r\n[DRAG]1"_s);
    const auto& etiquettes = ecran->EtiquettesAPlacer();
    ASSERT_EQ(etiquettes.size(), 3);
    // The two "le" are one stack: one Tab stop, named with its size; the pupil starts on the pool,
    // its focus frame showing where the keyboard is.
    EXPECT_EQ(Focus(), etiquettes[0]);
    EXPECT_TRUE(etiquettes[0]->CadreDeFocusVisible());
    // The accessible name gives the stack's size.
    EXPECT_EQ(etiquettes[0]->accessibleName(), u"le (2 étiquettes)"_s);
    EXPECT_EQ(etiquettes[2]->accessibleName(), u"la"_s);
    // Only the top of a stack takes the focus.
    EXPECT_EQ(etiquettes[1]->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), etiquettes[2]);
    EXPECT_TRUE(etiquettes[2]->CadreDeFocusVisible());
    // The arrows go from stack to stack, round the pool.
    QTest::keyClick(Focus(), Qt::Key_Right);
    EXPECT_EQ(Focus(), etiquettes[0]);
    QTest::keyClick(Focus(), Qt::Key_Left);
    EXPECT_EQ(Focus(), etiquettes[2]);
    QTest::keyClick(Focus(), Qt::Key_Up);
    EXPECT_EQ(Focus(), etiquettes[0]);
    // Placing one "le" leaves the other as the stack's stop, alone now.
    QTest::keyClick(Focus(), Qt::Key_Space);
    QTest::mouseClick(ecran->SaisiesTrous()[0], Qt::LeftButton);
    EXPECT_TRUE(etiquettes[0]->isHidden());
    // Once the top "le" is placed, the one left becomes the stack's stop, and its name loses the
    // count.
    EXPECT_EQ(etiquettes[1]->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(etiquettes[1]->accessibleName(), u"le"_s);
}

TEST_F(ExoTrousTest, LeCurseurResteDansLeTrou) {
    // Writes a small file starting with RIFF as intro.wav, so the SON section has a file and
    // Btn(6), Répéter, is offered.
    ASSERT_TRUE(EcritOctets(Chemin(u"exo/intro.wav"_s), "RIFF"));
    auto ecran = Ouvre(u"[EXERCICE]Le {chat} et le {chien}.\r\n[SON]intro.wav\r\n[AUTOCORRECTION]1"_s);
    const auto& trous = ecran->SaisiesTrous();
    // One Tab from the first hole reaches the second.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    ASSERT_EQ(Focus(), trous[1]);
    TapeTexte(Focus(), u"chi"_s);
    // Répéter, clicked, leaves the caret where the pupil was typing.
    QTest::mouseClick(ecran->Btn(6), Qt::LeftButton);
    EXPECT_EQ(Focus(), trous[1]);
    TapeTexte(Focus(), u"en"_s);
    // Typing resumes where it stopped, and "chi" + "en" completes the answer.
    EXPECT_EQ(trous[1]->text(), u"chien"_s);
    EXPECT_FALSE(trous[1]->hasSelectedText()) << "a found hole keeps no selection";
    EXPECT_EQ(trous[1]->cursorPosition(), 0) << "its text shows from the start";
}

TEST_F(ExoTrousTest, UnMotTapeResteEntierDansSonTrou) {
    auto ecran = Ouvre(u"[EXERCICE]Mon ami {Pierrot}, prête-moi ta {plume}."_s);
    // The second hole, whose answer is "plume", is typed one letter too long.
    SaisieTrou* trou = ecran->SaisiesTrous()[1];
    TapeTexte(trou, u"plumes"_s);
    // QLineEdit keeps 2 pixels each side and one for the caret.
    EXPECT_LE(QFontMetrics(trou->font()).horizontalAdvance(u"plumes"_s) + 5, trou->width());
}

TEST_F(ExoTrousTest, UnMotTrouveSeLitSansEspaceAvantLaPonctuation) {
    auto ecran = Ouvre(u"[EXERCICE]Au clair de la {lune}, mon {ami} Pierrot.\r\n[AUTOCORRECTION]1\r\n"_s);
    // With autocorrection, typing "lune" makes the hole found at once.
    SaisieTrou* lune = ecran->SaisiesTrous()[0];
    TapeTexte(lune, u"lune"_s);
    ASSERT_EQ(lune->Etat(), EtatTrou::Trouve);
    // The comma (the next element after the hole) starts where the word's text ends.
    const auto& places = ecran->Mots()->Places();
    // The element that follows the hole's place in Places is the comma.
    const double virgule =
        places[static_cast<qsizetype>(ecran->Mots()->Places().indexOf(ecran->PlaceTrou(0))) + 1].x();
    const int finTexte = lune->x() + QFontMetrics(lune->font()).horizontalAdvance(u"lune"_s);
    // The comma must start within 3 pixels of where the word's text ends.
    EXPECT_LE(ecran->LEchelle().X(virgule) - finTexte, 3) << "« lune , » : a gap the text does not have";
}
