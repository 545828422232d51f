/*
 * Checks the RTF document reader window against a sample file that holds RTF followed by tagged
 * lines. SetUp writes that file to a test path before every test, and Ouvre builds a fresh reader
 * on it, so each test owns its own window and can rewrite the file first. The tests cover the
 * layout in window units turned into pixels, the text and formats in the editable view, the work
 * copy written to the temp folder, full-screen scaling, the delayed "Suite" button, closing with
 * Enter, that typing leaves the file untouched, registration under the "RTF_" prefix, and missing
 * or non-RTF files.
 */
#include "documents/LecteurRTF.h"

#include "core/EtiquetteCliquable.h"
#include "core/RegistreEcrans.h"
#include "documents/EnregistrementDocuments.h"
#include "regles/Codec1252.h"
#include "regles/Script.h"
#include "tests/documents/DocumentsRTF.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A document file as the rich-text editor writes it: the RTF, then its tagged lines.
const QByteArray kDocument =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs24 La r\\'e8gle\\b0\\par\r\n"
    "\\pard\\fs20 Un \\cf1 accent\\cf0  grave\\tab sur le \\'ab\\~e\\~\\'bb.\\par\r\n"
    "}\r\n\r\n[TITRE]La r\xE8gle\r\n[RENOMMER]X\r\n\r\n";

// Within one pixel: units are rounded to pixels once per edge.
::testing::AssertionResult Proche(int obtenu, double attendu) {
    // A difference of exactly one still passes: 5 units at 1.024 give 5.12, so 5 or 6 pixels pass
    // and 7 fails.
    if (std::abs(obtenu - attendu) <= 1.0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << obtenu << " au lieu de " << attendu;
}

} // namespace

class LecteurRTFTest : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        // Window titles below are expected as this name followed by " - Document".
        G().reglages.TitreApplication = u"Quillane4"_s;
        chemin = Chemin(u"RTF_ABC_B16AK7.txt"_s);
        // Every test reads this exact content; an ASSERT in SetUp ends the test before any reader
        // opens on an unwritten file.
        ASSERT_TRUE(EcritOctets(chemin, kDocument));
    }

    // Each call makes a new reader on the same path and the caller owns it, so it is destroyed
    // with the pointer, and reassigning the pointer destroys the previous window.
    std::unique_ptr<LecteurRTF> Ouvre(bool pleinEcran = false) {
        return std::make_unique<LecteurRTF>(OuvertureEcran{chemin, pleinEcran});
    }

    QString chemin;
};

