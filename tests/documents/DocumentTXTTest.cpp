/*
 * Checks how a text-and-image document's bracketed keys are read into a DocumentTXT, with a
 * default for each key that is missing or out of range. Colours are hex numbers in blue-green-red
 * order. Text and image boxes are given in thousandths of a frame and placed in it. A report's
 * keys become lines whose colons line up.
 */
#include "documents/DocumentTXT.h"

#include "regles/Script.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

class DocumentTexteImage : public TestQuillane {};

// The value reads as a hex number whose low byte is red, so "102030" gives red 0x30, green 0x20
// and blue 0x10. Leading hex digits are kept, so "12ZZ" is 0x12, all red; an empty value, or one
// with no leading hex digit, is black.
TEST_F(DocumentTexteImage, CouleurEnBleuVertRouge) {
    const struct {
        const char* valeur;
        QColor attendue;
    } cas[] = {
        {"", QColor(0, 0, 0)},
        {"0000FF", QColor(255, 0, 0)},
        {"00FF00", QColor(0, 255, 0)},
        {"FF0000", QColor(0, 0, 255)},
        {"102030", QColor(0x30, 0x20, 0x10)},
        {"c0ffee", QColor(0xEE, 0xFF, 0xC0)},
        {"12ZZ", QColor(0x12, 0, 0)},
        {"ZZ", QColor(0, 0, 0)},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CouleurDocument(QString::fromLatin1(c.valeur)), c.attendue) << c.valeur;
    }
}

// Each place and size is a thousandth of the frame, and places are added to its corner. For
// example, the box 100,250,500,500 in the frame 5,30,990,400 gives x 5 + 99 = 104, y 30 + 100 =
// 130, width 495 and height 200. A width of -300 becomes 0.
TEST_F(DocumentTexteImage, BoitesEnMillemesDuCadre) {
    const QRectF cadre(5, 30, 990, 400);
    const struct {
        BoiteMillemes boite;
        QRectF attendue;
    } cas[] = {
        {{0, 0, 1000, 1000}, QRectF(5, 30, 990, 400)},
        {{100, 250, 500, 500}, QRectF(104, 130, 495, 200)},
        // Beyond the frame: nothing clips it.
        {{1200, 1100, 400, 1500}, QRectF(1193, 470, 396, 600)},
        // Negative places lie before the frame; a negative size counts as none.
        {{-100, -50, -300, 200}, QRectF(-94, 10, 0, 80)},
    };
    for (const auto& c : cas) {
        const QRectF placee = PlaceDansCadre(cadre, c.boite);
        EXPECT_DOUBLE_EQ(placee.x(), c.attendue.x()) << c.boite.x;
        EXPECT_DOUBLE_EQ(placee.y(), c.attendue.y()) << c.boite.y;
        EXPECT_DOUBLE_EQ(placee.width(), c.attendue.width()) << c.boite.l;
        EXPECT_DOUBLE_EQ(placee.height(), c.attendue.height()) << c.boite.h;
    }
}

