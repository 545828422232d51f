// RTF written by real programs (tests/documents/rtf/README.md says how): read with their text and
// formatting, and shown by the reader as document files with their trailing lines.
#include "documents/EcritureRTF.h"
#include "documents/LecteurRTF.h"
#include "documents/LectureRTF.h"
#include "tests/documents/DocumentsRTF.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTextList>

using namespace Qt::StringLiterals;

namespace {

// Reads a sample from QUILLANE_RTF_DIR. An empty read fails the test but is still returned, so the
// checks that follow report what differs.
QByteArray Fixture(const char* nom) {
    const QByteArray octets = LitOctets(QStringLiteral(QUILLANE_RTF_DIR "/") + QString::fromLatin1(nom));
    EXPECT_FALSE(octets.isEmpty()) << nom;
    return octets;
}

// The paragraphs' alignment, margins and indent in pixels, one string per paragraph.
QString Paragraphe(const QTextDocument& document, int numero) {
    // Alignment keeps only its horizontal bits (1 for left, 4 for centred), and both margins are
    // rounded to whole numbers.
    const QTextBlockFormat p = document.findBlockByNumber(numero).blockFormat();
    return QStringLiteral("%1 li=%2 fi=%3")
        .arg(int(p.alignment() & Qt::AlignHorizontal_Mask))
        .arg(std::lround(p.leftMargin()))
        .arg(std::lround(p.textIndent()));
}

// The text the three writers share; each test adds what its writer puts after it.
const QString kTexte =
    u"L’accent grave\nUn accent se place sur le è de « règle », pas sur l’œil (€ : euro).\n"_s;

} // namespace

class EcrivainsRTF : public TestQuillane {};

