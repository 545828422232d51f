/*
 * Exercises the installation-folders dialog, which edits the BILAN, SORTIE and DECOMPRESSION keys
 * of Ressources/param.txt. Each test starts from a known param.txt with an extra AUTRE key, a
 * scripted folder chooser and a stop hook that only counts calls. Preset buttons and per-field
 * default buttons fill the three fields with stored forms such as {App}\Bilans\. Ok checks the
 * buffer folder, rewrites the file, tells the user and stops the program. Annuler leaves the file
 * untouched.
 */
#include "core/DossiersInstall.h"

#include "regles/Script.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class FenetreDossiersInstall : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        G().reglages.TitreApplication = u"Quillane4"_s;
        G().dossiers.Application = dossier.path() + u'/';
        G().dossiers.Ressources = dossier.path() + u"/Ressources/"_s;
        QDir().mkpath(G().dossiers.Ressources);
        EcritOctets(G().dossiers.Ressources + u"param.txt"_s,
                    "[APPLI]Quillane4|4\r\n[NOM_APPLI]Quillane4\r\n[BILAN]{App}\\bilan\\\r\n[SORTIE]S\\\r\n"
                    "[DECOMPRESSION]T\\\r\n[AUTRE]garde\r\n");
        // The raw pointer is taken before ownership moves into G().services, so tests can still
        // script and inspect the chooser.
        auto choix = std::make_unique<ChoisisseursScriptes>();
        choisisseurs = choix.get();
        G().services.choisisseurs = std::move(choix);
        // Stopping the program only increments a counter, so Ok can be tested without leaving the
        // test run.
        G().services.arreteProgramme = [this] { ++arrets; };
    }
    ChoisisseursScriptes* choisisseurs = nullptr;
    int arrets = 0;
};

TEST_F(FenetreDossiersInstall, ValeursStockeesEtPreselections) {
    DossiersInstall fenetre;
    EXPECT_EQ(fenetre.windowTitle(), u"Quillane4 - Paramètres d'installation du logiciel"_s);
    // Fields show the stored text unexpanded: field 0 is BILAN, field 1 is SORTIE and field 2 is
    // DECOMPRESSION.
    EXPECT_EQ(fenetre.Saisie(0)->text(), u"{App}\\bilan\\"_s);
    EXPECT_EQ(fenetre.Saisie(1)->text(), u"S\\"_s);
    EXPECT_EQ(fenetre.BtnParcourir(0)->toolTip(), u"Parcourir"_s);
    EXPECT_EQ(fenetre.BtnParDefaut(2)->toolTip(), u"Par défaut"_s);
    fenetre.show();

    // The USB preset keeps all three folders under {App}; the network preset then moves outputs
    // and buffer under {Temp}.
    QTest::mouseClick(fenetre.Bouton("Btn_CleUSB"), Qt::LeftButton);
    EXPECT_EQ(fenetre.Saisie(0)->text(), u"{App}\\Bilans\\"_s);
    EXPECT_EQ(fenetre.Saisie(1)->text(), u"{App}\\Sorties\\"_s);
    EXPECT_EQ(fenetre.Saisie(2)->text(), u"{App}\\Tampon\\"_s);
    QTest::mouseClick(fenetre.Bouton("Btn_Reseau"), Qt::LeftButton);
    EXPECT_EQ(fenetre.Saisie(1)->text(), u"{Temp}Quillane4_Sorties\\"_s);
    EXPECT_EQ(fenetre.Saisie(2)->text(), u"{Temp}Quillane4_Tampon\\"_s);
    // A field's own default button changes only that field; the global default button then sets
    // the buffer under the documents default too.
    QTest::mouseClick(fenetre.BtnParDefaut(1), Qt::LeftButton);
    EXPECT_EQ(fenetre.Saisie(1)->text(), u"{Mes Documents}\\ORVENTIS\\Quillane4\\"_s);
    QTest::mouseClick(fenetre.Bouton("Btn_Defaut"), Qt::LeftButton);
    EXPECT_EQ(fenetre.Saisie(2)->text(), u"{Mes Documents}\\ORVENTIS\\Quillane4\\tampon\\"_s);
    // Keyboard: the accelerator of "Sur &clé USB".
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    // The window must be active first, or Alt+C would not reach the button through its mnemonic.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    // A mnemonic animates the click, which lands a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.Saisie(0)->text() == u"{App}\\Bilans\\"_s; }, 2000));
}

TEST_F(FenetreDossiersInstall, ParcourirRendLaFormeStockee) {
    DossiersInstall fenetre;
    fenetre.show();
    // The chooser returns an absolute folder inside the program folder; the field gets it back
    // relative to {App}, with backslashes and a trailing one.
    choisisseurs->dossierChoisi = dossier.path() + u"/Donnees/Bilans"_s;
    QTest::mouseClick(fenetre.BtnParcourir(0), Qt::LeftButton);
    EXPECT_EQ(fenetre.Saisie(0)->text(), u"{App}\\Donnees\\Bilans\\"_s);
    EXPECT_EQ(choisisseurs->titres, QStringList{u"Choisissez un dossier"_s});
    // The chooser opens at the current BILAN value once expanded, bilan/ under the program folder.
    EXPECT_EQ(choisisseurs->departs, QStringList{dossier.path() + u"/bilan/"_s});
    // An empty choice, as when the chooser is cancelled, leaves the field as it was.
    choisisseurs->dossierChoisi.clear();
    QTest::mouseClick(fenetre.BtnParcourir(0), Qt::LeftButton);
    EXPECT_EQ(fenetre.Saisie(0)->text(), u"{App}\\Donnees\\Bilans\\"_s);
}

