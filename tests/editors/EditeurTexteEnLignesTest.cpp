// The editors of a text of lines (paragraphs in order, linking, segmentation), one table of their
// kinds: a lesson's screen reopened and saved back as it was, every field under its key, the lines
// written with "|" and trimmed, the two independent options, and the real screen reading the test
// copy.
#include "editors/EditeurTexteEnLignes.h"

#include "regles/Script.h"
#include "regles/TexteUtil.h"
#include "screens/ExoDesordreParagraphe.h"
#include "screens/ExoRelieTexte.h"
#include "screens/ExoSegmente.h"
#include "tests/editors/TestEditeur.h"
#include "tests/support/ClicFenetre.h"

using namespace Qt::StringLiterals;

namespace {

// One row per editor kind sharing EditeurTexteEnLignes, with each kind's own data.
struct GenreEnLignes {
    QString prefixe;
    QString nom; // a lesson's screen of the kind, as the editor writes it
    QString texte;
    // The numbers of the description and help-document fields differ by kind: 5 and 4 for DPA_,
    // swapped for the others.
    int descr; // where the hidden description and the help document stand among the numbers
    int lien;
    QString ecran; // the screen Tester opens
};

// Each text holds the kind's edge cases: "||" for a blank line between paragraphs, a RET_ line
// without "/" and one with two, and "_" in segmentation. All must survive the round trip.
const QList<GenreEnLignes> kGenres = {
    {u"DPA_"_s, u"DPA_DEM_I1.txt"_s,
     u"[AUTOCORRECTION]1\r\n[CONSIGNE]Remettez les paragraphes du conte dans l'ordre.\r\n[DESCR]Leçon 9\r\n"
     "[EXERCICE]Il était une fois une petite fille.||Un jour, sa mère lui dit : « Va voir ta grand-mère. »|"
     "Elle partit aussitôt.\r\n[FB]1\r\n[FN]1\r\n[FS]5\r\n[LIEN]RTF_DEM_REGLE_A.txt\r\n"
     "[SON]conte.wav\r\n[TITRE]Leçon 9 - Le petit chaperon rouge\r\n"_s,
     5, 4, u"ExoDesordreParagraphe"_s},
    {u"RET_"_s, u"RET_DEM_J1.txt"_s,
     u"[CONSIGNE]Reliez le début de chaque phrase à sa fin.\r\n[EXERCICE]Le boulanger/pétrit la pâte.|"
     "Les hirondelles/reviennent au printemps.|Une ligne sans barre|a/b/c\r\n[FB]0\r\n[FN]0\r\n[FS]6\r\n"
     "[MONTRER]1\r\n[TITRE]Leçon 10 - Des phrases en deux morceaux\r\n"_s,
     4, 5, u"ExoRelieTexte"_s},
    {u"SEG_"_s, u"SEG_DEM_M2.txt"_s,
     u"[AUTOCORRECTION]1\r\n[CONSIGNE]Séparez les mots. Seuls les bons espaces restent.\r\n"
     "[DESCR]Leçon 12\r\n[EXERCICE]Le_samedi maman achète des pommes|et des carottes au marché\r\n"
     "[FB]0\r\n[FN]0\r\n[FS]6\r\n[MONTRER]1\r\n[TITRE]Leçon 12 - Au marché\r\n"_s,
     4, 5, u"ExoSegmente"_s},
};

} // namespace

class EditeurTexteEnLignesTest : public TestEditeur {};

TEST_F(EditeurTexteEnLignesTest, EcranDuCoursChaqueChampSousSaCle) {
    for (const GenreEnLignes& genre : kGenres) {
        // Failures are labelled with the kind's prefix, since every kind runs in the same loop.
        SCOPED_TRACE(genre.prefixe.toStdString());
        ASSERT_TRUE(EcritExercice(genre.nom, genre.texte));
        auto e = OuvreEditeur<EditeurTexteEnLignes>(genre.prefixe, genre.nom);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->NumeroDescr(), genre.descr);
        EXPECT_EQ(e->NumeroLien(), genre.lien);
        // Each listed field must show its key's value; the link and description numbers come from
        // the kind's row.
        const QList<std::pair<int, QString>> champs{
            {EditeurTexteEnLignes::kTitre, u"[TITRE]"_s},
            {EditeurTexteEnLignes::kConsigne, u"[CONSIGNE]"_s},
            {EditeurTexteEnLignes::kSon, u"[SON]"_s},
            {genre.lien, u"[LIEN]"_s},
            {genre.descr, u"[DESCR]"_s},
        };
        // One field more than the list: the exercise text, which is checked on its own below.
        ASSERT_EQ(e->NombreSaisies(), champs.size() + 1);
        LignesSousLeursCles(*e, champs, genre.texte);
        // The lines of the text, one per line ("||": a blank line between paragraphs).
        EXPECT_EQ(Texte(*e, EditeurTexteEnLignes::kExercice)->toPlainText(),
                  LitCle(u"[EXERCICE]"_s, genre.texte).replace(u'|', u'\n'));
        // The two options follow [MONTRER] and [AUTOCORRECTION], in that order, each read as
        // active or not.
        EXPECT_EQ(e->OptionsCochees(), (QList<bool>{EstActif(LitCle(u"[MONTRER]"_s, genre.texte)),
                                                    EstActif(LitCle(u"[AUTOCORRECTION]"_s, genre.texte))}));
        // The text field's font family follows the [FN] number.
        EXPECT_EQ(e->Saisie(EditeurTexteEnLignes::kExercice)->font().family(),
                  NomPolice(LitCle(u"[FN]"_s, genre.texte).toInt()));
        // Every field shows where a click reaches it.
        for (int numero = 0; numero < e->NombreSaisies(); ++numero) {
            // Each visible field must be reached by a click at its own point, not covered by
            // another widget.
            if (!e->Saisie(numero)->isHidden()) {
                CliqueAuPoint(e->Saisie(numero));
            }
        }
        e.reset();
        EXPECT_EQ(RelitEtReecrit<EditeurTexteEnLignes>(genre.prefixe, genre.nom), VersCp1252(genre.texte));
    }
}

