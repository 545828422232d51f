/*
 * Drives the start-up sequence against a temporary program folder: the installation settings file
 * under Ressources is written, read into the global folders and settings, then the working folders
 * are created and the shared settings read. Each test rewrites that file before calling
 * ChargeParametresInstallation, because every later step reads what that call left in G().
 * Messages meant for the user are recorded by the fixture's double instead of being shown, and
 * scripted answers play the user's Oui or Non.
 */
#include "core/Demarrage.h"

#include "core/Chemins.h"
#include "platform/Systeme.h"
#include "regles/Script.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QTest>
#include <QWidget>

#include <QDir>

using namespace Qt::StringLiterals;

// Gives each test a program folder Q/ with an empty Ressources subfolder, and a helper that
// replaces its param.txt.
class Demarrage : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        // The trailing slash matters: expected paths are built by appending straight to programme,
        // as in programme + "Ressources/".
        programme = Chemin(u"Q"_s) + u'/';
        QDir().mkpath(programme + u"Ressources"_s);
    }
    void Parametres(const QByteArray& octets) {
        ASSERT_TRUE(EcritOctets(programme + u"Ressources/param.txt"_s, octets));
    }

    QString programme;
};

TEST_F(Demarrage, DossiersLusDansLesParametres) {
    // Keys sit in brackets, lines end in CRLF and paths use backslashes; {App} and {Temp} are
    // replaced by the program and temporary folders, backslashes become slashes, and the unknown
    // [INCONNUE] key must not disturb the others.
    Parametres("[APPLI]Quillane4|x\r\n[NOM_APPLI]Quillane4 \xE9\x63ole\r\n[BILAN]{App}\\bilan\\\r\n"
               "[SORTIE]{App}\\Sorties\\\r\n[DECOMPRESSION]{Temp}Quillane4_Tampon\\\r\n[INCONNUE]x\r\n");
    ChargeParametresInstallation(programme);
    const auto& d = G().dossiers;
    EXPECT_EQ(d.Application, programme);
    EXPECT_EQ(d.Ressources, programme + u"Ressources/"_s);
    EXPECT_EQ(d.Bilans, programme + u"bilan/"_s);
    EXPECT_EQ(d.Sorties, programme + u"Sorties/"_s);
    EXPECT_EQ(d.Tampon, AvecSeparateur(plateforme::DossierTemporaire()) + u"Quillane4_Tampon/"_s);
    // The raw non-ASCII byte written before "cole" must come back as é in the title.
    EXPECT_EQ(G().reglages.TitreApplication, u"Quillane4 école"_s);
    // The identifier keeps everything after its key, the bar included.
    EXPECT_EQ(G().reglages.IdentifiantAppli, u"Quillane4|x"_s);
}

TEST_F(Demarrage, TitreDeFenetreBorne) {
    // A five-million-character title is cut to kLongueurTitreMax, and showing the window checks
    // that the window system accepts the bounded title.
    Parametres("[NOM_APPLI]" + QByteArray(5'000'000, 'Q') + "\r\n");
    ChargeParametresInstallation(programme);
    EXPECT_EQ(G().reglages.TitreApplication, QString(kLongueurTitreMax, u'Q'));
    QWidget fenetre;
    fenetre.setWindowTitle(G().reglages.TitreApplication);
    fenetre.show(); // the window system takes it
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
}

TEST_F(Demarrage, ParametresAbsentsVidesOuIlliblesDonnentLesValeursParDefaut) {
    // Four inputs: an empty file, keys with empty or blank values, unreadable bytes, and text with
    // no key at all; each must give the same defaults.
    const QByteArray fichiers[] = {QByteArray(), "[BILAN]\r\n[SORTIE]   \r\n", "\xFF\xFE\x00[\x00\x00\x01",
                                   "texte sans cle"};
    // The default outputs folder is a fixed path under the user's documents folder, and the buffer
    // folder is tampon/ inside it.
    const QString documents = plateforme::DossierDocuments() + u"/ORVENTIS/Quillane4/"_s;
    for (const auto& octets : fichiers) {
        Parametres(octets);
        ChargeParametresInstallation(programme);
        EXPECT_EQ(G().dossiers.Bilans, programme + u"bilan/"_s);
        EXPECT_EQ(G().dossiers.Sorties, documents);
        EXPECT_EQ(G().dossiers.Tampon, documents + u"tampon/"_s);
        EXPECT_EQ(G().reglages.TitreApplication, u"Quillane4"_s);
        EXPECT_EQ(G().reglages.CleUtilisateur, QString::fromLatin1(kCleUtilisateurParDefaut));
    }
    // With no settings file at all, the same defaults hold.
    QFile::remove(programme + u"Ressources/param.txt"_s);
    ChargeParametresInstallation(programme);
    EXPECT_EQ(G().dossiers.Bilans, programme + u"bilan/"_s);
    // A relative value is anchored to the program folder, never to the current folder.
    Parametres("[BILAN]resultats\\\r\n[CLE_COURS]autrecle\r\n");
    ChargeParametresInstallation(programme);
    EXPECT_EQ(G().dossiers.Bilans, programme + u"resultats/"_s);
    EXPECT_EQ(G().reglages.CleCours, u"autrecle"_s);
}