// 1.024 and 1.152 are 1024/1000 and 576/500: at the base size of 1024 by 576 pixels, the layout is
// placed on 1000 by 500 units.
TEST_F(LecteurRTFTest, FenetreCadreEtSuite) {
    const auto lecteur = Ouvre();
    EXPECT_EQ(lecteur->windowTitle(), u"Quillane4 - Document"_s);
    EXPECT_EQ(lecteur->size(), QSize(1024, 576));
    EXPECT_EQ(lecteur->Document(), chemin);

    // The frame at 5, 5, 990 wide, down to 10 units above "Suite"'s height from the bottom.
    const auto* suite = lecteur->Btn_terminer();
    const QRect cadre = lecteur->Cadre();
    EXPECT_TRUE(Proche(cadre.left(), 5 * 1.024));
    EXPECT_TRUE(Proche(cadre.top(), 5 * 1.152));
    EXPECT_TRUE(Proche(cadre.width(), 990 * 1.024));
    // Suite's pixel height is turned back into units before subtracting: a 30-pixel button is
    // 26.04 units, so the frame is (500 - 26.04 - 10) * 1.152, about 534.5 pixels.
    EXPECT_TRUE(Proche(cadre.height(), (500 - suite->height() / 1.152 - 10) * 1.152));
    // The view covers the frame exactly, shows its vertical scroll bar even when the text fits,
    // and stays editable.
    EXPECT_EQ(lecteur->Vue()->geometry(), cadre);
    EXPECT_EQ(lecteur->Vue()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(lecteur->Vue()->isReadOnly());
    EXPECT_EQ(lecteur->Vue()->accessibleName(), u"Document"_s);

    EXPECT_EQ(suite->text(), u"Suite"_s);
    // QRect::right() is the last pixel inside, so adding one gives the edge compared with 985
    // units.
    EXPECT_TRUE(Proche(suite->geometry().right() + 1, 985 * 1.024));
    EXPECT_TRUE(Proche(suite->geometry().bottom() + 1, 495 * 1.152));
    EXPECT_DOUBLE_EQ(suite->font().pointSizeF(), 14.0);
}

TEST_F(LecteurRTFTest, LeDocumentMisEnFormeSansSesLignesFinales) {
    const auto lecteur = Ouvre();
    const QTextDocument& document = *lecteur->Vue()->document();
    // Nothing of the tagged lines after the closing brace reaches the view; \~ becomes a no-break
    // space and \tab a tab character.
    EXPECT_EQ(TexteBrut(document), u"La règle\nUn accent grave\tsur le «\u00A0e\u00A0».\n"_s);
    EXPECT_EQ(FormatDuMot(document, u"règle"_s).fontWeight(), QFont::Bold);
    // \fs counts half-points: \fs24 gives 12 points, and \fs20 below gives 10.
    EXPECT_DOUBLE_EQ(FormatDuMot(document, u"règle"_s).fontPointSize(), 12);
    EXPECT_EQ(document.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(FormatDuMot(document, u"accent"_s).foreground().color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(FormatDuMot(document, u"grave"_s).fontPointSize(), 10);
    EXPECT_FALSE(document.toPlainText().contains(u"TITRE"_s));
    // The work file: the document fitted to the window, default tab stops included.
    const QByteArray travail = LitOctets(QDir(QDir::tempPath()).filePath(u"orventisrtf.txt"_s));
    EXPECT_EQ(LecteurRTF::FichierDeTravail(), QDir(QDir::tempPath()).filePath(u"orventisrtf.txt"_s));
    // A \deftab720 is inserted right after \viewkind4 in the copy, while the paragraph's own
    // control words and text follow unchanged.
    EXPECT_TRUE(travail.contains("\\viewkind4\\deftab720\\uc1\\pard\\qc\\b\\f0\\fs24 La r\\'e8gle"));
    // The tagged lines are carried to the end of the copy byte for byte.
    EXPECT_TRUE(travail.endsWith("[TITRE]La r\xE8gle\r\n[RENOMMER]X\r\n\r\n"));
}

TEST_F(LecteurRTFTest, PleinEcranLesTaillesSuiventLaHauteur) {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QSize plein = TaillePleinEcran(ecran->geometry().size(), 1, 1);
    // If the full-screen size equalled the base size, the scaling checks below could not tell the
    // two apart.
    ASSERT_NE(plein, QSize(1024, 576));
    // One pass asks for full screen with the setting off, the other does not ask with the setting
    // on; both are expected to give the full-screen size.
    for (const bool demande : {true, false}) {
        G().reglages.PleinEcran = !demande;
        const auto lecteur = Ouvre(demande);
        EXPECT_EQ(lecteur->size(), plein);
        // With a 1080-pixel-high screen the factor is 1080 / 576 = 1.875.
        const double facteur = plein.height() / 576.0;
        EXPECT_DOUBLE_EQ(lecteur->FacteurPolice(), facteur);
        const QTextDocument& document = *lecteur->Vue()->document();
        // Sizes scale in half-points and round to a whole half-point: 24 * 1.875 = 45 gives 22.5
        // points, and 20 * 1.875 = 37.5 rounds to 38, giving 19.
        EXPECT_DOUBLE_EQ(FormatDuMot(document, u"règle"_s).fontPointSize(), std::lround(24 * facteur) / 2.0);
        EXPECT_DOUBLE_EQ(FormatDuMot(document, u"grave"_s).fontPointSize(), std::lround(20 * facteur) / 2.0);
        // Default tab stops scale with the width and are cut to whole twips, then shown at 15
        // twips a pixel: 1920 wide gives 1350 twips, 90 pixels.
        const int deftab = static_cast<int>(plein.width() / 1024.0 * 720);
        EXPECT_DOUBLE_EQ(document.defaultTextOption().tabStopDistance(), deftab / 15.0);
        EXPECT_DOUBLE_EQ(lecteur->Btn_terminer()->font().pointSizeF(), 14 * facteur);
        EXPECT_TRUE(Proche(lecteur->Btn_terminer()->geometry().right() + 1, 985 * plein.width() / 1000.0));
    }
}

// Suite starts hidden behind a 1500 ms single-shot timer, so a click at its future place does
// nothing until the timer has fired.
TEST_F(LecteurRTFTest, SuiteCacheUnInstantEntreeFermeAussitot) {
    auto lecteur = Ouvre();
    lecteur->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lecteur.get()));
    auto* suite = lecteur->Btn_terminer();
    EXPECT_TRUE(suite->isHidden());
    EXPECT_TRUE(lecteur->Minuterie()->isActive());
    EXPECT_TRUE(lecteur->Minuterie()->isSingleShot());
    EXPECT_EQ(lecteur->Minuterie()->interval(), 1500);
    // A click where "Suite" will be does nothing yet.
    QTest::mouseClick(lecteur.get(), Qt::LeftButton, {}, suite->geometry().center());
    EXPECT_TRUE(lecteur->isVisible());
    // Waits up to five seconds for the timer to show the button.
    QTRY_VERIFY_WITH_TIMEOUT(!suite->isHidden(), 5000);
    // Tab leaves the text for "Suite": the keyboard (and a screen reader) finds it.
    QTest::keyClick(lecteur->Vue(), Qt::Key_Tab);
    EXPECT_EQ(lecteur->focusWidget(), suite);
    QTest::mouseClick(suite, Qt::LeftButton);
    EXPECT_FALSE(lecteur->isVisible());
    EXPECT_EQ(lecteur->result(), QDialog::Accepted);

    // Enter closes at once, from the view where the caret is; Escape does not.
    for (const auto touche : {Qt::Key_Return, Qt::Key_Enter}) {
        lecteur = Ouvre();
        lecteur->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lecteur.get()));
        EXPECT_TRUE(lecteur->Btn_terminer()->isHidden());
        // Escape is sent both to the view and to the window, and neither closes it.
        QTest::keyClick(lecteur->Vue(), Qt::Key_Escape);
        QTest::keyClick(lecteur.get(), Qt::Key_Escape);
        EXPECT_TRUE(lecteur->isVisible());
        // Enter pressed in the view, where a plain QTextEdit would start a new paragraph, closes
        // the reader as accepted.
        QTest::keyClick(lecteur->Vue(), touche);
        EXPECT_FALSE(lecteur->isVisible());
        EXPECT_EQ(lecteur->result(), QDialog::Accepted);
    }
}

