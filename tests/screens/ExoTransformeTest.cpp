// The transformation screen driven as a pupil would: typing until the line matches, [MONTRER] then
// Commencer, Passer, Recommencer, the clipboard captions and the on-screen keyboard.
#include "screens/ExoTransforme.h"
#include "media/Cues.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/Fichiers.h"
#include "tests/support/Frappe.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// Line colours: navy while the pupil types, green once the sentence is right, red when Passer
// shows the answer.
const QColor kMarine{0x00, 0x00, 0x80};
const QColor kVert{0x00, 0x80, 0x00};
const QColor kRouge{0xFF, 0x00, 0x00};

// One sentence with its answer [REP0] and a comment [COM0] padded with spaces that the screen
// trims. [SON] and [LIEN] bring the Répéter and Aide captions.
const QString kPomme = u"[TITRE]Le passé composé\r\n[SON]phrase.wav\r\n[LIEN]TXT_aide.txt\r\n"
                       "[CONSIGNE]Réécrivez la phrase au passé composé.\r\n"
                       "[EXERCICE]Je mange une pomme.\r\n[REP0]J'ai mangé une pomme.\r\n"
                       "[COM0]  Bravo, c'est le passé composé.  \r\n"_s;
} // namespace

class ExoTransformeTest : public TestEcran {
protected:
    void SetUp() override {
        TestEcran::SetUp();
        RegardeLesSons({"reussi"});
        // A file starting with RIFF is written at exo/phrase.wav so that [SON] finds its sound.
        ASSERT_TRUE(EcritOctets(Chemin(u"exo/phrase.wav"_s), "RIFF"));
    }
    std::unique_ptr<ExoTransforme> OuvreTRA(const QString& cles) {
        return Ouvre<ExoTransforme>(cles, u"TRA_essai.txt"_s);
    }
    // The captions the pupil can use: shown and enabled.
    static QStringList Offerts(const EcranExercice& ecran) {
        QStringList offerts;
        for (int i = 0; i < ecran.NombreBtn(); ++i) {
            if (!ecran.Btn(i)->isHidden() && ecran.Btn(i)->isEnabled()) {
                offerts.append(ecran.Btn(i)->text());
            }
        }
        return offerts;
    }
    static QColor CouleurLigne(const ExoTransforme& ecran) {
        return ecran.SaisiePhrase()->palette().color(QPalette::Text);
    }
    static QColor CouleurCorrige(const ExoTransforme& ecran) {
        return ecran.Corrige()->palette().color(QPalette::WindowText);
    }
    // Keys typed into whatever has the focus, each carrying its text.
    void Tape(const QString& texte) { TapeTexte(Focus(), texte); }
};

