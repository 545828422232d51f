/*
 * Exercises the module archive routines (packing a folder, unpacking a module into a folder,
 * reading one entry) against archives made by those routines, by the Info-ZIP zip and unzip tools,
 * and by libzip directly. Local helpers give reproducible content: seeded pseudo-random bytes that
 * barely compress, and repeated CRLF text that compresses well. EcritArchiveBrute stores entries
 * exactly as given, including traversing names, symbolic link attributes and encryption. Each test
 * then checks the resulting folder tree, the archive bytes, the open descriptors or the output of
 * the external tools.
 */
#include "modules/C_EncapsulationZIP.h"

#include "tests/modules/OutilsArchives.h"
#include "tests/support/DisquePlein.h"
#include "tests/support/Environnement.h"

#include <QDir>
#include <QFile>
#include <zip.h>

#include <optional>
#include <random>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Same seed, same bytes: each draw of the Mersenne Twister gives one low byte. Expected contents
// can therefore be rebuilt later by calling again with the same seed, as the comparisons after
// unpacking do.
QByteArray Aleatoire(qsizetype taille, unsigned graine) {
    std::mt19937 generateur(graine);
    QByteArray octets(taille, Qt::Uninitialized);
    for (auto& o : octets) {
        o = static_cast<char>(generateur() & 0xFF);
    }
    return octets;
}

// Each repetition adds one two-line script excerpt with CRLF endings and accented characters, so
// larger counts give long, highly compressible text.
QByteArray Texte(int repetitions) {
    return QByteArray("[TITRE]Le chat de la voisine\r\n[CONSIGNE]Complétez les phrases.\r\n")
        .repeated(repetitions);
}

// One entry for EcritArchiveBrute. lien marks it as a Unix symbolic link whose content is the link
// target, and chiffree asks for AES-256 encryption.
struct EntreeBrute {
    QString nom;
    QByteArray contenu;
    bool lien = false;
    bool chiffree = false;
};

// An archive exactly as given, names and attributes untouched, as a hostile sender would make it.
void EcritArchiveBrute(const QString& chemin, const std::vector<EntreeBrute>& entrees) {
    int erreur = 0;
    zip_t* archive = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    ASSERT_NE(archive, nullptr);
    for (const auto& e : entrees) {
        // libzip reads this buffer only when zip_close writes the archive, so contenu must stay
        // alive until then. It does, because entrees is borrowed for the whole call.
        zip_source_t* source = zip_source_buffer_create(
            e.contenu.constData(), static_cast<zip_uint64_t>(e.contenu.size()), 0, nullptr);
        // ZIP_FL_ENC_UTF_8 stores the name in UTF-8 exactly as given, so traversal and
        // drive-letter names reach the archive unchanged.
        const zip_int64_t index = zip_file_add(archive, e.nom.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << e.nom.toStdString();
        const auto i = static_cast<zip_uint64_t>(index);
        if (e.lien) {
            // The Unix mode sits in the upper 16 bits of the external attributes. S_IFLNK with
            // 0777 makes extractors see a symbolic link.
            ASSERT_EQ(
                zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16), 0);
        }
        if (e.chiffree) {
            ASSERT_EQ(zip_file_set_encryption(archive, i, ZIP_EM_AES_256, "secret"), 0);
        }
    }
    // Entries are compressed and written only here, at close.
    ASSERT_EQ(zip_close(archive), 0);
}

} // namespace

class Archives : public TestQuillane {};

