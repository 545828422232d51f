// The content of a module gathered from a course: screens, their media and help documents, and
// "script.dat".
#include "modules/ContenuModule.h"

#include "modules/IndexationModule.h"
#include "regles/Script.h"
#include "tests/modules/OutilsArchives.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

// Fixture giving each test a course folder and a separate unpacking folder, both made with the
// fixture's Chemin helper, so that the two sides of the copy stay apart.
class ContenuModuleTest : public TestQuillane {
protected:
    const QString cours = Chemin(u"cours/"_s);
    const QString tampon = Chemin(u"tampon/"_s);
};

TEST_F(ContenuModuleTest, EcransMediasEtDocumentsDAide) {
    // TRO_B points its picture at ../secret.jpg, outside the course's media folders, and the
    // expected folder below has no secret.jpg. TRO_A's [SON03] sound and the help document's own
    // picture and sound are expected to be gathered like the first [SON].
    EcritArbre(cours,
               {
                   {u"exo/TRO_A.txt"_s, "[TITRE]A\r\n[SON]a.wav\r\n[SON03]b.mp3\r\n[LIEN]TXT_aide.txt\r\n"},
                   {u"exo/TRO_B.txt"_s, "[TITRE]B\r\n[IMG]../secret.jpg\r\n[LIEN]TXT_absent.txt\r\n"},
                   {u"exo/TXT_aide.txt"_s, "[TEXTE]Aide\r\n[IMG]lune.jpg\r\n[SON]lune.wav\r\n"},
                   {u"son/a.wav"_s, "A"},
                   {u"son/b.mp3"_s, "B"},
                   {u"son/lune.wav"_s, "L"},
                   {u"img/lune.jpg"_s, "J"},
                   {u"secret.jpg"_s, "S"},
               });
    ASSERT_TRUE(QDir().mkpath(tampon));
    // Four screens: TRO_Z has no file, and TRO_A is listed twice under two titles. The module
    // title holds a "|".
    const DescriptionModule description{u"Leçon 1|suite"_s,
                                        u"A1B2"_s,
                                        u"2025/01/06"_s,
                                        {{u"Écran A"_s, u"TRO_A.txt"_s},
                                         {u"Perdu [00]"_s, u"TRO_Z.txt"_s},
                                         {u"Écran B"_s, u"TRO_B.txt"_s},
                                         {u"Encore A"_s, u"TRO_A.txt"_s}}};
    // Builds the buffer from the course and reports what it could not find, without failing as a
    // whole.
    const ContenuModule contenu = ConstruitContenuModule(cours, tampon, description);
    EXPECT_TRUE(contenu.scriptEcrit);
    // The missing screen is reported by file name and left out of the script, while the others are
    // still copied.
    EXPECT_EQ(contenu.absents, QStringList{u"TRO_Z.txt"_s});
    EXPECT_EQ(contenu.liensAbsents, QStringList{u"TXT_absent.txt"_s});
    // The folder is flat and holds each file once. TRO_A appears once although it is listed twice,
    // and the link that was not found adds nothing.
    EXPECT_EQ(ContenuDossier(tampon).keys(),
              (QStringList{u"TRO_A.txt"_s, u"TRO_B.txt"_s, u"TXT_aide.txt"_s, u"a.wav"_s, u"b.mp3"_s,
                           u"lune.jpg"_s, u"lune.wav"_s, u"script.dat"_s}));
    // Numbered without gaps, sorted, the title on one line.
    EXPECT_EQ(LitOctets(QDir(tampon).filePath(kNomScript)),
              QByteArray("[00]\xC9"
                         "cran A|TRO_A.txt\r\n[01]\xC9"
                         "cran B|TRO_B.txt\r\n[02]Encore A|TRO_A.txt\r\n"
                         "[DATES]2025/01/06\r\n[IDA]A1B2\r\n[TITRE]Le\xE7on 1|suite\r\n"));
    // Past two digits the key widens (100 gives "[100]"); it does not wrap or truncate.
    EXPECT_EQ(CleGranule(100), u"[100]"_s);
}
