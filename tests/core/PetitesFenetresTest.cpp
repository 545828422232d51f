// The question box, the comment window, the notice, the help page and the launcher, driven as a
// person would.
#include "core/Commentaire.h"
#include "core/EtiquetteCliquable.h"
#include "core/Info.h"
#include "core/LanceurQt.h"
#include "core/MessagesQt.h"
#include "core/Msagbox.h"
#include "regles/Echelle.h"
#include "regles/Script.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

using namespace Qt::StringLiterals;

// Each test gets resource and output folders inside the temporary test folder, plus a launcher
// double whose pointer is kept after ownership moves to G().services.
class PetitesFenetres : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        G().reglages.TitreApplication = u"Quillane4"_s;
        G().dossiers.Ressources = dossier.path() + u'/';
        G().dossiers.Sorties = dossier.path() + u"/sorties/"_s;
        QDir().mkpath(G().dossiers.Sorties);
        auto lanceur = std::make_unique<LanceurEnregistre>();
        lance = lanceur.get();
        G().services.lanceur = std::move(lanceur);
    }
    LanceurEnregistre* lance = nullptr;
};

TEST_F(PetitesFenetres, TaillesPleinEcran) {
    // 1920×1080 divided by 4 gives 480×270. A 2560-wide screen gives the same, held to 16:9 by the
    // height, and 1280×1024 gives 320×180, held by the width. Divisors 1 and 3.5 give the full
    // width and 1080/3.5, about 308.6, rounded to 309.
    EXPECT_EQ(TaillePleinEcran({1920, 1080}, 4, 4), QSize(480, 270));
    EXPECT_EQ(TaillePleinEcran({2560, 1080}, 4, 4), QSize(480, 270));
    EXPECT_EQ(TaillePleinEcran({1280, 1024}, 4, 4), QSize(320, 180));
    EXPECT_EQ(TaillePleinEcran({1920, 1080}, 1, 3.5), QSize(1920, 309));
    // X and Y scale by 480/1000 and 270/500, so 500 becomes 240 and 250 becomes 135; font sizes
    // are all multiplied by one factor, 1.875 here.
    const Echelle echelle(QSize(480, 270), 1000, 500, 144);
    EXPECT_NEAR(echelle.Police(14) / 14, 1.875, 1e-9);
    EXPECT_EQ(echelle.X(500), 240);
    EXPECT_EQ(echelle.Y(250), 135);
}

TEST_F(PetitesFenetres, PointDInterrogationJamaisSeulSurSaLigne) {
    G().ChaineEchange = u"0"_s;
    const Msagbox boite(QuestionConfirmation(Confirmation::Recommencer));
    const QLabel& texte = *boite.EtiqTexte();
    // Laid out as the label wraps it: the last line holds more than the "?".
    QTextLayout mise(texte.text(), texte.font());
    mise.beginLayout();
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        ligne.setLineWidth(texte.width());
    }
    mise.endLayout();
    const QTextLine derniere = mise.lineAt(mise.lineCount() - 1);
    EXPECT_GT(derniere.textLength(), 2) << mise.lineCount();
}

TEST_F(PetitesFenetres, BoiteDeMessageDansLaPoliceDuProgrammeSurUneLigne) {
    const QString texte = u"Le dossier de décompression est : /home/classe/Documents/tampon/"_s;
    QFont police;
    int largeur = 0;
    // Affiche blocks while the modal box is open; a zero-delay timer runs inside its event loop to
    // read the label and then close the box through its first button.
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(boite);
        const auto* etiquette = boite->findChild<QLabel*>(u"qt_msgbox_label"_s);
        ASSERT_TRUE(etiquette);
        police = etiquette->font();
        largeur = etiquette->width();
        boite->buttons().first()->click();
    });
    MessagesQt().Affiche(IconeMessage::Information, u"Quillane4"_s, texte, BoutonsMessage::Ok);
    EXPECT_EQ(police.family(), u"Arial"_s);
    // The label must be at least as wide as the text's advance in its own font, so the path fits
    // on one line.
    EXPECT_GE(largeur, QFontMetrics(police).horizontalAdvance(texte));
}

