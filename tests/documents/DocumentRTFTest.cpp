// The document fitted to the window before it is shown: font sizes and default tab stops.
#include "documents/DocumentRTF.h"

#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

class DocumentRTFTest : public TestQuillane {};

TEST_F(DocumentRTFTest, TaillesMultiplieesParLeFacteurDeHauteur) {
    const struct {
        const char* rtf;
        double facteur;
        const char* attendu;
    } cas[] = {
        {"{\\rtf1\\f0\\fs24 a}", 1.0, "{\\rtf1\\f0\\fs24 a}"},
        {"{\\rtf1\\f0\\fs24 a}", 1.5, "{\\rtf1\\f0\\fs36 a}"},
        {"{\\rtf1\\fs20\\b x\\fs21 y}", 1.5, "{\\rtf1\\fs30\\b x\\fs32 y}"}, // 31.5 rounds up
        {"{\\rtf1\\fs100 grand}", 1.5, "{\\rtf1\\fs150 grand}"},             // three digits, as a whole
        {"{\\rtf1\\fs24}", 1.25, "{\\rtf1\\fs30}"},
        // Only the size word: the font family fswiss, other words and text are left alone.
        {"{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\fsmilli24", 1.5,
         "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\fsmilli24"},
        {"\\fs word fs24 \\\\fs24 \\'fs24", 2.0, "\\fs word fs24 \\\\fs24 \\'fs24"},
        {"\\fs", 2.0, "\\fs"},
        // The bytes of a \bin run are copied as they are.
        {"{\\pict\\bin6 \\fs24}\\fs24", 2.0, "{\\pict\\bin6 \\fs24}\\fs48"},
        {"\\fs99999999999999999999", 1.0, "\\fs1000000000"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(RTFALEchelle(QString::fromLatin1(c.rtf), c.facteur, 1.0), QString::fromLatin1(c.attendu))
            << c.rtf << " x" << c.facteur;
    }
}

TEST_F(DocumentRTFTest, TabulationsParDefautSelonLaLargeur) {
    const struct {
        const char* rtf;
        double rapport;
        const char* attendu;
    } cas[] = {
        {"\\viewkind4\\uc1\\pard", 1.0, "\\viewkind4\\deftab720\\uc1\\pard"},
        {"\\viewkind4\\uc1\\pard", 1.875, "\\viewkind4\\deftab1350\\uc1\\pard"},
        {"\\viewkind4\\uc1 x \\viewkind4\\pard", 1.5,
         "\\viewkind4\\deftab1080\\uc1 x \\viewkind4\\deftab1080\\pard"},
        // Without "\viewkind4\" the default tab stops stay.
        {"{\\rtf1\\deftab500 \\pard x}", 1.5, "{\\rtf1\\deftab500 \\pard x}"},
        {"\\viewkind4 \\uc1", 1.5, "\\viewkind4 \\uc1"},
        {"\\viewkind40\\uc1", 1.5, "\\viewkind40\\uc1"},
        {"\\viewkind4", 1.5, "\\viewkind4"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(RTFALEchelle(QString::fromLatin1(c.rtf), 1.0, c.rapport), QString::fromLatin1(c.attendu))
            << c.rtf;
    }
}

TEST_F(DocumentRTFTest, LesLignesQuiSuiventRestent) {
    const QString document = u"{\\rtf1\\viewkind4\\uc1\\pard\\fs20 caf\\'e9\\par\r\n}\r\n\r\n"
                             "[TITRE]Le titre \\fs20\r\n[RENOMMER]X\r\n"_s;
    const QString ajuste = RTFALEchelle(document, 1.5, 1.5);
    EXPECT_TRUE(ajuste.startsWith(u"{\\rtf1\\viewkind4\\deftab1080\\uc1\\pard\\fs30 caf\\'e9\\par\r\n}"_s));
    EXPECT_TRUE(ajuste.contains(u"[TITRE]Le titre"_s));
    EXPECT_TRUE(ajuste.endsWith(u"[RENOMMER]X\r\n"_s));
}