TEST_F(Demarrage, DossiersCreesEtErreurSignaleeUneFois) {
    // All three folders are inside the program folder; MAJ must be created as well, though no key
    // names it.
    Parametres("[BILAN]{App}\\bilan\\\r\n[SORTIE]{App}\\s\\\r\n[DECOMPRESSION]{App}\\t\\\r\n");
    ChargeParametresInstallation(programme);
    CreeDossiersDeTravail();
    for (const auto* dossier : {"bilan", "s", "t", "MAJ"}) {
        EXPECT_TRUE(EstDossier(programme + QString::fromLatin1(dossier))) << dossier;
    }
    // Success shows no message.
    EXPECT_TRUE(messages->messages.isEmpty());

    // A plain file named bloque prevents creating bloque/bilan, so creation fails and exactly one
    // error message is expected.
    ASSERT_TRUE(EcritOctets(programme + u"bloque"_s, "x"));
    Parametres("[BILAN]{App}\\bloque\\bilan\\\r\n[SORTIE]{App}\\s\\\r\n[DECOMPRESSION]{App}\\t\\\r\n");
    ChargeParametresInstallation(programme);
    CreeDossiersDeTravail();
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].titre, u"Problème !"_s);
    // Start-up goes on: the shared settings are still read (and cannot be written).
    messages->reponses = {Reponse::Non};
    ChargeParametresPartages();
    // Non to the keyboard question gives false.
    EXPECT_FALSE(G().reglages.AvecClavier);
}

TEST_F(Demarrage, PremierDemarrageDemandeLeClavierUneFois) {
    // Only BILAN is set, so the shared param.txt is looked for in bilan/; clearing the messages
    // leaves only the coming question to count.
    Parametres("[BILAN]{App}\\bilan\\\r\n");
    ChargeParametresInstallation(programme);
    CreeDossiersDeTravail();
    messages->messages.clear();
    messages->reponses = {Reponse::Oui};
    ChargeParametresPartages();
    ASSERT_EQ(messages->messages.size(), 1);
    const auto& question = messages->messages[0];
    EXPECT_EQ(question.icone, IconeMessage::Question);
    EXPECT_EQ(question.boutons, BoutonsMessage::OuiNon);
    EXPECT_EQ(question.titre, u"Quillane4"_s);
    EXPECT_EQ(
        question.texte,
        u"Utilisez-vous un système sans clavier ?\r\nDans ce cas un clavier virtuel\r\ns'affichera si nécessaire."_s);
    // The answer is written at once into bilan/param.txt, together with AVEC_BILAN set to 1.
    EXPECT_EQ(LitOctets(programme + u"bilan/param.txt"_s),
              QByteArray("[AVEC_CLAVIER]1\r\n[AVEC_BILAN]1\r\n"));
    EXPECT_TRUE(G().reglages.AvecClavier);
    EXPECT_EQ(G().reglages.CouleurNormale, 0x007060u);
    EXPECT_EQ(G().reglages.CouleurSurlignee, 0x0000C0u);

    // A second call finds the stored answer and asks nothing.
    ChargeParametresPartages();
    EXPECT_EQ(messages->messages.size(), 1);
}

TEST_F(Demarrage, ParametresPartages) {
    // AVEC_CLAVIER 2 reads as false, so a value other than 1 does not switch the keyboard on.
    AppliqueParametresPartages(u"[PLEIN_ECRAN]1\r\n[AVEC_CLAVIER]2\r\n"_s);
    EXPECT_TRUE(G().reglages.PleinEcran);
    EXPECT_FALSE(G().reglages.AvecClavier);
    EXPECT_EQ(G().reglages.CouleurNormale, 0x0090A0u);
    EXPECT_EQ(G().reglages.CouleurSurlignee, 0x006070u);
}