TEST_F(DocumentTexteImage, ClesLuesAvecLeursValeursParDefaut) {
    const DocumentTXT vide = LitDocumentTXT(QString());
    EXPECT_TRUE(vide.texte.isEmpty());
    EXPECT_EQ(vide.police, u"Arial"_s);
    EXPECT_EQ(vide.taille, 8); // a missing [FS] reads as 0
    EXPECT_FALSE(vide.gras);
    EXPECT_EQ(vide.alignement, Qt::AlignLeft);
    EXPECT_EQ(vide.couleur, QColor(Qt::black));

    // [TEXTE] breaks its lines at "|", so "||" leaves an empty line. [TY]20abc reads as 20, the
    // empty [TH] as 0, and the negative [TW] is kept.
    const DocumentTXT document =
        LitDocumentTXT(u"[CONSIGNE]Lis le texte.\r\n[TEXTE]Une ligne|Une autre||Fin\r\n[FN]1\r\n[FS]11\r\n"
                       "[FB]2\r\n[AL]2\r\n[FC]0000FF\r\n[TX]10\r\n[TY]20abc\r\n[TW]-30\r\n[TH]\r\n"
                       "[IX]1\r\n[IY]2\r\n[IW]3\r\n[IH]4\r\n[SON]voix.mp3\r\n[IMG]photo.jpg\r\n"_s);
    EXPECT_EQ(document.consigne, u"Lis le texte."_s);
    EXPECT_EQ(document.texte, u"Une ligne\nUne autre\n\nFin"_s);
    // [FN]1 names Times New Roman, [FS]11 gives 14 points, [FB]2 counts as bold and [AL]2 centres.
    EXPECT_EQ(document.police, u"Times New Roman"_s);
    EXPECT_EQ(document.taille, 14);
    EXPECT_TRUE(document.gras);
    EXPECT_EQ(document.alignement, Qt::AlignHCenter);
    EXPECT_EQ(document.couleur, QColor(255, 0, 0));
    EXPECT_EQ(document.boiteTexte.x, 10);
    EXPECT_EQ(document.boiteTexte.y, 20);
    EXPECT_EQ(document.boiteTexte.l, -30);
    EXPECT_EQ(document.boiteTexte.h, 0);
    EXPECT_EQ(document.boiteImage.h, 4);
    EXPECT_EQ(document.son, u"voix.mp3"_s);
    EXPECT_EQ(document.image, u"photo.jpg"_s);
}

// Font and alignment numbers pick from fixed lists, and 3 and -1 give Arial and left alignment.
// For sizes, [FS]0 gives 8, 10 gives 24 and 6 gives 16, while 5, 11 and -1 all give 14.
TEST_F(DocumentTexteImage, PoliceTailleEtAlignementSelonLesNumeros) {
    const struct {
        const char* cles;
        const char* police;
        int taille;
        Qt::Alignment alignement;
    } cas[] = {
        {"[FN]0\r\n[FS]0\r\n[AL]0\r\n", "Arial", 8, Qt::AlignLeft},
        {"[FN]2\r\n[FS]10\r\n[AL]1\r\n", "Courier New", 24, Qt::AlignRight},
        {"[FN]3\r\n[FS]11\r\n[AL]3\r\n", "Arial", 14, Qt::AlignLeft},
        {"[FN]-1\r\n[FS]-1\r\n[AL]-1\r\n", "Arial", 14, Qt::AlignLeft},
        {"[FS]5\r\n", "Arial", 14, Qt::AlignLeft},
        {"[FS]6\r\n", "Arial", 16, Qt::AlignLeft},
    };
    for (const auto& c : cas) {
        const DocumentTXT document = LitDocumentTXT(QString::fromLatin1(c.cles));
        EXPECT_EQ(document.police, QString::fromLatin1(c.police)) << c.cles;
        EXPECT_EQ(document.taille, c.taille) << c.cles;
        EXPECT_EQ(document.alignement, c.alignement) << c.cles;
    }
}

TEST_F(DocumentTexteImage, RapportLigneParLigneAvecLesDeuxPointsAlignes) {
    // Each label is padded on the left to the width of the longest, " Exercices terminés", so
    // every colon falls in one column. The [DAT] date shows in none of the lines.
    const QString bilan = u"[DAT]2026-03-14\r\n[BAS]Le français en CE2\r\n[MOD]Leçon 1\r\n[DUM]05:23\r\n"
                          "[ATR]7\r\n[TRO]5\r\n[ERR]2\r\n[HLP]1\r\n[TER]1\r\n[PAS]1\r\n"_s;
    EXPECT_EQ(TexteRapport(bilan), u"\n"
                                   "\n"
                                   "              Cours : Le français en CE2\n"
                                   "              Leçon : Leçon 1\n"
                                   "              Durée : 05:23\n"
                                   "\n"
                                   "          A trouver : 7\n"
                                   "            Trouvés : 5\n"
                                   "            Erreurs : 2\n"
                                   "              Aides : 1\n"
                                   "\n"
                                   " Exercices terminés : 1\n"
                                   "   Exercices passés : 1"_s);
}
