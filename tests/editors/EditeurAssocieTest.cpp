// The association editor: a lesson's screen reopened and saved back as it was, the four series side
// by side (heading beside its caption, items under it), the font of the first heading on every
// series box, its largest size, trimmed values, the items needed to save, and the real screen.
#include "editors/EditeurAssocie.h"

#include "regles/Script.h"
#include "screens/ExoAssocie.h"
#include "tests/editors/TestEditeur.h"
#include "tests/support/ClicFenetre.h"

using namespace Qt::StringLiterals;

namespace {

// Three of the four series are filled and no [ETIQ3] or [ITEMS3] is given; the keys stand in the
// sorted order the editor writes them, so the rewrite below can compare the whole file.
const QString kSeriesDemonstration =
    u"[CONSIGNE]Lisez le groupe de mots, puis cliquez sur la nature du mot souligné.\r\n[DESCR]Leçon 10\r\n"
    "[ETIQ0]Nom\r\n[ETIQ1]Verbe\r\n[ETIQ2]Adjectif|qualificatif\r\n[FB]0\r\n[FN]1\r\n[FS]6\r\n"
    "[ITEMS0]Le <chat> dort.|Une <pomme> bien mûre.|Ma <sœur> chante.\r\n"
    "[ITEMS1]Le chat <dort>.|Ma sœur <chante>.\r\n[ITEMS2]Une pomme <rouge>.\r\n"
    "[TITRE]Leçon 10 - La nature du mot souligné\r\n[VERTIC]1\r\n"_s;

} // namespace

class EditeurAssocieTest : public TestEditeur {};

TEST_F(EditeurAssocieTest, SeriesDuCoursChaqueChampSousSaCle) {
    ASSERT_TRUE(EcritExercice(u"ASS_DEM_J3.txt"_s, kSeriesDemonstration));
    auto e = OuvreEditeur<EditeurAssocie>(u"ASS_"_s, u"ASS_DEM_J3.txt"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Associe - ASS_DEM_J3.txt"_s);
    // Four headings and four item boxes among these, each checked below.
    ASSERT_EQ(e->NombreSaisies(), 13);
    for (std::size_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        // A heading is a one-line field, so its text comes back as the key holds it.
        ASSERT_NE(Ligne(*e, EditeurAssocie::kEtiquettes[n]), nullptr) << "a heading holds one line";
        EXPECT_EQ(Ligne(*e, EditeurAssocie::kEtiquettes[n])->text(),
                  LitCle(u"[ETIQ%1]"_s.arg(n), kSeriesDemonstration))
            << "a \"|\" of a heading stays as it is";
        // Items are kept in one key joined by "|" and shown one per line: "Le chat <dort>.|Ma sœur
        // <chante>." reads as two lines.
        EXPECT_EQ(Texte(*e, EditeurAssocie::kItems[n])->toPlainText(),
                  LitCle(u"[ITEMS%1]"_s.arg(n), kSeriesDemonstration).replace(u'|', u'\n'));
        // Labels count from 1 while the index counts from 0: n = 2 gives "Série &3 :", which is
        // why Alt+3 further down reaches kEtiquettes[2].
        EXPECT_EQ(e->EtiquetteSaisie(EditeurAssocie::kEtiquettes[n])->text(), u"Série &%1 :"_s.arg(n + 1));
    }
    EXPECT_EQ(Ligne(*e, EditeurAssocie::kDescr)->text(), u"Leçon 10"_s);
    // Only the file's [VERTIC]1 is set, and it shows as the second option; the last test checks
    // that same option and gets [VERTIC]1 back.
    EXPECT_EQ(e->OptionsCochees(), (QList<bool>{false, true, false}));

    // The series side by side: each heading beside its caption, its items under it, the next series
    // to the right; every box where a click reaches it.
    for (std::size_t n = 0; n < 4; ++n) {
        QWidget* entete = e->Saisie(EditeurAssocie::kEtiquettes[n]);
        QWidget* items = e->Saisie(EditeurAssocie::kItems[n]);
        const QRect boite(entete->mapTo(e.get(), QPoint()), entete->size());
        const QRect liste(items->mapTo(e.get(), QPoint()), items->size());
        EXPECT_GT(liste.top(), boite.bottom());
        QLabel* libelle = e->EtiquetteSaisie(EditeurAssocie::kEtiquettes[n]);
        EXPECT_LT(libelle->mapTo(e.get(), QPoint()).x(), boite.left());
        if (n > 0) {
            // Compared with the left edge of the previous series' items box, so the four series
            // run left to right.
            EXPECT_GT(liste.left(), e->Saisie(EditeurAssocie::kItems[n - 1])->mapTo(e.get(), QPoint()).x());
        }
        CliqueAuPoint(entete);
        CliqueAuPoint(items);
    }
    // Alt+3 reaches the third heading.
    QTest::keyClick(e.get(), Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), e->Saisie(EditeurAssocie::kEtiquettes[2]));

    // The editor is destroyed before RelitEtReecrit opens its own one on the same file.
    e.reset();
    // Opened and saved again, the file comes back unchanged, in the encoding exercises are written
    // in.
    EXPECT_EQ(RelitEtReecrit<EditeurAssocie>(u"ASS_"_s, u"ASS_DEM_J3.txt"_s),
              VersCp1252(kSeriesDemonstration));
}