TEST_F(Demarrage, EmplacementALaRacine) {
    // A program at the root is refused with a single error message; a normal folder adds none.
    G().dossiers.Application = u"/"_s;
    VerifieEmplacement();
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].titre, u"Problème d'installation."_s);
    EXPECT_EQ(messages->messages[0].icone, IconeMessage::Erreur);
    G().dossiers.Application = programme;
    VerifieEmplacement();
    EXPECT_EQ(messages->messages.size(), 1);
}

TEST_F(Demarrage, TailleMaximaleDUneLecon) {
    // Each case pairs settings text with the expected limit in megabytes: surrounding spaces are
    // trimmed, and zero, negative or non-numeric values fall back to the default.
    const std::pair<QByteArray, qint64> cas[] = {
        {"", kTailleMaxLeconParDefautMo},
        {"[TAILLE_MAX_LECON]500\r\n", 500},
        {"[TAILLE_MAX_LECON] 64 \r\n", 64},
        {"[TAILLE_MAX_LECON]0\r\n", kTailleMaxLeconParDefautMo},
        {"[TAILLE_MAX_LECON]beaucoup\r\n", kTailleMaxLeconParDefautMo},
        {"[TAILLE_MAX_LECON]-3\r\n", kTailleMaxLeconParDefautMo},
    };
    for (const auto& [parametres, attendu] : cas) {
        // NOM_APPLI comes first, so even the empty case writes a file that holds a key.
        Parametres("[NOM_APPLI]Quillane4\r\n" + parametres);
        ChargeParametresInstallation(programme);
        EXPECT_EQ(G().reglages.TailleMaxLeconMo, attendu) << parametres.constData();
    }
    // Pins the default to 2048 so that any change to the constant shows up here.
    EXPECT_EQ(kTailleMaxLeconParDefautMo, 2048);
}

TEST_F(Demarrage, NombreMaximalDeFichiersDUneLecon) {
    // 200 is kept, while 3 falls back to the default, as an unreadable value does.
    const std::pair<QByteArray, qint64> cas[] = {
        {"", kEntreesMaxLeconParDefaut},
        {"[ENTREES_MAX_LECON]200\r\n", 200},
        {"[ENTREES_MAX_LECON]3\r\n", kEntreesMaxLeconParDefaut},
        {"[ENTREES_MAX_LECON]beaucoup\r\n", kEntreesMaxLeconParDefaut},
    };
    for (const auto& [parametres, attendu] : cas) {
        Parametres("[NOM_APPLI]Quillane4\r\n" + parametres);
        ChargeParametresInstallation(programme);
        EXPECT_EQ(G().reglages.EntreesMaxLecon, attendu) << parametres.constData();
    }
    EXPECT_EQ(kEntreesMaxLeconParDefaut, 5000);
}

// A build folder or a copy of the program keeps everything beside the executable; an installed
// program, whose folder holds no "Ressources", works in the shared data folder, and {App} means it.
TEST_F(Demarrage, DossierDuProgrammeInstalleOuCopie) {
    // An executable folder without Ressources, as in an install, and a shared data folder that has
    // one.
    const QString installe = Chemin(u"usr/bin"_s);
    const QString partage = Chemin(u"var/lib/quillane4"_s);
    QDir().mkpath(installe);
    QDir().mkpath(partage + u"/Ressources"_s);
    const struct {
        QString executable;
        QString partage;
        QString attendu;
    } cas[] = {
        {programme, partage, programme}, // a copy with its Ressources: itself, whatever was built in
        {installe, partage, partage},    // installed under /usr: the shared folder
        {installe, QString(), installe}, // built without a shared folder: the executable's own
    };
    for (const auto& c : cas) {
        EXPECT_EQ(DossierDuProgramme(c.executable, c.partage), c.attendu) << c.executable.toStdString();
    }
    ASSERT_TRUE(EcritOctets(partage + u"/Ressources/param.txt"_s, "[BILAN]{App}\\bilan\\\r\n"));
    // For the installed program, {App} expands to the shared folder, so the bilans go there.
    ChargeParametresInstallation(DossierDuProgramme(installe, partage));
    EXPECT_EQ(G().dossiers.Bilans, partage + u"/bilan/"_s);
}
