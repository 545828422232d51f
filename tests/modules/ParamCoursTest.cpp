// The course parameters window driven as an author would, with the keyboard.
#include "modules/ParamCours.h"

#include "regles/Codec1252.h"
#include "regles/Script.h"
#include "tests/modules/OutilsArchives.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/DisquePlein.h"
#include "tests/support/Environnement.h"
#include "tests/support/Frappe.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class FenetreParamCours : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        G().reglages.TitreApplication = u"Quillane4"_s;
        G().CoursCourant = cours;
        G().Fiche.CodeAuteur = u"ELO"_s;
        // As the start window creates a course: title, creator and author code.
        EcritArbre(cours,
                   {{u"descr.txt"_s, VersCp1252(u"[TITRE]Français CE2\r\n[AUTEUR]éloïse\r\n[IDA]"_s +
                                                Chiffre(u"ELO"_s, G().reglages.CleCours) + u"\r\n"_s)}});
    }
    std::unique_ptr<ParamCours> Ouvre() {
        auto fenetre = std::make_unique<ParamCours>();
        fenetre->show();
        fenetre->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        return fenetre;
    }
    static void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    QString Description() const { return LitFichier(cours + u"descr.txt"_s); }

    const QString cours = Chemin(u"cours/"_s);
};

TEST_F(FenetreParamCours, ToutAuClavier) {
    auto fenetre = Ouvre();
    EXPECT_EQ(fenetre->windowTitle(), u"Quillane4 - Paramètres auteur"_s);
    EXPECT_EQ(fenetre->Saisie(0)->text(), u"Français CE2"_s);
    EXPECT_EQ(fenetre->Saisie(3)->text(), u"ELO"_s);
    EXPECT_TRUE(fenetre->Saisie(3)->isReadOnly());
    EXPECT_EQ(fenetre->Saisie(0)->property("tag").toString(), u"[TITRE]"_s);
    EXPECT_EQ(fenetre->Saisie(3)->property("tag").toString(), u"$[IDA]"_s);
    EXPECT_EQ(fenetre->BtnOk()->text(), u"Enregistrer et &quitter"_s);
    for (QWidget* champ :
         {static_cast<QWidget*>(fenetre->Saisie(0)), static_cast<QWidget*>(fenetre->Saisie(3)),
          static_cast<QWidget*>(fenetre->SaisieContact()), static_cast<QWidget*>(fenetre->Saisie(4)),
          static_cast<QWidget*>(fenetre->Saisie(5))}) {
        EXPECT_FALSE(champ->accessibleName().isEmpty()) << champ->objectName().toStdString();
    }

    // The title has the focus; Tab goes through the fields in order; Enter makes lines in the contact.
    ASSERT_EQ(QApplication::focusWidget(), fenetre->Saisie(0));
    fenetre->Saisie(0)->selectAll();
    TapeTexte(fenetre->Saisie(0), u"Français CM1"_s);
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), fenetre->Saisie(3));
    Tab();
    ASSERT_EQ(QApplication::focusWidget(), fenetre->SaisieContact());
    TapeTexte(fenetre->SaisieContact(), u"Élodie Bernard"_s);
    QTest::keyClick(fenetre->SaisieContact(), Qt::Key_Return);
    TapeTexte(fenetre->SaisieContact(), u"12 rue des Écoles"_s);
    QTest::keyClick(fenetre->SaisieContact(), Qt::Key_Return);
    TapeTexte(fenetre->SaisieContact(), u"Lyon"_s);
    EXPECT_TRUE(fenetre->isVisible());
    Tab();
    ASSERT_EQ(QApplication::focusWidget(), fenetre->Saisie(4));
    TapeTexte(fenetre->Saisie(4), u"https://exemple.fr"_s);
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), fenetre->Saisie(5));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), fenetre->BtnOk());
    // Alt+Q saves and closes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenetre->isVisible(); }, 2000));
    EXPECT_EQ(fenetre->result(), QDialog::Accepted);
    EXPECT_TRUE(messages->messages.isEmpty());

    // Sorted by key, the empty [MAIL] dropped, the creator kept, the author code enciphered.
    const QString description = Description();
    const QString ida = LitCle(u"[IDA]"_s, description);
    EXPECT_EQ(description, u"[AUTEUR]éloïse\r\n[CONTACT]Élodie Bernard|12 rue des Écoles|Lyon\r\n[IDA]"_s +
                               ida + u"\r\n[SITE]https://exemple.fr\r\n[TITRE]Français CM1\r\n"_s);
    EXPECT_EQ(Dechiffre(ida, G().reglages.CleCours), u"ELO"_s);

    // Shown again on three lines.
    auto encore = Ouvre();
    EXPECT_EQ(encore->SaisieContact()->toPlainText(), u"Élodie Bernard\n12 rue des Écoles\nLyon"_s);
    EXPECT_EQ(encore->Saisie(4)->text(), u"https://exemple.fr"_s);
}