TEST_F(EditeurTexteEnLignesTest, LignesRogneesOptionsIndependantesEtEcranDuTest) {
    for (const GenreEnLignes& genre : kGenres) {
        SCOPED_TRACE(genre.prefixe.toStdString());
        // The exercise folder is emptied so the single saved file can be found for each kind.
        QDir(Chemin(u"cours/exo"_s)).removeRecursively();
        auto e = OuvreEditeur<EditeurTexteEnLignes>(genre.prefixe);
        ASSERT_NE(e, nullptr);
        Tape(Ligne(*e, EditeurTexteEnLignes::kTitre), u"  Deux lignes "_s);
        // Alt+E reaches the text, or the caption above it for linking.
        QTest::keyClick(e.get(), genre.prefixe == u"RET_" ? Qt::Key_P : Qt::Key_E, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), e->Saisie(EditeurTexteEnLignes::kExercice));
        // Leading and trailing spaces are trimmed from each line and the final empty line is
        // dropped; "/" and "_" are kept as typed.
        TapeTexte(QApplication::focusWidget(), u"   le chat/dort\nil_rêve/beaucoup   \n"_s);
        // Both options, ticked with Space: neither clears the other.
        QTest::keyClick(e.get(), Qt::Key_O, Qt::AltModifier);
        for (int i = 0; i < 2; ++i) {
            e->ListeParametres()->setCurrentRow(i);
            QTest::keyClick(e->ListeParametres(), Qt::Key_Space);
        }
        EXPECT_EQ(e->OptionsCochees(), (QList<bool>{true, true}));

        QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(Exercices().size(), 1);
        const QString nom = Exercices()[0];
        EXPECT_TRUE(nom.startsWith(genre.prefixe + u"12_B12C"_s)) << nom.toStdString();
        EXPECT_EQ(
            LitFichier(Exo(nom)),
            u"[AUTOCORRECTION]1\r\n[EXERCICE]le chat/dort|il_rêve/beaucoup\r\n[FB]0\r\n[FN]0\r\n[FS]4\r\n"
            "[MONTRER]1\r\n[TITRE]Deux lignes\r\n"_s);
        // After saving, the window title ends with " - " followed by the file name.
        EXPECT_EQ(e->windowTitle(), e->windowTitle().section(u" - "_s, 0, -2) + u" - "_s + nom);

        // Tester: the kind's real screen reads the copy, one element per line.
        QString ouvert;
        int elements = 0;
        // Records which screen class opens, and counts its elements in the way that screen stores
        // them: lines, pairs or paragraphs.
        G().services.ouvreurModal = [&](QDialog& fenetre) {
            ouvert = QString::fromLatin1(fenetre.metaObject()->className());
            if (auto* segmente = qobject_cast<ExoSegmente*>(&fenetre)) {
                elements = static_cast<int>(segmente->Partie()->Lignes().size());
            } else if (auto* relie = qobject_cast<ExoRelieTexte*>(&fenetre)) {
                elements = static_cast<int>(relie->Partie()->Exercice().paires.size());
            } else if (auto* paragraphes = qobject_cast<ExoDesordreParagraphe*>(&fenetre)) {
                elements = paragraphes->Partie()->Nombre();
            }
            return int(QDialog::Rejected);
        };
        QTest::keyClick(e.get(), Qt::Key_F5);
        EXPECT_EQ(ouvert, genre.ecran);
        // Two lines of text give two elements, whatever the kind.
        EXPECT_EQ(elements, 2);
    }
}

TEST_F(EditeurTexteEnLignesTest, SegmentationConsigneSousLeTexte) {
    auto e = OuvreEditeur<EditeurTexteEnLignes>(u"SEG_"_s);
    QLabel* note = nullptr;
    // The note is found by its opening words; if several labels match, the last one is kept.
    for (QLabel* label : e->findChildren<QLabel*>()) {
        if (label->text().startsWith(u"Placez des espaces pour séparer les éléments."_s)) {
            note = label;
        }
    }
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().endsWith(u"L'exercice peut comporter plusieurs lignes."_s));
    CliqueAuPoint(e->Saisie(EditeurTexteEnLignes::kExercice));
    // The note must be reachable at its own centre, and its top must lie below the top of the text
    // field.
    detail::AtteintAuPoint(*e, note, note->mapTo(e.get(), note->rect().center()), "la consigne du texte");
    EXPECT_GT(note->mapTo(e.get(), QPoint(0, 0)).y(),
              e->Saisie(EditeurTexteEnLignes::kExercice)->mapTo(e.get(), QPoint(0, 0)).y());
}
