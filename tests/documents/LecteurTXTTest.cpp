/*
 * Checks the reader for a text-with-image document: an instruction line, a text box and a picture
 * placed in a frame, with a "Suite" button and an optional "Ecouter" button. The fixture swaps in
 * a MediaEnregistre that records sound calls, creates a course folder with exo and img subfolders
 * plus a buffer folder, and Ouvre writes the document into exo before opening the reader on it.
 * The tests cover the layout in thousandths of the frame, the font and colour keys, full screen,
 * sound playback, keyboard closing, where pictures are looked up, the lesson report mode and hover
 * highlighting.
 */
#include "documents/LecteurTXT.h"

#include "core/EtiquetteCliquable.h"
#include "documents/DocumentTXT.h"
#include "regles/Script.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/MediaEnregistre.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Folder paths here end with a separator so names can be appended directly, as in CoursCourant +
// "exo".
QString Avec(const QString& dossier) {
    return QDir::toNativeSeparators(dossier) + QDir::separator();
}

// A solid red BMP of the given size; tests that write two files with the same name give them
// different sizes to tell which one was loaded.
bool EcritImage(const QString& chemin, QSize taille) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image.save(chemin, "BMP");
}

// Within one pixel: units are rounded to pixels once per edge.
::testing::AssertionResult Proche(int obtenu, double attendu) {
    // A difference of exactly one still passes: 990 units at 1.024 give 1013.76, so 1013 and 1014
    // pass and 1015 fails.
    if (std::abs(obtenu - attendu) <= 1.0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << obtenu << " au lieu de " << attendu;
}

} // namespace

class LecteurTexteImage : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        G().reglages.TitreApplication = u"Quillane4"_s;
        // The raw pointer is taken before ownership moves into G(), so tests can read the recorded
        // calls while G() holds the service.
        auto media = std::make_unique<MediaEnregistre>();
        sons = media.get();
        G().services.media = std::move(media);
        // Ending with a separator lets "exo", "img" and picture names be appended below.
        G().CoursCourant = Avec(Chemin(u"BAS_1"_s));
        G().dossiers.Tampon = Avec(Chemin(u"tampon"_s));
        // Each folder must exist before a test writes a document or a picture into it.
        ASSERT_TRUE(QDir().mkpath(G().CoursCourant + u"exo"_s));
        ASSERT_TRUE(QDir().mkpath(G().CoursCourant + u"img"_s));
        ASSERT_TRUE(QDir().mkpath(G().dossiers.Tampon));
        exo = G().CoursCourant + u"exo"_s + QDir::separator();
    }

    // Writes the document into the course's "exo" folder and opens the reader on it.
    std::unique_ptr<LecteurTXT> Ouvre(const QString& document, bool pleinEcran = false) {
        // Every call writes the same file name, so a second Ouvre in one test replaces the
        // previous document.
        const QString chemin = exo + u"TXT_ABC_B16AK7.txt"_s;
        // EXPECT rather than ASSERT, since an ASSERT cannot sit in a function that returns a
        // value; a failed write is recorded and the reader still opens.
        EXPECT_TRUE(EcritFichier(chemin, document));
        return std::make_unique<LecteurTXT>(OuvertureEcran{chemin, pleinEcran});
    }

    // Non-owning; the service itself lives in G().services.media.
    MediaEnregistre* sons = nullptr;
    QString exo;
};

