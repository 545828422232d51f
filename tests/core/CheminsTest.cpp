/*
 * Tests the path helpers: expanding the {App}, {Temp} and {Mes Documents} placeholders into native
 * or stored form, mapping paths back to placeholders, and creating folders with their error
 * reporting. Each test points {App} at a fresh folder "Q/" under the test directory.
 */
#include "core/Chemins.h"

#include "platform/Systeme.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>

using namespace Qt::StringLiterals;

class Chemins : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        // The trailing '/' matters, since the expected native paths are built as programme plus
        // the rest, such as "bilan/".
        programme = Chemin(u"Q"_s) + u'/';
        G().dossiers.Application = programme;
    }
    QString programme;
};

TEST_F(Chemins, PlaceholdersDevelopes) {
    const QString temp = AvecSeparateur(plateforme::DossierTemporaire());
    const QString documents = plateforme::DossierDocuments();
    EXPECT_EQ(CheminNatif(u"{App}\\bilan\\"_s), programme + u"bilan/"_s);
    EXPECT_EQ(CheminNatif(u"{Temp}Quillane4_Tampon\\"_s), temp + u"Quillane4_Tampon/"_s);
    EXPECT_FALSE(CheminNatif(u"{Temp}Quillane4_Tampon\\"_s).contains(u"//"_s));
    EXPECT_EQ(CheminNatif(u"{Mes Documents}\\ORVENTIS\\Quillane4\\"_s),
              documents + u"/ORVENTIS/Quillane4/"_s);
    // CheminReel keeps the backslashes but puts in the folder without its trailing slash, giving
    // .../Q followed by \bilan\.
    EXPECT_EQ(CheminReel(u"{App}\\bilan\\"_s), programme.chopped(1) + u"\\bilan\\"_s);
    EXPECT_EQ(CheminNatif(u"\\\\serveur\\partage\\bilans\\"_s), u"//serveur/partage/bilans/"_s);
    // Letter case counts: an unknown spelling stays as it is.
    EXPECT_EQ(CheminReel(u"{app}\\x"_s), u"{app}\\x"_s);
}

TEST_F(Chemins, RetourALaFormeStockee) {
    // The stored form gains a trailing backslash even though the input has none.
    EXPECT_EQ(FormeStockee(programme + u"Bilans/2026"_s), u"{App}\\Bilans\\2026\\"_s);
    EXPECT_EQ(FormeStockee(programme.chopped(1)), u"{App}\\"_s);
    EXPECT_EQ(FormeStockee(plateforme::DossierTemporaire() + u"/Q_Tampon"_s), u"{Temp}Q_Tampon\\"_s);
    EXPECT_EQ(FormeStockee(plateforme::DossierDocuments() + u"/Cours"_s), u"{Mes Documents}\\Cours\\"_s);
    // A folder whose name only starts like the program folder is not inside it.
    EXPECT_FALSE(FormeStockee(programme.chopped(1) + u"2/x"_s).startsWith(u"{App}"_s));
    // Round trip.
    EXPECT_EQ(CheminNatif(FormeStockee(programme + u"a/b"_s)), programme + u"a/b/"_s);
}

TEST_F(Chemins, CreeDossierCreeChaqueNiveau) {
    const QString profond = Chemin(u"a/b/c/d/"_s);
    EXPECT_TRUE(CreeDossier(profond));
    EXPECT_TRUE(EstDossier(profond));
    // A second call on a folder that already exists also succeeds, and neither call reports a
    // message.
    EXPECT_TRUE(CreeDossier(profond));
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(Chemins, CreeDossierSignaleUneSeuleErreur) {
    // A plain file named fichier stands where a folder level is needed, so the creation has to
    // fail.
    ASSERT_TRUE(EcritOctets(Chemin(u"fichier"_s), "x"));
    const QString impossible = Chemin(u"fichier/sous/dossier/"_s);
    EXPECT_FALSE(CreeDossier(impossible));
    ASSERT_EQ(messages->messages.size(), 1);
    const auto& message = messages->messages[0];
    EXPECT_EQ(message.titre, u"Problème !"_s);
    EXPECT_EQ(message.icone, IconeMessage::Attention);
    EXPECT_TRUE(message.texte.startsWith(
        u"Une erreur est survenue lors de la tentative de création de :\r\n"_s + impossible + u"\r\n"_s));
    EXPECT_TRUE(message.texte.endsWith(u"Un fichier porte déjà ce nom."_s));
}

TEST_F(Chemins, CreeDossierNeCreeJamaisServeurNiPartage) {
    // A network path to a server that is absent fails with a single message, and nothing is made
    // on the local disk.
    EXPECT_FALSE(CreeDossier(u"//quillane-serveur-absent/partage/bilans/"_s));
    EXPECT_EQ(messages->messages.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(u"/quillane-serveur-absent"_s));
}
