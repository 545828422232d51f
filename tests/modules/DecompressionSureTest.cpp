#include "modules/C_EncapsulationZIP.h"

#include "platform/Systeme.h"
#include "regles/Globales.h"
#include "tests/modules/OutilsArchives.h"
#include "tests/support/Environnement.h"

#include <QFile>

using namespace Qt::StringLiterals;

class DecompressionSure : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        G().reglages.TitreApplication = u"Quillane4"_s;
        tampon = Chemin(u"tampon"_s);
        EcritArbre(tampon, {{u"ancien.txt"_s, "de la leçon d'avant"}});
    }
    void EcritArchive(const std::vector<EntreeOctets>& entrees) {
        ASSERT_TRUE(EcritOctets(archive, ArchiveOctetParOctet(entrees)));
    }
    QString tampon;
    QString archive = Chemin(u"MOD_A.zip"_s);
};

// Names not marked UTF-8 are read in the code page of the system that made the archive, so that
// a screen's [SON] finds its sound whatever tool packed the lesson.
TEST_F(DecompressionSure, NomsSelonLeSystemeQuiAFaitLArchive) {
    struct Cas {
        const char* quoi;
        EntreeOctets entree;
        QString attendu;
    };
    const Cas cas[] = {
        {"Windows, code page 850", {"\xB7.wav", "a", 0}, u"À.wav"_s},
        {"Windows NTFS, code page 850",
         {"\x82t\x82"
          ".wav",
          "b", 10},
         u"été.wav"_s},
        {"Unix, Windows-1252", {"\xE9l\xE9phant.wav", "c", 3}, u"éléphant.wav"_s},
        {"Unix, Windows-1252 euro", {"\x80.txt", "d", 3}, u"€.txt"_s},
        {"Unix, UTF-8 non marqué (Info-ZIP)",
         {"\xC3\xA9"
          "cole.wav",
          "e", 3},
         u"école.wav"_s},
        {"marqué UTF-8 venu de Windows", {"\xC3\x80 bient\xC3\xB4t.wav", "f", 0, true}, u"À bientôt.wav"_s},
        {"ASCII", {"son.wav", "g", 0}, u"son.wav"_s},
    };
    for (const auto& c : cas) {
        EcritArchive({c.entree});
        EXPECT_TRUE(DecompresseModule(tampon, archive)) << c.quoi;
        EXPECT_EQ(ContenuDossier(tampon), (QMap<QString, QByteArray>{{c.attendu, c.entree.contenu}}))
            << c.quoi;
    }
}

// Entries that share one compressed stream unpack to far more than the archive weighs: refused as a
// whole, the folder left empty.
TEST_F(DecompressionSure, DesEntreesQuiPartagentLeursDonneesSontRefusees) {
    const QByteArray son(256 * 1024, 'a');
    EcritArchive({{"a.wav", son}, {"b.wav", {}, 3, false, 0}, {"c.wav", {}, 3, false, 0}});
    EXPECT_FALSE(DecompresseModule(tampon, archive));
    EXPECT_EQ(ContenuDossier(tampon), (QMap<QString, QByteArray>{}));

    // The same entries each with their own data unpack.
    EcritArchive({{"a.wav", son}, {"b.wav", son}, {"c.wav", son}});
    EXPECT_TRUE(DecompresseModule(tampon, archive));
    EXPECT_EQ(ContenuDossier(tampon).size(), 3);
}

// Past the setting [TAILLE_MAX_LECON], counted on the bytes written, nothing of the lesson stays.
TEST_F(DecompressionSure, AuDelaDeLaTailleMaximaleRienNeReste) {
    const QString source = Chemin(u"source"_s);
    EcritArbre(source, {{u"script.dat"_s, "[TITRE]Lourde\r\n"},
                        {u"a.bin"_s, QByteArray(700 * 1024, '\0')},
                        {u"b.bin"_s, QByteArray(700 * 1024, '\0')}});
    ASSERT_TRUE(CompresseDossier(source, archive));
    ASSERT_LT(QFileInfo(archive).size(), 100 * 1024);
    // The same entries in a subfolder, as an archive made elsewhere may hold them.
    const QString sous = Chemin(u"MOD_sous.zip"_s);
    ASSERT_EQ(Lance(u"zip"_s, {u"-q"_s, u"-r"_s, sous, u"source"_s}, dossier.path()).code, 0);

    for (const QString& lecon : {archive, sous}) {
        G().reglages.TailleMaxLeconMo = 1;
        EXPECT_FALSE(DecompresseModule(tampon, lecon));
        EXPECT_EQ(ContenuDossier(tampon), (QMap<QString, QByteArray>{})) << lecon.toStdString();

        G().reglages.TailleMaxLeconMo = 2;
        EXPECT_TRUE(DecompresseModule(tampon, lecon));
        EXPECT_EQ(ContenuDossier(tampon).size(), 3);
        QDir(tampon + u"/source"_s).removeRecursively();
    }
}

// More entries than [ENTREES_MAX_LECON]: refused before anything is written; just at the limit, unpacked.
TEST_F(DecompressionSure, UnNombreDEntreesBorne) {
    G().reglages.EntreesMaxLecon = 20;
    for (const int nombre : {20, 21}) {
        std::vector<EntreeOctets> entrees;
        for (int i = 0; i < nombre; ++i) {
            entrees.push_back({"f" + QByteArray::number(i) + ".txt", "x"});
        }
        ASSERT_TRUE(EcritOctets(archive, ArchiveOctetParOctet(entrees)));
        EXPECT_EQ(DecompresseModule(tampon, archive), nombre == 20) << nombre;
        EXPECT_EQ(ContenuDossier(tampon).size(), nombre == 20 ? 20 : 0) << nombre;
        EXPECT_EQ(LitFichierDuModule(archive, u"f0.txt"_s).isEmpty(), nombre == 21) << nombre;
    }
}

