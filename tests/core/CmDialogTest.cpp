// The standard dialogs as the editors call them: what goes into the chooser seam, and the program's
// own implementation of it driven on its real dialogs.
#include "core/CmDialog.h"

#include "core/ChoisisseursQt.h"
#include "core/DialoguePolice.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QAccessible>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
const QList<FiltreFichier> kImages = {
    {u"Fichiers image (*.jpg, *.bmp, *.gif)"_s, u"*.jpg; *.bmp; *.gif"_s},
    {u"Tous les fichiers (*.*)"_s, u"*.*"_s},
};
// The controls of a window that the keyboard reaches, or that show a choice, and that a screen
// reader would read without a name.
QStringList SansNom(QWidget& fenetre) {
    QStringList muets;
    for (QWidget* controle : fenetre.findChildren<QWidget*>()) {
        if (controle->isVisibleTo(&fenetre) &&
            (controle->focusPolicy() != Qt::NoFocus || qobject_cast<QLineEdit*>(controle) != nullptr) &&
            QAccessible::queryAccessibleInterface(controle)->text(QAccessible::Name).trimmed().isEmpty()) {
            muets.append(QString::fromUtf8(controle->metaObject()->className()) + u' ' +
                         controle->objectName());
        }
    }
    return muets;
}
} // namespace

class Dialogues : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        auto choix = std::make_unique<ChoisisseursScriptes>();
        choisisseurs = choix.get();
        G().services.choisisseurs = std::move(choix);
    }
    ChoisisseursScriptes* choisisseurs = nullptr;
};

TEST_F(Dialogues, OuvrirPasseLesFiltresEtLeDossierParDefaut) {
    choisisseurs->fichierChoisi = {u"/cours/img/lune.jpg"_s, u"lune.jpg"_s, 1};
    const FichierChoisi choisi = OuvreFichier(kImages, u"/cours/img"_s);
    EXPECT_EQ(choisi.nom, u"lune.jpg"_s);
    EXPECT_EQ(choisisseurs->filtresDemandes, QList<QList<FiltreFichier>>{kImages});
    EXPECT_EQ(choisisseurs->departs, QStringList{u"/cours/img"_s});

    choisisseurs->fichierChoisi = {};
    EXPECT_TRUE(OuvreFichier().Annule());
    EXPECT_EQ(choisisseurs->filtresDemandes[1],
              (QList<FiltreFichier>{{u"Tous les fichiers (*.*)"_s, u"*.*"_s}}));
    EXPECT_EQ(choisisseurs->departs[1], QDir::toNativeSeparators(QDir::currentPath()));
}

TEST_F(Dialogues, FiltresTelsQueQtLesLit) {
    EXPECT_EQ(FiltreQt(kImages[0]), u"Fichiers image (*.jpg, *.bmp, *.gif) (*.jpg *.bmp *.gif)"_s);
    EXPECT_EQ(FiltreQt(kImages[1]), u"Tous les fichiers (*.*) (*)"_s);
    EXPECT_EQ(FiltreQt({u"Sons"_s, u" *.wav ;*.mp3; "_s}), u"Sons (*.wav *.mp3)"_s);
}

