/*
 * Checks how a lesson's record is built and saved. DureeLecon formats a number of seconds, and
 * TexteBilan lays the counters and titles out as key lines. LigneBilan folds those lines into the
 * one line that is appended to the pupil's file. The EnregistreBilan cases run on the TestLecon
 * fixture, whose clock can be set and whose appended lines, reader windows and messages are
 * recorded. They cover the date taken from the lesson's end, the report shown in the reader
 * instead of written, and a pupil deleted during the lesson.
 */
#include "users/Bilans.h"

#include "core/Collecteur.h"
#include "tests/users/Lecon.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

// A negative duration, where the clock went back, gives "00". Hours are not wrapped at 24: 26 h 2
// min 3 s gives "26:02:03".
TEST(DureeLeconTest, SansLesZerosDeTete) {
    const struct {
        qint64 secondes;
        const char* duree;
    } cas[] = {
        {5 * 60 + 23, "05:23"},
        {9, "09"},
        {3600 + 5 * 60, "01:05:00"},
        {3600 + 30, "01:30"},
        {10 * 60, "10:00"},
        {10 * 3600, "10:00"},
        {0, "00"},
        {60, "01:00"},
        {3600, "01:00"},
        {23 * 3600 + 59 * 60 + 59, "23:59:59"},
        {-5, "00"},
        {26 * 3600 + 2 * 60 + 3, "26:02:03"},
    };
    for (const auto& c : cas) {
        // Streaming the seconds into the failure message names the case that failed, since the
        // loop holds every case in one test.
        EXPECT_EQ(DureeLecon(c.secondes), QString::fromLatin1(c.duree)) << c.secondes;
    }
}

TEST(TexteBilanTest, DixLignesDansLOrdre) {
    BilanLecon bilan;
    bilan.Termines = 2;
    bilan.Abandon = 0;
    bilan.Passes = 1;
    bilan.ATrouver = 17;
    bilan.Trouves = 15;
    bilan.Erreurs = 4;
    bilan.Aides = 3;
    // The text holds ten CRLF lines in a fixed order: date, course, lesson, duration, then the
    // counters ATR, TRO, ERR, HLP, TER and PAS.
    const QString texte = TexteBilan(bilan, QDate(2026, 1, 5), u"Cours"_s, u"Leçon"_s, u"01:30"_s);
    EXPECT_EQ(texte, u"[DAT]2026-01-05\r\n[BAS]Cours\r\n[MOD]Leçon\r\n[DUM]01:30\r\n[ATR]17\r\n[TRO]15\r\n"
                     "[ERR]4\r\n[HLP]3\r\n[TER]2\r\n[PAS]1\r\n"_s);
    // LigneBilan replaces each CRLF with "|", so the line ends with a "|" after PAS.
    EXPECT_EQ(LigneBilan(texte), u"[DAT]2026-01-05|[BAS]Cours|[MOD]Leçon|[DUM]01:30|[ATR]17|[TRO]15|"
                                 "[ERR]4|[HLP]3|[TER]2|[PAS]1|"_s);
}

TEST(TexteBilanTest, UnTitreNeDevientJamaisUneCle) {
    // The record is appended to the pupil's own file, whose keys are read wherever they stand.
    const QString texte =
        TexteBilan({}, QDate(2026, 1, 5), u"Cours [MOP]|x"_s, u"Leçon [ISA]1\r\n[NOMFIC]"_s, u"09"_s);
    // A title cannot add a key to the line: "[" and "]" become parentheses, "|" becomes "/", and
    // CR and LF each become a space, as the expected line shows.
    const QString ligne = LigneBilan(texte);
    EXPECT_EQ(ligne, u"[DAT]2026-01-05|[BAS]Cours (MOP)/x|[MOD]Leçon (ISA)1  (NOMFIC)|[DUM]09|[ATR]0|[TRO]0|"
                     "[ERR]0|[HLP]0|[TER]0|[PAS]0|"_s);
    // The line is put into a whole file after an [ID] line, because LitCle finds a key anywhere in
    // the text and not only at the start of a line.
    const QString fichier = u"[ID]Camille\r\n"_s + ligne + kFinLigne;
    for (const char* cle : {"[ISA]", "[MOP]", "[NOMFIC]"}) {
        EXPECT_TRUE(LitCle(QString::fromLatin1(cle), fichier).isEmpty()) << cle;
    }
}