TEST_F(Archives, DecompresserRemplaceToutLeModulePrecedent) {
    // The unpack folder starts with files from an older module, a hidden one among them, plus a
    // subfolder.
    const QString tampon = Chemin(u"tampon"_s);
    EcritArbre(tampon, {{u"ancien.txt"_s, "ancien"},
                        {u".cache"_s, "cache"},
                        {u"script.dat"_s, "[TITRE]Ancien\r\n"},
                        {u"garde/remplace.txt"_s, "avant"},
                        {u"garde/reste.txt"_s, "reste"}});
    const QString source = Chemin(u"source"_s);
    const QMap<QString, QByteArray> module{{u"script.dat"_s, "[TITRE]Nouveau\r\n"},
                                           {u"TRO_ABC.txt"_s, Texte(40)},
                                           {u"image.jpg"_s, Aleatoire(700 * 1024, 1)}};
    EcritArbre(source, module);
    const QString archive = Chemin(u"MOD_A.zip"_s);
    ASSERT_TRUE(CompresseDossier(source, archive));
    // A second archive whose only entry lies in the subfolder, used for the second unpacking
    // below.
    EcritArchiveBrute(Chemin(u"sous.zip"_s), {{u"garde/remplace.txt"_s, "après"}});

    ASSERT_TRUE(DecompresseModule(tampon, archive));
    // Subfolders are not emptied: only what lies directly in the folder belongs to a module.
    auto attendu = module;
    attendu.insert(u"garde/remplace.txt"_s, "avant");
    attendu.insert(u"garde/reste.txt"_s, "reste");
    EXPECT_EQ(ContenuDossier(tampon), attendu);

    // Unpacking an archive with no top-level entry still removes every file of the first module.
    // garde/remplace.txt is overwritten and garde/reste.txt is kept.
    ASSERT_TRUE(DecompresseModule(tampon, Chemin(u"sous.zip"_s)));
    EXPECT_EQ(ContenuDossier(tampon), (QMap<QString, QByteArray>{{u"garde/remplace.txt"_s, "après"},
                                                                 {u"garde/reste.txt"_s, "reste"}}));
}

TEST_F(Archives, UnDossierSansCheminNEstPasLeDossierCourant) {
    // The current folder is moved into the test folder, so an empty path taken as "." would reach
    // precieux.txt.
    const QString courant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));
    ASSERT_TRUE(EcritOctets(Chemin(u"precieux.txt"_s), "garde"));
    EcritArchiveBrute(Chemin(u"MOD_A.zip"_s), {{u"intrus.txt"_s, "x"}});
    // Emptying with an empty path must not touch the current folder either. The listing at the end
    // shows that precieux.txt survived both calls.
    VideDossier(QString());
    EXPECT_FALSE(DecompresseModule(QString(), Chemin(u"MOD_A.zip"_s)));
    QDir::setCurrent(courant);
    // intrus.txt is absent: the refused unpack wrote nothing into the current folder.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), (QStringList{u"MOD_A.zip"_s, u"precieux.txt"_s}));
}

TEST_F(Archives, CompresserDonneUneArchivePlateQueUnzipAccepte) {
    const QString source = Chemin(u"source"_s);
    // The tree is packed flat. sous/a.txt shares its name with the top-level a.txt and is the one
    // left out, while son.wav and TRO_X.txt from the subfolders enter under their bare names.
    EcritArbre(source, {{u"script.dat"_s, "[TITRE]Module\r\n"},
                        {u"a.txt"_s, "du dossier"},
                        {u"vide.txt"_s, ""},
                        {u"sous/a.txt"_s, "plus profond, laissé de côté"},
                        {u"sous/son.wav"_s, Aleatoire(300 * 1024, 2)},
                        {u"sous/plus/TRO_X.txt"_s, Texte(100)}});
    const QString archive = Chemin(u"MOD_A.zip"_s);
    ASSERT_TRUE(CompresseDossier(source, archive));

    // unzip -t checks every entry's CRC, and exit code 0 means none failed.
    EXPECT_EQ(Lance(u"unzip"_s, {u"-t"_s, u"-q"_s, archive}).code, 0);
    // -Z1 prints bare entry names, one per line.
    QStringList entrees =
        QString::fromUtf8(Lance(u"unzip"_s, {u"-Z1"_s, archive}).texte).split(u'\n', Qt::SkipEmptyParts);
    // QStringList::sort is case-sensitive by default, so TRO_X.txt sorts before a.txt.
    entrees.sort();
    EXPECT_EQ(entrees,
              (QStringList{u"TRO_X.txt"_s, u"a.txt"_s, u"script.dat"_s, u"son.wav"_s, u"vide.txt"_s}));
    // Deflated at a normal level ("Defl:N"), the archive ending with an empty comment.
    const QString details = QString::fromUtf8(Lance(u"unzip"_s, {u"-v"_s, archive}).texte);
    // Five entries and five Defl:N: even the empty file and the incompressible son.wav are
    // deflated rather than stored.
    EXPECT_EQ(details.count(u"Defl:N"_s), 5) << details.toStdString();
    // The end-of-central-directory record closes with the two-byte comment length, which is zero
    // here.
    EXPECT_TRUE(LitOctets(archive).endsWith(QByteArray(2, '\0')));

    const QString sortie = Chemin(u"sortie"_s);
    // -o overwrites without asking and -d extracts into sortie. The extracted files must match
    // their sources byte for byte.
    ASSERT_EQ(Lance(u"unzip"_s, {u"-o"_s, u"-q"_s, archive, u"-d"_s, sortie}).code, 0);
    EXPECT_EQ(ContenuDossier(sortie), (QMap<QString, QByteArray>{{u"script.dat"_s, "[TITRE]Module\r\n"},
                                                                 {u"a.txt"_s, "du dossier"},
                                                                 {u"vide.txt"_s, ""},
                                                                 {u"son.wav"_s, Aleatoire(300 * 1024, 2)},
                                                                 {u"TRO_X.txt"_s, Texte(100)}}));
}

