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
#include "tests/support/MediaEnregistre.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
const QString kCours = QStringLiteral(QUILLANE_PROGRAMME_DIR "/Bases/BAS_DEM_FRANCAIS/");
}

class CoursDemonstration : public TestQuillane {
protected:
    QStringList Index() const {
        QStringList lignes;
        ChargeListeTriee(kCours + u"mod/index.txt"_s, lignes);
        return lignes;
    }
};

TEST_F(CoursDemonstration, DescriptionEtIndex) {
    const QString descr = LitFichier(kCours + u"descr.txt"_s);
    EXPECT_EQ(LitCle(u"[TITRE]"_s, descr), u"Français CE2-CM2 : cours de démonstration"_s);
    EXPECT_EQ(Dechiffre(LitCle(u"[IDA]"_s, descr), G().reglages.CleCours), u"DEM"_s);
    EXPECT_FALSE(LitCle(u"[CONTACT]"_s, descr).trimmed().isEmpty());
    const QStringList index = Index();
    ASSERT_EQ(index.size(), 13);
    for (const QString& ligne : index) {
        const LigneIndex lecon = LitLigneIndex(ligne);
        EXPECT_TRUE(QFile::exists(kCours + u"mod/"_s + lecon.fichier)) << lecon.fichier.toStdString();
        EXPECT_TRUE(lecon.titre.startsWith(u"Leçon "_s));
    }
    // Windows-1252 with CR LF, as every file of the program.
    const QByteArray octets = LitOctets(kCours + u"exo/TRO_DEM_A1.txt"_s);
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
    for (const QString& nom : exo.entryList(QDir::Files)) {
        const QString consigne = LitCleFichier(u"[CONSIGNE]"_s, exo.filePath(nom));
        EXPECT_FALSE(tutoiement.match(consigne).hasMatch()) << nom.toStdString();
        consignes += consigne.isEmpty() ? 0 : 1;
    }
    EXPECT_GE(consignes, 8);
}

namespace {
// Plays one cloze screen to its end with the right answers, as a pupil would: typing each answer,
// or clicking the right label then its hole.
void JoueTrous(ExoTrous& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0)); // Commencer after the solution shown
    }
    const PartieTrous& partie = *ecran.Partie();
    for (int garde = 0; garde < 100 && ecran.Btn(2)->isHidden(); ++garde) {
        int trou = -1;
        const auto& etiquettes = ecran.EtiquettesAPlacer();
        if (partie.Mode() == ModeTrous::Saisie) {
            for (int i = 0; i < partie.EnJeu().size(); ++i) {
                if (partie.EnJeu()[i].texte.isEmpty()) {
                    TapeTexte(ecran.SaisiesTrous()[i], partie.Trous()[i].reponse);
                }
            }
        } else {
            for (int i = 0; i < partie.EnJeu().size() && trou < 0; ++i) {
                if (!partie.EnJeu()[i].texte.isEmpty()) {
                    continue;
                }
                for (int j = 0; j < etiquettes.size(); ++j) {
                    if (!etiquettes[j]->isHidden() && etiquettes[j]->text() == partie.Trous()[i].reponse) {
                        if (partie.Mode() == ModeTrous::Etiquettes) {
                            CliqueAuPoint(etiquettes[j]);
                        }
                        trou = i;
                        break;
                    }
                }
            }
            ASSERT_GE(trou, 0) << "no label fits an open hole";
            CliqueAuPoint(ecran.SaisiesTrous()[trou]);
        }
        if (!ecran.Btn(1)->isHidden()) {
            CliqueAuPoint(ecran.Btn(1));
        }
    }
}

// Selects every right answer, then checks.
void JoueQCM(ExoQCM& ecran) {
    for (int i = 0; i < ecran.Partie()->Reponses().size(); ++i) {
        if (GenreDe(ecran.Partie()->Reponses()[i].tag) == GenreReponse::Juste) {
            CliqueAuPoint(ecran.Reponse(i));
        }
    }
    CliqueAuPoint(ecran.Btn(1));
}