// A blank contact is asked for before anything is written; closing the window writes nothing.
TEST_F(FenetreParamCours, ContactVideEtFermeture) {
    const QString avant = Description();
    auto fenetre = Ouvre();
    EXPECT_TRUE(fenetre->SaisieContact()->toPlainText().isEmpty());
    fenetre->SaisieContact()->setPlainText(u"   \n "_s);
    QTest::keyClick(fenetre->Saisie(0), Qt::Key_Return); // Enter in a line: the button
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].titre, u"Quillane4 - Paramètres auteur"_s);
    EXPECT_EQ(
        messages->messages[0].texte,
        u"Indiquez au moins votre nom ou un pseudo dans les renseignements permettant de vous contacter."_s);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), fenetre->SaisieContact());
    EXPECT_EQ(Description(), avant);

    fenetre->Saisie(0)->setText(u"Autre titre"_s);
    QTest::keyClick(fenetre->Saisie(0), Qt::Key_Escape);
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_EQ(Description(), avant);
}

// A description written with the key of the settings reads with it, and is written back with it.
TEST_F(FenetreParamCours, CleDesReglages) {
    G().reglages.CleCours = u"autrecle"_s;
    EcritArbre(cours, {{u"descr.txt"_s, "[TITRE]T\r\n[IDA]FEEAEBCCD3D5\r\n[CONTACT]Moi\r\n"}});
    G().Fiche.CodeAuteur = u"XYZ"_s;
    auto fenetre = Ouvre();
    EXPECT_EQ(fenetre->Saisie(3)->text(), u"ELO"_s);
    fenetre->SauveParam();
    EXPECT_EQ(Dechiffre(LitCle(u"[IDA]"_s, Description()), u"autrecle"_s), u"ELO"_s);
    EXPECT_FALSE(EstAuteurDuCours(cours)); // XYZ is not the author
    G().Fiche.CodeAuteur = u"ELO"_s;
    EXPECT_TRUE(EstAuteurDuCours(cours));
}

// A write that fails half-way (a full disk) keeps the old description, and says so.
TEST_F(FenetreParamCours, EcritureRateeGardeLAncienneDescription) {
    const QByteArray avant = LitOctets(cours + u"descr.txt"_s);
    auto fenetre = Ouvre();
    fenetre->SaisieContact()->setPlainText(QString(4000, u'x'));
    {
        const DisquePlein plein(1024);
        fenetre->SauveParam();
    }
    EXPECT_EQ(LitOctets(cours + u"descr.txt"_s), avant);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].icone, IconeMessage::Erreur);
    EXPECT_EQ(
        messages->messages[0].texte,
        u"La description du cours n'a pas pu être enregistrée dans :\r\n"_s +
            QDir::toNativeSeparators(cours + u"descr.txt"_s) +
            u"\r\nL'ancienne description est conservée. Vérifiez que ce dossier est accessible en écriture."_s);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(QDir(cours).entryList(QDir::Files), QStringList{u"descr.txt"_s}); // no temporary file left
}
