/*
 * Checks a course's module index: IndexationModule updating one line per saved archive,
 * LitLigneIndex parsing a line, and ReindexeCours rebuilding the whole index from the archives in
 * the course's mod folder. The fixture creates that folder and points the unpack folder at a
 * tampon subfolder. Tests can then show that reindexing reads descriptions from the archives
 * without unpacking anything. Reported messages and the override cursor are checked after
 * reindexing, including when the index cannot be written.
 */
#include "modules/IndexationModule.h"

#include "modules/C_EncapsulationZIP.h"
#include "regles/Script.h"
#include "tests/modules/OutilsArchives.h"
#include "tests/support/Environnement.h"

#include <QGuiApplication>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

class Indexation : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        ASSERT_TRUE(QDir().mkpath(mod));
        // Reindexing must leave this folder as it was, which ReindexerRelitChaqueArchive checks.
        G().dossiers.Tampon = Chemin(u"tampon/"_s);
    }

    // A module archive as the module editor saves it: its description and one screen.
    void FaisModule(const QString& nom, const QString& titre) {
        const QString source = Chemin(u"source"_s);
        // Emptied so that each module gets only its own screen and description.
        VideDossier(source);
        EcritArbre(source, {{u"TRO_A.txt"_s, "[TITRE]Écran\r\n"}});
        // The description is written through EcritFichierTrie under kNomScript, with the title as
        // its [TITRE].
        ASSERT_TRUE(EcritFichierTrie(QDir(source).filePath(kNomScript), u"[TITRE]"_s + titre));
        ASSERT_TRUE(CompresseDossier(source, QDir(mod).filePath(nom)));
    }

    QString Index() const { return LitFichier(QDir(mod).filePath(kNomIndex)); }

    // Both paths end with a slash, and mod lies inside cours, where ReindexeCours looks for
    // archives.
    const QString cours = Chemin(u"cours/"_s);
    const QString mod = Chemin(u"cours/mod/"_s);
};

TEST_F(Indexation, ChaqueEnregistrementMetSaLigneAJour) {
    struct Etape {
        QString fichier;
        QString titre;
        QString index;
    };
    // Lines stay ordered by whole line, without regard to case. Because '.' sorts before '|',
    // MOD_A.zip.zip's line comes before MOD_A.zip's, and MOD_B.zip's before MOD_BX.zip's.
    const Etape etapes[] = {
        {u"MOD_B.zip"_s, u"Bêta"_s, u"MOD_B.zip||Bêta\r\n"_s},
        {u"MOD_A.zip"_s, u"Alpha"_s, u"MOD_A.zip||Alpha\r\nMOD_B.zip||Bêta\r\n"_s},
        {u"mod_c.zip"_s, u"Gamma"_s, u"MOD_A.zip||Alpha\r\nMOD_B.zip||Bêta\r\nmod_c.zip||Gamma\r\n"_s},
        // The same module saved again: one line, the latest title, the same place.
        {u"MOD_B.zip"_s, u"Bêta revu"_s,
         u"MOD_A.zip||Alpha\r\nMOD_B.zip||Bêta revu\r\nmod_c.zip||Gamma\r\n"_s},
        // A derived module: a line of its own, the first one stays.
        {u"MOD_BX.zip"_s, u"Bêta dérivé"_s,
         u"MOD_A.zip||Alpha\r\nMOD_B.zip||Bêta revu\r\nMOD_BX.zip||Bêta dérivé\r\nmod_c.zip||Gamma\r\n"_s},
        // A name that only begins like another one is another module.
        {u"MOD_A.zip.zip"_s, u"Autre"_s,
         u"MOD_A.zip.zip||Autre\r\nMOD_A.zip||Alpha\r\nMOD_B.zip||Bêta revu\r\nMOD_BX.zip||Bêta dérivé\r\n"
         u"mod_c.zip||Gamma\r\n"_s},
        {u"MOD_A.zip"_s, u"Alpha 2"_s,
         u"MOD_A.zip.zip||Autre\r\nMOD_A.zip||Alpha 2\r\nMOD_B.zip||Bêta revu\r\nMOD_BX.zip||Bêta dérivé\r\n"
         u"mod_c.zip||Gamma\r\n"_s},
        {QString(), u"Sans nom"_s,
         u"MOD_A.zip.zip||Autre\r\nMOD_A.zip||Alpha 2\r\nMOD_B.zip||Bêta revu\r\nMOD_BX.zip||Bêta dérivé\r\n"
         u"mod_c.zip||Gamma\r\n"_s},
    };
    // Every step must succeed, the empty file name included, which leaves the index as the
    // previous step left it.
    for (const auto& e : etapes) {
        ASSERT_TRUE(IndexationModule(mod, e.fichier, e.titre));
        EXPECT_EQ(Index(), e.index) << e.fichier.toStdString();
    }
    // Raw bytes: ê is stored as the single Latin-1 byte 0xEA, not as UTF-8.
    EXPECT_TRUE(LitOctets(QDir(mod).filePath(kNomIndex)).contains("MOD_B.zip||B\xEAta revu\r\n"));
}

