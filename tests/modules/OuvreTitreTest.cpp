// The title chooser driven as an author would, with the keyboard and the mouse; and reached through
// the chooser seam, as the editors reach it.
#include "modules/OuvreTitre.h"

#include "core/ChoisisseursQt.h"
#include "core/CmDialog.h"
#include "modules/IndexationModule.h"
#include "regles/Codec1252.h"
#include "regles/Script.h"
#include "tests/modules/OutilsArchives.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Frappe.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString kCoursDemonstration = QStringLiteral(QUILLANE_PROGRAMME_DIR "/Bases/BAS_DEM_FRANCAIS/");
}

class FenetreOuvreTitre : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        G().reglages.TitreApplication = u"Quillane4"_s;
        G().CoursCourant = cours;
        G().dossiers.Sorties = Chemin(u"sorties/"_s);
        ASSERT_TRUE(QDir().mkpath(G().dossiers.Sorties));
        auto lanceur = std::make_unique<LanceurEnregistre>();
        lance = lanceur.get();
        G().services.lanceur = std::move(lanceur);
        EcritArbre(cours, {
                              {u"mod/index.txt"_s, VersCp1252(u"MOD_A.zip||Accords\r\nMOD_B.zip||Bêta\r\n"
                                                              u"MOD_C.zip||Conjugaison\r\n"_s)},
                              {u"mod/MOD_A.zip"_s, "A"},
                              {u"mod/MOD_B.zip"_s, "B"},
                              {u"mod/MOD_C.zip"_s, "C"},
                              {u"exo/TRO_A.txt"_s, "[TITRE]Les accords\r\n"},
                              {u"exo/MOD_A.zip"_s, "[TITRE]Pas un module\r\n"},
                          });
    }

    // Opens the window as the program does, for a pattern.
    std::unique_ptr<OuvreTitre> Ouvre(const QString& motif) {
        auto fenetre = std::make_unique<OuvreTitre>(motif);
        Montre(*fenetre);
        return fenetre;
    }
    static void Montre(QDialog& fenetre) {
        fenetre.show();
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    static QStringList Titres(const OuvreTitre& fenetre) {
        QStringList titres;
        for (int i = 0; i < fenetre.Liste()->count(); ++i) {
            titres.append(fenetre.Liste()->item(i)->text().trimmed());
        }
        return titres;
    }

    const QString cours = Chemin(u"cours/"_s);
    LanceurEnregistre* lance = nullptr;
};

TEST_F(FenetreOuvreTitre, AuClavierFlechesPremieresLettresEtEntreeQuiAnnule) {
    auto fenetre = Ouvre(u"MOD_*.zip"_s);
    EXPECT_EQ(fenetre->windowTitle(), u"Quillane4 - Ouvrir"_s);
    EXPECT_EQ(Titres(*fenetre), (QStringList{u"Accords"_s, u"Bêta"_s, u"Conjugaison"_s}));
    EXPECT_EQ(fenetre->Liste()->font().family(), u"Courier New"_s);
    EXPECT_EQ(fenetre->Liste()->item(0)->text().size(), 80);
    EXPECT_FALSE(fenetre->Liste()->accessibleName().isEmpty());
    EXPECT_TRUE(fenetre->BtnAnnuler()->isDefault());
    // Nothing is chosen at first, even with the focus in the list.
    EXPECT_EQ(QApplication::focusWidget(), fenetre->Liste());
    EXPECT_FALSE(fenetre->BtnOk()->isEnabled());
    EXPECT_FALSE(fenetre->BtnSupprimer()->isEnabled());

    QTest::keyClick(fenetre->Liste(), Qt::Key_Down);
    EXPECT_EQ(fenetre->Liste()->currentRow(), 0);
    EXPECT_TRUE(fenetre->BtnOk()->isEnabled());
    EXPECT_TRUE(fenetre->BtnSupprimer()->isEnabled());
    TapeTexte(fenetre->Liste(), u"co"_s);
    EXPECT_EQ(fenetre->Liste()->currentRow(), 2);
    QTest::keyClick(fenetre->Liste(), Qt::Key_Up);
    EXPECT_EQ(fenetre->Liste()->currentRow(), 1);

    // Enter cancels, even from the list with a line chosen or from the focused "Ok".
    QTest::keyClick(fenetre->Liste(), Qt::Key_Return);
    EXPECT_EQ(fenetre->result(), QDialog::Rejected);
    EXPECT_TRUE(fenetre->Choisi().isEmpty());
    fenetre->show();
    fenetre->BtnOk()->setFocus();
    QTest::keyClick(fenetre->BtnOk(), Qt::Key_Return);
    EXPECT_EQ(fenetre->result(), QDialog::Rejected);
    EXPECT_TRUE(fenetre->Choisi().isEmpty());

    // Space on "Ok" chooses.
    fenetre->show();
    QTest::keyClick(fenetre->BtnOk(), Qt::Key_Space);
    EXPECT_EQ(fenetre->result(), QDialog::Accepted);
    EXPECT_EQ(fenetre->Choisi(), u"MOD_B.zip"_s);
}

