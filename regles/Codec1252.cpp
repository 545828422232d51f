/*
 * Converts between Windows-1252 bytes and QString, one byte per UTF-16 unit. Bytes below 0x80 and
 * from 0xA0 up keep their value as the code point; only 0x80 to 0x9F go through kPlage80. The
 * encoder searches that same table backwards, so every byte decodes to a unit that encodes back to
 * it.
 */
#include "regles/Codec1252.h"

#include <array>

namespace {

// Code points of bytes 0x80 to 0x9F; the undefined ones keep their own value.
constexpr std::array<char16_t, 32> kPlage80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Units with no Windows-1252 byte become '?', and so do surrogates.
char OctetDe(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < kPlage80.size(); ++i) {
        if (kPlage80[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QString DepuisCp1252(const QByteArray& octets) {
    // There is one unit per byte, so the string is exactly as long as the array and the loop fills
    // every slot.
    QString texte(octets.size(), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        sortie[i] = (o >= 0x80 && o < 0xA0) ? QChar(kPlage80[o - 0x80]) : QChar(char16_t{o});
    }
    return texte;
}

QByteArray VersCp1252(const QString& texte) {
    // The buffer is sized for one byte per unit. A surrogate pair yields a single byte, so the
    // truncate to n below drops the unused tail.
    QByteArray octets(texte.size(), Qt::Uninitialized);
    qsizetype n = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        // A surrogate pair is one character without a code: one "?", not two.
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() &&
            QChar::isLowSurrogate(texte[i + 1].unicode())) {
            ++i;
        }
        octets[n++] = OctetDe(c);
    }
    octets.truncate(n);
    return octets;
}