TEST_F(LecteurRTFTest, LEleveTapeEtRienNEstEnregistre) {
    const auto lecteur = Ouvre();
    lecteur->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lecteur.get()));
    QTextEdit* vue = lecteur->Vue();
    // The view takes focus when the window shows, with the caret at the start, so typed text comes
    // before the document's first word.
    EXPECT_TRUE(vue->hasFocus());
    QTest::keyClicks(vue, u"Moi "_s);
    QTest::keyClick(vue, Qt::Key_Return, Qt::ShiftModifier); // a line break, not the end
    EXPECT_TRUE(lecteur->isVisible());
    // Shift+Return in a QTextEdit inserts U+2028, a line separator inside the same paragraph.
    EXPECT_TRUE(TexteBrut(*vue->document()).startsWith(u"Moi \u2028La règle"_s))
        << TexteBrut(*vue->document()).toStdString();
    QTest::keyClick(vue, Qt::Key_Return);
    EXPECT_FALSE(lecteur->isVisible());
    // The edited text is not written back: the file still holds exactly the bytes SetUp wrote.
    EXPECT_EQ(LitOctets(chemin), kDocument);
}

TEST_F(LecteurRTFTest, EnregistrePourLePrefixeRTF) {
    // Registers the document readers so the type found for "RTF_" can build a window; qobject_cast
    // gives null unless that window is a LecteurRTF.
    EnregistreLecteursDocuments();
    const auto fenetre = CreeLecteur(*TypeDuPrefixe(u"RTF_"_s), OuvertureEcran{chemin, false});
    const auto* lecteur = qobject_cast<LecteurRTF*>(fenetre.get());
    ASSERT_NE(lecteur, nullptr);
    EXPECT_TRUE(lecteur->Vue()->toPlainText().startsWith(u"La règle"_s));
    // Replaces the prefix's entry with an empty one once the check is done.
    EnregistreLecteur(u"RTF_", {});
}

TEST_F(LecteurRTFTest, DocumentAbsentOuQuiNEstPasDuRTF) {
    // A missing file still gets the usual title and an empty view.
    LecteurRTF absent(OuvertureEcran{Chemin(u"RTF_absent.txt"_s), false});
    EXPECT_EQ(absent.windowTitle(), u"Quillane4 - Document"_s);
    EXPECT_TRUE(absent.Vue()->toPlainText().isEmpty());
    // A text-with-image document opened by mistake shows nothing rather than its keys.
    ASSERT_TRUE(EcritOctets(chemin, "[TITRE]Un texte\r\n[TEXTE]Bonjour\r\n"));
    LecteurRTF texte(OuvertureEcran{chemin, false});
    // The same path now holds only tagged lines with no RTF brace, and the view stays empty.
    EXPECT_TRUE(texte.Vue()->toPlainText().isEmpty());
}