TEST_F(PetitesFenetres, QuestionBoxTailleEtReponses) {
    G().ChaineEchange = u"0"_s;
    Msagbox boite(u"On passe cet écran ?"_s);
    EXPECT_EQ(boite.size(), QSize(256, 144));
    EXPECT_EQ(boite.windowTitle(), u"Quillane4"_s);
    EXPECT_EQ(boite.Question(), u"On passe cet écran ?"_s);
    // In the label the space before "?" becomes a non-breaking space, while Question() returns the
    // text as given.
    EXPECT_EQ(boite.EtiqTexte()->text(), u"On passe cet écran\u00A0?"_s);
    // Oui sits to the left of Non, on the same row.
    EXPECT_LT(boite.BtnOui()->x() + boite.BtnOui()->width(), boite.BtnNon()->x());
    EXPECT_EQ(boite.BtnOui()->y(), boite.BtnNon()->y());
    EXPECT_EQ(boite.BtnOui()->cursor().shape(), Qt::PointingHandCursor);

    boite.show();
    // Hovering over Oui and focusing it highlights Oui alone.
    QTest::mouseMove(boite.BtnOui(), QPoint(2, 2));
    boite.BtnOui()->setFocus();
    EXPECT_TRUE(boite.BtnOui()->EstSurlignee());
    EXPECT_FALSE(boite.BtnNon()->EstSurlignee());
    // Non closes the box as Accepted and leaves ChaineEchange at 0.
    QTest::mouseClick(boite.BtnNon(), Qt::LeftButton);
    EXPECT_EQ(G().ChaineEchange, u"0"_s);
    EXPECT_EQ(boite.result(), QDialog::Accepted);
}

TEST_F(PetitesFenetres, ConfirmeAuClavierEtALaSouris) {
    struct Cas {
        std::function<void(Msagbox&)> geste;
        bool attendu;
    };
    const Cas cas[] = {
        {[](Msagbox& b) { QTest::mouseClick(b.BtnOui(), Qt::LeftButton); }, true},
        {[](Msagbox& b) { QTest::mouseClick(b.BtnNon(), Qt::LeftButton); }, false},
        {[](Msagbox& b) { QTest::keyClick(&b, Qt::Key_O); }, true},
        {[](Msagbox& b) {
             // Return on the focused Non answers Non.
             b.BtnNon()->setFocus();
             QTest::keyClick(b.BtnNon(), Qt::Key_Return);
         },
         false},
        // Closing without an answer never confirms, even full screen.
        {[](Msagbox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false},
    };
    QStringList questions;
    for (const auto& c : cas) {
        // The modal opener is replaced, so each gesture acts on the real box that Confirme builds;
        // the callback returns the box's result to Confirme.
        G().services.ouvreurModal = [&](QDialog& fenetre) {
            auto& boite = dynamic_cast<Msagbox&>(fenetre);
            questions.append(boite.Question());
            boite.show();
            c.geste(boite);
            return boite.result();
        };
        EXPECT_EQ(Confirme(Confirmation::Abandonner, true), c.attendu);
        // Confirme leaves ChaineEchange empty after every gesture.
        EXPECT_TRUE(G().ChaineEchange.isEmpty());
    }
    // Abandonner asks about going back to the home screen.
    EXPECT_EQ(questions.first(), u"On revient à l'accueil ?"_s);
    EXPECT_EQ(QuestionConfirmation(Confirmation::Recommencer), u"On recommence cet exercice ?"_s);
    EXPECT_EQ(QuestionConfirmation(Confirmation::Passer), u"On passe cet écran ?"_s);
}

TEST_F(PetitesFenetres, CommentaireSurTroisLignes) {
    // Bars in TEXTE split it into lines; the constructor reads the exchange string and empties it.
    G().ChaineEchange = u"[TEXTE]Première|deuxième|troisième\r\n[PLEIN_ECRAN]0\r\n"_s;
    Commentaire fenetre;
    EXPECT_TRUE(G().ChaineEchange.isEmpty());
    EXPECT_EQ(fenetre.windowTitle(), u"Commentaires"_s);
    // Without full screen, the window has the fixed size 1024 by 165.
    EXPECT_EQ(fenetre.size(), QSize(1024, 165));
    EXPECT_EQ(fenetre.AfficheTexte()->document()->blockCount(), 3);
    EXPECT_EQ(fenetre.AfficheTexte()->toPlainText(), u"Première\ndeuxième\ntroisième"_s);
    EXPECT_TRUE(fenetre.AfficheTexte()->isReadOnly());
    EXPECT_EQ(fenetre.AfficheTexte()->accessibleName(), u"Commentaire"_s);
    fenetre.show();
    // Suite hides the window and clears its text.
    QTest::mouseClick(fenetre.BtnSuite(), Qt::LeftButton);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.AfficheTexte()->toPlainText().isEmpty());

    // "[PLEIN_ECRAN]0" does not undo the installation's full-screen setting.
    G().reglages.PleinEcran = true;
    G().ChaineEchange = u"[TEXTE]Seul\r\n[PLEIN_ECRAN]0\r\n"_s;
    const Commentaire plein;
    // The full-screen size comes from the primary screen with divisors 1 and 3.5, as in the worked
    // example of TaillesPleinEcran.
    EXPECT_EQ(plein.size(), TaillePleinEcran(QGuiApplication::primaryScreen()->geometry().size(), 1, 3.5));
}