TEST(LimiteDecompression, LeReglageSansJamaisDepasserLEspaceLibre) {
    constexpr std::uint64_t Mo = 1024 * 1024;
    struct Cas {
        std::uint64_t reglage;
        std::int64_t libre;
        std::uint64_t attendu;
    };
    const Cas cas[] = {
        {2048 * Mo, -1, 2048 * Mo},                              // free space unknown
        {2048 * Mo, 10240 * Mo, 2048 * Mo},                      // room enough
        {2048 * Mo, 500 * Mo, (500 - kMargeEspaceLibreMo) * Mo}, // the disk is the limit
        {2048 * Mo, 10 * Mo, 0},                                 // not even the margin is free
    };
    for (const auto& c : cas) {
        EXPECT_EQ(LimiteDecompression(c.reglage, c.libre), c.attendu) << c.libre;
    }
}

// Emptying the unpacking folder must never reach a folder of value: set to one by mistake, the
// unpacking folder is left alone and the user is told why.
class DossiersDeValeur : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        // The home and documents folders of this test, never the real ones.
        ancienHome = qgetenv("HOME");
        ancienConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", Chemin(u"maison"_s).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Chemin(u"maison/.config"_s).toLocal8Bit());
        auto& d = G().dossiers;
        d.Application = Chemin(u"programme"_s) + u'/';
        d.Sorties = Chemin(u"sorties"_s) + u'/';
        d.Bilans = Chemin(u"reseau/bilans"_s) + u'/';
        for (const QString& f : {u"maison"_s, u"maison/Documents"_s, u"programme"_s, u"programme/Tampon"_s,
                                 u"sorties"_s, u"reseau/bilans"_s, u"reseau"_s}) {
            EcritArbre(Chemin(f), {{u"garde.txt"_s, f.toUtf8()}});
        }
        ASSERT_TRUE(QFile::link(Chemin(u"reseau/bilans"_s), Chemin(u"lien_bilans"_s)));
    }
    void TearDown() override {
        qputenv("HOME", ancienHome);
        ancienConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", ancienConfig);
        TestQuillane::TearDown();
    }
    QByteArray ancienHome;
    QByteArray ancienConfig;
};

TEST_F(DossiersDeValeur, VideDossierLesRefuseAvecUnMessage) {
    const auto avant = ContenuDossier(dossier.path());
    const std::pair<QString, QString> refuses[] = {
        {u"maison"_s, u"c'est le dossier personnel"_s},
        {u"maison/Documents/"_s, u"c'est le dossier des documents"_s},
        {u"programme"_s, u"c'est le dossier du programme"_s},
        {u"sorties/"_s, u"c'est le dossier des documents utilisateur"_s},
        {u"reseau/bilans"_s, u"c'est le dossier des bilans"_s},
        {u"lien_bilans"_s, u"c'est le dossier des bilans"_s},
        {u"reseau"_s, u"il contient le dossier des bilans"_s},
        {u"."_s, u"il contient le dossier personnel"_s},
    };
    for (const auto& [nom, raison] : refuses) {
        messages->messages.clear();
        EXPECT_FALSE(VideDossier(Chemin(nom))) << nom.toStdString();
        ASSERT_EQ(messages->messages.size(), 1) << nom.toStdString();
        EXPECT_EQ(messages->messages[0].icone, IconeMessage::Erreur);
        EXPECT_TRUE(messages->messages[0].texte.startsWith(
            u"Le dossier de décompression n'a pas été vidé : "_s + raison + u".\r\n"_s))
            << messages->messages[0].texte.toStdString();
        EXPECT_EQ(ContenuDossier(dossier.path()), avant);
        // An archive is not unpacked over it either.
        EXPECT_FALSE(DecompresseModule(Chemin(nom), Chemin(u"absente.zip"_s)));
        EXPECT_EQ(ContenuDossier(dossier.path()), avant);
    }
    EXPECT_EQ(plateforme::RaisonDeNePasVider(u"/"_s, {}), u"c'est la racine d'un disque"_s);

    // A folder of its own inside the program folder is what the unpacking folder should be.
    messages->messages.clear();
    EXPECT_TRUE(VideDossier(Chemin(u"programme/Tampon"_s)));
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Chemin(u"programme/Tampon/garde.txt"_s)));
}

// An entry that claims a few bytes and holds megabytes is stopped on what it really writes, and the
// lesson goes as a whole.
TEST_F(DecompressionSure, LesOctetsEcritsComptentPasLaTailleAnnoncee) {
    G().reglages.TailleMaxLeconMo = 1;
    EntreeOctets menteuse{"gros.wav", QByteArray(3 * 1024 * 1024, 'x')};
    menteuse.tailleDeclaree = 10;
    EcritArchive({{"script.dat", "[TITRE]Petite\r\n"}, menteuse});
    EXPECT_FALSE(DecompresseModule(tampon, archive));
    EXPECT_EQ(ContenuDossier(tampon), (QMap<QString, QByteArray>{}));
}