TEST_F(Indexation, LectureDUneLigne) {
    struct Cas {
        QString ligne;
        QString fichier;
        QString titre;
    };
    // The file name is the first '|'-separated field and the title the last. A title holding '|'
    // keeps only its last piece, as "groupe 2" shows.
    const Cas cas[] = {
        {LigneIndexModule(u"MOD_A.zip"_s, u"Le passé composé"_s), u"MOD_A.zip"_s, u"Le passé composé"_s},
        {LigneIndexModule(u"MOD_A.zip"_s, u"Verbes | groupe 1|groupe 2"_s), u"MOD_A.zip"_s, u"groupe 2"_s},
        {LigneIndexModule(u"MOD_A.zip"_s, QString()), u"MOD_A.zip"_s, QString()},
        {u"MOD_A.zip|champ|Titre"_s, u"MOD_A.zip"_s, u"Titre"_s},
        // The file name is opened in the course's "mod" folder: nothing else may be reached.
        {u"../MOD_A.zip||Titre"_s, QString(), u"Titre"_s},
        {u"sous\\MOD_A.zip||Titre"_s, QString(), u"Titre"_s},
        {u"C:MOD_A.zip||Titre"_s, QString(), u"Titre"_s},
        {u"/tmp/MOD_A.zip||Titre"_s, QString(), u"Titre"_s},
    };
    for (const auto& c : cas) {
        const LigneIndex lue = LitLigneIndex(c.ligne);
        EXPECT_EQ(lue.fichier, c.fichier) << c.ligne.toStdString();
        EXPECT_EQ(lue.titre, c.titre) << c.ligne.toStdString();
    }
}

