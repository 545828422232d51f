// The linking screen driven as a pupil would: clicks and Vérifier, undoing a link, auto-correction
// with the keyboard alone, the pairs shown first, Passer, Recommencer.
#include "screens/ExoRelieTexte.h"
#include "media/Cues.h"
#include "screens/ZoneElements.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/ClicFenetre.h"
#include "tests/support/Fichiers.h"

using namespace Qt::StringLiterals;

namespace {
// Sorted: La poule, Le chat, Le chien; the right texts are elements 3, 4, 5.
enum : int { Poule, Chat, Chien, Pond, Miaule, Aboie };
// Each pair is written left/right and pairs are split by '|'; the file lists them out of sorted
// order, so the rows on screen cannot simply follow the file. Tests append further keys such as
// [AUTOCORRECTION] or [MONTRER] after the final line break.
const QString kAnimaux = u"[TITRE]Animaux\r\n[CONSIGNE]Reliez chaque animal à son cri.\r\n"
                         "[EXERCICE]Le chien/aboie|La poule/pond|Le chat/miaule\r\n"_s;

// Text colours the tests read back: blue for a left text once linked, green for a row found right,
// dark red for a link refused or for a row still wrong after Passer.
const QColor kBleu{0x00, 0x00, 0xFF};
const QColor kVert{0x00, 0x80, 0x00};
const QColor kRougeFonce{0x80, 0x00, 0x00};
} // namespace

class ExoRelieTexteTest : public TestEcran {
protected:
    // The failure and undo cues are watched, so regard->cues records each one played as its file
    // path with its wait flag, which the tests compare.
    void SetUp() override {
        TestEcran::SetUp();
        RegardeLesSons({"echec", "annule"});
    }
    std::unique_ptr<ExoRelieTexte> OuvreRelie(const QString& cles) {
        return Ouvre<ExoRelieTexte>(cles, u"RET_essai.txt"_s);
    }
    // Clicks the centre of the element's rectangle in the zone's own coordinates, so the click
    // follows the element wherever the layout has moved it.
    static void Clique(ExoRelieTexte& ecran, int element) {
        QTest::mouseClick(ecran.Zone(), Qt::LeftButton, {}, ecran.Zone()->Rect(element).center());
    }
    // The row an element stands on, from its place.
    static double Haut(const ExoRelieTexte& ecran, int element) { return ecran.PlaceElement(element).y(); }
    // Right edge in layout units: the element's x plus its width converted through the screen's
    // scale. Tests compare it with a tolerance of 1 because the width comes from pixels.
    static double BordDroit(const ExoRelieTexte& ecran, int element) {
        return ecran.PlaceElement(element).x() + ecran.LEchelle().UnitesX(ecran.Zone()->Largeur(element));
    }
    // For example, Cue("echec") gives the resources folder followed by echec01.wav, the form in
    // which regard->cues holds a cue.
    QString Cue(const QString& nom) const { return G().dossiers.Ressources + nom + u"01.wav"_s; }
};

