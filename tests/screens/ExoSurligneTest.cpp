// The highlighting screen driven as a pupil would: painting with the colour chooser and Vérifier,
// underlining with auto-correction and the keyboard alone, the solution shown first, Passer with
// its comment window.
#include "screens/ExoSurligne.h"
#include "core/Commentaire.h"
#include "media/Cues.h"
#include "screens/ElementActivable.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/support/Fichiers.h"

#include <QPlainTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
const QString R = u"{\u00B9"_s;
const QString B = u"{\u00B2"_s;
const QString J = u"{\u00BA"_s;

QColor Fond(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
QColor Texte(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}
} // namespace

class ExoSurligneTest : public TestEcran {
protected:
    void SetUp() override {
        TestEcran::SetUp();
        for (const QString& nom :
             {u"reussi01.wav"_s, u"echec01.wav"_s, u"possib01.wav"_s, u"annule01.wav"_s}) {
            ASSERT_TRUE(EcritOctets(G().dossiers.Ressources + nom, "RIFF"));
        }
        auto media = std::make_unique<MediaQuiRegarde>();
        regard = media.get();
        G().services.media = std::move(media);
        // The comment window: what it says is kept, it closes at once.
        auto autres = G().services.ouvreurModal;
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
    QWidget* Focus() const { return QApplication::focusWidget(); }

    MediaQuiRegarde* regard = nullptr;
    QStringList commentaires;
};

TEST_F(ExoSurligneTest, CouleursALaSouris) {
    auto ecran = OuvreSurligne(
        u"[TITRE]Sujet et verbe\r\n[CONSIGNE]Coloriez le sujet en rouge et le verbe en bleu.\r\n"
        "[EXERCICE]"_s +
        R + u"Le petit chat}, " + B +
        u"dort}.\r\n[DELIM1]Sujet\r\n[DELIM2]Verbe\r\n"
        "[COMMENTAIRES]"_s +
        B + u"dort}verbe dormir\r\n"_s);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Souligne"_s);
    const auto& elements = ecran->Elements();
    ASSERT_EQ(elements.size(), 4);
    // "Le petit chat" and its comma touch; "dort" comes after one space.
    EXPECT_DOUBLE_EQ(ecran->PlaceElement(1).x(),
                     ecran->PlaceElement(0).x() + ecran->LEchelle().UnitesX(elements[0]->width()));
    EXPECT_FALSE(ecran->Option(1)->isHidden());
    EXPECT_FALSE(ecran->Option(2)->isHidden());
    EXPECT_TRUE(ecran->Option(0)->isHidden());
    EXPECT_EQ(ecran->OptionChoisie(), 1) << "the instruction names Sujet first";
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur les éléments à colorier."_s);

    QTest::mouseClick(elements[0], Qt::LeftButton);
    QTest::mouseClick(elements[2], Qt::LeftButton); // red on the verb
    EXPECT_EQ(Fond(elements[0]), QColor(255, 128, 128));
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Cliquez sur un élément pour l'annuler."_s);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 1 à trouver !"_s);
    EXPECT_EQ(Fond(elements[2]), QColor(Qt::white));
    EXPECT_EQ(Texte(elements[0]), QColor(Qt::white));
    EXPECT_TRUE(commentaires.isEmpty()) << "no comment for the subject";

    QTest::mouseClick(ecran->Option(2), Qt::LeftButton);
    QTest::mouseClick(elements[2], Qt::LeftButton);
    EXPECT_EQ(elements[2]->accessibleDescription(), u"coloré « Verbe »"_s);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(commentaires,
              QStringList{u"Il fallait effectivement mettre en bleu : dort => verbe dormir\n"_s});
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(G().Bilan.Trouves, 2);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(Collecteur(), u"2024/03/05 Souligne : Sujet et verbe : Sujet : dort - \r\n"_s);
}

TEST_F(ExoSurligneTest, SoulignerAvecAutocorrectionAuClavierSeul) {
    auto ecran = OuvreSurligne(
        u"[TITRE]Sujets\r\n[CONSIGNE]Soulignez le sujet.\r\n[SOU]1\r\n[AUTOCORRECTION]1\r\n"
        "[EXERCICE]"_s +
        J + u"Ce matin}, " + R + u"Léa} court.\r\n[COMMENTAIRES]"_s + R + u"Léa}fait l'action\r\n"_s);
    EXPECT_TRUE(ecran->Btn(1)->isHidden());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ecran->Option(i)->isHidden());
    }
    const auto& elements = ecran->Elements();
    const auto active = [&](int element) {
        for (int pas = 0; pas < 20 && Focus() != elements[element]; ++pas) {
            QTest::keyClick(Focus() ? Focus() : ecran.get(), Qt::Key_Tab);
        }
        ASSERT_EQ(Focus(), elements[element]);
        QTest::keyClick(Focus(), Qt::Key_Space);
    };
    active(0); // possible: grey, nothing counted
    EXPECT_EQ(Fond(elements[0]), QColor(192, 192, 192));
    EXPECT_EQ(ecran->EtiqCommentaire()->text(), u"Il en reste 1 à trouver !"_s);
    active(3); // "court": wrong
    EXPECT_EQ(Texte(elements[3]), QColor(128, 0, 0));
    EXPECT_EQ(G().Bilan.Erreurs, 0) << "counted at the end of the screen";
    active(2);
    EXPECT_TRUE(elements[2]->font().underline());
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_EQ(ecran->CommentaireAutocorrection()->text(), u"Léa => fait l'action"_s);
    EXPECT_EQ(G().Bilan.Erreurs, 1);
    EXPECT_EQ(G().Bilan.Trouves, 1);
    // The instruction goes into the error line in these modes.
    EXPECT_EQ(Collecteur(), u"2024/03/05 Souligne : Sujets - Soulignez le sujet. : court. - \r\n"_s);
}

TEST_F(ExoSurligneTest, SolutionMontreePuisPasser) {
    auto ecran =
        OuvreSurligne(u"[BAR]1\r\n[MONTRER]1\r\n[CONSIGNE]Barrez l'intrus.\r\n[EXERCICE]chat chien "_s + R +
                      u"table}\r\n[COMMENTAIRES]"_s + R + u"table}ce n'est pas un animal\r\n"_s);
    const auto& elements = ecran->Elements();
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Commencer"_s});
    EXPECT_EQ(Texte(elements[0]), QColor(128, 0, 128));
    EXPECT_TRUE(elements[2]->font().strikeOut());
    QTest::mouseClick(elements[0], Qt::LeftButton);
    EXPECT_FALSE(elements[0]->font().strikeOut()) << "nothing moves before Commencer";
    QTest::keyClick(ecran.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(elements[2]->font().strikeOut());
    EXPECT_EQ(Texte(elements[0]), QColor(Qt::black));
    QTest::mouseClick(elements[0], Qt::LeftButton);
    EXPECT_TRUE(elements[0]->font().strikeOut());
    QTest::mouseClick(elements[0], Qt::LeftButton);
    EXPECT_EQ(regard->cues.back().first, G().dossiers.Ressources + u"annule01.wav"_s);
    QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(elements[2]->font().strikeOut());
    EXPECT_EQ(Texte(elements[2]), QColor(128, 0, 0));
    EXPECT_EQ(commentaires, QStringList{u"On doit barrer : table => ce n'est pas un animal\n"_s});
    EXPECT_EQ(G().Bilan.Passes, 1);
}