TEST_F(EditeurAssocieTest, PoliceDeLaPremiereSerieSurLesSeptAutresBoites) {
    ASSERT_TRUE(EcritExercice(u"ASS_DEM_J3.txt"_s, kSeriesDemonstration));
    auto e = OuvreEditeur<EditeurAssocie>(u"ASS_"_s, u"ASS_DEM_J3.txt"_s);
    const auto memePolice = [&e](const char* quand) {
        const QFont modele = e->Saisie(EditeurAssocie::kEtiquettes[0])->font();
        // Every number from the one after the first heading up to the last items box is checked
        // against the first heading's font.
        for (int numero = EditeurAssocie::kEtiquettes[0] + 1; numero <= EditeurAssocie::kItems[3]; ++numero) {
            const QFont police = e->Saisie(numero)->font();
            EXPECT_EQ(police.family(), modele.family()) << quand << " " << numero;
            EXPECT_EQ(police.pointSize(), modele.pointSize()) << quand << " " << numero;
            EXPECT_EQ(police.bold(), modele.bold()) << quand << " " << numero;
        }
        // The title keeps a font of its own whatever the series boxes show.
        EXPECT_NE(e->Saisie(EditeurAssocie::kTitre)->font().family(), modele.family()) << quand;
    };
    // Opened with [FN]1, the boxes show Times New Roman; one click on Police moves them to Courier
    // New.
    EXPECT_EQ(e->Saisie(EditeurAssocie::kEtiquettes[0])->font().family(), u"Times New Roman"_s);
    memePolice("à l'ouverture");
    QTest::mouseClick(e->Btn(CadreEditeur::kPolice), Qt::LeftButton);
    EXPECT_EQ(e->Saisie(EditeurAssocie::kEtiquettes[0])->font().family(), u"Courier New"_s);
    memePolice("Police");
    // Augmenter stops at size number 8 (20 points), bold.
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(e->Btn(CadreEditeur::kAugmenter), Qt::LeftButton);
    }
    EXPECT_EQ(e->EtiqPolice()->text(), u"Courier New 20 Gras"_s);
    memePolice("Augmenter");
    QTest::mouseClick(e->Btn(CadreEditeur::kReduire), Qt::LeftButton);
    EXPECT_EQ(e->EtiqPolice()->text(), u"Courier New 20"_s);
    memePolice("Réduire");
    EXPECT_FALSE(e->Modifie()) << "a font change is no change of the exercise";
}

TEST_F(EditeurAssocieTest, ItemsNecessairesValeursRogneesEtEcranDuTest) {
    auto e = OuvreEditeur<EditeurAssocie>(u"ASS_"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Associe - Non enregistré"_s);
    Tape(Ligne(*e, EditeurAssocie::kTitre), u"Animaux"_s);
    // Alt+1 puts the focus in the first heading, where the typed spaces stay until writing.
    QTest::keyClick(e.get(), Qt::Key_1, Qt::AltModifier);
    TapeTexte(QApplication::focusWidget(), u" Mammifères "_s);
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    // With no items in the first series nothing is written at all.
    EXPECT_TRUE(Exercices().isEmpty()) << "the first series' items are needed";

    QTest::keyClick(e.get(), Qt::Key_2, Qt::AltModifier);
    TapeTexte(QApplication::focusWidget(), u"Oiseaux"_s);
    // Each line is trimmed and the empty last line dropped, which gives "chat|chien".
    Tape(Texte(*e, EditeurAssocie::kItems[0]), u"  chat\nchien  \n"_s);
    Tape(Texte(*e, EditeurAssocie::kItems[1]), u"merle"_s);
    e->ListeParametres()->item(1)->setCheckState(Qt::Checked);

    QStringList etiquettes;
    // The test screen is not run: its headings are read and it is closed as rejected at once.
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        if (auto* ecran = qobject_cast<ExoAssocie*>(&fenetre)) {
            // Only the two filled series reach the screen, already trimmed.
            for (int n = 0; n < ecran->Partie()->Exercice().NombreSeries(); ++n) {
                etiquettes.append(ecran->Partie()->Exercice().etiquettes[static_cast<std::size_t>(n)]);
            }
        }
        return int(QDialog::Rejected);
    };
    QTest::keyClick(e.get(), Qt::Key_F5);
    EXPECT_EQ(etiquettes, (QStringList{u"Mammifères"_s, u"Oiseaux"_s}));

    // A new exercise gets the [FB]0, [FN]0 and [FS]4 font keys; the empty series write no key.
    EXPECT_EQ(EnregistreNouveau(*e),
              u"[ETIQ0]Mammifères\r\n[ETIQ1]Oiseaux\r\n[FB]0\r\n[FN]0\r\n[FS]4\r\n"
              "[ITEMS0]chat|chien\r\n[ITEMS1]merle\r\n[TITRE]Animaux\r\n[VERTIC]1\r\n"_s);
}