TEST_F(LecteurTexteImage, ConsigneTexteEtLegende) {
    const auto lecteur =
        Ouvre(u"[TITRE]Le loup\r\n[CONSIGNE]Lis ce texte.\r\n[TEXTE]Il était une fois|un loup.\r\n"
              "[TX]0\r\n[TY]0\r\n[TW]1000\r\n[TH]1000"_s);
    // A document opened from a file is not in report mode.
    EXPECT_FALSE(lecteur->ModeBilan());
    EXPECT_EQ(lecteur->windowTitle(), u"Quillane4 - Document"_s);
    EXPECT_EQ(lecteur->size(), QSize(1024, 576));
    EXPECT_EQ(lecteur->EtiqTexte(0)->text(), u"Lis ce texte."_s);
    // A "|" in [TEXTE] becomes a line break; EtiqTexte(0) holds [CONSIGNE] and EtiqTexte(1) the
    // text.
    EXPECT_EQ(lecteur->EtiqTexte(1)->text(), u"Il était une fois\nun loup."_s);
    EXPECT_TRUE(lecteur->EtiqTexte(1)->isVisibleTo(lecteur.get()));
    EXPECT_TRUE(lecteur->EtiqTexte(1)->wordWrap());

    // The instruction at 5, 5 in grey, 14 points; the frame below it, 990 wide, 5 units above "Suite".
    EXPECT_EQ(lecteur->EtiqTexte(0)->pos(), QPoint(5, 6)); // 5 units: 5.12 and 5.76 pixels
    EXPECT_DOUBLE_EQ(lecteur->EtiqTexte(0)->font().pointSizeF(), 14.0);
    EXPECT_EQ(lecteur->EtiqTexte(0)->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    const QRect cadre = lecteur->Cadre();
    EXPECT_TRUE(Proche(cadre.left(), 5 * 1.024));
    EXPECT_TRUE(Proche(cadre.width(), 990 * 1.024));
    // The frame starts 5 units below the instruction's bottom edge, so a taller instruction pushes
    // the frame down.
    EXPECT_TRUE(Proche(cadre.top(), lecteur->EtiqTexte(0)->geometry().bottom() + 1 + 5 * 1.152));
    // The frame ends 5 units above Suite's top, whatever the button's height.
    EXPECT_TRUE(Proche(cadre.bottom() + 1, lecteur->Btn(0)->y() - 5 * 1.152));

    // "Suite": right edge at 985, bottom at 495.
    const auto* suite = lecteur->Btn(0);
    EXPECT_EQ(suite->text(), u"Suite"_s);
    EXPECT_TRUE(Proche(suite->geometry().right() + 1, 985 * 1.024));
    EXPECT_TRUE(Proche(suite->geometry().bottom() + 1, 495 * 1.152));
    EXPECT_DOUBLE_EQ(suite->font().pointSizeF(), 14.0);
    EXPECT_EQ(suite->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(LecteurTexteImage, BoitesPlaceesEnMillemesDuCadre) {
    // One picture serves every case; each case gives the text box and the picture box the same
    // four values, so both are expected at the same place.
    ASSERT_TRUE(EcritImage(G().CoursCourant + u"img/photo.bmp"_s, {40, 30}));
    const struct {
        int x, y, l, h;
    } cas[] = {
        {0, 0, 1000, 1000},
        {100, 250, 500, 500},
        {1200, 1100, 400, 1500}, // beyond the frame: not clipped
        {-100, -50, 300, 200},   // before the frame
    };
    for (const auto& c : cas) {
        const auto cles = [&](const char* prefixe) {
            return QStringLiteral("[%1X]%2\r\n[%1Y]%3\r\n[%1W]%4\r\n[%1H]%5\r\n")
                .arg(QLatin1String(prefixe))
                .arg(c.x)
                .arg(c.y)
                .arg(c.l)
                .arg(c.h);
        };
        const auto lecteur = Ouvre(u"[TEXTE]Texte\r\n[IMG]photo.bmp\r\n"_s + cles("T") + cles("I"));
        const QRect cadre = lecteur->Cadre();
        for (const QLabel* boite : {lecteur->EtiqTexte(1), lecteur->Apercu()}) {
            SCOPED_TRACE(boite->objectName().toStdString() + " " + std::to_string(c.x));
            ASSERT_TRUE(boite->isVisibleTo(lecteur.get()));
            const QRect g = boite->geometry();
            // Values are thousandths of the frame: on a 1014-pixel-wide frame, x = 100 lands 101.4
            // pixels right of its left edge and a width of 500 is 507 pixels.
            EXPECT_TRUE(Proche(g.x(), cadre.x() + cadre.width() * c.x / 1000.0));
            EXPECT_TRUE(Proche(g.y(), cadre.y() + cadre.height() * c.y / 1000.0));
            EXPECT_TRUE(Proche(g.width(), cadre.width() * c.l / 1000.0));
            EXPECT_TRUE(Proche(g.height(), cadre.height() * c.h / 1000.0));
        }
        // 1200 starts past the frame's right edge and 1100 + 1500 ends below it; the box keeps
        // that place.
        if (c.x > 1000) {
            EXPECT_GT(lecteur->EtiqTexte(1)->x(), cadre.right());
            EXPECT_GT(lecteur->EtiqTexte(1)->geometry().bottom(), cadre.bottom());
        }
        // Negative values put the box left of and above the frame.
        if (c.x < 0) {
            EXPECT_LT(lecteur->EtiqTexte(1)->x(), cadre.left());
            EXPECT_LT(lecteur->Apercu()->y(), cadre.top());
        }
        // The picture is stretched to its box; the text lies in front of it.
        EXPECT_TRUE(lecteur->Apercu()->hasScaledContents());
        const auto enfants = lecteur->children();
        // A later child widget is stacked above its earlier siblings, so the text box must come
        // after the picture in the children list.
        EXPECT_GT(enfants.indexOf(lecteur->EtiqTexte(1)), enfants.indexOf(lecteur->Apercu()));
    }
}

TEST_F(LecteurTexteImage, PoliceTailleGrasCouleurEtAlignement) {
    const struct {
        const char* cles;
        const char* police;
        double points;
        bool gras;
        QColor couleur;
        Qt::Alignment alignement;
    } cas[] = {
        {"[FS]11\r\n", "Arial", 14, false, QColor(0, 0, 0), Qt::AlignLeft},
        {"[FS]-2\r\n[FN]3\r\n", "Arial", 14, false, QColor(0, 0, 0), Qt::AlignLeft},
        {"[FS]0\r\n[FN]1\r\n[FB]1\r\n[AL]1\r\n[FC]0000FF\r\n", "Times New Roman", 8, true, QColor(255, 0, 0),
         Qt::AlignRight},
        {"[FS]10\r\n[FN]2\r\n[FB]0\r\n[AL]2\r\n[FC]FF0000\r\n", "Courier New", 24, false, QColor(0, 0, 255),
         Qt::AlignHCenter},
    };
    // Values outside the known ones fall back: [FS]11 and [FS]-2 give 14 points and [FN]3 gives
    // Arial, like the first case.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cles);
        const auto lecteur =
            Ouvre(u"[TEXTE]Bonjour\r\n[TW]500\r\n[TH]500\r\n"_s + QString::fromLatin1(c.cles));
        const QLabel* texte = lecteur->EtiqTexte(1);
        EXPECT_EQ(texte->font().family(), QString::fromLatin1(c.police));
        EXPECT_DOUBLE_EQ(texte->font().pointSizeF(), c.points);
        EXPECT_EQ(texte->font().bold(), c.gras);
        // [FC] is read with blue first: 0000FF gives red and FF0000 gives blue.
        EXPECT_EQ(texte->palette().color(QPalette::WindowText), c.couleur);
        // [AL]1 aligns right, [AL]2 centres, and the left is kept otherwise.
        EXPECT_EQ(texte->alignment() & Qt::AlignHorizontal_Mask, c.alignement);
        // The label paints no background, so a picture behind it stays visible.
        EXPECT_FALSE(texte->autoFillBackground()) << "fond transparent";
    }
}

TEST_F(LecteurTexteImage, PleinEcranSelonLaChaineOuLeReglage) {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QSize plein = TaillePleinEcran(ecran->geometry().size(), 1, 1);
    // Otherwise the base and full-screen cases could not be told apart.
    ASSERT_NE(plein, QSize(1024, 576));
    const struct {
        bool demande;
        bool reglage;
        QSize taille;
    } cas[] = {
        {false, false, {1024, 576}},
        {true, false, plein},
        {false, true, plein},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.demande ? "demandé" : "") + (c.reglage ? " avec le réglage" : ""));
        // Each case sets the setting and the request; either one alone is expected to open at the
        // full-screen size.
        G().reglages.PleinEcran = c.reglage;
        const auto lecteur = Ouvre(u"[TEXTE]Bonjour\r\n[FS]5\r\n[TW]500\r\n[TH]500"_s, c.demande);
        EXPECT_EQ(lecteur->size(), c.taille);
        const double facteur = c.taille.height() / 576.0;
        // Sizes scale with the height: [FS]5 gives 14 points at 576 pixels high, and 14 * 1.875 =
        // 26.25 on a 1080-pixel screen.
        EXPECT_DOUBLE_EQ(lecteur->EtiqTexte(1)->font().pointSizeF(), 14 * facteur);
        EXPECT_DOUBLE_EQ(lecteur->Btn(0)->font().pointSizeF(), 14 * facteur);
        // Suite's right edge stays at 985 thousandths of whatever width the window has.
        EXPECT_TRUE(Proche(lecteur->Btn(0)->geometry().right() + 1, 985 * c.taille.width() / 1000.0));
    }
}

