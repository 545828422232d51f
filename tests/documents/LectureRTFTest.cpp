// The RTF layer: reading what teachers' documents hold into a text document, and writing it back.
#include "documents/LectureRTF.h"
#include "documents/EcritureRTF.h"
#include "documents/FormatsRTF.h"
#include "tests/documents/DocumentsRTF.h"
#include "tests/support/Environnement.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

using namespace Qt::StringLiterals;

namespace {

// Shared header: f0 Arial, f1 Times New Roman with a \panose group inside its entry, f2 Symbol
// with charset 2. The colour table starts with an empty entry, so \cf1 is red, \cf2 blue and \cf3
// yellow. It ends with \f0\fs20, so body text starts in 10-point Arial, and it leaves the outer
// group open for the body to close.
const char kEntete[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}"
    "{\\f2\\fnil\\fcharset2 Symbol;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 ";

// Reads header, body and one closing brace into a fresh document and returns its plain text as
// TexteBrut gives it.
QString Texte(const QByteArray& corps) {
    QTextDocument document;
    LitRTF(kEntete + corps + "}", document);
    return TexteBrut(document);
}

} // namespace

class LectureRTFTest : public TestQuillane {};

TEST_F(LectureRTFTest, CaracteresWindows1252EtUnicode) {
    const struct {
        const char* corps;
        const char16_t* attendu;
    } cas[] = {
        {"caf\\'e9", u"café"},
        {"caf\\u233?", u"café"},
        {"caf\\u233\\'e9 au lait", u"café au lait"}, // the fallback may be \'hh
        {"l\\'92\\'e9t\\'e9", u"l’été"},
        {"\\'ab\\~oui\\~\\'bb \\'9cuf \\'80", u"«\u00A0oui\u00A0» œuf €"},
        {"{\\uc2\\u8364 EU}R", u"€R"},
        {"\\uc0\\u339 uvre", u"œuvre"},
        {"\\u-3913?", u"\uF0B7"},              // negative: the code plus 65536
        {"a\\u99999?b", u"a?b"},               // out of range: ignored, its fallback shown
        {"\\u55357?\\u56832?", u"\U0001F600"}, // a pair of surrogates
        {"\\u55357?x", u"\uFFFDx"},            // half a pair is no character
        {"\\{ \\} \\\\", u"{ } \\"},
        {"\\lquote a\\rquote \\ldblquote b\\rdblquote \\emdash \\endash \\bullet", u"‘a’“b”—–•"},
        {"{\\f2\\'b7}\\tab liste", u"•\tliste"}, // the bullet of a symbol font
        {"trait\\-d\\_union", u"trait\u00ADd\u2011union"},
        {"un\r\ndeux", u"undeux"}, // line ends of the file are not text
    };
    for (const auto& c : cas) {
        // The body is printed with a failed case so the failing input shows.
        EXPECT_EQ(Texte(c.corps), QString::fromUtf16(c.attendu)) << c.corps;
    }
}