// Clicks the answer's elements in their order (Commencer first when the solution shows), then checks
// unless each click is judged.
void JoueDesordre(ExoDesordrePhrase& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    for (int i = 0; i < ecran.Suivi().compteurs.ATrouver; ++i) {
        CliqueElement(ecran.Zone(), i);
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Paints or underlines every element to find, with the colour of its mark, then checks unless each
// click is judged.
void JoueSurligne(ExoSurligne& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    const PartieSurligne& partie = *ecran.Partie();
    const bool couleur = partie.Exercice().mode == ModeSurligne::Couleur;
    for (int i = 0; i < partie.Elements().size() && ecran.Btn(2)->isHidden(); ++i) {
        const int marque = partie.Elements()[i].marque;
        const bool cible =
            couleur ? marque >= 0 && (marque != 3 || !partie.Exercice().HorsSelection()) : marque == 1;
        if (!cible) {
            continue;
        }
        if (couleur && !ecran.Option(marque)->isHidden()) {
            CliqueAuPoint(ecran.Option(marque));
        }
        CliqueElement(ecran.Zone(), i);
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Commencer when the solution is shown first, then the first accepted sentence typed over the line.
void JoueTransforme(ExoTransforme& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    ecran.SaisiePhrase()->selectAll();
    TapeTexte(ecran.SaisiePhrase(), ecran.Partie()->Solution());
}

// Brings each paragraph up in its order, then checks unless each click is judged.
void JoueParagraphes(ExoDesordreParagraphe& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    const PartieParagraphes& partie = *ecran.Partie();
    for (int paragraphe = 0; paragraphe < partie.Nombre() && ecran.Btn(2)->isHidden(); ++paragraphe) {
        for (int slot = paragraphe; slot < partie.Nombre(); ++slot) {
            if (partie.Texte(slot) == partie.Exercice().paragraphes[paragraphe]) {
                CliqueAuPoint(ecran.Cases()[slot]);
                break;
            }
        }
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Clicks each line's separators in, from the end so that the places before stay where they are,
// then checks unless each click is judged.
void JoueSegmente(ExoSegmente& ecran) {
    const PartieSegmente& partie = *ecran.Partie();
    for (int i = 0; i < partie.Lignes().size(); ++i) {
        const QString solution = partie.Lignes()[i].solution;
        QList<int> places;
        int lettres = 0;
        for (const QChar c : solution) {
            if (c == u' ') {
                places.prepend(lettres);
            } else {
                ++lettres;
            }
        }
        for (const int place : places) {
            SaisieSegment* ligne = ecran.Lignes()[i];
            // The line shows the solution less its separators, fixed spaces counted as characters.
            ligne->setCursorPosition(place);
            QTest::keyClick(ligne, Qt::Key_Space);
        }
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Commencer when the text is shown first, then each word still masked typed and placed.
void JoueReconstitution(ExoReconstitution& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    const auto& jetons = ecran.Partie()->Jetons();
    for (int i = 0; i < jetons.size() && ecran.Btn(2)->isHidden(); ++i) {
        if (jetons[i].aTrouver) {
            ecran.SaisieMot()->setText(jetons[i].texte);
            CliqueAuPoint(ecran.Btn(ExoReconstitution::kPlacer));
        }
    }
}

// Links each left text with its own right text (Commencer first when the pairs are shown), then
// checks unless each link is judged.
void JoueRelie(ExoRelieTexte& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    const int paires = ecran.Suivi().compteurs.ATrouver;
    for (int i = 0; i < paires; ++i) {
        for (const int element : {i, paires + i}) {
            CliqueElement(ecran.Zone(), element);
        }
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Places each item under the heading of its series (Commencer first when the series are shown),
// then checks unless each placement is judged.
void JoueAssocie(ExoAssocie& ecran) {
    if (!ecran.Btn(0)->isHidden()) {
        CliqueAuPoint(ecran.Btn(0));
    }
    const PartieAssocie& partie = *ecran.Partie();
    for (int pas = 0; pas < 100 && partie.ACourant(); ++pas) {
        int serie = 0;
        while (serie < partie.NombreSeries() &&
               !ItemsDe(partie.Exercice().items[serie]).contains(partie.Courant())) {
            ++serie;
        }
        ASSERT_LT(serie, partie.NombreSeries()) << partie.Courant().toStdString();
        CliqueAuPoint(ecran.Titre(serie));
    }
    if (!ecran.Btn(1)->isHidden()) {
        CliqueAuPoint(ecran.Btn(1));
    }
}

// Types every letter still to find of each word, then Enter (a check, then the next word).
void JoueDictee(ExoDicteeMots& ecran) {
    for (int garde = 0; garde < 20 && ecran.isVisible(); ++garde) {
        QString lettres;
        for (const auto& l : ecran.Partie()->Lettres()) {
            if (l.etat != EtatLettre::Donnee) {
                lettres += l.attendue;
            }
        }
        TapeTexte(&ecran, lettres);
        QTest::keyClick(&ecran, Qt::Key_Return);
    }
}

// Plays a screen of any kind to its end without a fault; false for a kind it cannot play.
bool JoueSansFaute(QDialog& fenetre) {
    if (auto* trous = qobject_cast<ExoTrous*>(&fenetre)) {
        JoueTrous(*trous);
    } else if (auto* qcm = qobject_cast<ExoQCM*>(&fenetre)) {
        JoueQCM(*qcm);
    } else if (auto* desordre = qobject_cast<ExoDesordrePhrase*>(&fenetre)) {
        JoueDesordre(*desordre);
    } else if (auto* surligne = qobject_cast<ExoSurligne*>(&fenetre)) {
        JoueSurligne(*surligne);
    } else if (auto* paragraphes = qobject_cast<ExoDesordreParagraphe*>(&fenetre)) {
        JoueParagraphes(*paragraphes);
    } else if (auto* segmente = qobject_cast<ExoSegmente*>(&fenetre)) {
        JoueSegmente(*segmente);
    } else if (auto* reconstitution = qobject_cast<ExoReconstitution*>(&fenetre)) {
        JoueReconstitution(*reconstitution);
    } else if (auto* relie = qobject_cast<ExoRelieTexte*>(&fenetre)) {
        JoueRelie(*relie);
    } else if (auto* associe = qobject_cast<ExoAssocie*>(&fenetre)) {
        JoueAssocie(*associe);
    } else if (auto* dictee = qobject_cast<ExoDicteeMots*>(&fenetre)) {
        JoueDictee(*dictee);
    } else if (auto* transforme = qobject_cast<ExoTransforme*>(&fenetre)) {
        JoueTransforme(*transforme);
    } else {
        return false;
    }
    return true;
}
} // namespace

TEST_F(CoursDemonstration, ChaqueEcranSeJoueJusquAuBout) {
    EnregistreLecteursExercices();
    G().reglages.TitreApplication = u"Quillane4"_s;
    G().services.media = std::make_unique<MediaEnregistre>();
    // The comment windows the checks open are read and closed at once.
    G().services.ouvreurModal = [](QDialog&) { return int(QDialog::Accepted); };
    int ecrans = 0;
    for (const QString& ligne : Index()) {
        const QString archive = kCours + u"mod/"_s + LitLigneIndex(ligne).fichier;
        const QString tampon = Chemin(u"tampon"_s);
        ASSERT_TRUE(DecompresseModule(tampon, archive)) << archive.toStdString();
        const QString script = LitFichier(QDir(tampon).filePath(kNomScript));
        EXPECT_EQ(LitCle(u"[TITRE]"_s, script), LitLigneIndex(ligne).titre);
        for (int n = 0;; ++n) {
            const QString entree = LitCle(CleGranule(n), script);
            if (entree.isEmpty()) {
                break;
            }
            const QString fichier = entree.mid(entree.indexOf(u'|') + 1);
            const QString chemin = QDir(tampon).filePath(fichier);
            ASSERT_TRUE(FichierExiste(chemin)) << fichier.toStdString();
            for (const char* cle : {"[SON]", "[IMG]", "[LIEN]"}) {
                const QString media = LitCleFichier(QString::fromLatin1(cle), chemin);
                EXPECT_TRUE(media.isEmpty() || FichierExiste(QDir(tampon).filePath(media)))
                    << media.toStdString();
            }
            if (TypeDuFichier(fichier)->document) {
                continue;
            }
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
            ASSERT_TRUE(JoueSansFaute(*ecran)) << fichier.toStdString();
            EXPECT_EQ(G().Bilan.Termines, avant.Termines + 1) << fichier.toStdString();
            EXPECT_EQ(G().Bilan.Erreurs, avant.Erreurs) << fichier.toStdString();
            EXPECT_GT(ecran->Suivi().compteurs.ATrouver, 0) << fichier.toStdString();
            EXPECT_EQ(G().Bilan.Trouves - avant.Trouves, ecran->Suivi().compteurs.ATrouver);
            ++ecrans;
        }
    }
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
    ASSERT_EQ(LitCle(CleGranule(0), script), u"La règle : a ou à ?|RTF_DEM_REGLE_A.txt"_s);

    // The lesson's first screen: the rule, with its formatting and without its trailing lines.
    const QString regle = QDir(tampon).filePath(u"RTF_DEM_REGLE_A.txt"_s);
    auto fenetre = CreeLecteur(*TypeDuFichier(u"RTF_DEM_REGLE_A.txt"_s), OuvertureEcran{regle, false});
    auto* lecteur = qobject_cast<LecteurRTF*>(fenetre.get());
    ASSERT_NE(lecteur, nullptr);
    const QTextDocument* document = lecteur->Vue()->document();
    EXPECT_TRUE(document->toPlainText().startsWith(u"La règle : a ou à ?\n"_s));
    EXPECT_TRUE(document->toPlainText().contains(u"•\tIl va à l’école"_s));
    EXPECT_FALSE(document->toPlainText().contains(u"[TITRE]"_s));
    EXPECT_EQ(document->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(document->firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);

    // "son ou sont ?" opens its rule as its help.
    QStringList aides;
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
    ASSERT_FALSE(ecran->Btn(7)->isHidden());
    CliqueAuPoint(ecran->Btn(7));
    EXPECT_EQ(aides, QStringList{u"Son ou sont ?"_s});
    EnregistreLecteur(u"RTF_", {});
    EnregistreLecteur(u"TXT_", {});
}