TEST_F(LecteurTexteImage, SansSonEcouterCacheEtRienNeJoue) {
    const auto lecteur = Ouvre(u"[TEXTE]Bonjour"_s);
    // Without [SON] the Ecouter button stays hidden and loading plays nothing.
    EXPECT_FALSE(lecteur->Btn(1)->isVisibleTo(lecteur.get()));
    EXPECT_TRUE(sons->appels.isEmpty());
    lecteur->show();
    lecteur->Btn(0)->setFocus();
    QTest::mouseClick(lecteur->Btn(0), Qt::LeftButton);
    EXPECT_EQ(lecteur->result(), QDialog::Accepted);
    EXPECT_FALSE(lecteur->isVisible());
    // Closing asks the media service to close everything, with an empty argument, even when
    // nothing played.
    EXPECT_EQ(sons->appels, (QList<MediaEnregistre::Appel>{{MediaEnregistre::Operation::FermeTout, {}}}));
}

TEST_F(LecteurTexteImage, SonJoueAuChargementPuisParEcouter) {
    const auto lecteur = Ouvre(u"[TEXTE]Bonjour\r\n[SON]voix.mp3"_s);
    const QString son = exo + u"voix.mp3"_s; // the document's folder, whether the file exists or not
    EXPECT_EQ(lecteur->CheminSon(), son);
    const auto* ecouter = lecteur->Btn(1);
    EXPECT_TRUE(ecouter->isVisibleTo(lecteur.get()));
    EXPECT_EQ(ecouter->text(), u"Ecouter"_s);
    // 5 units left of "Suite", on its line.
    EXPECT_TRUE(Proche(lecteur->Btn(0)->x() - ecouter->geometry().right() - 1, 5 * 1.024));
    EXPECT_EQ(ecouter->y(), lecteur->Btn(0)->y());
    using Op = MediaEnregistre::Operation;
    // The sound plays once while the reader is built, before it is shown.
    EXPECT_EQ(sons->appels, (QList<MediaEnregistre::Appel>{{Op::JoueSon, son}}));

    lecteur->show();
    // A click on Ecouter plays again without closing.
    QTest::mouseClick(lecteur->Btn(1), Qt::LeftButton);
    EXPECT_TRUE(lecteur->isVisible());
    // Space on Ecouter plays; Enter closes the document wherever the focus is.
    lecteur->Btn(1)->setFocus();
    QTest::keyClick(lecteur->Btn(1), Qt::Key_Space);
    QTest::keyClick(lecteur->Btn(1), Qt::Key_Return);
    EXPECT_FALSE(lecteur->isVisible());
    // Three plays in all (load, click, Space), then one FermeTout when Return closes.
    EXPECT_EQ(sons->appels,
              (QList<MediaEnregistre::Appel>{
                  {Op::JoueSon, son}, {Op::JoueSon, son}, {Op::JoueSon, son}, {Op::FermeTout, {}}}));
}