TEST_F(LectureRTFTest, FormatsDesCaracteresEtGroupesImbriques) {
    QTextDocument document;
    LitRTF(QByteArray(kEntete) +
               "normal {\\b gras {\\i grasitalique} gras2} normal2 \\f1\\fs32\\ul\\cf1\\highlight3 rouge "
               "\\ulnone\\cf0\\highlight0\\strike barre\\strike0  {\\cb2\\cf2 bleu} \\plain plain {\\ul0 x} "
               "\\b\\b0 pasgras \\i1 ital\\i0  {\\super deux} {\\sub trois} {\\v cache}vu}",
           document);
    // Hidden text from {\v cache} is left out of the document entirely: "cache" is missing between
    // "trois" and "vu".
    EXPECT_EQ(
        TexteBrut(document),
        u"normal gras grasitalique gras2 normal2 rouge barre bleu plain x pasgras ital deux trois vu"_s);
    // Gives the character format found at a word's place in the document.
    const auto n = [&](const char* mot) { return FormatDuMot(document, QString::fromUtf8(mot)); };
    EXPECT_EQ(n("normal").fontFamilies().toStringList(), QStringList{u"Arial"_s});
    EXPECT_DOUBLE_EQ(n("normal").fontPointSize(), 10);
    EXPECT_FALSE(n("normal").fontWeight() > QFont::Normal);
    EXPECT_EQ(n("gras").fontWeight(), QFont::Bold);
    EXPECT_FALSE(n("gras").fontItalic());
    EXPECT_EQ(n("grasitalique").fontWeight(), QFont::Bold);
    EXPECT_TRUE(n("grasitalique").fontItalic());
    // Closing a group restores what the group changed.
    EXPECT_EQ(n("gras2").fontWeight(), QFont::Bold);
    EXPECT_FALSE(n("gras2").fontItalic());
    EXPECT_FALSE(n("normal2").fontWeight() > QFont::Normal);

    const QTextCharFormat rouge = n("rouge");
    EXPECT_EQ(rouge.fontFamilies().toStringList(), QStringList{u"Times New Roman"_s});
    // \fs32 is 32 half-points, 16 points; \highlight3 sets the background to the third colour,
    // yellow.
    EXPECT_DOUBLE_EQ(rouge.fontPointSize(), 16);
    EXPECT_TRUE(rouge.fontUnderline());
    EXPECT_EQ(rouge.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(rouge.background().color(), QColor(255, 255, 0));
    const QTextCharFormat barre = n("barre");
    EXPECT_FALSE(barre.fontUnderline());
    EXPECT_TRUE(barre.fontStrikeOut());
    EXPECT_EQ(barre.foreground().style(), Qt::NoBrush) << "\\cf0 is the automatic colour";
    EXPECT_EQ(barre.background().style(), Qt::NoBrush);
    // \cb2 makes the background blue while \cf2 makes the text blue.
    EXPECT_EQ(n("bleu").foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(n("bleu").background().color(), QColor(0, 0, 255));
    // \plain: the default font (\deff0) at 12 points, nothing else.
    const QTextCharFormat plain = n("plain");
    EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{u"Arial"_s});
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 12);
    EXPECT_FALSE(plain.fontStrikeOut());
    EXPECT_FALSE(n("x").fontUnderline());
    EXPECT_FALSE(n("pasgras").fontWeight() > QFont::Normal);
    EXPECT_TRUE(n("ital").fontItalic());
    EXPECT_EQ(n("deux").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(n("trois").verticalAlignment(), QTextCharFormat::AlignSubScript);
}

TEST_F(LectureRTFTest, ParagraphesAlignementRetraitsEspacesEtTabulations) {
    QTextDocument document;
    // Twips become pixels at 15 twips a pixel (1440 twips and 96 pixels an inch): 720 gives 48,
    // 240 gives 16, 2880 gives 192.
    LitRTF(QByteArray(kEntete) + "\\deftab1440 gauche\\par\\qc centre\\par\\qr\\li720\\ri360 droite\\par"
                                 "\\pard\\qj\\fi-360\\li360\\sb240\\sa120 justifie\\line suite\\par"
                                 "\\pard\\tqc\\tx2880\\tqr\\tx5760\\tx7200 a\\tab b\\tab c\\par\\pard fin}",
           document);
    // Six blocks from five \par and the final "fin" with none; \line stays inside its block as
    // U+2028.
    ASSERT_EQ(document.blockCount(), 6);
    EXPECT_EQ(TexteBrut(document), u"gauche\ncentre\ndroite\njustifie\u2028suite\na\tb\tc\nfin"_s);
    const auto bloc = [&](int i) { return document.findBlockByNumber(i).blockFormat(); };
    EXPECT_EQ(bloc(0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(bloc(1).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Paragraph properties last until \pard.
    EXPECT_EQ(bloc(2).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_DOUBLE_EQ(bloc(2).leftMargin(), 48);  // 720 twips, 96 pixels an inch
    EXPECT_DOUBLE_EQ(bloc(2).rightMargin(), 24); // 360 twips
    EXPECT_EQ(bloc(3).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    // \fi-360 gives a first-line indent of -24 pixels, hanging under \li360.
    EXPECT_DOUBLE_EQ(bloc(3).textIndent(), -24);
    EXPECT_DOUBLE_EQ(bloc(3).leftMargin(), 24);
    EXPECT_DOUBLE_EQ(bloc(3).rightMargin(), 0);
    EXPECT_DOUBLE_EQ(bloc(3).topMargin(), 16);
    EXPECT_DOUBLE_EQ(bloc(3).bottomMargin(), 8);
    // \tqc and \tqr set the type of the \tx that follows them; a bare \tx is a left tab.
    const QList<QTextOption::Tab> tabs = bloc(4).tabPositions();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_DOUBLE_EQ(tabs[0].position, 192);
    EXPECT_EQ(tabs[0].type, QTextOption::CenterTab);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    EXPECT_EQ(tabs[2].type, QTextOption::LeftTab);
    // \pard clears alignment and tab stops.
    EXPECT_EQ(bloc(5).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_TRUE(bloc(5).tabPositions().isEmpty());
    // \deftab1440 becomes the document's default tab distance, 96 pixels.
    EXPECT_DOUBLE_EQ(document.defaultTextOption().tabStopDistance(), 96);

    // Without \deftab, RTF's half inch.
    LitRTF("{\\rtf1 a\\tab b}", document);
    // 720 twips, 48 pixels, though the same document last held 96: each read replaces what it
    // held.
    EXPECT_DOUBLE_EQ(document.defaultTextOption().tabStopDistance(), 48);
}

TEST_F(LectureRTFTest, DestinationsSautees) {
    const struct {
        const char* corps;
        const char* attendu;
    } cas[] = {
        {"a{\\*\\foo cache {\\b encore}}b", "ab"},
        {"a{\\info{\\title Titre}{\\author Moi}}b", "ab"},
        {"a{\\stylesheet{\\s0 Normal;}{\\s1 Titre 1;}}b", "ab"},
        {"a{\\*\\generator Writer}{\\*\\pn\\pnlvlblt{\\pntxtb X}}b", "ab"},
        {"a{\\header en-t\\'eate}{\\footer pied}b", "ab"},
        {"{\\field{\\*\\fldinst HYPERLINK \"https://exemple.fr\"}{\\fldrslt lien}}", "lien"},
        {"a{\\pict\\wmetafile8\\picw10\\pich10 0102030405}b", "ab"},
        {"a{\\*\\shppict{\\pict\\emfblip 0102}}{\\nonshppict{\\pict\\wmetafile8 0304}}b", "ab"},
        {"a{\\pict\\pngblip\\bin4 {}\\x}b", "ab"}, // braces in binary bytes are not RTF
        {"a{\\pict\\bin999999 ", "a"},             // a \bin beyond the end stops there
        {"\\bin3 xyzb", "b"},
        {"{\\pntext\\f2\\'b7\\tab}item", "•\titem"},
    };
    for (const auto& c : cas) {
        // The body is printed with a failed case so the failing input shows.
        EXPECT_EQ(Texte(c.corps), QString::fromUtf8(c.attendu)) << c.corps;
    }
}

TEST_F(LectureRTFTest, CeQuiSuitLAccoladeFinaleEstIgnore) {
    QTextDocument document;
    // Only the first brace-delimited group is read; whatever follows its closing brace, a second
    // RTF group included, is ignored.
    LitRTF("{\\rtf1\\ansi Le texte.\\par\r\n}\r\n\r\n[TITRE]Le titre\r\n[RENOMMER]X\r\n{\\rtf1 encore}",
           document);
    EXPECT_EQ(TexteBrut(document), u"Le texte.\n"_s);
    // Nothing before the first brace either.
    LitRTF("avant{\\rtf1 dedans}", document);
    EXPECT_EQ(TexteBrut(document), u"dedans"_s);
}

TEST_F(LectureRTFTest, DocumentTronqueMontreCeQuIlContient) {
    const QByteArray complet = QByteArray(kEntete) + "Il {\\b \\'e9tait} {\\i une fois}\\par la fin}";
    QTextDocument document;
    // Cuts one document at four points: inside the \'e9 escape, inside "une fois", inside "la
    // fin", and just before the final brace. Each read replaces what the reused document held.
    for (const qsizetype coupe : {complet.indexOf("\\'e9") + 2, complet.indexOf("une f") + 5,
                                  complet.indexOf("la fi") + 5, complet.size() - 1}) {
        LitRTF(complet.left(coupe), document);
        const QString texte = TexteBrut(document);
        // Whatever the cut, the text read up to it is kept.
        EXPECT_TRUE(texte.startsWith(u"Il "_s)) << coupe;
        // Only cuts past "une f" have both words to check, and the formats already read stay on
        // them.
        if (coupe > complet.indexOf("une f")) {
            EXPECT_TRUE(texte.contains(u"était une f"_s)) << texte.toStdString();
            EXPECT_EQ(FormatDuMot(document, u"était"_s).fontWeight(), QFont::Bold);
            EXPECT_TRUE(FormatDuMot(document, u"une"_s).fontItalic());
        }
    }
    // The last cut only loses the closing brace, so the whole text is there.
    EXPECT_TRUE(TexteBrut(document).endsWith(u"la fin"_s));
}

TEST_F(LectureRTFTest, EntreesHostilesBornees) {
    const struct {
        QByteArray rtf;
        const char* texte;
    } cas[] = {
        {"{\\rtf1 " + QByteArray(200000, '{') + "profond" + QByteArray(10, '}') + " fin", "profond fin"},
        {"{\\rtf1 a}}}}}b", "a"},
        {"{\\rtf1 \\fs999999999999999999999 grand\\li-99999999999999 \\u-99999999999999? x}", "grand? x"},
        {"{\\rtf1 \\" + QByteArray(10000, 'a') + " mot}", "mot"},
        {"{\\rtf1 \\'4", "4"}, // half of \'hh is no character
        {"{\\rtf1 \\", ""},
        {"{\\rtf1 {\\uc99999999\\u233 abc} def}", "é def"}, // the fallback ends with its group
        {"{\\rtf1 \\tx10" + QByteArray("\\tx20").repeated(10000) + " t}", "t"},
    };
    for (const auto& c : cas) {
        QTextDocument document;
        LitRTF(c.rtf, document);
        EXPECT_EQ(TexteBrut(document), QString::fromUtf8(c.texte)) << c.rtf.left(60).toStdString();
    }
    QTextDocument document;
    // Separate bounds: a \fs999999 size is expected at no more than 1638.5 points, and a paragraph
    // keeps at most 64 tab stops.
    LitRTF("{\\rtf1 \\fs999999 x\\tx10" + QByteArray("\\tx20").repeated(1000) + " y}", document);
    EXPECT_LE(FormatDuMot(document, u"x"_s).fontPointSize(), 1638 + 0.5);
    EXPECT_LE(document.lastBlock().blockFormat().tabPositions().size(), 64);
}

TEST_F(LectureRTFTest, ImagesPngEtJpegMontrees) {
    for (const char* type : {"PNG", "JPG"}) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&tampon, type));
        const QByteArray mot = qstrcmp(type, "PNG") == 0 ? "\\pngblip" : "\\jpegblip";
        QTextDocument document;
        // For both PNG and JPEG, the saved bytes are written as hex after \pict, following a line
        // break.
        LitRTF("{\\rtf1 avant{\\pict" + mot + "\\picw8\\pich6\\picwgoal1800\\pichgoal900\r\n" +
                   octets.toHex() + "}apres}",
               document);
        // The picture takes one U+FFFC object character between the two words.
        EXPECT_EQ(TexteBrut(document), u"avant\uFFFCapres"_s);
        const QTextImageFormat format = FormatDuMot(document, u"\uFFFC"_s).toImageFormat();
        ASSERT_TRUE(format.isValid()) << type;
        // \picwgoal1800 and \pichgoal900 are twips, 120 by 60 pixels, while the stored image keeps
        // its own 8 by 6 pixels.
        EXPECT_DOUBLE_EQ(format.width(), 120);
        EXPECT_DOUBLE_EQ(format.height(), 60);
        const QImage lue =
            qvariant_cast<QImage>(document.resource(QTextDocument::ImageResource, format.name()));
        EXPECT_EQ(lue.size(), QSize(8, 6));
    }
}

TEST_F(LectureRTFTest, AllerRetourDeNotreEcriture) {
    QTextDocument original;
    // Reads a document rich in formats, writes it with EcritRTF, reads that back and writes it
    // once more.
    LitRTF(QByteArray(kEntete) +
               "\\qc\\b\\fs32 Le titre \\'e9t\\'e9\\b0\\par"
               "\\pard\\li360\\fi-360\\sa120\\tx720\\cf1 rouge\\cf0 , {\\i italique}, {\\ul soulign\\'e9}, "
               "{\\strike barr\\'e9}, {\\highlight3 surlign\\'e9}\\tab \\'ab\\~guillemets\\~\\'bb\\line "
               "\\'9cuvre \\'80 \\u8594? \\{\\}\\\\ \\u55357?\\u56832?\\par\\pard\\qr\\f1\\fs24 droite\\par"
               "\\pard\\par\\qj fin}",
           original);
    const QByteArray rtf = EcritRTF(original);
    // RTF 1.x of seven-bit characters, lines ended by CR LF, non-ASCII as \'hh or \uN?.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    EXPECT_TRUE(rtf.contains("\\viewkind4\\uc1\\pard"));
    EXPECT_TRUE(rtf.contains("\\'e9t\\'e9"));
    EXPECT_TRUE(rtf.contains("\\'9cuvre \\'80 \\u8594?"));
    // Every byte is below 0x80, each LF follows a CR and each CR is followed by an LF.
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80) << i;
        if (rtf[i] == '\n') {
            ASSERT_TRUE(i > 0 && rtf[i - 1] == '\r') << i;
        }
        if (rtf[i] == '\r') {
            ASSERT_TRUE(i + 1 < rtf.size() && rtf[i + 1] == '\n') << i;
        }
    }
    EXPECT_TRUE(rtf.endsWith("}\r\n"));

    QTextDocument relu;
    LitRTF(rtf, relu);
    // The reread document matches the original both in formats and in text.
    EXPECT_EQ(DecritDocument(relu), DecritDocument(original));
    EXPECT_EQ(TexteBrut(relu), TexteBrut(original));
    // Written again, the same bytes.
    EXPECT_EQ(EcritRTF(relu), rtf);
}

TEST_F(LectureRTFTest, AllerRetourDUneImageEtDUneListe) {
    QTextDocument original;
    QTextCursor curseur(&original);
    QImage image(5, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The image is registered under the name the image format refers to.
    original.addResource(QTextDocument::ImageResource, QUrl(u"dessin"_s), image);
    QTextImageFormat format;
    format.setName(u"dessin"_s);
    // Shown at 50 by 40 while the image is 5 by 4 pixels; both sizes are expected back.
    format.setWidth(50);
    format.setHeight(40);
    curseur.insertText(u"Une image : "_s);
    curseur.insertImage(format);
    curseur.insertBlock();
    curseur.createList(QTextListFormat::ListDisc);
    curseur.insertText(u"premier"_s);
    curseur.insertBlock();
    curseur.insertText(u"second"_s);

    QTextDocument relu;
    LitRTF(EcritRTF(original), relu);
    EXPECT_EQ(TexteBrut(relu), u"Une image : \uFFFC\npremier\nsecond"_s);
    EXPECT_EQ(DecritListes(relu), "- a-1/1 a-1/1");
    const QTextImageFormat lue = FormatDuMot(relu, u"\uFFFC"_s).toImageFormat();
    ASSERT_TRUE(lue.isValid());
    EXPECT_DOUBLE_EQ(lue.width(), 50);
    EXPECT_EQ(qvariant_cast<QImage>(relu.resource(QTextDocument::ImageResource, lue.name())).size(),
              QSize(5, 4));
}

TEST_F(LectureRTFTest, AllerRetourDesListesDesLiensEtDeLaProtection) {
    QTextDocument original;
    QTextCursor curseur(&original);
    curseur.insertText(u"Voir "_s);
    QTextCharFormat lien;
    lien.setAnchor(true);
    // The double quote inside the address comes back percent-encoded as %22.
    lien.setAnchorHref(u"https://exemple.fr/a\"b"_s);
    lien.setFontUnderline(true);
    curseur.insertText(u"le site"_s, lien);
    // An empty format, so the text that follows is neither a link nor underlined.
    curseur.insertText(u" ou "_s, QTextCharFormat());
    QTextCharFormat protege;
    // A character property the writer must carry; after reading back it is set only on "ceci".
    protege.setProperty(kProprieteProtegee, true);
    curseur.insertText(u"ceci"_s, protege);
    curseur.insertText(u"."_s, QTextCharFormat());
    // Each list starts on a new block with an empty block format, so it does not join the list
    // before it, then takes one block per item.
    const auto liste = [&](QTextListFormat::Style style, int retrait, const QStringList& items) {
        QTextListFormat format;
        format.setStyle(style);
        format.setIndent(retrait);
        curseur.insertBlock(QTextBlockFormat());
        curseur.createList(format);
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0) {
                curseur.insertBlock();
            }
            curseur.insertText(items[i]);
        }
    };
    liste(QTextListFormat::ListDecimal, 1, {u"un"_s, u"deux"_s});
    liste(QTextListFormat::ListDisc, 2, {u"sous"_s});
    liste(QTextListFormat::ListUpperRoman, 1, {u"trois"_s});
    // An empty paragraph between two decimal lists; it shows as the blank line before "encore".
    curseur.insertBlock(QTextBlockFormat());
    liste(QTextListFormat::ListDecimal, 1, {u"encore"_s});

    const QByteArray rtf = EcritRTF(original);
    // Each item also says its marker for readers that know no lists.
    EXPECT_TRUE(rtf.contains("{\\listtext 2.\\tab}deux")) << rtf.toStdString();
    QTextDocument relu;
    LitRTF(rtf, relu);
    EXPECT_EQ(TexteBrut(relu).toStdString(), "Voir le site ou ceci.\nun\ndeux\nsous\ntrois\n\nencore");
    EXPECT_EQ(DecritListes(relu), "- a-4/1 a-4/1 b-1/2 c-8/1 - d-4/1");
    EXPECT_EQ(FormatDuMot(relu, u"site"_s).anchorHref(), u"https://exemple.fr/a%22b"_s);
    EXPECT_TRUE(FormatDuMot(relu, u"site"_s).fontUnderline());
    EXPECT_FALSE(FormatDuMot(relu, u"ou"_s).isAnchor()) << "the field's group ends the link";
    EXPECT_FALSE(FormatDuMot(relu, u"ou"_s).fontUnderline());
    EXPECT_TRUE(FormatDuMot(relu, u"ceci"_s).boolProperty(kProprieteProtegee));
    EXPECT_FALSE(FormatDuMot(relu, u"Voir"_s).boolProperty(kProprieteProtegee));
    EXPECT_EQ(EcritRTF(relu), rtf) << "written again, the same bytes";
}

TEST_F(LectureRTFTest, MarqueSansListeGardeeCommeTexte) {
    // A \pntext or \listtext whose paragraph names no list is the paragraph's own text.
    QTextDocument document;
    // The \pntext marker is kept as text with its tab because its paragraph names no list, while
    // the \listtext bullet is dropped because \ls9 puts its paragraph in a list.
    LitRTF(QByteArray(kEntete) + "{\\pntext a)\\tab}texte\\par {\\listtext\\f2\\'b7\\tab}\\ls9 liste}",
           document);
    EXPECT_EQ(TexteBrut(document), u"a)\ttexte\nliste"_s);
    EXPECT_EQ(DecritListes(document), "- a-1/1") << "an \\ls missing from the table is a bullet list";
}
