// The start window's dialogue driven as a pupil or an author would: typing, Enter, clicks.
#include "users/Depart.h"

#include "core/EtiquetteCliquable.h"
#include "modules/EditeurModules.h"
#include "modules/ParamCours.h"
#include "platform/MotDePasse.h"
#include "regles/Script.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/Frappe.h"
#include "users/ClavierDepart.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class Inscription : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        programme = Chemin(u"Quillane4"_s) + u'/';
        QDir().mkpath(programme + u"Ressources"_s);
        QDir().mkpath(programme + u"Bases"_s);
        EcritOctets(
            programme + u"Ressources/param.txt"_s,
            "[APPLI]Quillane4\r\n[NOM_APPLI]Quillane4\r\n[BILAN]{App}\\bilan\\\r\n[SORTIE]{App}\\s\\\r\n"
            "[DECOMPRESSION]{App}\\t\\\r\n");
        G().services.horloge = std::make_unique<HorlogeFixe>(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    }

    // Starts the window; the first-start question is answered by `clavier`.
    void Demarre(bool clavier = false) {
        messages->reponses = {clavier ? Reponse::Oui : Reponse::Non};
        depart = std::make_unique<Depart>();
        depart->Demarre(programme);
        depart->show();
        depart->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(depart.get()));
        messages->messages.clear();
    }

    void Tape(const QString& texte) { TapeTexte(depart->Saisie(), texte); }
    void Entree() {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : depart.get(),
                        Qt::Key_Return);
    }
    void Clique(int ligne) {
        ASSERT_TRUE(depart->EtiqSensible(ligne)->isVisible()) << ligne;
        QTest::mouseClick(depart->EtiqSensible(ligne), Qt::LeftButton);
    }
    void Saisit(const QString& texte) {
        Tape(texte);
        Entree();
    }
    QString Aide() const { return depart->EtiqAide()->text(); }
    QStringList Fichiers() const {
        return QDir(programme + u"bilan"_s).entryList({u"USR_*.txt"_s}, QDir::Files);
    }
    QByteArray Fiche() const {
        const auto noms = Fichiers();
        return noms.size() == 1 ? LitOctets(programme + u"bilan/"_s + noms[0]) : QByteArray();
    }

    QString programme;
    std::unique_ptr<Depart> depart;
};

TEST_F(Inscription, EleveSansMotDePassePuisReconnexion) {
    Demarre();
    EXPECT_EQ(depart->EtiqSensible(0)->text(), u"Je suis déjà inscrit"_s);
    EXPECT_TRUE(depart->EtiqSensible(0)->EstSurlignee());
    Clique(1);
    ASSERT_EQ(depart->Etat(), NouvelIdentifiant);
    EXPECT_EQ(depart->EtiqCommentaire()->text(), u"Créez votre identifiant (au moins 5 caractères)"_s);
    Saisit(u"  abcd  "_s);
    EXPECT_EQ(depart->Etat(), NouvelIdentifiant);
    EXPECT_EQ(Aide(), u"Saisissez au moins 5 caractères"_s);
    EXPECT_TRUE(depart->Saisie()->text().isEmpty());
    Saisit(u"  Élodie Martin "_s);
    ASSERT_EQ(depart->Etat(), MotDePasseOuPas);
    EXPECT_TRUE(Aide().isEmpty());
    Clique(1);
    ASSERT_EQ(depart->Etat(), Role);
    Entree(); // "Je suis un élève" starts highlighted
    ASSERT_EQ(depart->Etat(), ChoixCours);
    ASSERT_EQ(Fichiers().size(), 1);
    EXPECT_TRUE(QRegularExpression(u"^USR_B521[A-Z0-9]{2}\\.txt$"_s).match(Fichiers()[0]).hasMatch())
        << Fichiers()[0].toStdString();
    EXPECT_EQ(Fiche(), QByteArray("[ID]\xC9lodie Martin\r\n"));
    EXPECT_TRUE(depart->ListeCours()->isVisible());

    Clique(2); // Déconnexion
    ASSERT_EQ(depart->Etat(), Accueil);
    EXPECT_TRUE(G().Fiche.NomFichier.isEmpty());
    Entree();
    ASSERT_EQ(depart->Etat(), Identification);
    Entree(); // nothing typed: line 0 is not highlighted, Enter does nothing
    EXPECT_EQ(depart->Etat(), Identification);
    Saisit(u"élodie martine"_s);
    EXPECT_EQ(Aide(), u"Identifiant non trouvé"_s);
    Saisit(u"éLODIE mARTIN"_s);
    EXPECT_EQ(depart->Etat(), ChoixCours);
    EXPECT_EQ(G().Fiche.Identifiant, u"Élodie Martin"_s);
    EXPECT_FALSE(G().Fiche.EstAdmin);
}