// Without [MONTRER] the screen starts at once: the sound plays and the line can be edited from the
// first moment.
TEST_F(ExoTransformeTest, AuClavierJusquALaPhraseJuste) {
    auto ecran = OuvreTRA(kPomme);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Transformer"_s);
    EXPECT_EQ(ecran->PhraseDepart()->text(), u"Je mange une pomme."_s);
    // Started at once: the sound, the line holding the starting sentence, the caret in it.
    EXPECT_EQ(regard->sons, QStringList{Chemin(u"exo/phrase.wav"_s)});
    QLineEdit* ligne = ecran->SaisiePhrase();
    EXPECT_EQ(ligne->text(), u"Je mange une pomme."_s);
    EXPECT_FALSE(ligne->isReadOnly());
    EXPECT_EQ(CouleurLigne(*ecran), kMarine);
    EXPECT_EQ(Focus(), ligne);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(),
              u"Il n'y a pas de bouton vérifier. Vous passerez à la suite quand la phrase sera juste."_s);
    EXPECT_EQ(Offerts(*ecran),
              (QStringList{u"Abandonner"_s, u"Passer"_s, u"Recommencer"_s, u"Répéter"_s, u"Aide"_s}));
    // The first four visible captions are the ones offered. From the fifth come Couper, Copier and
    // Coller, shown but disabled, and then Aide.
    EXPECT_EQ(BoutonsVisibles(*ecran).mid(4), (QStringList{u"Couper"_s, u"Copier"_s, u"Coller"_s, u"Aide"_s}))
        << "the clipboard captions are only disabled";

    // Rewritten with the keyboard alone; Enter is swallowed; nothing counts on the way.
    QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A has selected the whole starting sentence, so the typing replaces it.
    Tape(u"J'ai mangé une pomme"_s);
    QTest::keyClick(ligne, Qt::Key_Return);
    // Return does not submit anything, and without the final full stop the sentence is not yet
    // right.
    EXPECT_FALSE(ecran->Termine());
    EXPECT_TRUE(regard->cues.isEmpty());
    Tape(u"."_s);

    // The final full stop makes the line match [REP0]. The line then locks and turns green, the
    // trimmed comment shows, the success cue plays with its wait flag clear, and only Suite is
    // offered.
    EXPECT_TRUE(ecran->Termine());
    EXPECT_EQ(ligne->text(), u"J'ai mangé une pomme."_s);
    EXPECT_TRUE(ligne->isReadOnly());
    EXPECT_EQ(ligne->accessibleDescription(), u"juste"_s);
    EXPECT_EQ(CouleurLigne(*ecran), kVert);
    EXPECT_EQ(CouleurCorrige(*ecran), kVert);
    EXPECT_EQ(ecran->Corrige()->text(), u"Bravo, c'est le passé composé."_s);
    EXPECT_EQ(regard->cues,
              (QList<std::pair<QString, bool>>{{G().dossiers.Ressources + u"reussi01.wav"_s, false}}));
    EXPECT_TRUE(ecran->EtiqCommentaire()->text().isEmpty());
    EXPECT_EQ(Offerts(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(G().Bilan.Termines, 1);
    EXPECT_EQ(G().Bilan.ATrouver, 1);
    EXPECT_EQ(G().Bilan.Trouves, 1);
    EXPECT_EQ(G().Bilan.Erreurs, 0);
    EXPECT_EQ(G().Bilan.Passes, 0);
    // No error was made, so the error line stays empty.
    EXPECT_TRUE(Collecteur().isEmpty());
    // Locked: keys change nothing more.
    Tape(u"x"_s);
    EXPECT_EQ(ligne->text(), u"J'ai mangé une pomme."_s);
    // Alt+S is Suite, which closes the screen.
    QTest::keyClick(ecran.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(ecran->isVisible());
}

TEST_F(ExoTransformeTest, MontrerPuisCommencerPuisPasser) {
    // [REP0] is empty: [REP1] and [COM1] are what [MONTRER] and Passer show.
    auto ecran = OuvreTRA(u"[EXERCICE]Tu finis ton dessin.\r\n[REP0]\r\n[COM0]Non.\r\n"
                          "[REP1]Tu as fini ton dessin.\r\n[COM1]Finir : fini.\r\n[MONTRER]1\r\n"_s);
    // [MONTRER] shows the answer read-only with only Commencer offered, and no sound plays since
    // there is no [SON].
    QLineEdit* ligne = ecran->SaisiePhrase();
    EXPECT_EQ(ligne->text(), u"Tu as fini ton dessin."_s);
    EXPECT_TRUE(ligne->isReadOnly());
    EXPECT_EQ(Offerts(*ecran), QStringList{u"Commencer"_s});
    EXPECT_TRUE(regard->sons.isEmpty());
    // Typing before Commencer changes nothing.
    Tape(u"Tu"_s);
    EXPECT_EQ(ligne->text(), u"Tu as fini ton dessin."_s);

    // Commencer puts back the starting sentence, editable and holding the caret. With no [SON] or
    // [LIEN], neither Répéter nor Aide is offered.
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(ligne->text(), u"Tu finis ton dessin."_s);
    EXPECT_FALSE(ligne->isReadOnly());
    EXPECT_EQ(Focus(), ligne);
    EXPECT_EQ(Offerts(*ecran), (QStringList{u"Abandonner"_s, u"Passer"_s, u"Recommencer"_s}));

    // Passer shows [REP1] with [COM1] in red, plays no cue and ends with Suite.
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(questions, QStringList{u"On passe cet écran ?"_s});
    EXPECT_EQ(ligne->text(), u"Tu as fini ton dessin."_s);
    EXPECT_TRUE(ligne->isReadOnly());
    EXPECT_EQ(CouleurLigne(*ecran), kRouge);
    EXPECT_EQ(CouleurCorrige(*ecran), kRouge);
    EXPECT_EQ(ecran->Corrige()->text(), u"Finir : fini."_s);
    EXPECT_EQ(Offerts(*ecran), QStringList{u"Suite"_s});
    EXPECT_TRUE(regard->cues.isEmpty());
    // Passer adds nothing of this screen to the lesson, not even a screen passed.
    EXPECT_EQ(G().Bilan.Passes, 0);
    EXPECT_EQ(G().Bilan.Termines, 0);
    EXPECT_EQ(G().Bilan.ATrouver, 0);
    EXPECT_TRUE(Collecteur().isEmpty());
}

// A screen that shows the sentence first starts on Commencer, as a screen reader hears it; the
// sentence shown is read by Tab, and Space on Commencer starts.
TEST_F(ExoTransformeTest, MontrerCommenceSurCommencerEtLaPhraseSeLitParTab) {
    auto ecran =
        OuvreTRA(u"[EXERCICE]Tu finis ton dessin.\r\n[REP0]Tu as fini ton dessin.\r\n[MONTRER]1\r\n"_s);
    // With [MONTRER] the focus starts on Commencer, and its accessible interface reports it as
    // focused under its caption.
    EtiquetteCliquable* commencer = ecran->BtnDuRole(RoleBouton::Commencer);
    EXPECT_EQ(Focus(), commencer);
    QAccessibleInterface* bouton = QAccessible::queryAccessibleInterface(commencer);
    EXPECT_TRUE(bouton->state().focused);
    EXPECT_EQ(bouton->text(QAccessible::Name), u"Commencer"_s);

    QTest::keyClick(commencer, Qt::Key_Tab);
    QLineEdit* ligne = ecran->SaisiePhrase();
    ASSERT_EQ(Focus(), ligne);
    QAccessibleInterface* phrase = QAccessible::queryAccessibleInterface(ligne);
    EXPECT_TRUE(phrase->state().focused);
    EXPECT_TRUE(phrase->state().readOnly);
    EXPECT_EQ(phrase->text(QAccessible::Name), u"Votre phrase"_s);
    EXPECT_EQ(phrase->text(QAccessible::Value), u"Tu as fini ton dessin."_s);

    // Shift+Tab goes back to Commencer. Space on it starts the screen, moves the focus into the
    // line and leaves nothing selected, so the first key typed does not replace the sentence.
    QTest::keyClick(ligne, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), commencer);
    QTest::keyClick(commencer, Qt::Key_Space);
    EXPECT_EQ(Focus(), ligne);
    EXPECT_EQ(ligne->text(), u"Tu finis ton dessin."_s);
    EXPECT_FALSE(ligne->hasSelectedText());
}

TEST_F(ExoTransformeTest, UnDepartDejaJusteFinitAuCommencer) {
    // With [TMAJ] and [TPON] set, the starting sentence 'Il a plu.' already matches [REP0] 'il a
    // plu', so Commencer ends the screen at once.
    auto ecran = OuvreTRA(u"[EXERCICE]Il a plu.\r\n[REP0]il a plu\r\n[TMAJ]1\r\n[TPON]1\r\n[MONTRER]1\r\n"_s);
    EXPECT_FALSE(ecran->Termine());
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(ecran->Termine());
    EXPECT_EQ(ecran->SaisiePhrase()->text(), u"il a plu"_s) << "the accepted sentence as written";
    EXPECT_EQ(Offerts(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(G().Bilan.Termines, 1);
}

TEST_F(ExoTransformeTest, LesAidesComptentParDelaRecommencer) {
    auto ecran = OuvreTRA(kPomme);
    QLineEdit* ligne = ecran->SaisiePhrase();
    // Each F1 counts one help in the screen's counters.
    QTest::keyClick(ecran.get(), Qt::Key_F1);
    QTest::keyClick(ecran.get(), Qt::Key_F1);
    EXPECT_EQ(ecran->Suivi().compteurs.Aides, 2);
    EXPECT_EQ(Focus(), ligne) << "F1 leaves the caret in the line";
    Tape(u"xyz"_s);
    // After its question, Recommencer restores the starting sentence but keeps the help count at
    // 2.
    QTest::keyClick(ecran.get(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(questions, QStringList{u"On recommence cet exercice ?"_s});
    EXPECT_EQ(ligne->text(), u"Je mange une pomme."_s);
    EXPECT_EQ(ecran->Suivi().compteurs.Aides, 2);
    QTest::keyClick(ecran.get(), Qt::Key_F1);
    ligne->selectAll();
    // The word processor's apostrophe and non-breaking space are the plain ones.
    Tape(u"J"_s);
    // The typed J followed by the inserted typographic apostrophe and non-breaking space still
    // matches, and the line then shows plain characters.
    ligne->insert(u"\u2019ai mangé\u00A0une pomme."_s);
    EXPECT_TRUE(ecran->Termine());
    EXPECT_EQ(ligne->text(), u"J'ai mangé une pomme."_s);
    // The third F1, pressed after Recommencer, gives 3 helps for the lesson.
    EXPECT_EQ(G().Bilan.Aides, 3);
    EXPECT_EQ(G().Bilan.Trouves, 1);
}

TEST_F(ExoTransformeTest, CouperCopierColler) {
    // Text put on the clipboard before loading shows whether the screen empties it.
    QGuiApplication::clipboard()->setText(u"reste d'avant"_s);
    auto ecran = OuvreTRA(u"[EXERCICE]Demain, nous partirons.\r\n[REP0]Nous partirons demain.\r\n"
                          "[TMAJ]1\r\n[TPON]1\r\n"_s);
    QClipboard* pressePapiers = QGuiApplication::clipboard();
    EXPECT_TRUE(pressePapiers->text().isEmpty()) << "emptied at load";
    QLineEdit* ligne = ecran->SaisiePhrase();
    // offert reads only whether the caption is enabled, since the clipboard captions stay visible
    // throughout.
    const auto offert = [&](int index) { return ecran->Btn(index)->isEnabled(); };
    EXPECT_FALSE(offert(ExoTransforme::kCouper));
    EXPECT_FALSE(offert(ExoTransforme::kCopier));
    EXPECT_FALSE(offert(ExoTransforme::kColler));

    // A selection made with the keyboard offers Couper and Copier.
    QTest::keyClick(ligne, Qt::Key_Home);
    // Six Shift+Right presses from Home select the six letters of Demain.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(ligne, Qt::Key_Right, Qt::ShiftModifier);
    }
    EXPECT_EQ(ligne->selectedText(), u"Demain"_s);
    EXPECT_TRUE(offert(ExoTransforme::kCouper));
    EXPECT_TRUE(offert(ExoTransforme::kCopier));
    // Copier fills the clipboard, leaves the line unchanged and enables Coller.
    QTest::mouseClick(ecran->Btn(ExoTransforme::kCopier), Qt::LeftButton);
    EXPECT_EQ(pressePapiers->text(), u"Demain"_s);
    EXPECT_EQ(ligne->text(), u"Demain, nous partirons."_s);
    EXPECT_TRUE(offert(ExoTransforme::kColler));

    // Couper removes the selection. With nothing selected any more, Couper and Copier are disabled
    // again, and the focus stays in the line.
    QTest::mouseClick(ecran->Btn(ExoTransforme::kCouper), Qt::LeftButton);
    EXPECT_EQ(ligne->text(), u", nous partirons."_s);
    EXPECT_EQ(pressePapiers->text(), u"Demain"_s);
    EXPECT_FALSE(offert(ExoTransforme::kCouper));
    EXPECT_FALSE(offert(ExoTransforme::kCopier));
    EXPECT_EQ(Focus(), ligne);

    // Two Deletes remove ', '. End then Left put the caret before '.', and the typed space gives
    // 'nous partirons .', which is not yet right.
    QTest::keyClick(ligne, Qt::Key_Delete);
    QTest::keyClick(ligne, Qt::Key_Delete);
    QTest::keyClick(ligne, Qt::Key_End);
    QTest::keyClick(ligne, Qt::Key_Left);
    Tape(u" "_s);
    EXPECT_FALSE(ecran->Termine());
    // Coller inserts Demain, giving 'nous partirons Demain.', which matches under [TMAJ] and
    // [TPON]. The line then shows the answer as written in [REP0].
    QTest::mouseClick(ecran->Btn(ExoTransforme::kColler), Qt::LeftButton);
    EXPECT_TRUE(ecran->Termine());
    EXPECT_EQ(ligne->text(), u"Nous partirons demain."_s);
    EXPECT_FALSE(offert(ExoTransforme::kColler)) << "the line is locked";
}

TEST_F(ExoTransformeTest, ClavierALEcran) {
    // AvecClavier asks for the on-screen keyboard, which stays hidden until Commencer.
    G().reglages.AvecClavier = true;
    auto ecran = OuvreTRA(u"[EXERCICE]Tu chantes.\r\n[REP0]Tu as chanté.\r\n[MONTRER]1\r\n"_s);
    EXPECT_FALSE(ecran->Clavier() && ecran->Clavier()->isVisible()) << "hidden until Commencer";
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    ClavierEcran* clavier = ecran->Clavier();
    ASSERT_TRUE(clavier);
    EXPECT_TRUE(clavier->isVisible());
    ToucheClavier* eff = clavier->BtnSuppr();
    ASSERT_TRUE(eff);
    EXPECT_EQ(eff->text(), u"Eff"_s);
    // Eff sits right after the backspace key, one pixel past its right edge.
    EXPECT_EQ(eff->x(), clavier->BtnBackspace()->geometry().right() + 1);
    EXPECT_GT(clavier->Touche(39)->width(), clavier->Touche(38)->width());

    QLineEdit* ligne = ecran->SaisiePhrase();
    const auto clique = [](QWidget* touche, int fois = 1) {
        for (int i = 0; i < fois; ++i) {
            QTest::mouseClick(touche, Qt::LeftButton);
        }
    };
    // "Tu chantes." -> "Tu chant." -> "Tu chanté." -> "Tu as chanté."
    clique(clavier->BtnFlecheGauche(), 3);
    clique(eff, 2);
    // The caret started at the end of 'Tu chantes.' (position 11). Three Lefts reached 8, before
    // 'es.', and Eff twice deleted 'es', leaving the caret at 8.
    EXPECT_EQ(ligne->text(), u"Tu chant."_s);
    EXPECT_EQ(ligne->cursorPosition(), 8);
    // é goes in at 8. Six Lefts from 9 reach 3, after 'Tu ', where x is typed and then taken back
    // by the backspace key.
    CliqueTouche(*clavier, u"é"_s);
    clique(clavier->BtnFlecheGauche(), 6);
    CliqueTouche(*clavier, u"x"_s);
    clique(clavier->BtnBackspace());
    EXPECT_EQ(ligne->text(), u"Tu chanté."_s);
    EXPECT_EQ(Focus(), ligne);
    // 'a' and 's' give 'Tu aschanté.', which is still wrong. The space then makes 'Tu as chanté.',
    // which ends the screen and puts the keyboard away.
    CliqueTouche(*clavier, u"a"_s);
    CliqueTouche(*clavier, u"s"_s);
    EXPECT_FALSE(ecran->Termine());
    CliqueTouche(*clavier, u" "_s);
    EXPECT_TRUE(ecran->Termine());
    EXPECT_FALSE(clavier->isVisible()) << "put away at the end";
}

TEST_F(ExoTransformeTest, UnDepartTropCourtEstVide) {
    // A starting sentence as short as 'Va' counts as an empty exercise: one message, and only
    // Suite is offered.
    auto ecran = OuvreTRA(u"[EXERCICE]Va\r\n[REP0]Allez.\r\n"_s);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].texte, u"Exercice vide !"_s);
}