TEST_F(EcrivainsRTF, EcritALaMainCommeUnControleRichEdit) {
    QTextDocument document;
    LitRTF(Fixture("RTF_main.txt"), document);
    QString attendu = kTexte;
    // In the hand-written sample the spaces inside the guillemets are non-breaking; TexteBrut
    // keeps them, so they can be told apart.
    attendu.replace(u"« règle »"_s, u"«\u00A0règle\u00A0»"_s);
    EXPECT_EQ(TexteBrut(document), attendu + u"Mot\tdéfinition\npère\nmère\n\n"_s);
    // The fourth and fifth paragraphs, père and mère, share one disc list (style -1); the
    // paragraphs around them are in none.
    EXPECT_EQ(DecritListes(document), "- - - a-1/1 a-1/1 - -");
    const QTextCharFormat titre = FormatDuMot(document, u"grave"_s);
    EXPECT_EQ(titre.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(titre.fontPointSize(), 16);
    EXPECT_EQ(titre.fontFamilies().toStringList(), QStringList{u"Arial"_s});
    EXPECT_EQ(Paragraphe(document, 0), u"4 li=0 fi=0"_s); // centred
    EXPECT_TRUE(FormatDuMot(document, u"accent"_s, 1).fontItalic());
    EXPECT_FALSE(FormatDuMot(document, u"place"_s, 1).fontItalic());
    EXPECT_DOUBLE_EQ(FormatDuMot(document, u"place"_s, 1).fontPointSize(), 10);
    EXPECT_EQ(FormatDuMot(document, u"è"_s, 1).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatDuMot(document, u"è"_s, 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatDuMot(document, u"euro"_s, 1).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(Paragraphe(document, 1), u"1 li=0 fi=0"_s);
    EXPECT_EQ(Paragraphe(document, 3), u"1 li=8 fi=0"_s); // \li720 less the list's own indent
}

TEST_F(EcrivainsRTF, EcritParPandoc) {
    QTextDocument document;
    LitRTF(Fixture("pandoc.rtf"), document);
    EXPECT_EQ(TexteBrut(document), kTexte + u"père\nmère\n"_s);
    EXPECT_EQ(DecritListes(document), "- - a-1/1 a-1/1 -");
    const QTextCharFormat titre = FormatDuMot(document, u"grave"_s);
    EXPECT_EQ(titre.fontWeight(), QFont::Bold);
    // Pandoc's title is 18 points in Helvetica, where the other two writers give 16.
    EXPECT_DOUBLE_EQ(titre.fontPointSize(), 18);
    EXPECT_EQ(titre.fontFamilies().toStringList(), QStringList{u"Helvetica"_s});
    EXPECT_TRUE(FormatDuMot(document, u"accent"_s, 1).fontItalic());
    EXPECT_EQ(FormatDuMot(document, u"è"_s, 1).fontWeight(), QFont::Bold);
    const QTextCharFormat euro = FormatDuMot(document, u"euro"_s, 1);
    EXPECT_TRUE(euro.fontItalic());
    EXPECT_EQ(euro.fontWeight(), QFont::Bold);
    EXPECT_EQ(Paragraphe(document, 2), u"1 li=0 fi=0"_s);
    EXPECT_EQ(document.findBlockByNumber(2).blockFormat().tabPositions().value(0).position, 24);
    EXPECT_DOUBLE_EQ(document.findBlockByNumber(1).blockFormat().bottomMargin(), 12); // \sa180
}

TEST_F(EcrivainsRTF, EcritParLibreOfficeWriter) {
    QTextDocument document;
    LitRTF(Fixture("libreoffice.rtf"), document);
    // Both sides are turned into std::string so that a mismatch prints the text; LibreOffice ends
    // each list item with a space.
    EXPECT_EQ(TexteBrut(document).toStdString(),
              QString(kTexte + u"Mot\tdéfinition\npère \nmère \n"_s).toStdString());
    EXPECT_EQ(DecritListes(document), "- - - a-1/1 a-1/1 -");
    const QTextCharFormat titre = FormatDuMot(document, u"grave"_s);
    EXPECT_EQ(titre.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(titre.fontPointSize(), 16);
    EXPECT_EQ(Paragraphe(document, 0), u"4 li=0 fi=0"_s);
    EXPECT_TRUE(FormatDuMot(document, u"accent"_s, 1).fontItalic());
    EXPECT_EQ(FormatDuMot(document, u"è"_s, 1).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatDuMot(document, u"è"_s, 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatDuMot(document, u"euro"_s, 1).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(Paragraphe(document, 3), u"1 li=7 fi=0"_s); // \li709 less the list's own indent
}

// Each sample is written, with a document file's trailing key lines, into a file named like a
// document. The reader must show only the RTF part, with its formatting.
TEST_F(EcrivainsRTF, MontresParLeLecteurAvecLeursLignesFinales) {
    for (const char* nom : {"pandoc.rtf", "libreoffice.rtf"}) {
        // The same path is overwritten on each pass.
        const QString chemin = Chemin(u"RTF_ABC_B16AK7.txt"_s);
        ASSERT_TRUE(
            EcritOctets(chemin, Fixture(nom) + "\r\n\r\n[TITRE]L'accent grave\r\n[RENOMMER]X\r\n\r\n"));
        LecteurRTF lecteur(OuvertureEcran{chemin, false});
        const QTextDocument& document = *lecteur.Vue()->document();
        EXPECT_TRUE(TexteBrut(document).startsWith(kTexte)) << nom;
        EXPECT_FALSE(TexteBrut(document).contains(u"TITRE"_s)) << nom;
        EXPECT_EQ(FormatDuMot(document, u"è"_s, 1).fontWeight(), QFont::Bold) << nom;
    }
}

// Each writer's version of one list sample holds a decimal list (style -4), then a separate disc
// list, and a link over one word only.
TEST_F(EcrivainsRTF, ListesEtLiensDeChaqueEcrivain) {
    for (const char* nom : {"RTF_listes.txt", "pandoc-listes.rtf", "libreoffice-listes.rtf"}) {
        QTextDocument document;
        LitRTF(Fixture(nom), document);
        // LibreOffice ends each item with a space.
        EXPECT_EQ(TexteBrut(document).replace(u" \n"_s, u"\n"_s).toStdString(),
                  "Voir le site.\nun\ndeux\npère\nmère\n")
            << nom;
        EXPECT_EQ(DecritListes(document), "- a-4/1 a-4/1 b-1/1 b-1/1 -") << nom;
        const QTextCharFormat lien = FormatDuMot(document, u"site"_s);
        EXPECT_TRUE(lien.isAnchor()) << nom;
        // The link's target keeps its accented letter as text.
        EXPECT_EQ(lien.anchorHref(), u"https://exemple.fr/règles"_s) << nom;
        // Neither the word before the link nor the first list item is part of the link.
        EXPECT_FALSE(FormatDuMot(document, u"Voir"_s).isAnchor()) << nom;
        EXPECT_FALSE(FormatDuMot(document, u"un"_s, 1).isAnchor()) << nom;
    }
}

// The reverse path: lists written by EcritRTF are converted to UTF-8 text by LibreOffice, when it
// is installed, and their labels are looked for in the result.
TEST_F(EcrivainsRTF, NosListesLuesParLibreOffice) {
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty()) {
        GTEST_SKIP() << "LibreOffice (soffice) n'est pas installé";
    }
    QTextDocument document;
    QTextCursor curseur(&document);
    curseur.insertText(u"Courses"_s);
    // Each pass opens a new block and a new list, so the decimal items and the disc items form two
    // lists of two.
    for (const auto style : {QTextListFormat::ListDecimal, QTextListFormat::ListDisc}) {
        curseur.insertBlock();
        curseur.createList(style);
        curseur.insertText(style == QTextListFormat::ListDecimal ? u"pain"_s : u"père"_s);
        curseur.insertBlock();
        curseur.insertText(style == QTextListFormat::ListDecimal ? u"lait"_s : u"mère"_s);
    }
    ASSERT_TRUE(EcritOctets(Chemin(u"liste.rtf"_s), EcritRTF(document)));
    QProcess libreOffice;
    // The user profile lives in the test folder, and the converted file takes the source's base
    // name in sortie, which is the file read back below.
    libreOffice.start(soffice, {u"-env:UserInstallation=file://"_s + Chemin(u"profil"_s), u"--headless"_s,
                                u"--norestore"_s, u"--convert-to"_s, u"txt:Text (encoded):UTF8"_s,
                                u"--outdir"_s, Chemin(u"sortie"_s), Chemin(u"liste.rtf"_s)});
    // Waits up to 180000 ms, three minutes, for the conversion to end.
    ASSERT_TRUE(libreOffice.waitForFinished(180000));
    const QString texte = QString::fromUtf8(LitOctets(Chemin(u"sortie/liste.txt"_s)));
    // Its text export writes a list's own labels, indented and followed by a space (our \listtext,
    // which it leaves out for a list, ends with a tab).
    for (const QString& item : {u"1. pain"_s, u"2. lait"_s, u"• père"_s, u"• mère"_s}) {
        // Each label is preceded by four spaces, and its item ends the line.
        EXPECT_TRUE(texte.contains(u"    "_s + item + u'\n')) << texte.toStdString();
    }
}