TEST_F(Archives, UneArchiveDInfoZipSeDecompresseALIdentique) {
    const QString source = Chemin(u"source"_s);
    const QMap<QString, QByteArray> fichiers{{u"script.dat"_s, "[TITRE]Fait ailleurs\r\n"},
                                             {u"été.txt"_s, Texte(3)},
                                             {u"vide.txt"_s, ""},
                                             {u"photo.jpg"_s, Aleatoire(900 * 1024, 3)},
                                             {u"TRO_X.txt"_s, Texte(2000)}};
    EcritArbre(source, fichiers);
    const QString archive = Chemin(u"ailleurs.zip"_s);
    // Info-ZIP's zip runs at level 5, with -j dropping paths. It runs inside source, so the bare
    // keys name the files.
    ASSERT_EQ(Lance(u"zip"_s, QStringList{u"-5"_s, u"-j"_s, u"-q"_s, archive} + fichiers.keys(), source).code,
              0);

    const QString tampon = Chemin(u"tampon"_s);
    // The accented name, the empty file and the 900 KB random photo must all come back unchanged.
    ASSERT_TRUE(DecompresseModule(tampon, archive));
    EXPECT_EQ(ContenuDossier(tampon), fichiers);
}

// A larger archive is read through the file its check opened: nothing stays open after it, whether
// libzip takes it or refuses it.
TEST_F(Archives, UneGrandeArchiveNeLaisseAucunFichierOuvert) {
    const QString source = Chemin(u"source"_s);
    EcritArbre(source, {{u"script.dat"_s, "[TITRE]Grande\r\n"}, {u"son.wav"_s, Aleatoire(300 * 1024, 5)}});
    const QString archive = Chemin(u"MOD_grande.zip"_s);
    ASSERT_TRUE(CompresseDossier(source, archive));
    const QString abimee = Chemin(u"MOD_abimee.zip"_s);
    ASSERT_TRUE(EcritOctets(abimee, Aleatoire(300 * 1024, 6)));
    // Counts this process's open descriptors through Linux's /proc/self/fd. System brings in
    // descriptors that point to pipes or sockets rather than files.
    const auto ouverts = [] { return QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System).size(); };
    const auto avant = ouverts();
    // Repeated so that a descriptor leaked on each call would show as a growing count.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(LitFichierDuModule(archive, u"script.dat"_s), "[TITRE]Grande\r\n");
        // Random bytes are not an archive, so reading gives an empty result and must still release
        // what it opened.
        EXPECT_TRUE(LitFichierDuModule(abimee, u"script.dat"_s).isEmpty());
        ASSERT_TRUE(DecompresseModule(Chemin(u"tampon"_s), archive));
    }
    EXPECT_EQ(ouverts(), avant);
    EXPECT_EQ(ContenuDossier(Chemin(u"tampon"_s)), ContenuDossier(source));
}