TEST_F(Indexation, ReindexerRelitChaqueArchive) {
    FaisModule(u"MOD_B.zip"_s, u"Bêta"_s);
    FaisModule(u"mod_a.zip"_s, u"Alpha"_s);
    // Archives are picked by a MOD prefix, ignoring case, and a .zip suffix. MODX.zip and
    // mod_a.zip count; AUTRE.zip and MOD_E.txt do not.
    FaisModule(u"MODX.zip"_s, u"Sans souligné"_s);
    FaisModule(u"AUTRE.zip"_s, u"Pas un module"_s);
    // MOD_C.zip is not an archive but still gets a line with an empty title, as does MOD_D.zip,
    // which has no description.
    EcritArbre(mod, {{u"MOD_C.zip"_s, "pas une archive"}, {u"MOD_E.txt"_s, "pas une archive"}});
    EcritArbre(Chemin(u"sans_script"_s), {{u"TRO_A.txt"_s, "[TITRE]Écran\r\n"}});
    ASSERT_TRUE(CompresseDossier(Chemin(u"sans_script"_s), QDir(mod).filePath(u"MOD_D.zip"_s)));
    // A line for an archive that no longer exists, which reindexing must drop.
    ASSERT_TRUE(IndexationModule(mod, u"MOD_ANCIEN.zip"_s, u"Disparu"_s));
    // A file in the unpack folder stands for a module being edited.
    EcritArbre(G().dossiers.Tampon, {{u"en_cours.txt"_s, "ouvert"}});

    ASSERT_TRUE(ReindexeCours(cours, u"Quillane - Editeur de Modules"_s));
    // mod_a before MOD_B, and MOD_D before MODX, show that the order ignores case: compared in
    // lowercase, '_' precedes 'x'.
    EXPECT_EQ(
        Index(),
        u"mod_a.zip||Alpha\r\nMOD_B.zip||Bêta\r\nMOD_C.zip||\r\nMOD_D.zip||\r\nMODX.zip||Sans souligné\r\n"_s);
    // There is a single information message, with no list of refused archives for the unreadable
    // archive or the one without a description.
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].icone, IconeMessage::Information);
    EXPECT_EQ(messages->messages[0].titre, u"Quillane - Editeur de Modules"_s);
    EXPECT_EQ(messages->messages[0].texte, u"Réindexation terminée"_s);
    // No override cursor is left in place afterwards.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Nothing was unpacked.
    EXPECT_EQ(ContenuDossier(G().dossiers.Tampon),
              (QMap<QString, QByteArray>{{u"en_cours.txt"_s, "ouvert"}}));
}

// The description is found where unpacking would put it, and only there.
TEST_F(Indexation, ReindexerLitLaDescriptionQueLaDecompressionPoserait) {
    struct Cas {
        const char* archive;
        std::vector<EntreeOctets> entrees;
        QString titre;
    };
    // A ./ prefix is found, while a subfolder, a parent step or an uppercase name is not. A
    // repeated name gives the last copy, and Latin-1 bytes decode to accented letters. MOD_6 gets
    // no title even though its script.dat entry is well formed.
    const std::vector<Cas> cas = {
        {"MOD_1.zip", {{"./script.dat", "[TITRE]Point\r\n"}}, u"Point"_s},
        {"MOD_2.zip", {{"sous/script.dat", "[TITRE]Sous-dossier\r\n"}}, {}},
        {"MOD_3.zip", {{"../script.dat", "[TITRE]Dehors\r\n"}}, {}},
        {"MOD_4.zip", {{"SCRIPT.DAT", "[TITRE]Majuscules\r\n"}}, {}},
        {"MOD_5.zip",
         {{"script.dat", "[TITRE]Premier\r\n"}, {"script.dat", "[TITRE]Dernier\r\n"}},
         u"Dernier"_s},
        {"MOD_6.zip", {{"script.dat", "[TITRE]Partagé\r\n"}, {"autre.dat", {}, 3, false, 0}}, {}},
        {"MOD_7.zip", {{"script.dat", "[TITRE]Caf\xe9 cr\xe8me\r\n"}}, u"Café crème"_s},
    };
    for (const auto& c : cas) {
        // ArchiveOctetParOctet assembles the archive bytes directly, so duplicate names and
        // unusual layouts are stored exactly as listed.
        ASSERT_TRUE(
            EcritOctets(QDir(mod).filePath(QString::fromLatin1(c.archive)), ArchiveOctetParOctet(c.entrees)));
    }
    ASSERT_TRUE(ReindexeCours(cours, u"Modules"_s));
    QString attendu;
    for (const auto& c : cas) {
        // One line per archive, in the table's order, which is already the index order.
        attendu += QString::fromLatin1(c.archive) + u"||"_s + c.titre + kFinLigne;
    }
    EXPECT_EQ(Index(), attendu);
}

