// The transformation editor: a lesson's sentence reopened and saved back as it was, every field
// under its key whatever its place, the accepted sentences and their comments alternating on the
// screen, values written trimmed, the four options together, and Tester in the real screen.
#include "editors/EditeurTransforme.h"

#include "regles/Script.h"
#include "screens/ExoTransforme.h"
#include "tests/editors/TestEditeur.h"
#include "tests/support/ClicFenetre.h"

using namespace Qt::StringLiterals;

namespace {

// The lesson's sentence with every key in sorted order, one per CR LF line, as EcritExercice
// expects. Its accented letters and « » must survive the Windows-1252 round trip, so the final
// byte comparison covers the encoding as well as the keys.
const QString kPhraseDemonstration =
    u"[COM0]Avec être, le participe passé s'accorde avec le sujet : « tu es allé » pour un garçon.\r\n"
    "[COM1]Avec être, le participe passé s'accorde avec le sujet : « tu es allée » pour une fille.\r\n"
    "[COM2]Deux garçons ?\r\n[COM3]Deux filles ?\r\n[COM4]Vous ?\r\n"
    "[CONSIGNE]Réécrivez la phrase au passé composé. Attention : avec le verbe aller, on emploie "
    "l'auxiliaire être.\r\n"
    "[DESCR]Leçon 6\r\n[EXERCICE]Tu vas à la piscine avec ta classe.\r\n[FB]0\r\n[FN]1\r\n[FS]6\r\n"
    "[LIEN]RTF_DEM_REGLE_A.txt\r\n[MONTRER]1\r\n"
    "[REP0]Tu es allé à la piscine avec ta classe.\r\n[REP1]Tu es allée à la piscine avec ta classe.\r\n"
    "[REP2]Vous êtes allés à la piscine.\r\n[REP3]Vous êtes allées à la piscine.\r\n"
    "[REP4]Vous êtes allé à la piscine.\r\n[SON]piscine.wav\r\n"
    "[TITRE]Leçon 6 - Le passé composé avec être\r\n[TPON]1\r\n"_s;

} // namespace

class EditeurTransformeTest : public TestEditeur {};

TEST_F(EditeurTransformeTest, PhraseDuCoursChaqueChampSousSaCle) {
    ASSERT_TRUE(EcritExercice(u"TRA_DEM_F3.txt"_s, kPhraseDemonstration));
    auto e = OuvreEditeur<EditeurTransforme>(u"TRA_"_s, u"TRA_DEM_F3.txt"_s);
    // Pairs each field number with the key whose value it must show. Six single fields plus five
    // reply and comment pairs make 16 entries, and the size check below makes sure no input of the
    // editor escapes the comparison.
    QList<std::pair<int, QString>> champs{
        {EditeurTransforme::kTitre, u"[TITRE]"_s},       {EditeurTransforme::kSon, u"[SON]"_s},
        {EditeurTransforme::kExercice, u"[EXERCICE]"_s}, {EditeurTransforme::kConsigne, u"[CONSIGNE]"_s},
        {EditeurTransforme::kDescr, u"[DESCR]"_s},       {EditeurTransforme::kLien, u"[LIEN]"_s},
    };
    for (int i = 0; i < 5; ++i) {
        // The cast turns the int counter into the index type of the kReponses and kCommentaires
        // tables.
        champs.append({EditeurTransforme::kReponses[static_cast<std::size_t>(i)], u"[REP%1]"_s.arg(i)});
        champs.append({EditeurTransforme::kCommentaires[static_cast<std::size_t>(i)], u"[COM%1]"_s.arg(i)});
    }
    ASSERT_EQ(champs.size(), e->NombreSaisies());
    // Fails unless every listed field is a one-line QLineEdit whose text equals LitCle of its key
    // in the source text.
    LignesSousLeursCles(*e, champs, kPhraseDemonstration);
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{true, false, false, true}));
    // The label reflects the [FN]1 and [FS]6 read from the file.
    EXPECT_EQ(e->EtiqPolice()->text(), u"Times New Roman 16"_s);
    EXPECT_EQ(e->Saisie(EditeurTransforme::kExercice)->font().family(), u"Times New Roman"_s);
    EXPECT_NE(e->Saisie(EditeurTransforme::kReponses[0])->font().family(), u"Times New Roman"_s);

    // On the screen, each accepted sentence then its comment, from the first to the fifth.
    int bas = -1;
    // Walks REP0, COM0, REP1, COM1 … REP4, COM4 and requires each top edge to lie strictly below
    // the previous one. Starting bas at -1 lets a first field at y 0 pass.
    for (int i = 0; i < 5; ++i) {
        for (const int numero : {EditeurTransforme::kReponses[static_cast<std::size_t>(i)],
                                 EditeurTransforme::kCommentaires[static_cast<std::size_t>(i)]}) {
            // mapTo gives every field's position in editor coordinates, so fields under different
            // parent widgets can be compared.
            const int y = e->Saisie(numero)->mapTo(e.get(), QPoint(0, 0)).y();
            EXPECT_GT(y, bas) << numero;
            bas = y;
            CliqueAuPoint(e->Saisie(numero));
        }
    }
    EXPECT_EQ(e->EtiquetteSaisie(EditeurTransforme::kCommentaires[0])->text(), u"Commentaire :"_s);

    // Closes the first editor before RelitEtReecrit opens the same file in a second one.
    e.reset();
    // Saving over the file with nothing changed must give back the exact original bytes, keys
    // untouched by the editor such as [LIEN] and [SON] included.
    EXPECT_EQ(RelitEtReecrit<EditeurTransforme>(u"TRA_"_s, u"TRA_DEM_F3.txt"_s),
              VersCp1252(kPhraseDemonstration));
}

