/*
 * Checks the text cipher at both of its levels. CodecXor undoes itself when given the same key.
 * Chiffre and Dechiffre round-trip every Windows-1252 byte and long texts, and Chiffre writes
 * upper-case hexadecimal. Two encryptions of one text differ, blank input gives an empty string,
 * and Dechiffre copes with padding, lower case and non-hexadecimal digits.
 */
#include "regles/Codec1252.h"
#include "regles/Script.h"

#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

class Chiffrement : public TestQuillane {
protected:
    // The default user key, read as Latin-1 so that each of its bytes becomes one character.
    const QString cle = QString::fromLatin1(kCleUtilisateurParDefaut);
};

TEST_F(Chiffrement, CodeXorEstSaPropreInverse) {
    QByteArray tous;
    // Three rounds of 0..255 make 768 bytes, long enough for both the 8-character key and the
    // 255-step mask to wrap.
    for (int i = 0; i < 256 * 3; ++i) {
        tous.append(static_cast<char>(i % 256));
    }
    const QByteArray code = CodeXor(tous, "abcdefgh");
    EXPECT_NE(code, tous);
    EXPECT_EQ(CodeXor(code, "abcdefgh"), tous);
    // Position j uses 255 - (j mod 255) and key character ((j - 1) mod 8) + 1.
    EXPECT_EQ(static_cast<unsigned char>(CodeXor(QByteArray(1, 'A'), "a")[0]), 0x41 ^ 254 ^ 0x61);
    // Index 254 is position 255, so the mask is 255 - 0 = 255 and the key character is ((255 - 1)
    // mod 2) + 1 = 1, that is 'a'.
    EXPECT_EQ(static_cast<unsigned char>(CodeXor(QByteArray(256, '\0'), "ab")[254]), 255 ^ 'a');
}

TEST_F(Chiffrement, AllerRetourDeTousLesOctetsEtDesTextesLongs) {
    QByteArray tous;
    for (int i = 1; i < 256; ++i) {
        tous.append(static_cast<char>(i));
    }
    tous.append('\0');
    const QString texte = DepuisCp1252(tous);
    const QString chiffre = Chiffre(texte, cle);
    // Each character takes two hex digits, and three extra characters come on top of the text: the
    // 256-character text gives 2 * 259 = 518 digits.
    EXPECT_EQ(chiffre.size(), 2 * (3 + texte.size()));
    EXPECT_EQ(chiffre, chiffre.toUpper());
    EXPECT_EQ(Dechiffre(chiffre, cle), texte);

    // These lengths fall on both sides of 32767 as well as at the short extremes.
    for (const int longueur : {1, 2, 1000, 32767, 40000}) {
        const QString t = QString(longueur, u'é');
        EXPECT_EQ(Dechiffre(Chiffre(t, cle), cle), t) << longueur;
    }
}

TEST_F(Chiffrement, DeuxChiffrementsDifferent) {
    // The cipher text is not a fixed function of text and key, yet both results decrypt.
    EXPECT_NE(Chiffre(u"secret"_s, cle), Chiffre(u"secret"_s, cle));
}

TEST_F(Chiffrement, TextesVidesEtBlancs) {
    EXPECT_EQ(Chiffre(QString(), cle), QString());
    EXPECT_EQ(Chiffre(u"    "_s, cle), QString());
    EXPECT_EQ(Dechiffre(QString(), cle), QString());
    EXPECT_EQ(Dechiffre(u"  \r\n\r\n"_s, cle), QString());
}

TEST_F(Chiffrement, DechiffreIgnoreEspacesEtFinsDeLigne) {
    const QString chiffre = Chiffre(u"Motdepasse"_s, cle);
    EXPECT_EQ(Dechiffre(u"  "_s + chiffre + u"  \r\n\r\n"_s, cle), u"Motdepasse"_s);
    EXPECT_EQ(Dechiffre(chiffre.toLower(), cle), u"Motdepasse"_s);
}

TEST_F(Chiffrement, DechiffreDUnTexteNonHexadecimalNeCassePas) {
    // Non-hexadecimal pairs read as their leading digits (or 0); the result is some text of the
    // right length, never a crash.
    EXPECT_EQ(Dechiffre(u"ZZ"_s, cle), QString());
    // Eight characters make four pairs, and one character is left after the three extra ones.
    EXPECT_EQ(Dechiffre(u"ZZZZZZZZ"_s, cle).size(), 1);
    EXPECT_EQ(Dechiffre(u"4"_s, cle), QString());
    // Thirteen digits make seven pairs, the lone last digit counting as one, so 7 - 3 = 4
    // characters remain.
    EXPECT_EQ(Dechiffre(u"0123456789ABC"_s, cle).size(), 4);
    // Six characters make three pairs, and the three extra characters use all of them up.
    EXPECT_EQ(Dechiffre(u"éèà€漢字"_s, cle).size(), 0);
}
