// The highlighting editor: a lesson's text reopened and saved back as it was, a new exercise with its
// defaults, the four framing tools and their spaces, the comment lines, the options that choose the
// mode with the labels they give, and the screen reading the test copy.
#include "editors/EditeurSurligne.h"

#include "regles/EditionSurligne.h"
#include "regles/PartieSurligne.h"
#include "regles/Script.h"
#include "screens/ExoSurligne.h"
#include "tests/editors/TestEditeur.h"
#include "tests/support/ClicFenetre.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The underlining demonstration: groups marked {¹…} and {º…}, and each [COMMENTAIRES] entry is a
// group followed by its comment, the entries joined by "|". [DELIM2] is absent and [SOU]1 chooses
// underlining.
const QString kSoulignementDemonstration =
    u"[AUTOCORRECTION]1\r\n"
    "[COMMENTAIRES]{¹Le chien}qui aboie ? le chien|{¹les oiseaux}qui chante ? les oiseaux|"
    "{ºHier}ce n'est pas le sujet, mais ce n'est pas une faute\r\n"
    "[CONSIGNE]Soulignez le sujet de chaque verbe. Chaque clic est corrigé tout de suite.\r\n"
    "[DELIM0]Possible\r\n[DELIM1]Souligner\r\n[DELIM3]Hors sélection\r\n[DESCR]Leçon 8\r\n"
    "[EXERCICE]{¹Le chien} aboie.|Dans le jardin, {¹les oiseaux} chantent.|{ºHier}, {¹nous} sommes allés "
    "au marché.\r\n"
    "[FB]0\r\n[FN]0\r\n[FS]6\r\n[LIEN]RTF_DEM_REGLE_A.txt\r\n[SON]cour.wav\r\n[SOU]1\r\n"
    "[TITRE]Leçon 8 - Qui fait l'action ?\r\n"_s;

using E = EditeurSurligne;

} // namespace

class EditeurSurligneTest : public TestEditeur {
protected:
    // Reads the kLibellesSurligne label fields that follow kDelim, in order; an empty field gives
    // an empty string.
    static QStringList Libelles(const E& e) {
        QStringList libelles;
        for (int i = 0; i < kLibellesSurligne; ++i) {
            libelles.append(e.TexteSaisie(E::kDelim + i));
        }
        return libelles;
    }
    // The blue label shown and "Encadrer en bleu" usable.
    static bool Bleu(const E& e) {
        // The third label field (kDelim + 2) is the one that belongs to blue framing.
        return e.Saisie(E::kDelim + 2)->isVisible() && e.Btn(E::kEncadrerBleu)->isEnabled();
    }
    // Selects longueur characters from debut; a length of 0 just puts the caret at debut.
    static void Choisit(QPlainTextEdit* texte, int debut, int longueur) {
        QTextCursor curseur = texte->textCursor();
        curseur.setPosition(debut);
        curseur.setPosition(debut + longueur, QTextCursor::KeepAnchor);
        texte->setTextCursor(curseur);
    }
};

TEST_F(EditeurSurligneTest, TexteDuCoursRouvertEtReecritALIdentique) {
    ASSERT_TRUE(EcritExercice(u"SUR_DEM_H2.txt"_s, kSoulignementDemonstration));
    auto e = OuvreEditeur<E>(u"SUR_"_s, u"SUR_DEM_H2.txt"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Surligne - SUR_DEM_H2.txt"_s);
    // Of the five options, the second is the underlining mode set by [SOU]1 and the fourth follows
    // [AUTOCORRECTION]1.
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{false, true, false, true, false}));
    // The missing [DELIM2] leaves the third label empty; it is neither filled in nor shifted.
    EXPECT_EQ(Libelles(*e), (QStringList{u"Possible"_s, u"Souligner"_s, QString(), u"Hors sélection"_s}));
    EXPECT_FALSE(Bleu(*e)) << "underlining: no blue";
    // Three comment entries become three lines, hence two line breaks.
    EXPECT_EQ(Texte(*e, E::kCommentaires)->toPlainText().count(u'\n'), 2);
    e.reset();
    EXPECT_EQ(RelitEtReecrit<E>(u"SUR_"_s, u"SUR_DEM_H2.txt"_s), VersCp1252(kSoulignementDemonstration));
}