TEST_F(LecteurTexteImage, SonAvecUnDossierRefuse) {
    // A sound name that climbs out of the document's folder is refused: no Ecouter button and no
    // call to the media service.
    const auto lecteur = Ouvre(u"[TEXTE]Bonjour\r\n[SON]../../voix.mp3"_s);
    EXPECT_FALSE(lecteur->Btn(1)->isVisibleTo(lecteur.get()));
    EXPECT_TRUE(sons->appels.isEmpty());
}

TEST_F(LecteurTexteImage, EntreeFermeEchapNeFermePas) {
    for (const auto touche : {Qt::Key_Return, Qt::Key_Enter}) {
        const auto lecteur = Ouvre(u"[TEXTE]Bonjour"_s);
        lecteur->show();
        // Escape is ignored; only Return or the keypad Enter closes, with an accepted result.
        QTest::keyClick(lecteur.get(), Qt::Key_Escape);
        EXPECT_TRUE(lecteur->isVisible());
        QTest::keyClick(lecteur.get(), touche);
        EXPECT_FALSE(lecteur->isVisible());
        EXPECT_EQ(lecteur->result(), QDialog::Accepted);
    }
}

TEST_F(LecteurTexteImage, ImagePriseDuTamponPendantUneLecon) {
    // The same name in both places with different sizes: 40 by 30 in the buffer, 20 by 10 in the
    // course's img folder.
    ASSERT_TRUE(EcritImage(G().dossiers.Tampon + u"photo.bmp"_s, {40, 30}));
    ASSERT_TRUE(EcritImage(G().CoursCourant + u"img/photo.bmp"_s, {20, 10}));
    const QString document = u"[IMG]photo.bmp\r\n[IW]100\r\n[IH]100"_s;

    // During a lesson the picture comes from the buffer folder.
    G().LeconEnCours = true;
    auto lecteur = Ouvre(document);
    ASSERT_TRUE(lecteur->Apercu()->isVisibleTo(lecteur.get()));
    EXPECT_EQ(lecteur->Apercu()->pixmap().size(), QSize(40, 30));
    // A picture and no text: no text box.
    EXPECT_FALSE(lecteur->EtiqTexte(1)->isVisibleTo(lecteur.get()));

    // Outside a lesson it comes from the course's img folder.
    G().LeconEnCours = false;
    lecteur = Ouvre(document);
    ASSERT_TRUE(lecteur->Apercu()->isVisibleTo(lecteur.get()));
    EXPECT_EQ(lecteur->Apercu()->pixmap().size(), QSize(20, 10));
}

