// From an author's first steps to a pupil's record, on a fresh installation: the author registers,
// creates a course, writes two cloze screens in the module editor, builds a lesson of them with the
// demonstration course's rule document, saves and tries it; then a pupil registers, plays that
// lesson from the start window, and its record line is in the results folder.
#include "documents/LecteurRTF.h"
#include "documents/LecteurTXT.h"
#include "editors/EditeurTrous.h"
#include "modules/C_EncapsulationZIP.h"
#include "modules/EditeurModules.h"
#include "modules/IndexationModule.h"
#include "screens/ElementsTrous.h"
#include "screens/ExoTrous.h"
#include "tests/bout_en_bout/InstallationCopiee.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

struct EcranAEcrire {
    QString titre;
    QString texte;
    QStringList reponses;
};

const QList<EcranAEcrire> kEcrans{
    {u"Le chat"_s, u"Le {chat} dort sur le {tapis}."_s, {u"chat"_s, u"tapis"_s}},
    {u"La souris"_s, u"La {souris} court."_s, {u"souris"_s}},
};
const QString kDocument = u"RTF_DEM_REGLE_A.txt"_s;
const QString kTitreModule = u"Les chats et les souris"_s;

} // namespace

class LeconDAuteur : public InstallationCopiee {
protected:
    int Joue(QDialog& fenetre) override {
        fenetre.show();
        Active(fenetre);
        ouvertes.append(QString::fromLatin1(fenetre.metaObject()->className()));
        if (DonneLesParametres(fenetre)) {
            // a new course's contact details, given
        } else if (auto* modules = qobject_cast<EditeurModules*>(&fenetre)) {
            ConstruitLaLecon(*modules);
        } else if (auto* editeur = qobject_cast<EditeurTrous*>(&fenetre);
                   editeur && ecrits < kEcrans.size()) {
            Ecrit(*editeur, kEcrans[ecrits++]);
        } else if (auto* ecran = qobject_cast<ExoTrous*>(&fenetre)) {
            Remplit(*ecran, kEcrans[ecransJoues++ % kEcrans.size()]);
        } else if (qobject_cast<LecteurRTF*>(&fenetre) != nullptr) {
            ++documentsLus;
            QTest::keyClick(&fenetre, Qt::Key_Return);
        } else if (auto* lecteur = qobject_cast<LecteurTXT*>(&fenetre)) {
            rapports.append(lecteur->EtiqTexte(1)->text());
            QTest::keyClick(lecteur, Qt::Key_Return);
        } else {
            ADD_FAILURE() << "fenêtre inattendue " << fenetre.metaObject()->className();
            fenetre.reject();
        }
        return fenetre.result();
    }

    // Two new cloze screens, the document, a title; saved, tried, closed.
    void ConstruitLaLecon(EditeurModules& f) {
        CliqueLigne(f.ListeExos(), IndexDeLigne(f.ListeExos(), u"Texte à trous"_s));
        for (int i = 0; i < kEcrans.size(); ++i) {
            QTest::mouseClick(f.Btng(EditeurModules::kNouveauTitre), Qt::LeftButton);
        }
        for (const auto& ecran : kEcrans) {
            CliqueLigne(f.ListeTitres(), IndexDeLigne(f.ListeTitres(), ecran.titre));
            QTest::mouseClick(f.Btng(EditeurModules::kAjouter), Qt::LeftButton);
        }
        CliqueLigne(f.ListeExos(), IndexDeLigne(f.ListeExos(), u"Document mis en forme"_s));
        CliqueLigne(f.ListeTitres(), IndexDeLigne(f.ListeTitres(), u"La règle"_s));
        QTest::mouseClick(f.Btng(EditeurModules::kAjouter), Qt::LeftButton);
        QTest::mouseClick(f.Saisie(0), Qt::LeftButton);
        TapeTexte(f.Saisie(0), kTitreModule);
        Active(f); // back from the cloze editors
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
        module = f.NomModule();
        granules = f.Granules();
        QTest::keyClick(&f, Qt::Key_F5);
        QTest::keyClick(&f, Qt::Key_Escape);
    }