TEST_F(EditeurSurligneTest, EncadrerEtCommentairesAuClavier) {
    auto e = OuvreEditeur<E>(u"SUR_"_s);
    // A new exercise: green means "not to be painted", in colour; nothing to ask when closing.
    EXPECT_EQ(Libelles(*e), (QStringList{QString(), QString(), QString(), u"Hors sélection"_s}));
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{true, false, false, false, false}));
    EXPECT_TRUE(Bleu(*e));
    EXPECT_FALSE(e->Modifie());
    EXPECT_EQ(e->Btn(E::kEncadrerRouge)->toolTip(), u"Encadrer en rouge"_s);
    // The red button and the second label field share the same colour, 255, 128, 128.
    EXPECT_EQ(e->Btn(E::kEncadrerRouge)->palette().color(QPalette::Button), QColor(255, 128, 128));
    EXPECT_EQ(e->Saisie(E::kDelim + 1)->palette().color(QPalette::Base), QColor(255, 128, 128));
    EXPECT_TRUE(e->Btn(E::kCommentaireSonore)->isHidden());

    QPlainTextEdit* texte = Texte(*e, E::kExercice);
    // Alt+E must give focus to the exercise text; the typing below goes wherever the focus is.
    QTest::keyClick(e.get(), Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), texte);
    TapeTexte(texte, u"Le chat mange vite."_s);
    // In "Le chat mange vite.", index 7 is the space before "mange" and index 13 the one after it,
    // so 7 characters from 7 take " mange ".
    Choisit(texte, 7, 7); // " mange " with both its spaces
    QTest::keyClick(e.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(texte->toPlainText(), u"Le chat {¹mange} vite."_s) << "both spaces stay outside";
    Choisit(texte, 0, 7);
    // "Le chat" is framed as {²…} by Ctrl+3, after the {¹…} made by Ctrl+2.
    QTest::keyClick(e.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(texte->toPlainText(), u"{²Le chat} {¹mange} vite."_s);
    // "{²Le chat}" takes 10 characters and "{¹mange}" 8, plus two spaces, so index 20 is the "v"
    // of "vite".
    Choisit(texte, 20, 0);
    QTest::keyClick(e.get(), Qt::Key_4, Qt::ControlModifier); // nothing selected: an empty group
    EXPECT_EQ(texte->toPlainText(), u"{²Le chat} {¹mange} {³}vite."_s);
    // Undo removes the empty {³} group, so the comments below list only two groups.
    QTest::keyClick(texte, Qt::Key_Z, Qt::ControlModifier);

    // Commentaires, twice: each group once, the caret at the end of the lines for the author. (A
    // button's mnemonic clicks it once its pressed look has shown.)
    QPlainTextEdit* commentaires = Texte(*e, E::kCommentaires);
    // The first Alt+M only moves focus to the comments; the second fills them. Each wait lets the
    // button's pressed look clear before the next step is checked.
    QTest::keyClick(e.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == commentaires; }));
    QTest::keyClick(e.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !e->BtnCommentaires()->isDown(); }));
    // Pressing twice still lists each group once, in text order, each on its own line; the last
    // line break leaves the caret on an empty line for the author's comment.
    EXPECT_EQ(commentaires->toPlainText(), u"{²Le chat}\n{¹mange}\n"_s);
    EXPECT_EQ(QApplication::focusWidget(), commentaires);
    TapeTexte(commentaires, u"le verbe"_s);

    Choisit(texte, 0, 10);
    // Ctrl+D removes the frames inside the selection: the first 10 characters are exactly "{²Le
    // chat}", so only {¹mange} remains.
    QTest::keyClick(e.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(texte->toPlainText(), u"Le chat {¹mange} vite."_s);
    Tape(Ligne(*e, E::kTitre), u"Le verbe"_s);
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Exercices(), QStringList{u"SUR_12_B12CAA.txt"_s});
    // [COL]1 records the colour mode. The comment for "{²Le chat}" is still saved although its
    // frame is gone, and the comment lines are joined by "|".
    EXPECT_EQ(LitFichier(Exo(u"SUR_12_B12CAA.txt"_s)),
              u"[COL]1\r\n[COMMENTAIRES]{²Le chat}|{¹mange}|le verbe\r\n[DELIM3]Hors sélection\r\n"
              "[EXERCICE]Le chat {¹mange} vite.\r\n[FB]0\r\n[FN]0\r\n[FS]4\r\n[TITRE]Le verbe\r\n"_s);
    // Ctrl+Shift+D removes every frame, whatever the selection.
    QTest::keyClick(e.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(texte->toPlainText(), u"Le chat mange vite."_s);
}

TEST_F(EditeurSurligneTest, BarrerPuisMettreEnCouleur) {
    auto e = OuvreEditeur<E>(u"SUR_"_s);
    // "Verbes" is typed into the first label, but choosing Barrer replaces it with "Possible", as
    // the check below shows.
    Tape(Ligne(*e, E::kDelim), u"Verbes"_s);
    QListWidget* options = e->ListeParametres();
    options->setFocus();
    // Rows are ticked with Space on the current row, the way the keyboard does it, and the modes
    // exclude one another.
    options->setCurrentRow(kBarrer);
    QTest::keyClick(options, Qt::Key_Space);
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{false, false, true, false, false}));
    EXPECT_EQ(Libelles(*e), (QStringList{u"Possible"_s, u"Barrer"_s, QString(), u"Hors sélection"_s}));
    EXPECT_FALSE(Bleu(*e));
    QPlainTextEdit* texte = Texte(*e, E::kExercice);
    Tape(texte, u"mot"_s);
    Choisit(texte, 0, 3);
    // In Barrer mode blue framing is not available, so Ctrl+3 leaves the text unchanged.
    QTest::keyClick(e.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(texte->toPlainText(), u"mot"_s) << "nothing is framed in blue";

    // Going back to colour restores blue framing, but the labels that Barrer wrote are kept.
    options->setCurrentRow(kMettreEnCouleur);
    QTest::keyClick(options, Qt::Key_Space);
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{true, false, false, false, false}));
    EXPECT_EQ(Libelles(*e), (QStringList{u"Possible"_s, u"Barrer"_s, QString(), u"Hors sélection"_s}))
        << "the labels stay";
    EXPECT_TRUE(Bleu(*e));

    // Tester: the screen reads the copy in the mode chosen.
    ExerciceSurligne lu;
    // Captures the exercise that the screen builds from the test copy, so the mode and labels can
    // be checked after the dialog closes.
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        if (auto* ecran = qobject_cast<ExoSurligne*>(&fenetre)) {
            lu = ecran->Partie()->Exercice();
        }
        return int(QDialog::Rejected);
    };
    // Underlining is chosen just before F5; the screen must read that mode and the second label
    // "Souligner" from the copy, not from the saved file.
    options->setCurrentRow(kSouligner);
    QTest::keyClick(options, Qt::Key_Space);
    QTest::keyClick(e.get(), Qt::Key_F5);
    EXPECT_EQ(lu.mode, ModeSurligne::Souligne);
    EXPECT_EQ(lu.etiquettes[1], u"Souligner"_s);
    EXPECT_TRUE(lu.HorsSelection());
}