TEST_F(LecteurTexteImage, ImageIlisibleOuAbsenteLaissee) {
    ASSERT_TRUE(EcritOctets(G().CoursCourant + u"img/abime.jpg"_s, "pas une image"));
    // Bytes that are no image, a file that does not exist, and a name with a folder in it.
    for (const char* nom : {"abime.jpg", "absente.gif", "../img/abime.jpg"}) {
        SCOPED_TRACE(nom);
        const auto lecteur =
            Ouvre(u"[TEXTE]Le texte reste.\r\n[TW]500\r\n[TH]500\r\n[IW]500\r\n[IH]500\r\n[IMG]"_s +
                  QString::fromLatin1(nom));
        // In each case the picture box is hidden while the text stays, and no message is recorded
        // for the user.
        EXPECT_FALSE(lecteur->Apercu()->isVisibleTo(lecteur.get()));
        EXPECT_TRUE(lecteur->EtiqTexte(1)->isVisibleTo(lecteur.get()));
        EXPECT_EQ(lecteur->EtiqTexte(1)->text(), u"Le texte reste."_s);
        EXPECT_TRUE(messages->messages.isEmpty());
    }
    // Text and no picture.
    const auto lecteur = Ouvre(u"[TEXTE]Seul"_s);
    EXPECT_FALSE(lecteur->Apercu()->isVisibleTo(lecteur.get()));
}

TEST_F(LecteurTexteImage, DocumentAbsentMontreUneFenetreVide) {
    // A missing file gives the usual title, an empty instruction and neither box.
    LecteurTXT lecteur(OuvertureEcran{exo + u"TXT_absent.txt"_s, false});
    EXPECT_EQ(lecteur.windowTitle(), u"Quillane4 - Document"_s);
    EXPECT_TRUE(lecteur.EtiqTexte(0)->text().isEmpty());
    EXPECT_FALSE(lecteur.EtiqTexte(1)->isVisibleTo(&lecteur));
    EXPECT_FALSE(lecteur.Apercu()->isVisibleTo(&lecteur));
}

