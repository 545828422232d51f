/*
 * Runs the start window's full start-up twice on a program folder built for the test. The folder's
 * param.txt gives the titles and the {App}-relative folders for results, outputs and unpacking.
 * Each start must set the title and icon from it and empty ChaineEchange. Each close goes through
 * the media service. Over both starts, the test checks the folders that were made, the single
 * first-start keyboard question, and the update reminder file.
 */
#include "users/Depart.h"

#include "regles/Script.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/MediaEnregistre.h"

#include <QDir>

using namespace Qt::StringLiterals;

class FenetreDepart : public TestQuillane {};

TEST_F(FenetreDepart, DemarrageCompletPuisSortie) {
    const QString programme = Chemin(u"Quillane4"_s) + u'/';
    QDir().mkpath(programme + u"Ressources"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLANE_PROGRAMME_DIR "/Ressources/icone.ico"),
                            programme + u"Ressources/icone.ico"_s));
    ASSERT_TRUE(
        EcritOctets(programme + u"Ressources/param.txt"_s,
                    "[APPLI]Quillane4\r\n[NOM_APPLI]Quillane4 - Classe de CE2\r\n[BILAN]{App}\\bilan\\\r\n"
                    "[SORTIE]{App}\\sorties\\\r\n[DECOMPRESSION]{App}\\tampon\\\r\n"));
    auto media = std::make_unique<MediaEnregistre>();
    auto* compte = media.get();
    G().services.media = std::move(media);
    G().ChaineEchange = u"reste d'avant"_s;
    // One answer only: a second keyboard question would find no answer queued, and the message
    // count below would fail.
    messages->reponses = {Reponse::Non}; // the keyboard question, at the first start only

    // The second start finds the folders and settings left by the first, which is why the question
    // is not asked again.
    for (int demarrage = 0; demarrage < 2; ++demarrage) {
        Depart depart;
        depart.Demarre(programme);
        EXPECT_EQ(depart.windowTitle(), u"Quillane4 - Classe de CE2"_s);
        EXPECT_FALSE(depart.windowIcon().isNull());
        EXPECT_TRUE(G().ChaineEchange.isEmpty());
        depart.show();
        depart.close();
    }
    for (const auto* dossier : {"bilan", "sorties", "tampon", "MAJ"}) {
        EXPECT_TRUE(QFileInfo(programme + QString::fromLatin1(dossier)).isDir()) << dossier;
    }
    // The keyboard question came once, at the first start; every exit closed the sounds.
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages[0].texte.startsWith(u"Utilisez-vous un système sans clavier ?"_s));
    // Each of the two closes asked the media service to close every sound, so FermeTout is
    // recorded twice.
    EXPECT_EQ(compte->appels.count(MediaEnregistre::Appel{MediaEnregistre::Operation::FermeTout, QString()}),
              2);
    EXPECT_TRUE(FichierExiste(programme + u"bilan/rappel_maj.txt"_s));
}