TEST_F(Inscription, EleveAvecMotDePasse) {
    Demarre();
    Clique(1);
    Saisit(u"Marius Dupont"_s);
    Entree(); // "Je veux créer un mot de passe" starts highlighted
    ASSERT_EQ(depart->Etat(), NouveauMotDePasse);
    EXPECT_EQ(depart->Saisie()->echoMode(), QLineEdit::Password);
    Saisit(u"ab"_s);
    EXPECT_EQ(Aide(), u"Saisissez au moins 3 caractères"_s);
    Saisit(u"secret"_s);
    ASSERT_EQ(depart->Etat(), ConfirmeMotDePasse);
    Saisit(u"Secret"_s);
    EXPECT_EQ(depart->Etat(), NouveauMotDePasse);
    EXPECT_EQ(Aide(), u"Les mots de passe sont différents : on recommence"_s);
    EXPECT_TRUE(depart->Saisie()->text().isEmpty());
    Saisit(u"secret"_s);
    Saisit(u"secret"_s);
    ASSERT_EQ(depart->Etat(), Role);
    Entree();
    ASSERT_EQ(depart->Etat(), ChoixCours);
    const QString fiche = DepuisUneLigne(QString::fromLatin1(Fiche()));
    EXPECT_TRUE(Fiche().startsWith("[ID]Marius Dupont\r\n[MOP]$argon2id$"));
    EXPECT_FALSE(Fiche().contains("secret"));
    EXPECT_TRUE(plateforme::VerifieMotDePasse(LitCle(u"[MOP]"_s, fiche), u"secret"_s));

    // The same identifier with other capitals is taken.
    Clique(2);
    Clique(1);
    Saisit(u"MARIUS DUPONT"_s);
    EXPECT_EQ(Aide(), u"Cet identifiant existe déjà"_s);
    Clique(2);

    Clique(0);
    Saisit(u"marius dupont"_s);
    ASSERT_EQ(depart->Etat(), MotDePasse);
    Saisit(u"SECRET"_s);
    EXPECT_EQ(Aide(), u"Mot de passe non reconnu"_s);
    Saisit(u"secret"_s);
    EXPECT_EQ(depart->Etat(), ChoixCours);
}