TEST_F(PetitesFenetres, NoticeEffaceeQuandOnCoche) {
    const QString fichier = G().dossiers.Ressources + u"info.txt"_s;
    // Bars in info.txt become line breaks in the notice.
    ASSERT_TRUE(EcritOctets(fichier, "Bienvenue|dans la version 4\r\n"));
    bool montree = false;
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        auto& info = dynamic_cast<Info&>(fenetre);
        montree = true;
        EXPECT_EQ(info.EtiqTexte()->toPlainText(), u"Bienvenue\ndans la version 4\n"_s);
        EXPECT_EQ(info.BtnOk()->text(), u"&ok"_s);
        info.show();
        // Ticking the box deletes info.txt at once and hides the box.
        QTest::mouseClick(info.Check1(), Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(fichier));
        EXPECT_FALSE(info.Check1()->isVisible());
        QTest::mouseClick(info.BtnOk(), Qt::LeftButton);
        return info.result();
    };
    AfficheInfoSiPresente();
    EXPECT_TRUE(montree);
    montree = false;
    // Once the file is gone, the notice is not shown again.
    AfficheInfoSiPresente();
    EXPECT_FALSE(montree);
}

TEST_F(PetitesFenetres, PageDAideEtLanceur) {
    // No help file: an empty page, opened all the same.
    AfficheAide(u"TRO_"_s);
    const QString page = G().dossiers.Sorties + u"aide.txt"_s;
    EXPECT_EQ(lance->ouverts, QStringList{page});
    EXPECT_EQ(LitOctets(page), QByteArray("\r\n"));

    // aides.txt is keyed by the prefix passed to AfficheAide; bars become CRLF lines in aide.txt,
    // which replaces the previous page.
    ASSERT_TRUE(EcritOctets(G().dossiers.Ressources + u"aides.txt"_s, "[MOD_]Ligne 1|Ligne 2\r\n"));
    AfficheAide(u"MOD_"_s);
    EXPECT_EQ(LitOctets(page), QByteArray("Ligne 1\r\nLigne 2\r\n"));
    EXPECT_TRUE(messages->messages.isEmpty());

    // A launch failure is reported under the problem title, with a text chosen by the kind of
    // failure.
    lance->echec = EchecLancement::SansAssociation;
    Lance(page);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].titre, u"Quillane4 - Problème"_s);
    EXPECT_EQ(messages->messages[0].texte, u"Pas d'extension de fichier ou d'association"_s);
}

TEST_F(PetitesFenetres, LanceurReelSignaleLesFichiersAbsents) {
    LanceurQt reel;
    // The real launcher tells a missing file in an existing folder apart from a missing folder.
    EXPECT_EQ(reel.Ouvre(dossier.path() + u"/absent.txt"_s), EchecLancement::FichierNonTrouve);
    EXPECT_EQ(reel.Ouvre(dossier.path() + u"/nulle/part/absent.txt"_s), EchecLancement::CheminNonTrouve);
    EXPECT_EQ(MessageEchecLancement(EchecLancement::FichierNonTrouve), u"Fichier non trouvé"_s);
    EXPECT_EQ(MessageEchecLancement(EchecLancement::Autre), u"Une erreur est survenue"_s);
}
