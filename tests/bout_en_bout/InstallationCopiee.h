#pragma once

// What the end-to-end tests share: a fresh copy of the installation tree the build laid out, the
// start window on it, every modal window answered by the test's own Joue, and the pupil's records.
#include "core/EtiquetteCliquable.h"
#include "documents/EnregistrementDocuments.h"
#include "editors/EnregistrementEditeurs.h"
#include "modules/ParamCours.h"
#include "regles/Script.h"
#include "screens/EnregistrementEcrans.h"
#include "tests/support/BoutonsVisibles.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/Frappe.h"
#include "tests/support/MediaEnregistre.h"
#include "users/Depart.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

// Clicks the line of a list as the user does.
inline void CliqueLigne(QListWidget* liste, int ligne) {
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(ligne)).center());
}

// The line of a list that begins with a text.
inline int IndexDeLigne(QListWidget* liste, const QString& debut) {
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->text().startsWith(debut)) {
            return i;
        }
    }
    ADD_FAILURE() << "pas de ligne " << debut.toStdString();
    return 0;
}

// A window whose parent has the focus already counts as active for qWaitForWindowActive: the
// keyboard shortcuts need it to be the application's active window itself.
inline void Active(QWidget& fenetre) {
    fenetre.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fenetre; }));
}

class InstallationCopiee : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        programme = Chemin(QStringLiteral("Quillane4/"));
        // Its working folders are kept inside the test's folder.
        const QString source = QStringLiteral(QUILLANE_PROGRAMME_DIR);
        ASSERT_TRUE(QDir().mkpath(programme));
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"),
                                    {QStringLiteral("-r"), source + QStringLiteral("/Ressources"),
                                     source + QStringLiteral("/Bases"), programme}),
                  0);
        const QString fichierParametres = programme + QStringLiteral("Ressources/param.txt");
        QString parametres = LitFichier(fichierParametres);
        parametres = EcritCle(QStringLiteral("[SORTIE]"), parametres, QStringLiteral("{App}\\sorties\\"));
        parametres =
            EcritCle(QStringLiteral("[DECOMPRESSION]"), parametres, QStringLiteral("{App}\\tampon\\"));
        ASSERT_TRUE(EcritFichier(fichierParametres, parametres));
        EnregistreLecteursExercices();
        EnregistreLecteursDocuments();
        EnregistreEditeurs();
        G().services.horloge = std::make_unique<HorlogeFixe>(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
        G().services.media = std::make_unique<MediaEnregistre>();
        G().services.ouvreurModal = [this](QDialog& fenetre) { return Joue(fenetre); };
    }

    void TearDown() override {
        depart.reset();
        TestQuillane::TearDown();
    }

    // Answers a modal window the program opens.
    virtual int Joue(QDialog& fenetre) = 0;

    // Starts the window on the copy; no on-screen keyboard.
    void Demarre() {
        messages->reponses = {Reponse::Non};
        depart = std::make_unique<Depart>();
        depart->Demarre(programme);
        depart->show();
        depart->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(depart.get()));
    }
    void Clique(int ligne) {
        ASSERT_TRUE(depart->EtiqSensible(ligne)->isVisible()) << ligne;
        QTest::mouseClick(depart->EtiqSensible(ligne), Qt::LeftButton);
    }
    void Saisit(const QString& texte) {
        TapeTexte(depart->Saisie(), texte);
        QTest::keyClick(depart->Saisie(), Qt::Key_Return);
    }
    // The parameters a new course opens with: its author gives the contact details. False for
    // another window.
    static bool DonneLesParametres(QDialog& fenetre) {
        auto* parametres = qobject_cast<ParamCours*>(&fenetre);
        if (parametres != nullptr) {
            parametres->SaisieContact()->setPlainText(QStringLiteral("Agnès Roux, école des Tilleuls"));
            QTest::mouseClick(parametres->BtnOk(), Qt::LeftButton);
        }
        return parametres != nullptr;
    }
    // An author registers without a password, gives the security code and takes the author code
    // proposed: the author menu.
    void InscritAuteur(const QString& nom) {
        Clique(1); // "Je veux m'inscrire"
        Saisit(nom);
        Clique(1); // no password
        Clique(2); // "Je suis un administrateur/auteur"
        Saisit(QStringLiteral("1357"));
        QTest::keyClick(depart->Saisie(), Qt::Key_Return);
    }
    // A pupil registers without a password and comes to the list of courses.
    void InscritEleve(const QString& nom) {
        Clique(1); // "Je veux m'inscrire"
        Saisit(nom);
        Clique(1); // no password
        Clique(0); // "Je suis un élève"
    }

    QString Bilans() const { return programme + QStringLiteral("bilan/"); }
    // The record lines in the file of the user signed in.
    QStringList Resultats() const {
        QStringList resultats;
        const QString fiche = LitFichier(Bilans() + G().Fiche.NomFichier + QStringLiteral(".txt"));
        for (const auto& ligne : fiche.split(QStringLiteral("\r\n"))) {
            if (ligne.startsWith(QStringLiteral("[DAT]"))) {
                resultats.append(ligne);
            }
        }
        return resultats;
    }

    QString programme;
    std::unique_ptr<Depart> depart;
};