// A lesson description has its own small bound (1 MB), whatever a lesson may unpack to: just under
// it is read, over it the archive is named in the report and keeps an empty title; reading a
// description of hundreds of megabytes never holds more than the bound in memory.
TEST_F(Indexation, LaDescriptionAUneBorneDeLectureEtDeMemoire) {
    const QByteArray entete = "[TITRE]Juste dessous\r\n";
    ASSERT_TRUE(EcritOctets(
        QDir(mod).filePath(u"MOD_A.zip"_s),
        ArchiveOctetParOctet({{"script.dat", entete + QByteArray(1024 * 1024 - entete.size(), 'x')}})));
    ASSERT_TRUE(EcritOctets(
        QDir(mod).filePath(u"MOD_B.zip"_s),
        ArchiveOctetParOctet({{"script.dat", "[TITRE]Juste dessus\r\n" + QByteArray(1024 * 1024, 'x')}})));
    // A description of 256 MB of zeros, deflated by the standard tool into a small archive.
    const QString source = Chemin(u"enorme"_s);
    ASSERT_TRUE(QDir().mkpath(source));
    {
        QFile grand(source + u"/script.dat"_s);
        ASSERT_TRUE(grand.open(QIODevice::WriteOnly));
        ASSERT_TRUE(grand.resize(256LL * 1024 * 1024));
    }
    ASSERT_EQ(Lance(u"zip"_s,
                    {u"-q"_s, u"-j"_s, QDir(mod).filePath(u"MOD_C.zip"_s), source + u"/script.dat"_s},
                    dossier.path())
                  .code,
              0);
    // Only the archive is needed from here on, so the 256 MB source file is removed.
    QFile::remove(source + u"/script.dat"_s);

    // On Linux, ru_maxrss is the peak resident size in kilobytes. The peak may grow by less than
    // 64 × 1024 KB, that is, 64 MB.
    rusage avant{};
    getrusage(RUSAGE_SELF, &avant);
    ASSERT_TRUE(ReindexeCours(cours, u"Modules"_s));
    rusage apres{};
    getrusage(RUSAGE_SELF, &apres);
    EXPECT_LT(apres.ru_maxrss - avant.ru_maxrss, 64 * 1024) << "kilobytes more at the peak";

    // Both refused archives keep a line with an empty title.
    EXPECT_EQ(Index(), u"MOD_A.zip||Juste dessous\r\nMOD_B.zip||\r\nMOD_C.zip||\r\n"_s);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].texte,
              u"Réindexation terminée. Ces modules ont été refusés et restent sans titre :\r\n"
              u"MOD_B.zip (description de plus de 1 Mo)\r\nMOD_C.zip (description de plus de 1 Mo)"_s);
}

TEST_F(Indexation, ReindexerUnCoursSansModuleVideLIndex) {
    // A line for an archive that does not exist in mod.
    ASSERT_TRUE(IndexationModule(mod, u"MOD_A.zip"_s, u"Supprimé depuis"_s));
    ASSERT_TRUE(ReindexeCours(cours, u"Modules"_s));
    // Reindexing an empty mod folder leaves a zero-byte index file, not a missing one.
    EXPECT_EQ(LitOctets(QDir(mod).filePath(kNomIndex)), QByteArray());
    EXPECT_TRUE(QFileInfo::exists(QDir(mod).filePath(kNomIndex)));
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].texte, u"Réindexation terminée"_s);
}

TEST_F(Indexation, UnIndexQuiNePeutEtreEcritEstSignale) {
    // A folder sitting at the index path makes every write of the index fail.
    ASSERT_TRUE(QDir().mkpath(QDir(mod).filePath(kNomIndex)));
    EXPECT_FALSE(IndexationModule(mod, u"MOD_A.zip"_s, u"Titre"_s));
    EXPECT_FALSE(ReindexeCours(cours, u"Modules"_s));
    // Across the two failing calls there is one error message in all.
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].icone, IconeMessage::Erreur);
    EXPECT_EQ(messages->messages[0].texte,
              u"L'index des modules n'a pas pu être écrit :\r\n"_s + QDir(mod).filePath(kNomIndex));
    // The cursor is cleared on failure too.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