// When apart, left texts end near 490 and right texts start at 510, a gap of 20 around the middle
// at 500. A linked row closes that gap, so both texts meet at 500.
TEST_F(ExoRelieTexteTest, ALaSourisAvecVerifier) {
    auto ecran = OuvreRelie(kAnimaux);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Relier"_s);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur les éléments pour les relier"_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden());
    const ZoneElements& zone = *ecran->Zone();
    ASSERT_EQ(zone.Nombre(), 6);
    for (const int i : {Poule, Chat, Chien}) {
        EXPECT_NEAR(BordDroit(*ecran, i), 490, 1);
        EXPECT_NE(Haut(*ecran, i), Haut(*ecran, i + 3)) << "no row starts with a pair";
        EXPECT_DOUBLE_EQ(ecran->PlaceElement(i + 3).x(), 510);
        EXPECT_EQ(zone.Apparence(i).texte, QColor(0x00, 0x00, 0x80));
    }

    // A first click only selects: the cyan background and the description show it, and the hint
    // above is cleared.
    Clique(*ecran, Chien);
    EXPECT_EQ(zone.Apparence(Chien).fond, QColor(0x80, 0xFF, 0xFF));
    EXPECT_EQ(zone.Description(Chien), u"sélectionné"_s);
    EXPECT_TRUE(ecran->EtiqCommentaire()->text().isEmpty());
    Clique(*ecran, Miaule);
    // The text clicked first joins the other on its row; they touch in the middle.
    EXPECT_DOUBLE_EQ(Haut(*ecran, Chien), Haut(*ecran, Miaule));
    EXPECT_DOUBLE_EQ(ecran->PlaceElement(Miaule).x(), 500);
    EXPECT_NEAR(BordDroit(*ecran, Chien), 500, 1);
    EXPECT_EQ(zone.Apparence(Chien).texte, kBleu);
    EXPECT_EQ(zone.Description(Miaule), u"relié à « Le chien »"_s);

    // Undone by a click on either text of the row, with the undo cue that does not wait.
    Clique(*ecran, Miaule);
    EXPECT_NEAR(BordDroit(*ecran, Chien), 490, 1);
    EXPECT_EQ(regard->cues, (QList<std::pair<QString, bool>>{{Cue(u"annule"_s), false}}));

    // Either side may be clicked first. Here Chien-miaule and Chat-aboie are wrong, and only
    // Poule-pond is right.
    for (const auto& [gauche, droite] : {std::pair{Miaule, Chien}, {Chat, Aboie}, {Poule, Pond}}) {
        Clique(*ecran, gauche);
        Clique(*ecran, droite);
    }
    EXPECT_FALSE(ecran->Btn(1)->isHidden()) << "Vérifier once every row is linked";
    regard->cues.clear();
    // Vérifier plays one failure cue for each wrong row, two here, each with its wait flag set. It
    // then unlinks those rows and hides Vérifier until every row is linked again.
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(regard->cues,
              (QList<std::pair<QString, bool>>{{Cue(u"echec"_s), true}, {Cue(u"echec"_s), true}}));
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 2 à trouver !"_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden());
    EXPECT_EQ(zone.Apparence(Pond).texte, kVert);
    EXPECT_NEAR(BordDroit(*ecran, Chien), 490, 1) << "a wrong row comes apart";
    Clique(*ecran, Pond);
    EXPECT_EQ(zone.Apparence(Pond).texte, kVert) << "a found row stays";

    // The two wrong rows are linked right this time, and the second Vérifier ends the screen.
    Clique(*ecran, Aboie);
    Clique(*ecran, Chien);
    Clique(*ecran, Chat);
    Clique(*ecran, Miaule);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    // The two wrong rows of the first Vérifier are the only errors, so Erreurs stays 2 while
    // Trouves reaches all 3.
    EXPECT_EQ(G().Bilan.Termines, 1);
    EXPECT_EQ(G().Bilan.ATrouver, 3);
    EXPECT_EQ(G().Bilan.Trouves, 3);
    EXPECT_EQ(G().Bilan.Erreurs, 2);
    // Collecteur gives the error line: the heading, then each wrong link as left <-> right, joined
    // by ' / '.
    const QString ligne = Collecteur();
    EXPECT_TRUE(ligne.startsWith(u"2024/03/05 Relier : Animaux : "_s)) << ligne.toStdString();
    EXPECT_TRUE(ligne.contains(u"Le chien <-> miaule / "_s)) << ligne.toStdString();
    EXPECT_TRUE(ligne.contains(u"Le chat <-> aboie / "_s)) << ligne.toStdString();
}