TEST_F(Inscription, AuteurCodeDeSecuriteEtNouveauCours) {
    Demarre();
    Clique(1);
    Saisit(u"éloïse"_s);
    Clique(1);
    Clique(2);
    ASSERT_EQ(depart->Etat(), CodeSecurite);
    Saisit(u"0000"_s);
    EXPECT_FALSE(depart->EtiqSensible(0)->EstSurlignee());
    EXPECT_EQ(Aide(), u"Ce n'est pas le bon code. Demandez-le à un administrateur !"_s);
    EXPECT_EQ(depart->EtiqSensible(3)->y(), (4320 + 435) / 15); // moved under the message
    Saisit(u"1357"_s);
    ASSERT_EQ(depart->Etat(), CodeAuteur);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].icone, IconeMessage::Information);
    EXPECT_TRUE(messages->messages[0].texte.startsWith(
        u"Un administrateur/auteur ne peut pas effectuer les exercices\r\n"_s));
    EXPECT_TRUE(Fichiers().isEmpty()); // nothing saved before the author code
    EXPECT_EQ(depart->Saisie()->text(), u"ELO"_s);
    depart->Saisie()->clear();
    Saisit(u"ab"_s);
    EXPECT_EQ(Aide(), u"Le code doit comporter 3 caractères"_s);
    EXPECT_EQ(depart->Saisie()->text(), u"ELO"_s); // proposed again
    Entree();
    ASSERT_EQ(depart->Etat(), MenuAuteur);
    EXPECT_EQ(Fiche(), QByteArray("[ID]\xE9lo\xEFse\r\n[IDA]ELO\r\n[ISA]1\r\n"));

    Clique(1);
    ASSERT_EQ(depart->Etat(), NouveauCours);
    Saisit(u"Français CE2"_s);
    ASSERT_EQ(depart->Etat(), MenuAuteur);
    ASSERT_EQ(depart->ListeCours()->count(), 1);
    EXPECT_EQ(depart->ListeCours()->currentRow(), 0);
    const QString cours = G().CoursCourant;
    EXPECT_TRUE(QRegularExpression(u"/Bases/BAS_ELO_B521[A-Z0-9]{2}/$"_s).match(cours).hasMatch())
        << cours.toStdString();
    for (const auto* sous : {"exo", "img", "son", "mod"}) {
        EXPECT_TRUE(QFileInfo(cours + QString::fromLatin1(sous)).isDir());
    }
    const QString description = LitFichier(cours + u"descr.txt"_s);
    EXPECT_TRUE(description.startsWith(u"[TITRE]Français CE2\r\n[AUTEUR]éloïse\r\n[IDA]"_s));
    EXPECT_EQ(Dechiffre(LitCle(u"[IDA]"_s, description), G().reglages.CleCours), u"ELO"_s);
    EXPECT_TRUE(
        depart->ListeCours()->item(0)->text().startsWith(u"Français CE2"_s + QString(68, u' ') + u'|'));

    // A second author cannot take the same code.
    Clique(3);
    Clique(1);
    Saisit(u"Élodie Bernard"_s);
    Clique(1);
    Clique(2);
    Saisit(u"1357"_s);
    ASSERT_EQ(depart->Etat(), CodeAuteur);
    EXPECT_EQ(depart->Saisie()->text(), u"ELO"_s);
    Entree();
    EXPECT_EQ(Aide(), u"Le code existe déjà"_s);
    EXPECT_EQ(depart->Etat(), CodeAuteur);
}

TEST_F(Inscription, JeNeSaisPasEtTestLibre) {
    Demarre();
    Clique(1);
    Saisit(u"Jules Verne"_s);
    Entree();
    Saisit(u"nautilus"_s);
    Saisit(u"nautilus"_s);
    Clique(2);
    Clique(2); // "Je ne sais pas. Je m'inscris comme élève"
    ASSERT_EQ(depart->Etat(), ChoixCours);
    EXPECT_TRUE(Fiche().startsWith("[ID]Jules Verne\r\n[MOP]$argon2id$"));
    Clique(2);
    Clique(2); // "Je veux tester librement"
    EXPECT_EQ(depart->Etat(), ChoixCours);
    EXPECT_TRUE(G().Fiche.NomFichier.isEmpty());
}

TEST_F(Inscription, VerrousDesParametresPartages) {
    Demarre();
    EcritOctets(programme + u"bilan/param.txt"_s,
                "[ELEVE_VERROUILLE]1\r\n[SANS_LIBREMENT]1\r\n[ADMIN_VERROUILLE]1\r\n");
    depart->AfficheEtat();
    EXPECT_EQ(depart->EtiqSensible(0)->text(), u"Je m'identifie"_s);
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(depart->EtiqSensible(i)->isVisible()) << i;
    }
    EcritOctets(programme + u"bilan/param.txt"_s, "[ADMIN_VERROUILLE]1\r\n");
    depart->AfficheEtat();
    Clique(1);
    Saisit(u"Anna Karénine"_s);
    Clique(1);
    ASSERT_EQ(depart->Etat(), Role);
    EXPECT_FALSE(depart->EtiqSensible(2)->isVisible());
    EXPECT_TRUE(depart->EtiqSensible(3)->isVisible());
}