// The program's open-file dialog: titled "Ouvrir", existing files only, the filters, the folder; it
// gives back the path, the name and the filter (the first is 1).
TEST_F(Dialogues, DialogueOuvrirDuProgramme) {
    const QString dossierImages = Chemin(u"img"_s);
    ASSERT_TRUE(QDir().mkpath(dossierImages));
    ASSERT_TRUE(EcritOctets(dossierImages + u"/lune.gif"_s, "GIF89a"));
    G().services.choisisseurs = std::make_unique<ChoisisseursQt>();
    G().services.ouvreurModal = [&](QDialog& d) {
        auto& dialogue = dynamic_cast<QFileDialog&>(d);
        EXPECT_EQ(dialogue.windowTitle(), u"Ouvrir"_s);
        EXPECT_EQ(dialogue.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialogue.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialogue.nameFilters().size(), 2);
        EXPECT_EQ(QDir(dialogue.directory()).canonicalPath(), QDir(dossierImages).canonicalPath());
        dialogue.selectNameFilter(dialogue.nameFilters()[1]);
        dialogue.selectFile(dossierImages + u"/lune.gif"_s);
        QMetaObject::invokeMethod(&dialogue, "accept"); // protected in QFileDialog
        return dialogue.result();
    };
    const FichierChoisi choisi = OuvreFichier(kImages, dossierImages);
    EXPECT_EQ(QFileInfo(choisi.chemin).canonicalFilePath(),
              QFileInfo(dossierImages + u"/lune.gif"_s).canonicalFilePath());
    EXPECT_EQ(choisi.nom, u"lune.gif"_s);
    EXPECT_EQ(choisi.filtre, 2);

    G().services.ouvreurModal = [](QDialog& d) {
        d.reject();
        return d.result();
    };
    const FichierChoisi annule = OuvreFichier(kImages, dossierImages);
    EXPECT_TRUE(annule.Annule());
    EXPECT_TRUE(annule.nom.isEmpty());
    EXPECT_EQ(annule.filtre, 0);
}

TEST_F(Dialogues, CouleurDuProgramme) {
    G().services.choisisseurs = std::make_unique<ChoisisseursQt>();
    G().services.ouvreurModal = [](QDialog& d) {
        auto& dialogue = dynamic_cast<QColorDialog&>(d);
        EXPECT_EQ(dialogue.currentColor(), QColor(0x12, 0x34, 0x56));
        // The sixteen classic colours as custom colours.
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(QColorDialog::customColor(i).rgb() & 0xFFFFFFU,
                      kCouleursClassiques[static_cast<std::size_t>(i)]);
        }
        dialogue.setCurrentColor(QColor(0xAB, 0xCD, 0xEF));
        dialogue.accept();
        return dialogue.result();
    };
    EXPECT_EQ(ChoisitCouleur(0x123456), 0xABCDEF);
    G().services.ouvreurModal = [](QDialog& d) {
        d.reject();
        return d.result();
    };
    EXPECT_EQ(ChoisitCouleur(0x123456), -1);
}

// Qt's file and colour windows, as the program opens them: every control the keyboard reaches, or
// that shows the choice, is read with a name.
TEST_F(Dialogues, FichierEtCouleurNommes) {
    G().services.choisisseurs = std::make_unique<ChoisisseursQt>();
    const struct {
        const char* fenetre;
        std::function<void()> ouvre;
    } cas[] = {
        {"fichier", [] { OuvreFichier(kImages, QDir::tempPath()); }},
        {"couleur", [] { ChoisitCouleur(0x123456); }},
    };
    for (const auto& c : cas) {
        QStringList muets{u"pas ouverte"_s};
        G().services.ouvreurModal = [&muets](QDialog& d) {
            muets = SansNom(d);
            d.reject();
            return d.result();
        };
        c.ouvre();
        EXPECT_EQ(muets, QStringList()) << c.fenetre;
    }
}

// The font dialog starts from the selection's first character and applies what was chosen to the
// selection only.
TEST_F(Dialogues, PoliceDeLaSelection) {
    QTextEdit vue;
    vue.setPlainText(u"Avant choisi après"_s);
    QTextCursor curseur = vue.textCursor();
    curseur.setPosition(6);
    curseur.setPosition(12, QTextCursor::KeepAnchor);
    QTextCharFormat depart;
    depart.setFontFamilies({u"Liberation Serif"_s});
    depart.setFontPointSize(14);
    depart.setFontItalic(true);
    depart.setFontStrikeOut(true);
    depart.setForeground(QColor(0x80, 0, 0));
    curseur.mergeCharFormat(depart);
    vue.setTextCursor(curseur);

    const FormatCaracteres lu = FormatDeSelection(vue);
    EXPECT_EQ(lu, (FormatCaracteres{u"Liberation Serif"_s, 14, false, true, false, true, 0x800000}));

    choisisseurs->formatChoisi =
        FormatCaracteres{u"Liberation Sans"_s, 20, true, false, true, false, 0x0000FF};
    EXPECT_TRUE(ChoisitPolice(vue));
    EXPECT_EQ(choisisseurs->formatsDeDepart, QList<FormatCaracteres>{lu});
    EXPECT_EQ(FormatDeSelection(vue), *choisisseurs->formatChoisi);
    // Outside the selection nothing changed.
    QTextCursor avant(vue.document());
    avant.setPosition(2);
    EXPECT_FALSE(avant.charFormat().font().bold());
    EXPECT_NE(avant.charFormat().fontPointSize(), 20);

    // Cancelled: nothing changes.
    choisisseurs->formatChoisi.reset();
    EXPECT_FALSE(ChoisitPolice(vue));
    EXPECT_EQ(FormatDeSelection(vue).taille, 20);
}

