// The demonstration course laid out by the build: its description, its lesson index and archives,
// and every exercise screen of every lesson played to its end by a pupil who knows the answers.
#include "core/EtiquetteCliquable.h"
#include "core/RegistreEcrans.h"
#include "documents/EnregistrementDocuments.h"
#include "documents/LecteurRTF.h"
#include "modules/C_EncapsulationZIP.h"
#include "modules/ContenuModule.h"
#include "modules/IndexationModule.h"
#include "regles/Script.h"
#include "screens/ElementActivable.h"
#include "screens/ElementsTrous.h"
#include "screens/EnregistrementEcrans.h"
#include "screens/ExoAssocie.h"
#include "screens/ExoDesordreParagraphe.h"
#include "screens/ExoDesordrePhrase.h"
#include "screens/ExoDicteeMots.h"
#include "screens/ExoQCM.h"
#include "screens/ExoReconstitution.h"
#include "screens/ExoRelieTexte.h"
#include "screens/ExoSegmente.h"
#include "screens/ExoSurligne.h"
#include "screens/ExoTransforme.h"
#include "screens/ExoTrous.h"
#include "screens/SaisieSegment.h"
#include "screens/ZoneElements.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/ClicFenetre.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/Frappe.h"
#include "tests/support/JoueSansFaute.h"
#include "tests/support/MediaEnregistre.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// The demonstration course folder under the program's Bases. The mod, exo, img and son subfolders
// below are read from it.
const QString kCours = QStringLiteral(QUILLANE_PROGRAMME_DIR "/Bases/BAS_DEM_FRANCAIS/");
}

class CoursDemonstration : public TestQuillane {
protected:
    // Index returns the lines of mod/index.txt in the order ChargeListeTriee loads them. Each line
    // is then parsed with LitLigneIndex into an archive file name and a lesson title.
    QStringList Index() const {
        QStringList lignes;
        ChargeListeTriee(kCours + u"mod/index.txt"_s, lignes);
        return lignes;
    }
};

TEST_F(CoursDemonstration, DescriptionEtIndex) {
    const QString descr = LitFichier(kCours + u"descr.txt"_s);
    EXPECT_EQ(LitCle(u"[TITRE]"_s, descr), u"Français CE2-CM2 : cours de démonstration"_s);
    // The [IDA] key is stored enciphered. Deciphered with the course key from the settings, it
    // must give "DEM".
    EXPECT_EQ(Dechiffre(LitCle(u"[IDA]"_s, descr), G().reglages.CleCours), u"DEM"_s);
    EXPECT_FALSE(LitCle(u"[CONTACT]"_s, descr).trimmed().isEmpty());
    const QStringList index = Index();
    // There are thirteen lessons. Each archive must exist under mod/, and each title must begin
    // with "Leçon ".
    ASSERT_EQ(index.size(), 13);
    for (const QString& ligne : index) {
        const LigneIndex lecon = LitLigneIndex(ligne);
        EXPECT_TRUE(QFile::exists(kCours + u"mod/"_s + lecon.fichier)) << lecon.fichier.toStdString();
        EXPECT_TRUE(lecon.titre.startsWith(u"Leçon "_s));
    }
    // Windows-1252 with CR LF, as every file of the program.
    const QByteArray octets = LitOctets(kCours + u"exo/TRO_DEM_A1.txt"_s);
    // The ç and à must each appear as the single bytes E7 and E0, not as their two-byte UTF-8
    // forms.
    EXPECT_TRUE(octets.contains("[TITRE]Le\xE7on 1 - a ou \xE0 ?\r\n"));
    EXPECT_FALSE(QImage(kCours + u"img/lune.jpg"_s).isNull());
    EXPECT_TRUE(LitOctets(kCours + u"son/lune.wav"_s).startsWith("RIFF"));
}

