// The installation tree laid out by the build: settings in Windows-1252 with CR LF, the thirteen
// kinds, a help text per kind, the cue sounds and the icon.
#include "regles/Script.h"
#include "regles/TypesEcrans.h"

#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {
// The Ressources folder under the program directory fixed at build time by QUILLANE_PROGRAMME_DIR.
// The trailing slash lets file names be appended directly.
const QString kRessources = QStringLiteral(QUILLANE_PROGRAMME_DIR "/Ressources/");
}

class ArbreInstallation : public TestQuillane {};

TEST_F(ArbreInstallation, ParametresDInstallation) {
    const QByteArray octets = LitOctets(kRessources + u"param.txt"_s);
    // The settings are read here as raw bytes, so the CR LF line end is still there to be matched
    // before any text decoding.
    EXPECT_TRUE(octets.contains("[BILAN]{App}\\bilan\\\r\n"));
    EXPECT_FALSE(octets.contains("\n[") && !octets.contains("\r\n["));
    const QString param = LitFichier(kRessources + u"param.txt"_s);
    EXPECT_EQ(LitCle(u"[APPLI]"_s, param), u"Quillane4"_s);
    EXPECT_EQ(LitCle(u"[NOM_APPLI]"_s, param), u"Quillane4"_s);
    EXPECT_EQ(LitCle(u"[SORTIE]"_s, param), u"{Mes Documents}\\ORVENTIS\\Quillane4\\"_s);
    EXPECT_EQ(LitCle(u"[DECOMPRESSION]"_s, param), u"{Mes Documents}\\ORVENTIS\\Quillane4\\tampon\\"_s);
}

TEST_F(ArbreInstallation, TypesEtAides) {
    // Empty parts are dropped, so a final CR LF adds no fourteenth line. The loop below indexes
    // these lines by position in kTypesEcrans, so line i must end with '|' followed by the prefix
    // of entry i.
    QStringList lignes = LitFichier(kRessources + u"type_exos.txt"_s).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 13);
    const QString aides = LitFichier(kRessources + u"aides.txt"_s);
    for (std::size_t i = 0; i < kTypesEcrans.size(); ++i) {
        const QString prefixe = VersQString(kTypesEcrans[i].prefixe);
        EXPECT_TRUE(lignes[static_cast<qsizetype>(i)].endsWith(u'|' + prefixe));
        // Each kind's help, read under the key "[" + prefix + "]", must exceed 80 characters. The
        // prefix is streamed so that a failure names the kind.
        EXPECT_GT(LitCle(u'[' + prefixe + u']', aides).size(), 80) << prefixe.toStdString();
    }
    // The MOD_ help is checked on its own, apart from the kinds in kTypesEcrans.
    EXPECT_GT(LitCle(u"[MOD_]"_s, aides).size(), 80);
    EXPECT_TRUE(LitCle(u"[TRO_]"_s, aides).contains(u"accolades"_s));
}

TEST_F(ArbreInstallation, SonsEtIcone) {
    for (const auto* nom : {"reussi01", "reussi02", "echec01", "echec02", "possib01", "annule01"}) {
        const QByteArray wav = LitOctets(kRessources + QString::fromLatin1(nom) + u".wav"_s);
        ASSERT_TRUE(wav.startsWith("RIFF")) << nom;
        // The duration in seconds assumes a 44-byte header and 2 bytes per sample at 22050 samples
        // a second. For example, 44 + 17640 bytes gives 17640 / 2 / 22050 = 0.4 s, inside the
        // accepted 0.2 to 0.6 s.
        const double duree = (wav.size() - 44) / 2.0 / 22050.0;
        EXPECT_GE(duree, 0.2) << nom;
        EXPECT_LE(duree, 0.6) << nom;
    }
    const QImage icone(kRessources + u"icone.ico"_s);
    EXPECT_FALSE(icone.isNull());
    EXPECT_TRUE(QDir(QStringLiteral(QUILLANE_PROGRAMME_DIR "/Bases")).exists());
}