// libzip reads a large archive through the pieces the overlap check kept, or straight from the file:
// wherever the directory lies (after a comment up to the largest one), the bytes are the file's, and a
// damaged entry in the middle is refused alone.
TEST_F(Archives, UneGrandeArchiveSeLitOuQueSoitSonRepertoire) {
    const QString source = Chemin(u"source"_s);
    const QMap<QString, QByteArray> fichiers{{u"script.dat"_s, "[TITRE]Grande\r\n"},
                                             {u"son.wav"_s, Aleatoire(300 * 1024, 7)},
                                             {u"TRO_1.txt"_s, Texte(40)}};
    EcritArbre(source, fichiers);
    const QString faite = Chemin(u"faite.zip"_s);
    ASSERT_TRUE(CompresseDossier(source, faite));
    const QString archive = Chemin(u"MOD_grande.zip"_s);
    const QString tampon = Chemin(u"tampon"_s);
    // 65535 is the longest comment a 16-bit length allows. Each size moves the central directory
    // further from the end of the file.
    for (const int commentaire : {0, 3000, 65535}) {
        QFile::remove(archive);
        ASSERT_TRUE(QFile::copy(faite, archive));
        // Flags 0 open the existing copy for update, and zip_close rewrites it with the new
        // comment.
        zip_t* z = zip_open(QFile::encodeName(archive).constData(), 0, nullptr);
        ASSERT_NE(z, nullptr);
        const QByteArray texte(commentaire, 'c');
        ASSERT_EQ(zip_set_archive_comment(z, texte.constData(), static_cast<zip_uint16_t>(commentaire)), 0);
        ASSERT_EQ(zip_close(z), 0);
        EXPECT_EQ(LitFichierDuModule(archive, u"script.dat"_s), "[TITRE]Grande\r\n") << commentaire;
        ASSERT_TRUE(DecompresseModule(tampon, archive)) << commentaire;
        EXPECT_EQ(ContenuDossier(tampon), fichiers) << commentaire;
    }
    QByteArray abimee = LitOctets(faite);
    // XOR 0x55 flips one byte at the middle of the file. That byte falls inside son.wav's 300 KB
    // of data, by far the largest entry.
    abimee[abimee.size() / 2] = static_cast<char>(abimee[abimee.size() / 2] ^ 0x55);
    ASSERT_TRUE(EcritOctets(archive, abimee));
    // The damaged entry makes the unpack fail, yet the other two entries are still written.
    EXPECT_FALSE(DecompresseModule(tampon, archive));
    auto attendu = fichiers;
    attendu.remove(u"son.wav"_s);
    EXPECT_EQ(ContenuDossier(tampon), attendu);
}

TEST_F(Archives, LesNomsHostilesSontRefusesLeResteArrive) {
    const QString cible = Chemin(u"cible"_s);
    const QString dehors = Chemin(u"dehors"_s);
    ASSERT_TRUE(QDir().mkpath(dehors));
    ASSERT_TRUE(QDir().mkpath(cible));
    // A link an earlier program left in the folder: the way out through it stays closed.
    ASSERT_TRUE(QFile::link(dehors, QDir(cible).filePath(u"passage"_s)));
    const QString archive = Chemin(u"hostile.zip"_s);
    // Every name before bon.txt must be refused: parent steps with either slash, absolute or
    // drive-lettered paths, a path through the planted link, link entries and an encrypted entry.
    // The last four must arrive, normalized.
    EcritArchiveBrute(archive, {
                                   {u"../dehors1.txt"_s, "x"},
                                   {u"..\\dehors2.txt"_s, "x"},
                                   {u"sous/../../dehors3.txt"_s, "x"},
                                   {u"a\\..\\..\\dehors4.txt"_s, "x"},
                                   {dehors + u"/absolu.txt"_s, "x"},
                                   {u"\\absolu.txt"_s, "x"},
                                   {u"C:lecteur.txt"_s, "x"},
                                   {u"C:\\lecteur.txt"_s, "x"},
                                   {u"passage/par_le_lien.txt"_s, "x"},
                                   {u"lien_fichier"_s, "../dehors/cible_du_lien.txt", true},
                                   {u"lien_dossier"_s, dehors.toUtf8(), true},
                                   {u"secret.txt"_s, "chiffré", false, true},
                                   {u"bon.txt"_s, "bon"},
                                   {u"./point.txt"_s, "point"},
                                   {u"sous\\bien.txt"_s, "bien"},
                                   {u"lien_dossier/pris.txt"_s, "pris"},
                               });

    // The result is false because some entries were refused, but the accepted ones are written all
    // the same.
    EXPECT_FALSE(DecompresseModule(cible, archive));
    EXPECT_EQ(ContenuDossier(cible), (QMap<QString, QByteArray>{{u"bon.txt"_s, "bon"},
                                                                {u"point.txt"_s, "point"},
                                                                {u"sous/bien.txt"_s, "bien"},
                                                                {u"lien_dossier/pris.txt"_s, "pris"}}));
    // lien_dossier/pris.txt creates a real folder; the refused link entry of the same name left
    // nothing in its place.
    EXPECT_TRUE(QFileInfo(QDir(cible).filePath(u"lien_dossier"_s)).isDir());
    EXPECT_FALSE(QFileInfo(QDir(cible).filePath(u"lien_dossier"_s)).isSymLink());
    EXPECT_EQ(ContenuDossier(dehors), (QMap<QString, QByteArray>{}));
    // Names such as ../dehors1.txt would land beside cible. Only the three expected entries exist
    // at that level.
    EXPECT_EQ(
        QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        (QStringList{u"cible"_s, u"dehors"_s, u"hostile.zip"_s}));
}

