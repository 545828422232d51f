// The words-in-order editor: a lesson's sentence reopened and saved back as it was, every field
// under its key whatever its place, values written as typed (not trimmed), the three independent
// options, the font shown on the answer, and Tester in the real screen.
#include "editors/EditeurDesordrePhrase.h"

#include "regles/Script.h"
#include "screens/ExoDesordrePhrase.h"
#include "tests/editors/TestEditeur.h"
#include "tests/support/ClicFenetre.h"

using namespace Qt::StringLiterals;

namespace {

// The demonstration sentence has its keys in sorted order and CRLF line ends. The round trip at
// the end of the first test expects the rewritten file to equal exactly this text in cp1252, so
// any key added here must sit where the editor writes it.
const QString kPhraseDemonstration =
    u"[COM]Le verbe s'accorde avec son sujet.\r\n"
    "[CONSIGNE]Cliquez sur les groupes de mots dans l'ordre pour écrire la phrase. Attention : un mot est "
    "de trop !\r\n[DEPART]Ce matin,\r\n[DESCR]Leçon 7\r\n[FB]1\r\n[FN]2\r\n[FS]6\r\n[INTRUS]bois\r\n"
    "[LIEN]RTF_DEM_REGLE_A.txt\r\n[MODELE]1\r\n[REP0]le petit chat/boit/son lait/dans la cuisine.\r\n"
    "[SON]chat.wav\r\n[TITRE]Leçon 7 - Le petit chat\r\n"_s;

} // namespace

class EditeurDesordrePhraseTest : public TestEditeur {};

TEST_F(EditeurDesordrePhraseTest, PhraseDuCoursChaqueChampSousSaCle) {
    ASSERT_TRUE(EcritExercice(u"DES_DEM_G1.txt"_s, kPhraseDemonstration));
    auto e = OuvreEditeur<EditeurDesordrePhrase>(u"DES_"_s, u"DES_DEM_G1.txt"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur mots en désordre - DES_DEM_G1.txt"_s);
    // The pairs are not in the file's key order, so passing shows that each field is filled by its
    // key and not by its position in the file.
    const QList<std::pair<int, QString>> champs{
        {EditeurDesordrePhrase::kSon, u"[SON]"_s},
        {EditeurDesordrePhrase::kLien, u"[LIEN]"_s},
        {EditeurDesordrePhrase::kTitre, u"[TITRE]"_s},
        {EditeurDesordrePhrase::kDescr, u"[DESCR]"_s},
        {EditeurDesordrePhrase::kConsigne, u"[CONSIGNE]"_s},
        {EditeurDesordrePhrase::kDepart, u"[DEPART]"_s},
        {EditeurDesordrePhrase::kReponse, u"[REP0]"_s},
        {EditeurDesordrePhrase::kCommentaire, u"[COM]"_s},
        {EditeurDesordrePhrase::kIntrus, u"[INTRUS]"_s},
    };
    // Checking the count first means an editor with a field missing from the pair list fails here
    // instead of passing unchecked.
    ASSERT_EQ(e->NombreSaisies(), champs.size());
    LignesSousLeursCles(*e, champs, kPhraseDemonstration);
    // These are the three option states read from the demonstration file: the first two are
    // unticked and the third is ticked.
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{false, false, true}));
    EXPECT_EQ(e->EtiqPolice()->text(), u"Courier New 16 Gras"_s);
    EXPECT_EQ(e->Saisie(EditeurDesordrePhrase::kReponse)->font().family(), u"Courier New"_s);
    // The chosen font goes on the answer field but not on the extra-word field, so only the words
    // the pupil orders are shown in it.
    EXPECT_NE(e->Saisie(EditeurDesordrePhrase::kIntrus)->font().family(), u"Courier New"_s);
    // The label is compared exactly, including the & mnemonic and the three trailing spaces.
    EXPECT_EQ(e->EtiquetteSaisie(EditeurDesordrePhrase::kReponse)->text(),
              u"&Réponse attendue : Séparer avec /   "_s);
    // On the screen in the form's order, each field where a click reaches it.
    int bas = -1;
    for (const int numero :
         {EditeurDesordrePhrase::kTitre, EditeurDesordrePhrase::kConsigne, EditeurDesordrePhrase::kDepart,
          EditeurDesordrePhrase::kReponse, EditeurDesordrePhrase::kCommentaire,
          EditeurDesordrePhrase::kIntrus, EditeurDesordrePhrase::kSon, EditeurDesordrePhrase::kLien}) {
        // This is the field's top-left corner in the editor's coordinates. Each field must sit
        // strictly lower than the one before it in the form's order.
        const int y = e->Saisie(numero)->mapTo(e.get(), QPoint(0, 0)).y();
        // Because bas starts at -1, a first field at y = 0 still passes. The field number is
        // printed on failure so the culprit is named.
        EXPECT_GT(y, bas) << numero;
        bas = y;
        CliqueAuPoint(e->Saisie(numero));
    }
    // The editor is destroyed before the re-read, so the file is opened again from disk rather
    // than taken from this instance.
    e.reset();
    EXPECT_EQ(RelitEtReecrit<EditeurDesordrePhrase>(u"DES_"_s, u"DES_DEM_G1.txt"_s),
              VersCp1252(kPhraseDemonstration));
}

