// The dictation editor: a lesson's dictation reopened and saved back as it was, the styles a word
// and a click give, each row's sound buttons acting on their row, the empty rows closed up before
// saving and testing, a file numbered from 01, and the screen reading the test copy.
#include "editors/EditeurDicteeMots.h"

#include "regles/PartieDictee.h"
#include "regles/Script.h"
#include "screens/ExoDicteeMots.h"
#include "tests/editors/TestEditeur.h"
#include "tests/support/ClicFenetre.h"

using namespace Qt::StringLiterals;

namespace {

// The braces in MOT00 and MOT01 are part of the word text and must survive the round trip. The
// rows are numbered from 00.
const QString kDicteeDemonstration =
    u"[CONSIGNE]Écoutez le mot, tapez-le, puis appuyez sur Entrée. « Ecouter » le fait entendre encore.\r\n"
    "[DESCR]Leçon 13\r\n[LIEN]RTF_DEM_REGLE_A.txt\r\n"
    "[MOT00]{la }maison\r\n[MOT01]{l'}école\r\n[MOT02]cahier\r\n"
    "[SON00]dim_maison.wav\r\n[SON01]dim_ecole.wav\r\n[SON02]dim_cahier.wav\r\n"
    "[STYLE00]Dictée\r\n[STYLE01]Autovalidation\r\n[STYLE02]Dictée\r\n[TITRE]Leçon 13 - Dictée de mots\r\n"_s;

using E = EditeurDicteeMots;

} // namespace

class EditeurDicteeMotsTest : public TestEditeur {
protected:
    // This gives row n's word, sound and style texts. Each column's field number is its first
    // field plus the row index.
    static QStringList Rangee(const E& e, int n) {
        return {e.TexteSaisie(E::kMot + n), e.TexteSaisie(E::kSon + n), e.TexteSaisie(E::kStyle + n)};
    }
};