TEST_F(Dialogues, DialoguePoliceDuProgramme) {
    const FormatCaracteres depart{u"Liberation Mono"_s, 12, true, false, true, true, 0x008080};
    DialoguePolice dialogue(depart);
    EXPECT_EQ(dialogue.windowTitle(), u"Police"_s);
    EXPECT_EQ(dialogue.Couleurs()->currentText(), u"Sarcelle"_s);
    EXPECT_EQ(dialogue.Couleurs()->count(), 16);
    EXPECT_FALSE(dialogue.Couleurs()->accessibleName().isEmpty());
    // Every control the keyboard reaches, or that shows the choice, is read with a name.
    EXPECT_EQ(SansNom(dialogue), QStringList());
    const FormatCaracteres lu = dialogue.Format();
    EXPECT_EQ(lu.police, u"Liberation Mono"_s);
    EXPECT_EQ(lu.taille, 12);
    EXPECT_TRUE(lu.gras);
    EXPECT_TRUE(lu.souligne);
    EXPECT_TRUE(lu.barre);
    EXPECT_EQ(lu.couleur, 0x008080);
    dialogue.Couleurs()->setCurrentIndex(9);
    EXPECT_EQ(dialogue.Format().couleur, 0xFF0000);

    // A colour outside the palette is offered too, as it is.
    DialoguePolice autre(FormatCaracteres{u"Liberation Sans"_s, 10, false, false, false, false, 0x123456});
    EXPECT_EQ(autre.Couleurs()->count(), 17);
    EXPECT_EQ(autre.Format().couleur, 0x123456);

    // Through the seam.
    G().services.choisisseurs = std::make_unique<ChoisisseursQt>();
    G().services.ouvreurModal = [](QDialog& d) {
        auto& fenetre = dynamic_cast<DialoguePolice&>(d);
        fenetre.Couleurs()->setCurrentIndex(12);
        fenetre.accept();
        return fenetre.result();
    };
    const auto choisi = G().services.choisisseurs->ChoisitPolice(depart);
    ASSERT_TRUE(choisi.has_value());
    EXPECT_EQ(choisi->couleur, 0x0000FF);
    EXPECT_EQ(choisi->police, u"Liberation Mono"_s);
}

// Escape or Enter in Qt's font lists ends the whole window, as in any other field of it.
TEST_F(Dialogues, DialoguePoliceFermeAuClavier) {
    const struct {
        Qt::Key touche;
        int resultat;
    } cas[] = {{Qt::Key_Escape, QDialog::Rejected}, {Qt::Key_Return, QDialog::Accepted}};
    for (const auto& c : cas) {
        DialoguePolice dialogue(FormatCaracteres{u"Liberation Sans"_s, 10, false, false, false, false, 0});
        dialogue.show();
        auto* liste = dialogue.Polices()->findChild<QListView*>();
        ASSERT_NE(liste, nullptr);
        liste->setFocus();
        QTest::keyClick(liste, c.touche);
        EXPECT_FALSE(dialogue.isVisible()) << c.touche;
        EXPECT_EQ(dialogue.result(), c.resultat) << c.touche;
        EXPECT_TRUE(dialogue.Polices()->isVisibleTo(&dialogue)) << c.touche;
    }
}