TEST_F(EditeurTransformeTest, ValeursRogneesEtOptionsEnsemble) {
    auto e = OuvreEditeur<EditeurTransforme>(u"TRA_"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Transforme - Non enregistré"_s);
    Tape(Ligne(*e, EditeurTransforme::kTitre), u"Au passé"_s);
    QTest::keyClick(e.get(), Qt::Key_H, Qt::AltModifier); // "Phrase de départ"
    TapeTexte(QApplication::focusWidget(), u" Je mange. "_s);
    QTest::keyClick(e.get(), Qt::Key_P, Qt::AltModifier); // the first accepted sentence
    TapeTexte(QApplication::focusWidget(), u"J'ai mangé.   "_s);
    // Tab from the first accepted sentence lands in its comment, which is why the saved file puts
    // this text under [COM0].
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TapeTexte(QApplication::focusWidget(), u"  Avoir, puis le participe."_s);
    // Every option, ticked with Space.
    QTest::keyClick(e.get(), Qt::Key_O, Qt::AltModifier);
    // Space toggles, so four ticks ending all true mean every option started unticked and no tick
    // cleared an earlier one.
    for (int i = 0; i < 4; ++i) {
        e->ListeParametres()->setCurrentRow(i);
        QTest::keyClick(e->ListeParametres(), Qt::Key_Space);
    }
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{true, true, true, true})) << "no option clears another";

    // The name stays the same on every run because SetUp fixes the author code 12, the clock and
    // the draws.
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Exercices(), QStringList{u"TRA_12_B12CAA.txt"_s});
    // The leading and trailing spaces typed above are gone, keys come out sorted, and fields left
    // empty (consigne, sound) write no key at all.
    EXPECT_EQ(LitFichier(Exo(u"TRA_12_B12CAA.txt"_s)),
              u"[COM0]Avoir, puis le participe.\r\n[EXERCICE]Je mange.\r\n[FB]0\r\n[FN]0\r\n[FS]4\r\n"
              "[MONTRER]1\r\n[REP0]J'ai mangé.\r\n[TACC]1\r\n[TITRE]Au passé\r\n[TMAJ]1\r\n[TPON]1\r\n"_s);

    // Tester: the real screen reads the copy.
    QString depart;
    QString solution;
    // Replaces the recording opener for this test only: it reads the start and the solution that
    // ExoTransforme parsed, then returns Rejected as if the window had been cancelled.
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        if (auto* ecran = qobject_cast<ExoTransforme*>(&fenetre)) {
            depart = ecran->Partie()->Depart();
            solution = ecran->Partie()->Solution();
        }
        return int(QDialog::Rejected);
    };
    QTest::keyClick(e.get(), Qt::Key_F5);
    // The screen gets the trimmed values, so Tester reads the copy written as the save writes it.
    EXPECT_EQ(depart, u"Je mange."_s);
    EXPECT_EQ(solution, u"J'ai mangé."_s);
}