TEST_F(Inscription, AncienMotDePasseChiffreReconnuPuisHache) {
    QDir().mkpath(programme + u"bilan"_s);
    ReinitialiseGlobales();
    G().services.messages = std::make_unique<MessagesEnregistres>();
    messages = static_cast<MessagesEnregistres*>(G().services.messages.get());
    const QString ancien = Chiffre(u"vieux"_s, QString::fromLatin1(kCleUtilisateurParDefaut));
    EcritFichier(programme + u"bilan/USR_B000AA.txt"_s,
                 u"[DAT]2025-01-01|[BAS]Cours|\r\n[GRP]CM1\r\n[ID]Paul Ancien\r\n[MOP]"_s + ancien);
    EcritFichier(programme + u"bilan/param.txt"_s, u"[AVEC_CLAVIER]0"_s);
    Demarre();
    Entree();
    Saisit(u"paul ancien"_s);
    ASSERT_EQ(depart->Etat(), MotDePasse);
    Saisit(u"Vieux"_s);
    EXPECT_EQ(Aide(), u"Mot de passe non reconnu"_s);
    Saisit(u"vieux"_s);
    EXPECT_EQ(depart->Etat(), ChoixCours);
    const QString fiche = LitFichier(programme + u"bilan/USR_B000AA.txt"_s);
    EXPECT_TRUE(LitCle(u"[MOP]"_s, fiche).startsWith(u"$argon2id$"_s));
    EXPECT_EQ(LitCle(u"[GRP]"_s, fiche), u"CM1"_s);
    EXPECT_TRUE(fiche.startsWith(u"[DAT]2025-01-01|[BAS]Cours|\r\n"_s));
}

TEST_F(Inscription, ClavierALEcranEtF8) {
    Demarre(true);
    EXPECT_FALSE(depart->Clavier()->isVisible());
    Clique(1);
    ASSERT_TRUE(depart->Clavier()->isVisible());
    auto* clavier = depart->Clavier();
    EXPECT_EQ(clavier->Touche(10)->text(), u"A"_s);
    EXPECT_EQ(clavier->Touche(11)->text(), u"Z"_s);
    EXPECT_EQ(clavier->Touche(20)->x(), clavier->Touche(10)->x() + clavier->Touche(10)->width() / 2);
    QTest::mouseClick(clavier->Touche(11), Qt::LeftButton);
    QTest::mouseClick(clavier->BtnABC(), Qt::LeftButton);
    EXPECT_EQ(clavier->Touche(11)->text(), u"B"_s);
    EXPECT_EQ(clavier->Touche(0)->text(), u"1"_s);
    EXPECT_EQ(clavier->BtnABC()->text(), u"azer"_s);
    QTest::mouseClick(clavier->Touche(11), Qt::LeftButton);
    QTest::mouseClick(clavier->Touche(38), Qt::LeftButton);
    EXPECT_EQ(depart->Saisie()->text(), u"ZB "_s);
    QTest::mouseClick(clavier->BtnBackspace(), Qt::LeftButton);
    EXPECT_EQ(depart->Saisie()->text(), u"ZB"_s);
    EXPECT_TRUE(depart->EtiqSensible(0)->EstSurlignee());
    QTest::mouseClick(clavier->BtnABC(), Qt::LeftButton);
    EXPECT_EQ(clavier->Touche(11)->text(), u"Z"_s);

    QTest::keyClick(depart->Saisie(), Qt::Key_F8);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].texte, u"Le dossier de décompression est : "_s + programme + u"t/"_s);
}