// Deleting a module removes its archive, not its line of the lesson index: the module is still
// listed until the course is reindexed.
TEST_F(FenetreOuvreTitre, UnModuleSupprimeResteListeJusquALaReindexation) {
    {
        auto fenetre = Ouvre(u"MOD_*.zip"_s);
        fenetre->Liste()->setCurrentRow(1);
        messages->reponses = {Reponse::Non};
        QTest::mouseClick(fenetre->BtnSupprimer(), Qt::LeftButton);
        ASSERT_EQ(messages->messages.size(), 1);
        EXPECT_EQ(messages->messages[0].texte, u"On supprime définitivement le fichier ?"_s);
        EXPECT_EQ(messages->messages[0].boutons, BoutonsMessage::OuiNon);
        EXPECT_TRUE(QFile::exists(cours + u"mod/MOD_B.zip"_s));
        EXPECT_EQ(fenetre->Liste()->count(), 3);
        EXPECT_TRUE(fenetre->EtiqCommentaire()->text().isEmpty());

        messages->reponses = {Reponse::Oui};
        QTest::mouseClick(fenetre->BtnSupprimer(), Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(cours + u"mod/MOD_B.zip"_s));
        EXPECT_EQ(Titres(*fenetre), (QStringList{u"Accords"_s, u"Conjugaison"_s}));
        EXPECT_EQ(fenetre->Liste()->currentRow(), 1); // the line now at the same place
        EXPECT_EQ(fenetre->EtiqCommentaire()->text(),
                  u"Il faudra réindexer le cours pour actualiser l'index des modules."_s);
        // The last line: the one before it is chosen.
        messages->reponses = {Reponse::Oui};
        QTest::mouseClick(fenetre->BtnSupprimer(), Qt::LeftButton);
        EXPECT_EQ(Titres(*fenetre), QStringList{u"Accords"_s});
        EXPECT_EQ(fenetre->Liste()->currentRow(), 0);
        // A screen file of the same name is not a module: it stays.
        EXPECT_TRUE(QFile::exists(cours + u"exo/MOD_A.zip"_s));
    }
    EXPECT_EQ(Titres(*Ouvre(u"MOD_*.zip"_s)), (QStringList{u"Accords"_s, u"Bêta"_s, u"Conjugaison"_s}));
    {
        // An archive already gone asks nothing, deletes nothing and reminds of the index.
        auto fenetre = Ouvre(u"MOD_*.zip"_s);
        messages->messages.clear();
        fenetre->Liste()->setCurrentRow(1);
        QTest::mouseClick(fenetre->BtnSupprimer(), Qt::LeftButton);
        EXPECT_TRUE(messages->messages.isEmpty());
        EXPECT_EQ(fenetre->Liste()->count(), 3);
        EXPECT_FALSE(fenetre->EtiqCommentaire()->text().isEmpty());
    }
    ASSERT_TRUE(ReindexeCours(cours, u"Modules"_s));
    // The deleted modules are gone (the one left cannot be read: its line has no title).
    EXPECT_EQ(LitFichier(cours + u"mod/index.txt"_s), u"MOD_A.zip||\r\n"_s);
    EXPECT_EQ(Ouvre(u"MOD_*.zip"_s)->Liste()->count(), 1);
}

TEST_F(FenetreOuvreTitre, DansUneListeDEcransRienASupprimer) {
    auto fenetre = Ouvre(u"*.*"_s);
    EXPECT_EQ(Titres(*fenetre), (QStringList{u"Les accords (tro_a.txt)"_s, u"Pas un module (mod_a.zip)"_s}));
    EXPECT_EQ(fenetre->Liste()->item(0)->text().size(), 103);
    EXPECT_FALSE(fenetre->BtnSupprimer()->isVisible());
    fenetre->Liste()->setCurrentRow(1);
    QTest::mouseClick(fenetre->BtnOk(), Qt::LeftButton);
    EXPECT_EQ(fenetre->Choisi(), u"MOD_A.zip"_s);
    EXPECT_TRUE(QFile::exists(cours + u"mod/MOD_A.zip"_s));
}

