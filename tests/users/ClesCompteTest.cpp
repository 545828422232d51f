/*
 * Checks that LitClesCompte finds an account's keys wherever they stand in a user file, among
 * thousands of appended records. The cases place the keys before the records, after them, between
 * two long runs of them, or after a 70000-byte line. They also cover blank lines, CR-only line
 * ends, a missing final line end, and an old record whose title holds key text. A file that is
 * empty, has no keys or is missing gives one empty string per requested key.
 */
#include "users/ClesCompte.h"

#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

using namespace Qt::StringLiterals;

class ClesCompte : public TestQuillane {};

namespace {

// Records as the program appends them; enough of them run past the pieces the search reads first.
QByteArray Bilans(int nombre, const QByteArray& titre = "Le\xE7on 1") {
    // Each record is one CRLF-ended line of about 90 bytes, so 3000 of them make a file of a few
    // hundred kilobytes.
    QByteArray octets;
    for (int i = 0; i < nombre; ++i) {
        octets += "[DAT]2026-03-" + QByteArray::number(i % 28 + 10) + "|[BAS]Cours|[MOD]" + titre +
                  "|[DUM]05:23|[ATR]12|[TRO]11|[ERR]3|[HLP]1|[TER]3|[PAS]0|\r\n";
    }
    return octets;
}

// A password account whose identifier is "Léo" in Windows-1252 bytes, with [IDA], [ISA] and [MOP]
// but no [GRP].
const QByteArray kAvecMotDePasse = "[ID]L\xE9o\r\n[IDA]LEO\r\n[ISA]1\r\n[MOP]$argon2id$abc\r\n";
const QByteArray kSansMotDePasse = "[GRP]CM1\r\n[ID]Zo\xE9\r\n";

} // namespace

TEST_F(ClesCompte, LesClesDuCompteQuelleQueSoitLaPlaceDesBilans) {
    struct Cas {
        const char* nom;
        QByteArray octets;
        // The values are in the order of the cles list below, so a missing key gives an empty
        // entry at its place.
        QStringList attendu; // [ID], [MOP], [ISA], [IDA], [GRP]
    };
    const QStringList avec{u"Léo"_s, u"$argon2id$abc"_s, u"1"_s, u"LEO"_s, QString()};
    const QStringList sans{u"Zoé"_s, QString(), QString(), QString(), u"CM1"_s};
    const Cas cas[] = {
        {"cles puis bilans", kSansMotDePasse + Bilans(3000), sans},
        {"bilans tries puis cles", Bilans(3000) + kAvecMotDePasse, avec},
        {"bilans, cles, quelques bilans ajoutes", Bilans(3000) + kSansMotDePasse + Bilans(3), sans},
        {"cles entre deux longues suites de bilans", Bilans(3000) + kAvecMotDePasse + Bilans(3000), avec},
        {"cles a cheval sur le dernier morceau",
         Bilans(3000) + kAvecMotDePasse + QByteArray(70000, 'v') + "\r\n" + Bilans(2), avec},
        {"lignes blanches et CR seuls", Bilans(2) + "\r\n  \r" + "[ID]Zo\xE9\r[GRP]CM1\r" + Bilans(1), sans},
        {"sans bilans ni fin de ligne", "[GRP]CM1\r\n[ID]Zo\xE9", sans},
        {"un titre d'avant qui porte une cle", Bilans(1, "[ISA]1 [MOP]x") + kSansMotDePasse, sans},
        {"bilans seuls", Bilans(3000), QStringList(5)},
        {"vide", "", QStringList(5)},
    };
    // The same five keys are asked of every case, and the same path is rewritten for each one.
    const QStringList cles{u"[ID]"_s, u"[MOP]"_s, u"[ISA]"_s, u"[IDA]"_s, u"[GRP]"_s};
    for (const Cas& c : cas) {
        const QString chemin = Chemin(u"USR_1.txt"_s);
        ASSERT_TRUE(EcritOctets(chemin, c.octets));
        EXPECT_EQ(LitClesCompte(cles, chemin), c.attendu) << c.nom;
    }
    // A missing file is not an error: it gives five empty values.
    EXPECT_EQ(LitClesCompte(cles, Chemin(u"absent.txt"_s)), QStringList(5));
}