TEST_F(Archives, UneArchiveIllisibleLaisseLeDossierVide) {
    const QString source = Chemin(u"source"_s);
    EcritArbre(source, {{u"a.txt"_s, Texte(50)}, {u"b.txt"_s, Texte(60)}, {u"c.bin"_s, Aleatoire(4096, 4)}});
    ASSERT_TRUE(CompresseDossier(source, Chemin(u"bonne.zip"_s)));
    // A complete archive whose shortened copies serve as the truncated cases.
    const QByteArray bonne = LitOctets(Chemin(u"bonne.zip"_s));
    // An entry whose bytes were damaged on the way, followed by a sound one.
    QByteArray abimee;
    {
        const QString chemin = Chemin(u"abimee.zip"_s);
        EcritArchiveBrute(chemin, {{u"abime.txt"_s, Texte(10)}, {u"intact.txt"_s, "intact"}});
        abimee = LitOctets(chemin);
        const auto octet = [&](int i) { return static_cast<unsigned char>(abimee[i]); };
        // A local file header is 30 bytes, with the name length at offset 26 and the extra field
        // length at 28, both little-endian. The first entry starts at offset 0, so debut is where
        // abime.txt's data begins: a 9-byte name and e bytes of extra field give 39 + e.
        const int debut = 30 + (octet(26) | octet(27) << 8) + (octet(28) | octet(29) << 8);
        // Byte 5 of that data is flipped, which corrupts the stream while every header stays
        // intact.
        abimee[debut + 5] = static_cast<char>(abimee[debut + 5] ^ 0x55);
    }
    struct Cas {
        const char* nom;
        std::optional<QByteArray> octets;
        QMap<QString, QByteArray> attendu;
    };
    const Cas cas[] = {
        {"tronquée", bonne.left(bonne.size() / 2), {}},
        {"tronquée à la fin", bonne.chopped(10), {}},
        {"pas une archive", Texte(20), {}},
        {"archive vide", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'), {}},
        {"zéro octet", QByteArray(), {}},
        {"absente", std::nullopt, {}},
        {"une entrée abîmée", abimee, {{u"intact.txt"_s, "intact"}}},
    };
    const QString tampon = Chemin(u"tampon"_s);
    const QString archive = Chemin(u"essai.zip"_s);
    for (const auto& c : cas) {
        QFile::remove(archive);
        if (c.octets) {
            ASSERT_TRUE(EcritOctets(archive, *c.octets));
        }
        // Each case starts from an old file, which must be gone afterwards whatever the archive
        // was.
        EcritArbre(tampon, {{u"ancien.txt"_s, "ancien"}});
        // The return value is not checked here, only what the folder holds after the call.
        DecompresseModule(tampon, archive);
        EXPECT_EQ(ContenuDossier(tampon), c.attendu) << c.nom;
    }
}

TEST_F(Archives, UnPaquetManqueLaisseLArchivePrecedente) {
    const QString source = Chemin(u"source"_s);
    EcritArbre(source, {{u"script.dat"_s, "[TITRE]Premier\r\n"}});
    const QString archive = Chemin(u"MOD_A.zip"_s);
    ASSERT_TRUE(CompresseDossier(source, archive));
    const QByteArray avant = LitOctets(archive);

    // source now also holds a 64 KB random sound, which the pack below must fail to store while
    // the DisquePlein guard exists.
    EcritArbre(source, {{u"son.wav"_s, Aleatoire(64 * 1024, 5)}});
    bool ecrit;
    {
        // The guard is scoped, so writes work again before the empty-folder case and the final
        // checks.
        const DisquePlein disque(4096);
        ecrit = CompresseDossier(source, archive);
    }
    EXPECT_FALSE(ecrit);

    // An empty folder packs nothing; libzip alone would delete the archive.
    const QString vide = Chemin(u"vide"_s);
    ASSERT_TRUE(QDir().mkpath(vide));
    EXPECT_FALSE(CompresseDossier(vide, archive));

    // Neither failure touched the earlier archive, byte for byte.
    EXPECT_EQ(LitOctets(archive), avant);
    // Hidden is included so that a leftover temporary file starting with a dot would also show.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"MOD_A.zip"_s});
}