// Shares TestLecon's set-up: the clock (horloge), the opened reader windows (ouvertures), the
// messages, and LignesAjoutees for what was appended to the pupil's file.
class EnregistreBilanTest : public TestLecon {};

TEST_F(EnregistreBilanTest, DureeDepuisLeDebutEtDateDeFin) {
    ConnecteEleve();
    EcritScript(u"Leçon"_s, {});
    const QDateTime debut = LHorloge().Maintenant();
    // A lesson started before midnight ends the next day: the date is the end's.
    horloge->Regle(QDateTime(QDate(2026, 3, 15), QTime(0, 10, 0)));
    // A start at 23:59:51 and an end at 00:10:00 the next day give 609 s, written as "10:09",
    // dated 2026-03-15.
    EnregistreBilan(QDateTime(QDate(2026, 3, 14), QTime(23, 59, 51)), false);
    // The end is now 30 s before the start, so the duration is negative and is written as "00", as
    // the second expected line shows.
    horloge->Regle(debut.addSecs(-30)); // the clock set back during the lesson
    EnregistreBilan(debut, false);
    // The expected lines are Windows-1252 bytes (\xE7 is "ç"), each still ending in its CR.
    EXPECT_EQ(LignesAjoutees(), (QList<QByteArray>{"[DAT]2026-03-15|[BAS]Le fran\xE7"
                                                   "ais en CE2|[MOD]Le\xE7on|[DUM]10:09|[ATR]0|[TRO]0|"
                                                   "[ERR]0|[HLP]0|[TER]0|[PAS]0|\r",
                                                   "[DAT]2026-03-14|[BAS]Le fran\xE7"
                                                   "ais en CE2|[MOD]Le\xE7on|[DUM]00|[ATR]0|[TRO]0|"
                                                   "[ERR]0|[HLP]0|[TER]0|[PAS]0|\r"}));
    // With false as the second argument the record goes only to the file, and no reader window
    // opens.
    EXPECT_TRUE(ouvertures.isEmpty());
}

TEST_F(EnregistreBilanTest, RapportDansLeLecteur) {
    EcritScript(u"Leçon"_s, {});
    G().Bilan.ATrouver = -3; // counters are written as they are
    // With true the record opens in the reader, and the test then checks that no records file was
    // written.
    EnregistreBilan(LHorloge().Maintenant(), true);
    ASSERT_EQ(ouvertures.size(), 1);
    EXPECT_EQ(ouvertures[0].genre, u"bilan"_s);
    EXPECT_EQ(ouvertures[0].titre, u"Quillane4 - Bilan"_s);
    // The report pads each label on the left so that the colons line up.
    EXPECT_TRUE(ouvertures[0].texte.contains(u"              Leçon : Leçon\n"_s));
    EXPECT_TRUE(ouvertures[0].texte.contains(u"          A trouver : -3\n"_s));
    EXPECT_TRUE(FichiersDesBilans().isEmpty());
}

// A pupil deleted from the management screen during the lesson: nothing makes the account's files
// again (a file without identifier that no window shows or deletes), and the pupil is told.
TEST_F(EnregistreBilanTest, EleveSupprimePendantLaLecon) {
    ConnecteEleve();
    EcritScript(u"Leçon"_s, {});
    // Deletes the pupil's file during the lesson, as the management screen does.
    ASSERT_TRUE(QFile::remove(FichierEleve()));
    EcritCollecteur(u"2026/03/14 Exercice à trous : Un : chat - "_s);
    EnregistreBilan(LHorloge().Maintenant(), false);
    EXPECT_FALSE(QFileInfo::exists(FichierEleve()));
    // The collector's content is not written either, so the pupil's collector file stays absent.
    EXPECT_FALSE(QFileInfo::exists(FichierCollecteurEleve()));
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].texte,
              u"Le résultat de cette leçon n'a pas été enregistré : votre compte a "
              u"été supprimé pendant la leçon.\r\nPrévenez votre enseignant."_s);
}
