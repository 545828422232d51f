// The reconstruction editor: a lesson's text reopened and saved back as it was, the cloze editor's
// brace tools giving words to the pupil, and the screen reading the test copy.
#include "editors/EditeurReconstitution.h"

#include "regles/Script.h"
#include "screens/ExoReconstitution.h"
#include "tests/editors/TestEditeur.h"

using namespace Qt::StringLiterals;

namespace {

// The demonstration exercise, written the way the editor saves: CRLF lines, keys in alphabetical
// order, braces around words given to the pupil and "|" between lines of the text. The round trip
// at the end compares bytes, so any change here must still match the editor's output.
const QString kTexteDemonstration =
    u"[CONSIGNE]Lisez le texte, puis cliquez sur Commencer. Tapez un mot du texte et appuyez sur Entrée.\r\n"
    "[DESCR]Leçon 11\r\n"
    "[EXERCICE]{C'est la rentrée.} Léa range ses cahiers dans son cartable. A-t-elle oublié sa trousse ?|"
    "{Non,} la trousse est dans la poche de devant.\r\n"
    "[FB]0\r\n[FN]0\r\n[FS]6\r\n[LIEN]RTF_DEM_REGLE_A.txt\r\n[MONTRER]1\r\n[SON]rentree.wav\r\n"
    "[TITRE]Leçon 11 - La rentrée\r\n[TMAJ]1\r\n"_s;

} // namespace

class EditeurReconstitutionTest : public TestEditeur {};

TEST_F(EditeurReconstitutionTest, TexteDuCoursRouvertEtReecritALIdentique) {
    // The exercise is placed in the course first, so the editor opens an existing file rather than
    // a new one.
    ASSERT_TRUE(EcritExercice(u"REC_DEM_K1.txt"_s, kTexteDemonstration));
    auto e = OuvreEditeur<EditeurReconstitution>(u"REC_"_s, u"REC_DEM_K1.txt"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Reconstitution de texte - REC_DEM_K1.txt"_s);
    // The stored "|" comes back as a line break in the text field, so "trousse ?|{Non,}" shows as
    // two lines.
    EXPECT_TRUE(Texte(*e, EditeurReconstitution::kExercice)->toPlainText().contains(u"trousse ?\n{Non,}"_s));
    EXPECT_EQ(Ligne(*e, EditeurReconstitution::kSon)->text(), u"rentree.wav"_s);
    EXPECT_EQ(e->EtiquetteSaisie(EditeurReconstitution::kSon)->text(), u"Fichier &son :"_s);
    EXPECT_EQ(Ligne(*e, EditeurReconstitution::kLien)->text(), u"RTF_DEM_REGLE_A.txt"_s);
    // The file sets [TMAJ] and [MONTRER] but not [TACC], and the second test shows the third
    // option writes [TACC]; so here the first two are ticked and the third is not.
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{true, true, false}));
    EXPECT_TRUE(e->Btn(EditeurReconstitution::kCommentaireSonore)->isHidden());
    // The editor is destroyed before RelitEtReecrit opens its own editor on the same file.
    e.reset();
    // Opening, saving and reading back must give the source byte for byte once converted to
    // CP1252.
    EXPECT_EQ(RelitEtReecrit<EditeurReconstitution>(u"REC_"_s, u"REC_DEM_K1.txt"_s),
              VersCp1252(kTexteDemonstration));
}

// Framing a selection with Ctrl+E, then checking which words the Tester screen asks for and what
// the save writes.
TEST_F(EditeurReconstitutionTest, MotDonneEncadreEtEcranDuTest) {
    auto e = OuvreEditeur<EditeurReconstitution>(u"REC_"_s);
    Tape(Ligne(*e, EditeurReconstitution::kTitre), u"Le chat"_s);
    QPlainTextEdit* texte = Texte(*e, EditeurReconstitution::kExercice);
    Tape(texte, u"Le chat dort."_s);
    QTextCursor curseur = texte->textCursor();
    curseur.setPosition(2);
    // "Le chat dort." has a space at 2 and at 7, so positions 2 to 8 select " chat " with both
    // spaces; the braces go around the word only.
    curseur.setPosition(8, QTextCursor::KeepAnchor); // " chat " with its spaces
    texte->setTextCursor(curseur);
    QTest::keyClick(e.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(texte->toPlainText(), u"Le {chat} dort."_s);
    // Tolerances and Montrer do not exclude one another.
    for (int i = 0; i < 3; ++i) {
        // The items are ticked directly, so no exclusivity between options can be applied by the
        // list.
        e->ListeParametres()->item(i)->setCheckState(Qt::Checked);
    }
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{true, true, true}));

    QStringList aTrouver;
    // The modal opener is replaced, so F5 builds the screen without showing it; the lambda reads
    // its tokens, and returning Rejected closes it at once.
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        if (auto* ecran = qobject_cast<ExoReconstitution*>(&fenetre)) {
            for (const JetonReconstitution& jeton : ecran->Partie()->Jetons()) {
                // Only tokens marked aTrouver are asked of the pupil; the framed "chat" is given,
                // so "Le" and "dort" remain.
                if (jeton.aTrouver) {
                    aTrouver.append(jeton.texte);
                }
            }
        }
        return int(QDialog::Rejected);
    };
    QTest::keyClick(e.get(), Qt::Key_F5);
    EXPECT_EQ(aTrouver, (QStringList{u"Le"_s, u"dort"_s})) << "the framed word is given";

    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    // A new exercise gets a generated name, and exactly one file must exist after the save.
    ASSERT_EQ(Exercices(), QStringList{u"REC_12_B12CAA.txt"_s});
    // A new exercise writes [FS]4, unlike the lesson's 6, and writes no [CONSIGNE] when nothing
    // was typed; all three options appear as [MONTRER], [TACC] and [TMAJ].
    EXPECT_EQ(
        LitFichier(Exo(u"REC_12_B12CAA.txt"_s)),
        u"[EXERCICE]Le {chat} dort.\r\n[FB]0\r\n[FN]0\r\n[FS]4\r\n[MONTRER]1\r\n[TACC]1\r\n[TITRE]Le chat\r\n"
        "[TMAJ]1\r\n"_s);
}
