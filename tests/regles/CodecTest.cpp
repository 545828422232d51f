/*
 * Checks the Windows-1252 codec: every byte 0..255 survives a round trip, and 0x80–0x9F map to
 * their Unicode characters, with the five unassigned codes kept as the same C1 controls. A
 * character with no code is written as a single '?', even when it is a surrogate pair.
 */
#include "regles/Codec1252.h"

#include <gtest/gtest.h>

TEST(Codec1252, ToutOctetFaitLAllerRetour) {
    QByteArray tous;
    for (int i = 0; i < 256; ++i) {
        tous.append(static_cast<char>(i));
    }
    EXPECT_EQ(VersCp1252(DepuisCp1252(tous)), tous);
}

TEST(Codec1252, PlageHuitCentsVersUnicode) {
    const QByteArray octets("\x80\x81\x8C\x8D\x8F\x90\x92\x9C\x9D\x9F", 10);
    const QString texte = DepuisCp1252(octets);
    const std::u16string attendu = {0x20AC, 0x0081, 0x0152, 0x008D, 0x008F,
                                    0x0090, 0x2019, 0x0153, 0x009D, 0x0178};
    EXPECT_EQ(texte.toStdU16String(), attendu);
}

TEST(Codec1252, CaractereSansCodeEcritPointInterrogation) {
    // Greek alpha, an emoji (a surrogate pair: one character) and a CJK ideograph have no code.
    const QString texte = QStringLiteral("é\u03B1x\U0001F600y\u4E2D");
    EXPECT_EQ(VersCp1252(texte), QByteArray("\xE9?x?y?"));
}