TEST_F(CoursDemonstration, LesConsignesVouvoientCommeLeProgramme) {
    // The program's own lines say "vous" ("Complétez les trous"): the course's instructions too.
    const QRegularExpression tutoiement(
        u"\\b(tu|ta|ton|tes|toi|clique|écris|lis|complète|place|regarde|écoute|conjugue)\\b"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QDir exo(kCours + u"exo"_s);
    int consignes = 0;
    // Every file in exo is scanned. The count of non-empty instructions must reach 8, so the check
    // cannot pass on files that simply have no [CONSIGNE].
    for (const QString& nom : exo.entryList(QDir::Files)) {
        const QString consigne = LitCleFichier(u"[CONSIGNE]"_s, exo.filePath(nom));
        EXPECT_FALSE(tutoiement.match(consigne).hasMatch()) << nom.toStdString();
        consignes += consigne.isEmpty() ? 0 : 1;
    }
    EXPECT_GE(consignes, 8);
}

TEST_F(CoursDemonstration, ChaqueEcranSeJoueJusquAuBout) {
    EnregistreLecteursExercices();
    G().reglages.TitreApplication = u"Quillane4"_s;
    // Media goes to MediaEnregistre instead of a real sound device, and the modal opener returns
    // at once, so playing a screen never blocks on a window.
    G().services.media = std::make_unique<MediaEnregistre>();
    // The comment windows the checks open are read and closed at once.
    G().services.ouvreurModal = [](QDialog&) { return int(QDialog::Accepted); };
    int ecrans = 0;
    for (const QString& ligne : Index()) {
        const QString archive = kCours + u"mod/"_s + LitLigneIndex(ligne).fichier;
        const QString tampon = Chemin(u"tampon"_s);
        // Every lesson is unpacked into the same tampon folder, and its script is read from there
        // under kNomScript.
        ASSERT_TRUE(DecompresseModule(tampon, archive)) << archive.toStdString();
        const QString script = LitFichier(QDir(tampon).filePath(kNomScript));
        EXPECT_EQ(LitCle(u"[TITRE]"_s, script), LitLigneIndex(ligne).titre);
        // Granules are read under CleGranule(0), CleGranule(1) and so on, until the first empty
        // entry. An entry has the form "title|file", as checked in the last test, so the file name
        // is everything after the first '|'.
        for (int n = 0;; ++n) {
            const QString entree = LitCle(CleGranule(n), script);
            if (entree.isEmpty()) {
                break;
            }
            const QString fichier = entree.mid(entree.indexOf(u'|') + 1);
            const QString chemin = QDir(tampon).filePath(fichier);
            ASSERT_TRUE(FichierExiste(chemin)) << fichier.toStdString();
            // Each media key may be absent. When it is present, the named file must exist in
            // tampon.
            for (const char* cle : {"[SON]", "[IMG]", "[LIEN]"}) {
                const QString media = LitCleFichier(QString::fromLatin1(cle), chemin);
                EXPECT_TRUE(media.isEmpty() || FichierExiste(QDir(tampon).filePath(media)))
                    << media.toStdString();
            }
            // Document screens are neither played nor counted in the total of exercise screens.
            if (TypeDuFichier(fichier)->document) {
                continue;
            }
            // The tally is copied before play, so that only the changes made by this one screen
            // are compared afterwards.
            const BilanLecon avant = G().Bilan;
            {
                // Full screen first: only its layout is looked at.
                auto grand = CreeLecteur(*TypeDuFichier(fichier), OuvertureEcran{chemin, true});
                auto* plein = qobject_cast<EcranExercice*>(grand.get());
                ASSERT_TRUE(plein) << fichier.toStdString();
                plein->show();
                ASSERT_TRUE(QTest::qWaitForWindowActive(plein));
                VerifieDisposition(*plein, fichier.toStdString() + " (plein écran)");
            }
            auto fenetre = CreeLecteur(*TypeDuFichier(fichier), OuvertureEcran{chemin, false});
            auto* ecran = qobject_cast<EcranExercice*>(fenetre.get());
            ASSERT_TRUE(ecran) << fichier.toStdString();
            ecran->show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(ecran));
            VerifieDisposition(*ecran, fichier.toStdString());
            // After a faultless play, exactly one more screen is finished and no error is added.
            // The found count rises by exactly the screen's ATrouver, which must be positive.
            ASSERT_TRUE(JoueSansFaute(*ecran)) << fichier.toStdString();
            EXPECT_EQ(G().Bilan.Termines, avant.Termines + 1) << fichier.toStdString();
            EXPECT_EQ(G().Bilan.Erreurs, avant.Erreurs) << fichier.toStdString();
            EXPECT_GT(ecran->Suivi().compteurs.ATrouver, 0) << fichier.toStdString();
            EXPECT_EQ(G().Bilan.Trouves - avant.Trouves, ecran->Suivi().compteurs.ATrouver);
            ++ecrans;
        }
    }
    // Thirty-one exercise screens across the thirteen lessons, with documents excluded.
    EXPECT_EQ(ecrans, 31);
    EXPECT_TRUE(messages->messages.isEmpty()) << "no empty exercise, no broken key";
}

