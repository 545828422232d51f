// The highlighting screen driven as a pupil would: painting with the colour chooser and Vérifier,
// underlining with auto-correction and the keyboard alone, the solution shown first, Passer with
// its comment window.
#include "screens/ExoSurligne.h"
#include "core/Commentaire.h"
#include "media/Cues.h"
#include "screens/ZoneElements.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/Fichiers.h"

#include <QPlainTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// These markers open a group in the exercise text, and a group ends at '}'.
const QString R = u"{\u00B9"_s;
const QString B = u"{\u00B2"_s;
const QString J = u"{\u00BA"_s;

// Clicks the centre of the element's rectangle in zone coordinates.
void Clique(ExoSurligne& ecran, int element) {
    QTest::mouseClick(ecran.Zone(), Qt::LeftButton, {}, ecran.Zone()->Rect(element).center());
}
} // namespace

class ExoSurligneTest : public TestEcran {
protected:
    void SetUp() override {
        TestEcran::SetUp();
        // Four cues are watched, so regard->cues records each one played with its wait flag.
        RegardeLesSons({"reussi", "echec", "possib", "annule"});
        // The comment window: what it says is kept, it closes at once.
        auto autres = G().services.ouvreurModal;
        // The opener already in place is captured before being replaced, so windows other than the
        // comment window still reach it and the new opener never calls itself.
        G().services.ouvreurModal = [this, autres](QDialog& fenetre) {
            if (auto* commentaire = qobject_cast<Commentaire*>(&fenetre)) {
                commentaires.append(commentaire->AfficheTexte()->toPlainText());
                return int(QDialog::Accepted);
            }
            return autres(fenetre);
        };
    }
    std::unique_ptr<ExoSurligne> OuvreSurligne(const QString& cles) {
        return Ouvre<ExoSurligne>(cles, u"SUR_essai.txt"_s);
    }

    // The text of each comment window opened, in order.
    QStringList commentaires;
};

TEST_F(ExoSurligneTest, CouleursALaSouris) {
    // [DELIM1] and [DELIM2] name options 1 and 2, which are shown as colour choices, while option
    // 0 stays hidden.
    auto ecran = OuvreSurligne(
        u"[TITRE]Sujet et verbe\r\n[CONSIGNE]Coloriez le sujet en rouge et le verbe en bleu.\r\n"
        "[EXERCICE]"_s +
        R + u"Le petit chat}, " + B +
        u"dort}.\r\n[DELIM1]Sujet\r\n[DELIM2]Verbe\r\n"
        "[COMMENTAIRES]"_s +
        B + u"dort}verbe dormir\r\n"_s);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Souligne"_s);
    const ZoneElements& zone = *ecran->Zone();
    ASSERT_EQ(zone.Nombre(), 4);
    // "Le petit chat" and its comma touch; "dort" comes after one space.
    EXPECT_DOUBLE_EQ(ecran->PlaceElement(1).x(),
                     ecran->PlaceElement(0).x() + ecran->LEchelle().UnitesX(zone.Avance(0)));
    EXPECT_FALSE(ecran->Option(1)->isHidden());
    EXPECT_FALSE(ecran->Option(2)->isHidden());
    EXPECT_TRUE(ecran->Option(0)->isHidden());
    EXPECT_EQ(ecran->OptionChoisie(), 1) << "the instruction names Sujet first";
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur les éléments à colorier."_s);

    Clique(*ecran, 0);
    // Element 0, the subject, is right in red; element 2, the verb, is wrong in red.
    Clique(*ecran, 2); // red on the verb
    EXPECT_EQ(zone.Apparence(0).fond, QColor(255, 128, 128));
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur un élément pour l'annuler."_s);
    // Vérifier clears the wrong colour back to white and marks the found group with white text.
    // The subject has no comment, so no window opens.
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 1 à trouver !"_s);
    EXPECT_EQ(zone.Apparence(2).fond, QColor(Qt::white));
    EXPECT_EQ(zone.Apparence(0).texte, QColor(Qt::white));
    EXPECT_TRUE(commentaires.isEmpty()) << "no comment for the subject";

    QTest::mouseClick(ecran->Option(2), Qt::LeftButton);
    Clique(*ecran, 2);
    EXPECT_EQ(zone.Description(2), u"coloré « Verbe »"_s);
    // The verb coloured with option 2 is right. Its comment opens in a window once it is found,
    // and the screen ends.
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(commentaires,
              QStringList{u"Il fallait effectivement mettre en bleu : dort => verbe dormir\n"_s});
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(G().Bilan.Trouves, 2);
    // The red tried on the verb is the one error, and the error line names the option used, Sujet,
    // and the element, dort.
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(Collecteur(), u"2024/03/05 Souligne : Sujet et verbe : Sujet : dort - \r\n"_s);
}