TEST_F(LecteurTexteImage, ModeBilan) {
    G().reglages.PleinEcran = true; // the report keeps its base layout all the same
    const QString bilan =
        u"[DAT]2026-03-14\r\n[BAS]Le français en CE2\r\n[MOD]Leçon 1\r\n[DUM]09\r\n[ATR]0\r\n"
        "[TRO]0\r\n[ERR]0\r\n[HLP]0\r\n[TER]0\r\n[PAS]0\r\n"_s;
    // Built from a lesson report string instead of a file path, which also turns the title to
    // "Bilan".
    LecteurTXT lecteur(RapportDeLecon{bilan});
    EXPECT_TRUE(lecteur.ModeBilan());
    EXPECT_EQ(lecteur.windowTitle(), u"Quillane4 - Bilan"_s);
    EXPECT_EQ(lecteur.size(), QSize(1024, 576));
    const QLabel* texte = lecteur.EtiqTexte(1);
    // Each label is padded on the left to 19 characters so the colons line up: "Cours" gets 14
    // spaces. The text starts with two empty lines, and [DAT] is not shown.
    EXPECT_EQ(texte->text(), u"\n\n"
                             "              Cours : Le français en CE2\n"
                             "              Leçon : Leçon 1\n"
                             "              Durée : 09\n"
                             "\n"
                             "          A trouver : 0\n"
                             "            Trouvés : 0\n"
                             "            Erreurs : 0\n"
                             "              Aides : 0\n"
                             "\n"
                             " Exercices terminés : 0\n"
                             "   Exercices passés : 0"_s);
    // The report text fills the whole frame, with no Ecouter, no picture and no sound played.
    EXPECT_EQ(texte->geometry(), lecteur.Cadre());
    EXPECT_EQ(texte->font().family(), u"Courier New"_s);
    EXPECT_DOUBLE_EQ(texte->font().pointSizeF(), 16.0);
    EXPECT_TRUE(texte->font().bold());
    EXPECT_EQ(texte->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_FALSE(lecteur.Btn(1)->isVisibleTo(&lecteur));
    EXPECT_FALSE(lecteur.Apercu()->isVisibleTo(&lecteur));
    EXPECT_TRUE(sons->appels.isEmpty());

    lecteur.show();
    QTest::keyClick(&lecteur, Qt::Key_Return);
    EXPECT_FALSE(lecteur.isVisible());
}

TEST_F(LecteurTexteImage, SansCoursNiTamponPasDImage) {
    // Pictures where an empty folder would lead: the working folder.
    const QString travail = Chemin(u"travail"_s);
    ASSERT_TRUE(QDir().mkpath(travail + u"/img"_s));
    ASSERT_TRUE(EcritImage(travail + u"/photo.bmp"_s, {8, 8}));
    ASSERT_TRUE(EcritImage(travail + u"/img/photo.bmp"_s, {8, 8}));
    const QString courant = QDir::currentPath();
    // Relative lookups from an empty folder would resolve against the working folder, which now
    // holds photo.bmp both at its root and in img.
    ASSERT_TRUE(QDir::setCurrent(travail));
    const QString document = u"[TEXTE]Texte\r\n[IMG]photo.bmp\r\n[IW]500\r\n[IH]500"_s;
    G().CoursCourant.clear();
    auto lecteur = Ouvre(document);
    // With no course folder there is no picture, though the name would resolve to a real file.
    EXPECT_FALSE(lecteur->Apercu()->isVisibleTo(lecteur.get()));
    G().LeconEnCours = true;
    G().dossiers.Tampon.clear();
    lecteur = Ouvre(document);
    // In a lesson with an empty buffer folder there is still no picture.
    EXPECT_FALSE(lecteur->Apercu()->isVisibleTo(lecteur.get()));
    // Restores the working folder for the tests that follow.
    QDir::setCurrent(courant);
}

TEST_F(LecteurTexteImage, LesBoutonsSeSurlignentSousLePointeur) {
    const auto lecteur = Ouvre(u"[TEXTE]Bonjour\r\n[SON]voix.mp3"_s);
    lecteur->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lecteur.get()));
    const auto* suite = lecteur->Btn(0);
    const auto* ecouter = lecteur->Btn(1);
    lecteur->Btn(1)->setFocus();
    // Focus highlights a button; moving the pointer onto the other one moves the highlight there,
    // and leaving both clears it.
    EXPECT_TRUE(ecouter->EstSurlignee());
    EXPECT_FALSE(suite->EstSurlignee());
    // The highlighted and normal colours both come from the settings.
    EXPECT_EQ(ecouter->palette().color(QPalette::WindowText), QColor::fromRgb(G().reglages.CouleurSurlignee));
    QTest::mouseMove(lecteur->Btn(0));
    EXPECT_TRUE(suite->EstSurlignee());
    EXPECT_FALSE(ecouter->EstSurlignee());
    // A point in the middle of the window, away from both buttons.
    QTest::mouseMove(lecteur.get(), QPoint(500, 300));
    EXPECT_FALSE(suite->EstSurlignee());
    EXPECT_EQ(suite->palette().color(QPalette::WindowText), QColor::fromRgb(G().reglages.CouleurNormale));
    EXPECT_EQ(suite->accessibleName(), u"Suite"_s);
    EXPECT_EQ(ecouter->accessibleName(), u"Ecouter"_s);
}