    static void Ecrit(EditeurTrous& e, const EcranAEcrire& ecran) {
        auto* titre = qobject_cast<QLineEdit*>(e.Saisie(EditeurTrous::kTitre));
        auto* texte = qobject_cast<QPlainTextEdit*>(e.Saisie(EditeurTrous::kExercice));
        QTest::mouseClick(titre, Qt::LeftButton);
        TapeTexte(titre, ecran.titre);
        texte->setFocus();
        TapeTexte(texte, ecran.texte);
        QTest::keyClick(&e, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(e.Modifie()) << "enregistré";
        e.close();
    }

    // Every hole typed right, checked, and on to the next screen.
    static void Remplit(ExoTrous& ecran, const EcranAEcrire& attendu) {
        ASSERT_EQ(ecran.SaisiesTrous().size(), attendu.reponses.size());
        for (int i = 0; i < attendu.reponses.size(); ++i) {
            TapeTexte(ecran.SaisiesTrous()[i], attendu.reponses[i]);
        }
        QTest::mouseClick(ecran.Btn(1), Qt::LeftButton); // Vérifier
        EXPECT_EQ(BoutonsVisibles(ecran), QStringList{u"Suite"_s});
        QTest::mouseClick(ecran.Btn(2), Qt::LeftButton);
    }

    int ecrits = 0;
    int ecransJoues = 0;
    int documentsLus = 0;
    QStringList ouvertes;
    QStringList rapports;
    QString module;
    QStringList granules;
};

TEST_F(LeconDAuteur, DeLInscriptionDeLAuteurAuBilanDeLEleve) {
    Demarre();
    // The author registers and creates the course.
    InscritAuteur(u"Agnès Roux"_s);
    ASSERT_EQ(depart->Etat(), MenuAuteur);
    Clique(1); // "Je crée un nouveau cours"
    Saisit(u"Grammaire"_s);
    ASSERT_EQ(depart->Etat(), MenuAuteur);
    const QString cours = G().CoursCourant;
    ASSERT_EQ(LitCle(u"[TITRE]"_s, LitFichier(cours + u"descr.txt"_s)), u"Grammaire"_s);
    // The demonstration course's rule, copied into the new course as an author would.
    const QString demonstration = programme + u"Bases/BAS_DEM_FRANCAIS/exo/"_s + kDocument;
    ASSERT_TRUE(QDir().mkpath(cours + u"exo"_s));
    ASSERT_TRUE(QFile::copy(demonstration, cours + u"exo/"_s + kDocument));

    Clique(0); // "Je modifie ou complète ce cours"
    EXPECT_EQ(ouvertes.mid(0, 4),
              (QStringList{u"ParamCours"_s, u"EditeurModules"_s, u"EditeurTrous"_s, u"EditeurTrous"_s}));
    EXPECT_EQ(ecransJoues, 2) << "the lesson tried from the module editor";
    EXPECT_EQ(documentsLus, 1);
    EXPECT_EQ(depart->Etat(), MenuAuteur);
    // The author's try records nothing: the author's results are not made of tries.
    EXPECT_TRUE(Resultats().isEmpty()) << Resultats().join(u' ').toStdString();
    ASSERT_FALSE(module.isEmpty());

    // The archive: the two screens, the document and the script, with the lesson's line.
    const QString archive = cours + u"mod/"_s + module;
    ASSERT_EQ(granules.size(), 3);
    const QString deballe = Chemin(u"deballe/"_s);
    ASSERT_TRUE(DecompresseModule(deballe, archive));
    QStringList attendus{u"script.dat"_s};
    for (const QString& granule : std::as_const(granules)) {
        attendus.append(granule.section(u'|', 1));
    }
    attendus.sort();
    EXPECT_EQ(QDir(deballe).entryList(QDir::Files, QDir::Name), attendus);
    const QString script = TexteDuFichier(LitFichierDuModule(archive, kNomScript));
    EXPECT_TRUE(LitCle(u"[00]"_s, script).startsWith(u"Le chat|TRO_"_s)) << script.toStdString();
    EXPECT_TRUE(LitCle(u"[01]"_s, script).startsWith(u"La souris|TRO_"_s)) << script.toStdString();
    EXPECT_EQ(LitCle(u"[02]"_s, script), u"La règle : a ou à ?|"_s + kDocument);
    EXPECT_EQ(LitFichier(cours + u"mod/index.txt"_s).split(u"\r\n"_s, Qt::SkipEmptyParts),
              QStringList{module + u"||"_s + kTitreModule});

    // A pupil plays it from the start window, active again as the window manager leaves it.
    Active(*depart);
    Clique(3); // "Déconnexion"
    ASSERT_EQ(depart->Etat(), Accueil);
    InscritEleve(u"Léo Petit"_s);
    ASSERT_EQ(depart->Etat(), ChoixCours);
    CliqueLigne(depart->ListeCours(), IndexDeLigne(depart->ListeCours(), u"Grammaire"_s));
    Clique(0);
    ASSERT_EQ(depart->Etat(), ChoixLecon);
    ASSERT_EQ(depart->ListeLecons()->count(), 1);
    EXPECT_TRUE(depart->ListeLecons()->item(0)->text().startsWith(kTitreModule));
    CliqueLigne(depart->ListeLecons(), 0);
    rapports.clear();
    Clique(0); // "J'accède à la leçon sélectionnée"
    EXPECT_EQ(ecransJoues, 4);
    EXPECT_EQ(documentsLus, 2);
    ASSERT_EQ(rapports.size(), 1);
    EXPECT_TRUE(rapports[0].contains(u"Exercices terminés : 2"_s)) << rapports[0].toStdString();

    const QStringList resultats = Resultats();
    ASSERT_EQ(resultats.size(), 1);
    EXPECT_TRUE(
        resultats[0].startsWith(u"[DAT]2026-12-14|[BAS]Grammaire|[MOD]"_s + kTitreModule + u"|[DUM]00|"_s))
        << resultats[0].toStdString();
    EXPECT_TRUE(resultats[0].endsWith(u"|[ATR]3|[TRO]3|[ERR]0|[HLP]0|[TER]2|[PAS]0|"_s))
        << resultats[0].toStdString();
}