TEST_F(EditeurDicteeMotsTest, DicteeDuCoursRouverteEtReecriteALIdentique) {
    ASSERT_TRUE(EcritExercice(u"DIM_DEM_N1.txt"_s, kDicteeDemonstration));
    auto e = OuvreEditeur<E>(u"DIM_"_s, u"DIM_DEM_N1.txt"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Dictée de mots - DIM_DEM_N1.txt"_s);
    EXPECT_EQ(Rangee(*e, 1), (QStringList{u"{l'}école"_s, u"dim_ecole.wav"_s, u"Autovalidation"_s}));
    EXPECT_EQ(e->TexteSaisie(E::kConsigne), LitCle(u"[CONSIGNE]"_s, kDicteeDemonstration));
    // Four tools, no font, no options.
    EXPECT_EQ(e->NombreOutils(), 4);
    EXPECT_TRUE(e->EtiqPolice()->isHidden());
    EXPECT_EQ(e->ListeParametres(), nullptr);
    e.reset();
    EXPECT_EQ(RelitEtReecrit<E>(u"DIM_"_s, u"DIM_DEM_N1.txt"_s), VersCp1252(kDicteeDemonstration));
}

TEST_F(EditeurDicteeMotsTest, StylesEtSonsDesRangees) {
    auto e = OuvreEditeur<E>(u"DIM_"_s);
    QLineEdit* style = Ligne(*e, E::kStyle);
    // The style field is tinted and read-only. It changes only through typing a word or clicking,
    // as traced below.
    EXPECT_EQ(style->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_TRUE(style->isReadOnly());
    QTest::keyClick(e.get(), Qt::Key_M, Qt::AltModifier); // the words' column
    ASSERT_EQ(QApplication::focusWidget(), e->Saisie(E::kMot));
    TapeTexte(e->Saisie(E::kMot), u"m"_s);
    // The first letter typed into an empty row sets the style to Autovalidation.
    EXPECT_EQ(style->text(), u"Autovalidation"_s) << "a first letter typed";
    CliqueAuPoint(style);
    // A click on the style switches it to Dictée.
    EXPECT_EQ(style->text(), u"Dictée"_s);
    TapeTexte(e->Saisie(E::kMot), u"aison"_s);
    // Typing more of the word does not reset a style that the author set by clicking.
    EXPECT_EQ(style->text(), u"Dictée"_s) << "the author's choice stays";
    // From the word, Tab reaches the sound, its two buttons, then the style, where Space cycles.
    e->Saisie(E::kMot)->setFocus();
    QStringList ordre;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordre.append(QApplication::focusWidget()->objectName());
    }
    // The expected focus order is the sound field, row 0's open button and play button, then the
    // style field.
    EXPECT_EQ(ordre, (QStringList{u"Saisie10"_s, u"Btn_Ouvrir0"_s, u"Btn_Son0"_s, u"Saisie23"_s}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Space on the style cycles it from Dictée back to Autovalidation.
    EXPECT_EQ(style->text(), u"Autovalidation"_s);
    Ligne(*e, E::kMot)->selectAll();
    QTest::keyClick(Ligne(*e, E::kMot), Qt::Key_Delete);
    EXPECT_TRUE(style->text().isEmpty()) << "no word, no style";

    // The second row's buttons act on the second row.
    ASSERT_TRUE(EcritOctets(Chemin(u"cours/son/ecole.wav"_s), "RIFF"));
    // This is the chooser's next answer. The file is written just before, so the chosen path
    // exists on disk.
    choisisseurs->fichierChoisi = {Chemin(u"cours/son/ecole.wav"_s), u"ecole.wav"_s, 1};
    CliqueAuPoint(e->findChild<QToolButton*>(u"Btn_Ouvrir1"_s));
    EXPECT_EQ(Rangee(*e, 1)[1], u"ecole.wav"_s);
    EXPECT_TRUE(Rangee(*e, 0)[1].isEmpty());
    // The chooser was opened at the course's sound folder.
    EXPECT_EQ(choisisseurs->departs.last(), Chemin(u"cours/son/"_s));
    CliqueAuPoint(e->findChild<QToolButton*>(u"Btn_Son1"_s));
    ASSERT_FALSE(son->appels.isEmpty());
    // The play button passes the full path under cours/son and not the bare name held in the
    // field.
    EXPECT_EQ(son->appels.last().chemin, Chemin(u"cours/son/ecole.wav"_s));
}

TEST_F(EditeurDicteeMotsTest, RangeesVidesFermeesAvantLEcriture) {
    auto e = OuvreEditeur<E>(u"DIM_"_s);
    Tape(Ligne(*e, E::kTitre), u"Les mots de l'école"_s);
    // Nothing saved without a first word (nor a title), and nothing said.
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Exercices().isEmpty());
    // There are four rows, and the second is left empty so that it has to be closed up.
    const QStringList mots{u"cahier"_s, QString(), u"crayon"_s, u"gomme"_s};
    for (int n = 0; n < mots.size(); ++n) {
        if (!mots[n].isEmpty()) {
            Tape(Ligne(*e, E::kMot + n), mots[n]);
            Ligne(*e, E::kSon + n)->setText(mots[n] + u".wav"_s);
        }
    }
    // Clicking row 2's style turns it to Dictée. The other rows keep the Autovalidation they got
    // when their first letter was typed.
    CliqueAuPoint(Ligne(*e, E::kStyle + 2)); // crayon in the dictation style
    // Only crayon.wav exists on disk. The check after F5 looks for that one file beside the test
    // copy.
    ASSERT_TRUE(EcritOctets(Chemin(u"cours/son/crayon.wav"_s), "RIFF"));

    // Tester closes the rows up as Enregistrer does; the screen reads the words in order.
    QStringList lus;
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        if (qobject_cast<ExoDicteeMots*>(&fenetre) != nullptr) {
            // The screen is still open when this runs, so the test copy in tampon is read as the
            // screen sees it.
            for (const MotDictee& mot : LitMotsDictee(LitFichier(Chemin(u"tampon/ql4_temp.txt"_s)))) {
                lus.append(mot.mot + u'|' + mot.son);
            }
        }
        return int(QDialog::Rejected);
    };
    QTest::keyClick(e.get(), Qt::Key_F5);
    // The empty row is gone, and the three words come in their order with their sounds.
    EXPECT_EQ(lus, (QStringList{u"cahier|cahier.wav"_s, u"crayon|crayon.wav"_s, u"gomme|gomme.wav"_s}));
    EXPECT_TRUE(QFile::exists(Chemin(u"tampon/crayon.wav"_s))) << "a row's sound goes with the copy";
    // The editor's own rows were closed up too: crayon moved from row 2 to row 1, keeping its
    // sound and its Dictée style.
    EXPECT_EQ(Rangee(*e, 1), (QStringList{u"crayon"_s, u"crayon.wav"_s, u"Dictée"_s}));

    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Exercices(), QStringList{u"DIM_12_B12CAA.txt"_s});
    // The saved rows are numbered 00 to 02 with no gap, and STYLE01 follows crayon to its new row.
    EXPECT_EQ(LitFichier(Exo(u"DIM_12_B12CAA.txt"_s)),
              u"[MOT00]cahier\r\n[MOT01]crayon\r\n[MOT02]gomme\r\n[SON00]cahier.wav\r\n[SON01]crayon.wav\r\n"
              "[SON02]gomme.wav\r\n[STYLE00]Autovalidation\r\n[STYLE01]Dictée\r\n[STYLE02]Autovalidation\r\n"
              "[TITRE]Les mots de l'école\r\n"_s);
}

TEST_F(EditeurDicteeMotsTest, FichierNumeroteDepuisUn) {
    // This older file starts its rows at 01 and has no row 00.
    ASSERT_TRUE(
        EcritExercice(u"DIM_ancien.txt"_s,
                      u"[DESCR]ancienne\r\n[MOT01]lune\r\n[MOT02]soleil\r\n[SON01]lune.wav\r\n"
                      "[SON02]soleil.wav\r\n[STYLE01]Dictée\r\n[STYLE02]Dictée\r\n[TITRE]Le ciel\r\n"_s));
    auto e = OuvreEditeur<E>(u"DIM_"_s, u"DIM_ancien.txt"_s);
    // Row 01 of the file is read into row 0 and row 02 into row 1, leaving row 2 empty.
    EXPECT_EQ(Rangee(*e, 0), (QStringList{u"lune"_s, u"lune.wav"_s, u"Dictée"_s}));
    EXPECT_EQ(Rangee(*e, 1), (QStringList{u"soleil"_s, u"soleil.wav"_s, u"Dictée"_s}));
    EXPECT_EQ(Rangee(*e, 2), (QStringList{QString(), QString(), QString()}));
    // Although the file holds [DESCR]ancienne, the description field is expected to be empty.
    EXPECT_TRUE(e->TexteSaisie(E::kDescr).isEmpty());
    // Shifting the rows while reading does not mark the editor as changed, so closing it below
    // raises no question.
    EXPECT_FALSE(e->Modifie()) << "read as it was meant";
    e->close();
    EXPECT_TRUE(messages->messages.isEmpty());
}