TEST_F(FenetreOuvreTitre, MotifSansFichier) {
    auto fenetre = Ouvre(u"SEG_*.txt"_s);
    EXPECT_EQ(fenetre->Liste()->count(), 0);
    QTest::keyClick(fenetre->Liste(), Qt::Key_Down);
    EXPECT_FALSE(fenetre->BtnOk()->isEnabled());
    EXPECT_FALSE(fenetre->BtnSupprimer()->isEnabled());
    QTest::mouseClick(fenetre->BtnImprimer(), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(G().dossiers.Sorties + u"orventis_titres.txt"_s));
    EXPECT_TRUE(lance->ouverts.isEmpty());
    EXPECT_TRUE(messages->messages.isEmpty());
    QTest::keyClick(fenetre->Liste(), Qt::Key_Return);
    EXPECT_EQ(fenetre->result(), QDialog::Rejected);
}

TEST_F(FenetreOuvreTitre, ImprimerEcritLaListeEtLOuvre) {
    auto fenetre = Ouvre(u"MOD_*.zip"_s);
    QTest::mouseClick(fenetre->BtnImprimer(), Qt::LeftButton);
    const QString liste = G().dossiers.Sorties + u"orventis_titres.txt"_s;
    EXPECT_EQ(LitOctets(liste), QByteArray("Accords\r\nB\xEAta\r\nConjugaison\r\n"));
    EXPECT_EQ(lance->ouverts, QStringList{liste});
    EXPECT_TRUE(fenetre->isVisible());

    // An outputs folder that cannot be written is told, and nothing is opened.
    G().dossiers.Sorties = Chemin(u"absent/"_s);
    lance->ouverts.clear();
    QTest::mouseClick(fenetre->BtnImprimer(), Qt::LeftButton);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].texte, u"La liste des titres n'a pas pu être écrite dans :\r\n"_s +
                                               G().dossiers.Sorties + u"orventis_titres.txt"_s);
    EXPECT_TRUE(lance->ouverts.isEmpty());
}

// The editors reach the chooser through the seam: the program's chooser opens this window modally.
TEST_F(FenetreOuvreTitre, ParLeChoisisseurDuProgramme) {
    G().services.choisisseurs = std::make_unique<ChoisisseursQt>(OuvreTitreModal);
    QString motifOuvert;
    G().services.ouvreurModal = [&](QDialog& d) {
        auto& fenetre = dynamic_cast<OuvreTitre&>(d);
        fenetre.show();
        motifOuvert = Titres(fenetre).join(u',');
        QTest::keyClick(fenetre.Liste(), Qt::Key_Down);
        QTest::keyClick(fenetre.Liste(), Qt::Key_End);
        QTest::mouseClick(fenetre.BtnOk(), Qt::LeftButton);
        return fenetre.result();
    };
    EXPECT_EQ(ChoisitTitre(u"MOD_*.zip"_s), u"MOD_C.zip"_s);
    EXPECT_EQ(motifOuvert, u"Accords,Bêta,Conjugaison"_s);
    G().services.ouvreurModal = [](QDialog& d) {
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    };
    EXPECT_TRUE(ChoisitTitre(u"MOD_*.zip"_s).isEmpty());
}

// In the demonstration course laid out by the build: a module, a screen and a document chosen by
// their titles, with the keyboard, through the seam the editors use.
TEST_F(FenetreOuvreTitre, DansLeCoursDeDemonstration) {
    G().CoursCourant = kCoursDemonstration;
    G().services.choisisseurs = std::make_unique<ChoisisseursQt>(OuvreTitreModal);
    QString aTaper;
    G().services.ouvreurModal = [&](QDialog& d) {
        auto& fenetre = dynamic_cast<OuvreTitre&>(d);
        Montre(fenetre);
        TapeTexte(fenetre.Liste(), aTaper);
        QTest::keyClick(fenetre.Liste(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), fenetre.BtnOk());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        return fenetre.result();
    };
    struct Cas {
        QString motif;
        QString aTaper;
        QString fichier;
    };
    const Cas cas[] = {
        {u"MOD_*.zip"_s, u"Leçon 4"_s, u"MOD_DEM_04.zip"_s},
        {u"TRO_*.txt"_s, u"Leçon 2 - Le bon"_s, u"TRO_DEM_B2.txt"_s},
        {u"RTF_*.*"_s, u"Leçon 4 - Au clair"_s, u"TXT_DEM_LUNE.txt"_s},
    };
    for (const Cas& c : cas) {
        aTaper = c.aTaper;
        EXPECT_EQ(ChoisitTitre(c.motif), c.fichier) << c.motif.toStdString();
    }
    EXPECT_TRUE(QFile::exists(kCoursDemonstration + u"mod/MOD_DEM_04.zip"_s));
}