TEST_F(CoursDemonstration, DocumentMisEnFormeEnEcranEtEnAide) {
    EnregistreLecteursExercices();
    EnregistreLecteursDocuments();
    G().services.media = std::make_unique<MediaEnregistre>();
    const QString tampon = Chemin(u"tampon"_s);
    ASSERT_TRUE(DecompresseModule(tampon, kCours + u"mod/MOD_DEM_05.zip"_s));
    const QString script = LitFichier(QDir(tampon).filePath(kNomScript));
    // The first granule of lesson 05 is the rule document, checked verbatim in its title|file
    // form.
    ASSERT_EQ(LitCle(CleGranule(0), script), u"La règle : a ou à ?|RTF_DEM_REGLE_A.txt"_s);

    // The lesson's first screen: the rule, with its formatting and without its trailing lines.
    const QString regle = QDir(tampon).filePath(u"RTF_DEM_REGLE_A.txt"_s);
    auto fenetre = CreeLecteur(*TypeDuFichier(u"RTF_DEM_REGLE_A.txt"_s), OuvertureEcran{regle, false});
    auto* lecteur = qobject_cast<LecteurRTF*>(fenetre.get());
    ASSERT_NE(lecteur, nullptr);
    const QTextDocument* document = lecteur->Vue()->document();
    EXPECT_TRUE(document->toPlainText().startsWith(u"La règle : a ou à ?\n"_s));
    // The examples are a bulleted list, not bullets typed as text.
    const QTextBlock exemple = document->find(u"Il va à l’école"_s).block();
    ASSERT_TRUE(exemple.isValid());
    ASSERT_NE(exemple.textList(), nullptr);
    EXPECT_EQ(exemple.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_TRUE(exemple.text().startsWith(u"Il va à l’école"_s));
    EXPECT_FALSE(document->toPlainText().contains(u"[TITRE]"_s));
    // Masking with AlignHorizontal_Mask keeps vertical alignment flags out of the comparison. The
    // first block must be centred, and its first fragment must be bold.
    EXPECT_EQ(document->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(document->firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);

    // "son ou sont ?" opens its rule as its help.
    QStringList aides;
    // Any LecteurRTF opened as a modal dialog records its first line. Every dialog is accepted at
    // once, so the click below returns.
    G().services.ouvreurModal = [&](QDialog& aide) {
        if (auto* rtf = qobject_cast<LecteurRTF*>(&aide)) {
            aides.append(rtf->Vue()->document()->firstBlock().text());
        }
        return int(QDialog::Accepted);
    };
    const QString question = QDir(tampon).filePath(u"QCM_DEM_E2.txt"_s);
    fenetre = CreeLecteur(*TypeDuFichier(u"QCM_DEM_E2.txt"_s), OuvertureEcran{question, false});
    auto* ecran = qobject_cast<EcranExercice*>(fenetre.get());
    ASSERT_NE(ecran, nullptr);
    ecran->show();
    // Button 7 of the multiple-choice screen must be shown. Clicking it must open exactly one
    // help, the "son ou sont" rule.
    ASSERT_FALSE(ecran->Btn(7)->isHidden());
    CliqueAuPoint(ecran->Btn(7));
    EXPECT_EQ(aides, QStringList{u"Son ou sont ?"_s});
    EnregistreLecteur(u"RTF_", {});
    EnregistreLecteur(u"TXT_", {});
}