TEST_F(EditeurDesordrePhraseTest, ValeursTellesQueTapeesEtEcranDuTest) {
    auto e = OuvreEditeur<EditeurDesordrePhrase>(u"DES_"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur mots en désordre - Non enregistré"_s);
    Tape(Ligne(*e, EditeurDesordrePhrase::kTitre), u"Le chat"_s);
    // Alt+R goes through the answer label's mnemonic. The text that follows is typed into whatever
    // has focus, so a broken mnemonic shows up as a wrong value.
    QTest::keyClick(e.get(), Qt::Key_R, Qt::AltModifier);
    // The leading and trailing spaces are kept. The saved REP0 below expects " Le chat/dort/ "
    // exactly as typed.
    TapeTexte(QApplication::focusWidget(), u" Le chat/dort/ "_s);
    QTest::keyClick(e.get(), Qt::Key_I, Qt::AltModifier);
    TapeTexte(QApplication::focusWidget(), u"mange "_s);
    // Every option, ticked with Space: none clears another.
    QTest::keyClick(e.get(), Qt::Key_O, Qt::AltModifier);
    // Each row is made current and then toggled with Space. If ticking one option cleared another,
    // the final list could not be all true.
    for (int i = 0; i < 3; ++i) {
        e->ListeParametres()->setCurrentRow(i);
        QTest::keyClick(e->ListeParametres(), Qt::Key_Space);
    }
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{true, true, true}));

    // The title and the answer both needed.
    QString ouvert;
    QStringList elements;
    // This replaces the modal opener, so F5 shows nothing on screen. It records the dialog's class
    // and, for the words screen, the elements of its answer, then returns Rejected as if the pupil
    // had closed it.
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        ouvert = QString::fromLatin1(fenetre.metaObject()->className());
        if (auto* ecran = qobject_cast<ExoDesordrePhrase*>(&fenetre)) {
            elements = ElementsDe(ecran->Partie()->Exercice().reponse);
        }
        return int(QDialog::Rejected);
    };
    QTest::keyClick(e.get(), Qt::Key_F5);
    EXPECT_EQ(ouvert, u"ExoDesordrePhrase"_s);
    // From " Le chat/dort/ " the screen gets two elements. The first keeps its leading space, and
    // the blank piece after the last slash is not an element.
    EXPECT_EQ(elements, (QStringList{u" Le chat"_s, u"dort"_s}));

    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Exercices(), QStringList{u"DES_12_B12CAA.txt"_s});
    // The expected file has sorted keys and keeps "mange " with its trailing space. It has no key
    // for any field left empty, such as COM or DEPART.
    EXPECT_EQ(LitFichier(Exo(u"DES_12_B12CAA.txt"_s)),
              u"[AUTOCORRECTION]1\r\n[FB]0\r\n[FN]0\r\n[FS]4\r\n[INTRUS]mange \r\n[MODELE]1\r\n[MONTRER]1\r\n"
              "[REP0] Le chat/dort/ \r\n[TITRE]Le chat\r\n"_s);
}