TEST_F(FenetreDossiersInstall, AppliquerEcritEtArrete) {
    DossiersInstall fenetre;
    fenetre.show();
    fenetre.Saisie(1)->setText(u"{App}\\Sorties\\"_s);
    QTest::mouseClick(fenetre.Bouton("Btn_Ok"), Qt::LeftButton);
    const QString param = LitFichier(G().dossiers.Ressources + u"param.txt"_s);
    // Only the edited key changes: AUTRE survives and the rewrite adds no blank line.
    EXPECT_EQ(LitCle(u"[SORTIE]"_s, param), u"{App}\\Sorties\\"_s);
    EXPECT_EQ(LitCle(u"[AUTRE]"_s, param), u"garde"_s);
    EXPECT_FALSE(param.contains(u"\r\n\r\n"_s));
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].titre, fenetre.windowTitle());
    EXPECT_EQ(
        messages->messages[0].texte,
        u"Les modifications seront prises en compte au prochain lancement du logiciel.\r\n"
        u"Vous pouvez au besoin migrer le dossier des bilans maintenant.\r\nLe programme va s'arrêter."_s);
    // After the notice, the stop hook has run exactly once.
    EXPECT_EQ(arrets, 1);
}

TEST_F(FenetreDossiersInstall, AnnulerNEcritRien) {
    // Raw bytes are compared, so even a rewrite with the same keys would be caught.
    const QByteArray avant = LitOctets(G().dossiers.Ressources + u"param.txt"_s);
    DossiersInstall fenetre;
    fenetre.show();
    fenetre.Saisie(0)->setText(u"ailleurs"_s);
    QTest::mouseClick(fenetre.Bouton("Btn_Annuler"), Qt::LeftButton);
    EXPECT_EQ(LitOctets(G().dossiers.Ressources + u"param.txt"_s), avant);
    EXPECT_EQ(arrets, 0);
    EXPECT_EQ(fenetre.result(), QDialog::Rejected);
}

// The unpacking folder is emptied at every lesson: a choice that would empty a folder of value is
// refused with its reason, and nothing is written.
TEST_F(FenetreDossiersInstall, UnTamponQuiEffaceraitUnDossierDeValeurEstRefuse) {
    const QByteArray avant = LitOctets(G().dossiers.Ressources + u"param.txt"_s);
    // Each case pairs a buffer value with the reason the refusal must give: the program folder, a
    // parent of it, the bilans or outputs folder chosen in the dialog, or a disk root.
    const std::pair<QString, QString> cas[] = {
        {u"{App}"_s, u"c'est le dossier du programme"_s},
        {u"{App}\\.."_s, u"il contient le dossier du programme"_s},
        {u"{App}\\bilan\\"_s, u"c'est le dossier des bilans choisi ici"_s},
        {u"S\\"_s, u"c'est le dossier des documents utilisateur choisi ici"_s},
        {u"/"_s, u"c'est la racine d'un disque"_s},
    };
    DossiersInstall fenetre;
    fenetre.show();
    for (const auto& [tampon, raison] : cas) {
        // Clearing the messages each turn counts exactly one error per refused Ok, and the same
        // dialog is reused for the next try.
        messages->messages.clear();
        fenetre.Saisie(2)->setText(tampon);
        QTest::mouseClick(fenetre.Bouton("Btn_Ok"), Qt::LeftButton);
        ASSERT_EQ(messages->messages.size(), 1) << tampon.toStdString();
        EXPECT_EQ(messages->messages[0].icone, IconeMessage::Erreur);
        EXPECT_EQ(messages->messages[0].texte,
                  QString(u"Ce dossier ne peut pas servir de tampon de décompression : "_s + raison +
                          u".\r\nTout ce qu'il contient directement est effacé à chaque leçon ouverte.\r\n"
                          u"Choisissez un dossier réservé à cet usage."_s))
            << tampon.toStdString();
        // A refusal writes nothing and does not stop the program.
        EXPECT_EQ(LitOctets(G().dossiers.Ressources + u"param.txt"_s), avant);
        EXPECT_EQ(arrets, 0);
    }
    // A folder of its own is taken.
    messages->messages.clear();
    fenetre.Saisie(2)->setText(u"{App}\\Tampon\\"_s);
    QTest::mouseClick(fenetre.Bouton("Btn_Ok"), Qt::LeftButton);
    EXPECT_EQ(LitCleFichier(u"[DECOMPRESSION]"_s, G().dossiers.Ressources + u"param.txt"_s),
              u"{App}\\Tampon\\"_s);
    EXPECT_EQ(arrets, 1);
}