TEST_F(Inscription, ToutAuClavier) {
    Demarre();
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    const auto tabArriere = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); };
    tabArriere(); // up to "Je veux m'inscrire", the line above
    ASSERT_TRUE(depart->EtiqSensible(1)->EstSurlignee());
    Entree();
    ASSERT_EQ(depart->Etat(), NouvelIdentifiant);
    Saisit(u"Zoé Lefèvre"_s);
    ASSERT_EQ(depart->Etat(), MotDePasseOuPas);
    tabArriere(); // up to "Je n'ai pas besoin de mot de passe"
    ASSERT_TRUE(depart->EtiqSensible(1)->EstSurlignee());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(depart->Etat(), Role);
    Entree();
    ASSERT_EQ(depart->Etat(), ChoixCours);
    EXPECT_EQ(QApplication::focusWidget(), depart->ListeCours());
    // From the list, Tab reaches "J'accède aux leçons..." then "Déconnexion".
    tab();
    tab();
    ASSERT_TRUE(depart->EtiqSensible(2)->EstSurlignee());
    Entree();
    ASSERT_EQ(depart->Etat(), Accueil);
    Entree();
    Saisit(u"zoé lefèvre"_s);
    EXPECT_EQ(depart->Etat(), ChoixCours);
}

TEST_F(Inscription, ListesEtOrdreDeTabulation) {
    // A course of seven lessons, one of them chosen already.
    const QString cours = programme + u"Bases/BAS_DEM/"_s;
    QDir().mkpath(cours + u"mod"_s);
    EcritFichier(cours + u"descr.txt"_s, u"[TITRE]Lire | écrire"_s);
    QString index;
    for (int i = 1; i <= 7; ++i) {
        index += u"MOD_%1.zip||Leçon %1\r\n"_s.arg(i);
    }
    EcritFichier(cours + u"mod/index.txt"_s, index);
    Demarre();

    // Tab goes down the window, line after line.
    QList<int> hauts;
    depart->EtiqSensible(1)->setFocus(); // the top line
    for (int pas = 0; pas < 2; ++pas) {  // three lines show
        hauts.append(QApplication::focusWidget()->y());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    hauts.append(QApplication::focusWidget()->y());
    EXPECT_TRUE(std::is_sorted(hauts.begin(), hauts.end()));
    EXPECT_EQ(QApplication::focusWidget(), depart->EtiqSensible(2));

    Clique(2); // "Je veux tester librement"
    ASSERT_EQ(depart->Etat(), ChoixCours);
    // A title holding "|" still leads to its course; the hidden path shows no "…".
    EXPECT_EQ(G().CoursCourant, QDir::toNativeSeparators(cours));
    EXPECT_EQ(depart->ListeCours()->textElideMode(), Qt::ElideNone);
    Entree();
    ASSERT_EQ(depart->Etat(), ChoixLecon);
    QListWidget* lecons = depart->ListeLecons();
    ASSERT_EQ(lecons->count(), 7);
    // Whole rows only.
    EXPECT_EQ((lecons->height() - 2 * lecons->frameWidth()) % lecons->sizeHintForRow(0), 0);

    // A click on the lesson already chosen makes Enter take it, not the line under the pointer.
    lecons->setCurrentRow(0);
    depart->EtiqSensible(3)->setFocus(); // as the pointer passing over "Déconnexion"
    ASSERT_TRUE(depart->EtiqSensible(3)->EstSurlignee());
    const QRect rang = lecons->visualItemRect(lecons->item(0));
    QTest::mouseClick(lecons->viewport(), Qt::LeftButton, {}, rang.center());
    EXPECT_TRUE(depart->EtiqSensible(0)->EstSurlignee());
    EXPECT_FALSE(depart->EtiqSensible(3)->EstSurlignee());
}

TEST_F(Inscription, IdentifiantsRefusesEtChampDuNouveauCours) {
    Demarre();
    Clique(1);
    Saisit(u"pirate|[NOMFIC]USR_VICTIME"_s);
    EXPECT_EQ(Aide(), u"L'identifiant ne peut pas contenir les caractères [ ] ou |"_s);
    EXPECT_EQ(depart->Etat(), NouvelIdentifiant);
    Saisit(u"Miłosz Nowak"_s);
    EXPECT_EQ(Aide(), u"L'identifiant ne peut pas contenir le caractère « ł »"_s);
    EXPECT_TRUE(Fichiers().isEmpty());

    // An author's menu: nothing there does nothing, and a course title has room.
    Saisit(u"Élodie Bernard"_s);
    Clique(1);
    Clique(2);
    Saisit(u"1357"_s);
    Entree();
    ASSERT_EQ(depart->Etat(), MenuAuteur);
    messages->messages.clear();
    Clique(0); // no course yet
    EXPECT_EQ(Aide(), u"Choisissez d'abord un cours ci-dessus"_s);
    // The management tools open modally; the author menu shows again when they close.
    QStringList ouvertes;
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        ouvertes.append(fenetre.objectName());
        return 0;
    };
    Clique(2);
    EXPECT_EQ(ouvertes, QStringList{u"Gestion"_s});
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_EQ(depart->Etat(), MenuAuteur);
    Clique(1);
    ASSERT_EQ(depart->Etat(), NouveauCours);
    EXPECT_EQ(depart->Saisie()->width(), depart->EtiqSensible(0)->width());
}