// With auto-correction a wrong link is refused at once: the right text turns dark red, a failure
// cue plays with its wait flag clear, and the left text stays selected for the next try.
TEST_F(ExoRelieTexteTest, AutocorrectionAuClavierSeul) {
    auto ecran = OuvreRelie(kAnimaux + u"[AUTOCORRECTION]1\r\n"_s);
    ZoneElements& zone = *ecran->Zone();
    TabulationVersLaZone(*ecran, zone);
    // The arrows go through the rows, left text then right text; Space picks.
    const auto active = [&](int element) { ActiveAuClavier(zone, element); };
    active(Chien);
    active(Miaule);
    EXPECT_EQ(zone.Apparence(Miaule).texte, kRougeFonce);
    EXPECT_EQ(zone.Description(Miaule), u"refusé"_s);
    EXPECT_EQ(zone.Description(Chien), u"sélectionné"_s) << "the first selection stays";
    EXPECT_EQ(regard->cues, (QList<std::pair<QString, bool>>{{Cue(u"echec"_s), false}}));
    active(Aboie);
    // Once the row Chien-aboie is linked, the refused text gets back the navy of an unlinked text.
    EXPECT_EQ(zone.Apparence(Miaule).texte, QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(zone.Apparence(Aboie).texte, kVert);
    EXPECT_EQ(zone.Description(Aboie), u"juste, relié à « Le chien »"_s);
    active(Miaule);
    active(Chat);
    EXPECT_TRUE(ecran->Btn(1)->isHidden()) << "no Vérifier with auto-correction";
    // Return between the two picks leaves Poule selected, since Pond still completes the last row
    // and ends the screen.
    active(Poule);
    QTest::keyClick(&zone, Qt::Key_Return);
    active(Pond);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    // The single refusal is the only error, and the error line holds just that attempt followed by
    // ' - '.
    EXPECT_EQ(G().Bilan.Termines, 1);
    EXPECT_EQ(G().Bilan.Trouves, 3);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(Collecteur(), u"2024/03/05 Relier : Animaux : Le chien <-> miaule - \r\n"_s);
}

// [MONTRER] first shows the solution: each pair on one row, closer than a linked row (495 and 505,
// a gap of 10), on a yellow background and in sorted order.
TEST_F(ExoRelieTexteTest, PairesMontreesPuisPasser) {
    auto ecran = OuvreRelie(kAnimaux + u"[MONTRER]1\r\n"_s);
    const ZoneElements& zone = *ecran->Zone();
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Commencer"_s});
    for (const int i : {Poule, Chat, Chien}) {
        EXPECT_DOUBLE_EQ(Haut(*ecran, i), Haut(*ecran, i + 3));
        EXPECT_NEAR(BordDroit(*ecran, i), 495, 1);
        EXPECT_DOUBLE_EQ(ecran->PlaceElement(i + 3).x(), 505);
        EXPECT_EQ(zone.Apparence(i).fond, QColor(0xFF, 0xFF, 0x00));
    }
    EXPECT_LT(Haut(*ecran, Poule), Haut(*ecran, Chat)) << "in sorted order";
    Clique(*ecran, Chien);
    EXPECT_NE(zone.Apparence(Chien).fond, QColor(0x80, 0xFF, 0xFF)) << "nothing is picked before Commencer";

    // Alt+C is Commencer: the rows come apart and the right texts go back to 510.
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(ecran->PlaceElement(Pond).x(), 510);
    Clique(*ecran, Poule);
    Clique(*ecran, Pond);
    // Alt+P is Passer. After its question, the row found stays green, the two rows not found are
    // shown linked in dark red, and only the found row counts in Trouves.
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(questions, QStringList{u"On passe cet écran ?"_s});
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(zone.Apparence(Pond).texte, kVert);
    for (const int i : {Chat, Chien}) {
        EXPECT_DOUBLE_EQ(Haut(*ecran, i), Haut(*ecran, i + 3));
        EXPECT_EQ(zone.Apparence(i + 3).texte, kRougeFonce);
    }
    EXPECT_EQ(G().Bilan.Passes, 1);
    EXPECT_EQ(G().Bilan.Trouves, 1);
}

// One right row and two wrong rows are checked, giving 2 errors. Alt+R then clears the counters,
// cuts the error trace back to its heading, and takes apart even the row already found.
TEST_F(ExoRelieTexteTest, RecommencerRepartDUneLigneVide) {
    auto ecran = OuvreRelie(kAnimaux);
    Clique(*ecran, Chien);
    Clique(*ecran, Miaule);
    Clique(*ecran, Chat);
    Clique(*ecran, Aboie);
    Clique(*ecran, Poule);
    Clique(*ecran, Pond);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(ecran->Suivi().compteurs.Erreurs, 2);
    QTest::keyClick(ecran.get(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(ecran->Suivi().compteurs.Erreurs, 0);
    EXPECT_EQ(ecran->Suivi().traceErreurs, u"2024/03/05 Relier : Animaux : "_s);
    EXPECT_NEAR(BordDroit(*ecran, Poule), 490, 1);
}

// A pair made only of blanks counts as no pair, so the screen reports an empty exercise once and
// offers only Suite.
TEST_F(ExoRelieTexteTest, SansPaireExerciceVide) {
    auto ecran = OuvreRelie(u"[TITRE]Rien\r\n[EXERCICE] | \r\n"_s);
    ASSERT_EQ(messages->messages.size(), 1U);
    EXPECT_EQ(messages->messages[0].texte, u"Exercice vide !"_s);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
}

TEST_F(ExoRelieTexteTest, TextesLongsEtVingtPairesSousLesBoutons) {
    // A file starting with RIFF is written in the exercise folder so that [SON]cri.wav finds a
    // sound to play.
    ASSERT_TRUE(EcritOctets(Chemin(u"exo/cri.wav"_s), "RIFF"));
    // Long texts on both sides, twenty pairs: the rows stay between the rules (scrolled when they do
    // not fit), the captions above stay clickable, the instruction wraps left of them.
    QString paires;
    // Numbers are padded to two digits (0 gives 00, 7 gives 07), so sorting keeps 10 after 09 and
    // number 19 comes last.
    for (int i = 0; i < 20; ++i) {
        paires +=
            u"Au début de la phrase numéro %1, bien longue,/voici la fin de la phrase numéro %1, plus longue encore|"_s
                .arg(i, 2, 10, QLatin1Char('0'));
    }
    // The trailing '|' is dropped so that no empty pair follows the twentieth.
    paires.chop(1);
    auto ecran =
        OuvreRelie(u"[CONSIGNE]Cliquez sur un début de phrase puis sur sa fin, puis cliquez sur « Vérifier » "
                   u"quand toutes les phrases sont reliées\r\n[SON]cri.wav\r\n[EXERCICE]"_s +
                   paires + u"\r\n"_s);
    VerifieDisposition(*ecran, "relier");
    EXPECT_GE(ecran->Zone()->mapTo(ecran.get(), ecran->Zone()->Rect(Poule).topLeft()).y(),
              ecran->LigneConsigne()->y());
    CliqueAuPoint(ecran->BtnDuRole(RoleBouton::Repeter));
    EXPECT_EQ(regard->sons, QStringList(2, Chemin(u"exo/cri.wav"_s)))
        << "heard at the start, then by Répéter";
    // The pupil answers no to the Recommencer question, so the screen goes on and the next link
    // can still be made.
    reponses = {false};
    CliqueAuPoint(ecran->BtnDuRole(RoleBouton::Recommencer));
    EXPECT_EQ(questions, QStringList{u"On recommence cet exercice ?"_s});
    // The last row, out of sight at first, is reached by scrolling and linked with the mouse.
    CliqueElement(ecran->Zone(), 19);
    CliqueElement(ecran->Zone(), ecran->Element(Cote::Droite, 0));
    const auto& rangees = ecran->Partie()->Rangees();
    EXPECT_TRUE(std::any_of(rangees.begin(), rangees.end(), [](const RangeeRelie& r) { return r.relie; }));
}
