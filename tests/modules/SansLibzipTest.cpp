#include "platform/ccZip.h"

#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QFile>

using namespace Qt::StringLiterals;

// libzip is loaded at the first archive; on a computer without it, or with a version that lacks a
// function, an archive can be neither read nor written, and the one already there is left as it was.
class SansLibzip : public TestQuillane {};

TEST_F(SansLibzip, RienNEstLuNiEcritEtLArchiveEnPlaceReste) {
    const QString archive = Chemin(u"MOD_essai.zip"_s);
    const QByteArray avant = "une archive d'avant";
    ASSERT_TRUE(EcritOctets(archive, avant));
    ASSERT_TRUE(EcritOctets(Chemin(u"script.dat"_s), "[TITRE]Essai"));
    for (const QByteArray& bibliotheque : {"libquillane-absente.so.4"_ba, "libz.so.1"_ba}) {
        plateforme::ccZip zip(archive, bibliotheque);
        EXPECT_FALSE(zip.Ouvre()) << bibliotheque.constData();
        EXPECT_TRUE(zip.Entrees().isEmpty());
        std::uint64_t reste = 1000;
        EXPECT_EQ(zip.Extrait({}, Chemin(u"sortie.txt"_s), reste), plateforme::Extraction::Ratee);
        EXPECT_FALSE(QFile::exists(Chemin(u"sortie.txt"_s)));
        EXPECT_FALSE(zip.Ecrit({{u"script.dat"_s, Chemin(u"script.dat"_s)}}, 5)) << bibliotheque.constData();
        EXPECT_EQ(LitOctets(archive), avant);
    }
}