TEST_F(Inscription, IdentifiantPrisEntreTempsSurUnAutrePoste) {
    Demarre();
    Clique(1);
    Saisit(u"Lucie Martin"_s);
    Clique(1); // no password
    ASSERT_EQ(depart->Etat(), Role);
    // Meanwhile another computer of the school registers the same identifier.
    EcritFichier(programme + u"bilan/USR_AUTRE.txt"_s, u"[ID]lucie martin\r\n"_s);
    Clique(0); // "Je suis un élève"
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages[0].texte.contains(u"vient d'être pris"_s));
    EXPECT_EQ(depart->Etat(), NouvelIdentifiant) << "back to choosing an identifier";
    EXPECT_EQ(Fichiers(), QStringList{u"USR_AUTRE.txt"_s});
}

// From the author menu, the author of the chosen course gives it its title and contact details; the
// course stays chosen under its new title, and its cloze editor opens. Another author goes straight
// to the editor.
TEST_F(Inscription, AuteurDonneSesCoordonneesAuCours) {
    Demarre();
    Clique(1);
    Saisit(u"Élodie Bernard"_s);
    Clique(1);
    Clique(2);
    Saisit(u"1357"_s);
    Entree();
    ASSERT_EQ(depart->Etat(), MenuAuteur);
    Clique(1);
    Saisit(u"Zoologie"_s);
    Clique(1);
    Saisit(u"Anglais"_s);
    ASSERT_EQ(depart->ListeCours()->count(), 2);
    // Zoologie, chosen with the keyboard.
    depart->ListeCours()->setFocus();
    QTest::keyClick(depart->ListeCours(), Qt::Key_End);
    const QString cours = G().CoursCourant;
    ASSERT_TRUE(LitFichier(cours + u"descr.txt"_s).startsWith(u"[TITRE]Zoologie"_s));

    int ouvertures = 0;
    QStringList editeurs;
    G().services.ouvreurModal = [&](QDialog& d) {
        if (auto* modules = dynamic_cast<EditeurModules*>(&d)) {
            // The module editor, on the course chosen, with its title as the parameters left it.
            editeurs.append(modules->EtiqTitreCours()->text());
            EXPECT_EQ(modules->BtnEditerCours()->isHidden(), G().Fiche.CodeAuteur != u"ELO"_s);
            return int(QDialog::Rejected);
        }
        // A course without contact details: its author gives them before anything else.
        ++ouvertures;
        auto& fenetre = dynamic_cast<ParamCours&>(d);
        EXPECT_EQ(fenetre.Saisie(0)->text(), u"Zoologie"_s);
        EXPECT_EQ(fenetre.Saisie(3)->text(), u"ELO"_s);
        fenetre.Saisie(0)->setText(u"Biologie"_s);
        fenetre.SaisieContact()->setPlainText(u"Élodie Bernard"_s);
        QTest::mouseClick(fenetre.BtnOk(), Qt::LeftButton);
        return fenetre.result();
    };
    messages->messages.clear();
    Entree();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(depart->Etat(), MenuAuteur);
    const QString description = LitFichier(cours + u"descr.txt"_s);
    EXPECT_EQ(LitCle(u"[TITRE]"_s, description), u"Biologie"_s);
    EXPECT_EQ(LitCle(u"[CONTACT]"_s, description), u"Élodie Bernard"_s);
    EXPECT_EQ(LitCle(u"[AUTEUR]"_s, description), u"Élodie Bernard"_s);
    // The list is sorted by title again, and the same course is still the chosen one.
    EXPECT_TRUE(depart->ListeCours()->item(1)->text().startsWith(u"Biologie"_s));
    EXPECT_EQ(depart->ListeCours()->currentRow(), 1);
    EXPECT_EQ(G().CoursCourant, cours);

    EXPECT_EQ(editeurs, QStringList{u"Titre du cours : Biologie"_s});

    // Another author's course: its parameters are its author's alone; its lessons may be built.
    G().Fiche.CodeAuteur = u"ZZZ"_s;
    Clique(0);
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(editeurs.size(), 2);
}