TEST_F(ExoSurligneTest, SoulignerAvecAutocorrectionAuClavierSeul) {
    // [SOU] underlines instead of colouring, and [AUTOCORRECTION] acts at each click, so neither
    // Vérifier nor any option is shown.
    auto ecran = OuvreSurligne(
        u"[TITRE]Sujets\r\n[CONSIGNE]Soulignez le sujet.\r\n[SOU]1\r\n[AUTOCORRECTION]1\r\n"
        "[EXERCICE]"_s +
        J + u"Ce matin}, " + R + u"Léa} court.\r\n[COMMENTAIRES]"_s + R + u"Léa}fait l'action\r\n"_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ecran->Option(i)->isHidden());
    }
    ZoneElements& zone = *ecran->Zone();
    // Tab reaches the text; the arrows go from element to element; Space acts.
    TabulationVersLaZone(*ecran, zone);
    const auto active = [&](int element) { ActiveAuClavier(zone, element); };
    // The group opened with J is accepted but not required: it turns grey, and one group is still
    // left to find.
    active(0); // possible: grey, nothing counted
    EXPECT_EQ(zone.Apparence(0).fond, QColor(192, 192, 192));
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 1 à trouver !"_s);
    active(3); // "court": wrong
    EXPECT_EQ(zone.Apparence(3).texte, QColor(128, 0, 0));
    EXPECT_EQ(G().Bilan.Erreurs, 0) << "counted at the end of the screen";
    // Underlining Léa ends the screen. Its comment then shows in the auto-correction label, and
    // the wrong 'court' now counts as the one error.
    active(2);
    EXPECT_TRUE(zone.Apparence(2).souligne);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(ecran->CommentaireAutocorrection()->text(), u"Léa => fait l'action"_s);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(G().Bilan.Trouves, 1);
    // The instruction goes into the error line in these modes.
    EXPECT_EQ(Collecteur(), u"2024/03/05 Souligne : Sujets - Soulignez le sujet. : court. - \r\n"_s);
}

TEST_F(ExoSurligneTest, SolutionMontreePuisPasser) {
    // [BAR] strikes through words, and [MONTRER] first shows the solution with table struck,
    // before Commencer.
    auto ecran =
        OuvreSurligne(u"[BAR]1\r\n[MONTRER]1\r\n[CONSIGNE]Barrez l'intrus.\r\n[EXERCICE]chat chien "_s + R +
                      u"table}\r\n[COMMENTAIRES]"_s + R + u"table}ce n'est pas un animal\r\n"_s);
    const ZoneElements& zone = *ecran->Zone();
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Commencer"_s});
    EXPECT_EQ(zone.Apparence(0).texte, QColor(128, 0, 128));
    EXPECT_TRUE(zone.Apparence(2).barre);
    Clique(*ecran, 0);
    EXPECT_FALSE(zone.Apparence(0).barre) << "nothing moves before Commencer";
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(zone.Apparence(2).barre);
    EXPECT_EQ(zone.Apparence(0).texte, QColor(Qt::black));
    Clique(*ecran, 0);
    EXPECT_TRUE(zone.Apparence(0).barre);
    // A second click on a struck word undoes the strike and plays the undo cue.
    Clique(*ecran, 0);
    EXPECT_EQ(regard->cues.back().first, G().dossiers.Ressources + u"annule01.wav"_s);
    // Passer strikes the missed table in dark red and opens its comment in the window.
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(zone.Apparence(2).barre);
    EXPECT_EQ(zone.Apparence(2).texte, QColor(128, 0, 0));
    EXPECT_EQ(commentaires, QStringList{u"On doit barrer : table => ce n'est pas un animal\n"_s});
    EXPECT_EQ(G().Bilan.Passes, 1);
}

TEST_F(ExoSurligneTest, UnGroupeSuiviDUneVirguleSansEspaceAjoute) {
    // "{¹Hier}, il pleut." : the group "Hier" and the comma after it read "Hier," on screen.
    auto ecran = OuvreSurligne(u"[EXERCICE]"_s + R + u"Hier}, il pleut.\r\n[COL]1\r\n[DELIM1]Quand ?\r\n"_s);
    const ZoneElements& zone = *ecran->Zone();
    ASSERT_GE(zone.Nombre(), 2);
    ASSERT_EQ(zone.Texte(0), u"Hier"_s);
    ASSERT_EQ(zone.Texte(1), u","_s);
    // An element's text starts kMarge past its rectangle's left edge, and the comma must start
    // within 1 pixel of where Hier ends.
    const int finHier = zone.Rect(0).left() + ZoneElements::kMarge + zone.Avance(0);
    EXPECT_LE(std::abs(zone.Rect(1).left() + ZoneElements::kMarge - finHier), 1);
    // The space of the text still stands between "Hier," and "il".
    const int finVirgule = zone.Rect(1).left() + ZoneElements::kMarge + zone.Avance(1);
    // A gap of 2 pixels or more before 'il' shows that the space of the text is kept.
    EXPECT_GE(zone.Rect(2).left() + ZoneElements::kMarge - finVirgule, 2);
}