// From the lessons, Tab goes round the captions and back to the list: Space there takes a lesson and
// Enter plays it. The caption the focus passed over (Déconnexion) keeps neither the highlight nor its
// focus frame, so Enter never signs the pupil out by surprise.
TEST_F(Inscription, EspaceDansLaListeApresLeTourDesLignes) {
    const QString cours = programme + u"Bases/BAS_DEM/"_s;
    QDir().mkpath(cours + u"mod"_s);
    EcritFichier(cours + u"descr.txt"_s, u"[TITRE]Lecture"_s);
    EcritFichier(cours + u"mod/index.txt"_s, u"MOD_1.zip||Leçon 1\r\nMOD_2.zip||Leçon 2"_s);
    Demarre();
    Clique(2); // "Je veux tester librement"
    Entree();
    ASSERT_EQ(depart->Etat(), ChoixLecon);
    QListWidget* lecons = depart->ListeLecons();
    ASSERT_EQ(QApplication::focusWidget(), lecons);
    QTest::keyClick(lecons, Qt::Key_Down);
    ASSERT_EQ(lecons->selectedItems().size(), 1);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), depart->EtiqSensible(3));
    EXPECT_TRUE(depart->EtiqSensible(3)->EstSurlignee());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lecons);
    EXPECT_FALSE(depart->EtiqSensible(3)->EstSurlignee());
    QTest::keyClick(lecons, Qt::Key_Space);
    Entree();
    EXPECT_EQ(depart->Etat(), ChoixLecon) << "la leçon, pas la déconnexion";
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages[0].texte.startsWith(u"Cette leçon ne peut pas être ouverte"_s));
}

// After Déconnexion, as at the start, the focus rests on the line Enter takes, with no frame yet:
// the first Tab shows it there rather than jumping past the lines above to "Je veux tester librement".
TEST_F(Inscription, PremiereTabulationApresDeconnexion) {
    Demarre();
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    for (const bool deconnecte : {false, true}) {
        SCOPED_TRACE(deconnecte);
        if (deconnecte) {
            Clique(2); // "Je veux tester librement"
            ASSERT_EQ(depart->Etat(), ChoixCours);
            tab();
            tab(); // "Déconnexion"
            ASSERT_EQ(QApplication::focusWidget(), depart->EtiqSensible(2));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            ASSERT_EQ(depart->Etat(), Accueil);
        }
        tab();
        EXPECT_EQ(QApplication::focusWidget(), depart->EtiqSensible(0));
        EXPECT_TRUE(depart->EtiqSensible(0)->CadreVisible());
        EXPECT_TRUE(depart->EtiqSensible(0)->EstSurlignee());
        tab();
        EXPECT_EQ(QApplication::focusWidget(), depart->EtiqSensible(2));
    }
}
