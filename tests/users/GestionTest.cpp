/*
 * Drives the management window through clicks and keys on a results folder of four users. The
 * cases cover the list and shared options, the user card and its password handling, and deleting
 * ticked users. They also cover ticking by group, exports opened through a recorded launcher, the
 * progress curve, keyboard order, and the install and update buttons. Files are written and read
 * in Windows-1252, as the window does, and messages and launches are recorded instead of shown.
 */
#include "users/Gestion.h"

#include "core/EtiquetteCliquable.h"
#include "core/MiseAJour.h"
#include "platform/MotDePasse.h"
#include "regles/Codec1252.h"
#include "regles/Script.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/Frappe.h"
#include "users/CourbeProgres.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

class FenetreGestion : public TestQuillane {
protected:
    // Anaïs has two records, a collector line with "chevals" twice and a hashed password. Bruno's
    // group has a leading space, Chloé is in another group, and Madame Prof is an administrator
    // ([ISA]1) with code MAD.
    void SetUp() override {
        TestQuillane::SetUp();
        G().reglages.TitreApplication = u"Quillane4"_s;
        G().dossiers.Bilans = Chemin(u"bilans"_s) + u'/';
        G().dossiers.Sorties = Chemin(u"sorties"_s) + u'/';
        G().dossiers.Application = Chemin(u"programme"_s) + u'/';
        for (const QString& d : {G().dossiers.Bilans, G().dossiers.Sorties, G().dossiers.Application}) {
            QDir().mkpath(d);
        }
        auto lanceur = std::make_unique<LanceurEnregistre>();
        lance = lanceur.get();
        G().services.lanceur = std::move(lanceur);
        Ecrit(u"param.txt"_s, u"[AVEC_BILAN]1\r\n[AVEC_CLAVIER]0\r\n"_s);
        Ecrit(u"USR_ANAIS.txt"_s, u"[DAT]2026-03-14|[BAS]Français|[MOD]Accords|[DUM]05:23|[ATR]10|[TRO]5|["
                                  u"ERR]4|[HLP]0|[TER]1|[PAS]0|\r\n"
                                  "[DAT]2026-03-16|[BAS]Français|[MOD]Pluriels|[DUM]04:00|[ATR]4|[TRO]4|[ERR]"
                                  "0|[HLP]0|[TER]1|[PAS]0|\r\n"
                                  "[GRP]CM1\r\n[ID]Anaïs\r\n[MOP]"_s +
                                      plateforme::HacheMotDePasse(u"secret"_s) + u"\r\n"_s);
        Ecrit(u"USR_ANAIS.dat"_s, u"2026/03/14 Exercice à trous : Accords : chevals - chevals - \r\n"_s);
        Ecrit(u"USR_BRUNO.txt"_s, u"[GRP] CM1\r\n[ID]Bruno\r\n"_s);
        Ecrit(u"USR_CHLOE.txt"_s, u"[GRP]CE2\r\n[ID]Chloé\r\n"_s);
        Ecrit(u"USR_PROF.txt"_s, u"[ID]Madame Prof\r\n[IDA]MAD\r\n[ISA]1\r\n"_s);
    }
    // The window is destroyed before the base TearDown, while the settings and folders it uses
    // still exist.
    void TearDown() override {
        gestion.reset();
        TestQuillane::TearDown();
    }
    void Ecrit(const QString& nom, const QString& texte) {
        // VersCp1252 turns the text into the Windows-1252 bytes that the program reads and writes.
        ASSERT_TRUE(EcritOctets(G().dossiers.Bilans + nom, VersCp1252(texte)));
    }
    QString Lit(const QString& nom) const { return DepuisCp1252(LitOctets(G().dossiers.Bilans + nom)); }
    // Waiting until the window is active makes the later keyboard clicks and focus checks reach
    // it.
    void Ouvre() {
        gestion = std::make_unique<Gestion>();
        gestion->show();
        gestion->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(gestion.get()));
    }
    QListWidget* Liste() const { return gestion->ListeUtilisateurs(); }
    // List lines end with "|" and the file name, so a suffix match finds the row. It returns -1
    // when the file is not listed.
    int Rang(const QString& fichier) const {
        for (int i = 0; i < Liste()->count(); ++i) {
            if (Liste()->item(i)->text().endsWith(u'|' + fichier)) {
                return i;
            }
        }
        return -1;
    }
    // A click on the line, then (when coche) Space, as a keyboard user ticks it.
    void Choisit(const QString& fichier, bool coche = false) {
        const int rang = Rang(fichier);
        ASSERT_GE(rang, 0) << fichier.toStdString();
        const QRect zone = Liste()->visualItemRect(Liste()->item(rang));
        // The click must make the row current, which the assertion checks before Space toggles its
        // tick.
        QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, zone.center() + QPoint(40, 0));
        ASSERT_EQ(Liste()->currentRow(), rang);
        if (coche) {
            QTest::keyClick(Liste(), Qt::Key_Space);
        }
    }
    void Clique(int bouton) {
        // Asserting visibility first stops a click on a hidden button from passing unnoticed.
        ASSERT_TRUE(gestion->Btn(bouton)->isVisible()) << bouton;
        QTest::mouseClick(gestion->Btn(bouton), Qt::LeftButton);
    }
    // Gives the file part of each ticked line, in list order.
    QStringList Coches() const {
        QStringList coches;
        for (int i = 0; i < Liste()->count(); ++i) {
            if (Liste()->item(i)->checkState() == Qt::Checked) {
                coches.append(Liste()->item(i)->text().section(u'|', 1));
            }
        }
        return coches;
    }
    QStringList Textes() const {
        QStringList textes;
        for (const auto& m : messages->messages) {
            textes.append(m.texte);
        }
        return textes;
    }

    LanceurEnregistre* lance = nullptr;
    std::unique_ptr<Gestion> gestion;
};

TEST_F(FenetreGestion, OuvertureListeEtOptions) {
    Ouvre();
    EXPECT_EQ(gestion->windowTitle(), u"Quillane4 - Gestion"_s);
    // Lines are the identifier padded to 20 columns, then "|" and the file name, in that sort
    // order.
    ASSERT_EQ(Liste()->count(), 4);
    EXPECT_EQ(Liste()->item(0)->text(), u"Anaïs               |USR_ANAIS.txt"_s);
    EXPECT_EQ(Liste()->item(3)->text(), u"Madame Prof         |USR_PROF.txt"_s);
    // A screen reader says the identifier, not the padding and the file name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Liste())->child(3)->text(QAccessible::Name),
              u"Madame Prof"_s);
    EXPECT_EQ(Liste()->font().family(), QFont(u"Courier New"_s).family());
    EXPECT_TRUE(gestion->FichierCourant().isEmpty());
    // With no card chosen, only the buttons listed as visible are shown.
    for (int b : {3, 4, 5, 6, 7, 9}) {
        EXPECT_FALSE(gestion->Btn(b)->isVisible()) << b;
    }
    for (int b : {0, 8, 10}) {
        EXPECT_TRUE(gestion->Btn(b)->isVisible()) << b;
    }
    EXPECT_TRUE(gestion->Coche(2)->isChecked());
    EXPECT_FALSE(gestion->Coche(4)->isChecked());
    EXPECT_EQ(gestion->Btn(9)->accessibleName(), u"Sélectionner les membres de ce groupe"_s);

    // A click on a box rewrites the shared settings with the six keys, and the keyboard applies at once.
    QTest::mouseClick(gestion->Coche(4), Qt::LeftButton);
    gestion->Coche(0)->setFocus();
    QTest::keyClick(gestion->Coche(0), Qt::Key_Space);
    // A change to either box rewrites param.txt with all six keys in alphabetical order, including
    // keys the file lacked before.
    EXPECT_EQ(Lit(u"param.txt"_s), u"[ADMIN_VERROUILLE]0\r\n[AVEC_BILAN]1\r\n[AVEC_CLAVIER]1\r\n"
                                   "[ELEVE_VERROUILLE]1\r\n[PLEIN_ECRAN]0\r\n[SANS_LIBREMENT]0\r\n"_s);
    EXPECT_TRUE(G().reglages.AvecClavier);
}

TEST_F(FenetreGestion, LaFicheNeMontreJamaisLeMotDePasse) {
    Ouvre();
    Choisit(u"USR_ANAIS.txt"_s);
    EXPECT_EQ(gestion->EtiqNomfic()->text(), u"USR_ANAIS.txt"_s);
    EXPECT_EQ(gestion->Saisie(0)->text(), u"Anaïs"_s);
    EXPECT_EQ(gestion->Saisie(3)->text(), u"CM1"_s);
    // The stored hash is never loaded into the password fields, so they start empty.
    EXPECT_TRUE(gestion->Saisie(1)->text().isEmpty());
    EXPECT_TRUE(gestion->SaisieConfirmation()->text().isEmpty());
    EXPECT_TRUE(gestion->BtnRetirerMotDePasse()->isVisible());
    EXPECT_TRUE(gestion->Btn(9)->isVisible());
    EXPECT_FALSE(gestion->Btn(3)->isVisible());

    // Changing only the confirmation does not show "Enregistrer".
    TapeTexte(gestion->SaisieConfirmation(), u"abc"_s);
    EXPECT_FALSE(gestion->Btn(3)->isVisible());
    // Save appears only once the password field itself changes, and a mismatch is refused with a
    // warning.
    TapeTexte(gestion->Saisie(1), u"abd"_s);
    ASSERT_TRUE(gestion->Btn(3)->isVisible());
    Clique(3);
    EXPECT_EQ(Textes(), QStringList{u"Le mot de passe et sa confirmation sont différents"_s});
    EXPECT_EQ(messages->messages[0].icone, IconeMessage::Attention);
    EXPECT_EQ(messages->messages[0].titre, u"Quillane4 - Gestion"_s);

    // A new password with its confirmation replaces the hash.
    gestion->SaisieConfirmation()->clear();
    TapeTexte(gestion->SaisieConfirmation(), u"abd"_s);
    messages->messages.clear();
    Clique(3);
    EXPECT_EQ(Textes(), QStringList{u"Fiche utilisateur enregistrée"_s});
    // The file now holds a hash that verifies "abd", and the password field is emptied after
    // saving.
    const QString mop = LitCleFichier(u"[MOP]"_s, G().dossiers.Bilans + u"USR_ANAIS.txt"_s);
    EXPECT_TRUE(plateforme::VerifieMotDePasse(mop, u"abd"_s));
    EXPECT_FALSE(gestion->Btn(3)->isVisible());
    EXPECT_TRUE(gestion->Saisie(1)->text().isEmpty());

    // The explicit removal, from the keyboard, then saving: no [MOP] line any more.
    QTest::keyClick(gestion.get(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(gestion->EtatMotDePasse()->text(), u"Le mot de passe sera retiré à l'enregistrement."_s);
    EXPECT_FALSE(gestion->BtnRetirerMotDePasse()->isVisible());
    messages->messages.clear();
    QTest::keyClick(gestion.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(Textes(), QStringList{u"Fiche utilisateur enregistrée"_s});
    EXPECT_FALSE(Lit(u"USR_ANAIS.txt"_s).contains(u"[MOP]"_s));
    EXPECT_TRUE(Lit(u"USR_ANAIS.txt"_s).startsWith(u"[DAT]2026-03-14"_s)) << "records kept";
}

TEST_F(FenetreGestion, IdentifiantModifieDansLaListe) {
    Ouvre();
    Choisit(u"USR_BRUNO.txt"_s);
    gestion->Saisie(0)->setFocus();
    gestion->Saisie(0)->selectAll();
    TapeTexte(gestion->Saisie(0), u"Bruno Lefèvre-Desmoulins du Pré"_s);
    TapeTexte(gestion->Saisie(4), u"arrivé en mars"_s);
    Clique(3);
    // The list shows the first 20 characters, "Bruno Lefèvre-Desmou", while the file keeps the
    // whole identifier and the note under [RSG].
    EXPECT_EQ(Liste()->currentItem()->text(), u"Bruno Lefèvre-Desmou|USR_BRUNO.txt"_s);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Liste())->child(Liste()->currentRow())->text(QAccessible::Name),
        u"Bruno Lefèvre-Desmou"_s);
    EXPECT_EQ(LitCleFichier(u"[ID]"_s, G().dossiers.Bilans + u"USR_BRUNO.txt"_s),
              u"Bruno Lefèvre-Desmoulins du Pré"_s);
    EXPECT_EQ(LitCleFichier(u"[RSG]"_s, G().dossiers.Bilans + u"USR_BRUNO.txt"_s), u"arrivé en mars"_s);

    // Another account's identifier is refused.
    gestion->Saisie(0)->selectAll();
    // "chloé" clashes with Chloé without regard to case, and the message says so.
    TapeTexte(gestion->Saisie(0), u"chloé"_s);
    messages->messages.clear();
    Clique(3);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages[0].texte.contains(u"déjà celui d'un autre compte"_s));
    // An emptied identifier hides "Enregistrer".
    gestion->Saisie(0)->selectAll();
    QTest::keyClick(gestion->Saisie(0), Qt::Key_Delete);
    EXPECT_FALSE(gestion->Btn(3)->isVisible());
}

TEST_F(FenetreGestion, SupprimerUnAdministrateurEtDeuxEleves) {
    Ouvre();
    Choisit(u"USR_ANAIS.txt"_s, true);
    Choisit(u"USR_BRUNO.txt"_s, true);
    Choisit(u"USR_PROF.txt"_s, true);
    ASSERT_TRUE(gestion->Btn(4)->isVisible());
    // Answering Non leaves all four lines.
    messages->reponses = {Reponse::Non};
    Clique(4);
    EXPECT_EQ(Liste()->count(), 4);
    messages->reponses = {Reponse::Oui};
    messages->messages.clear();
    Clique(4);
    ASSERT_EQ(messages->messages.size(), 2);
    EXPECT_EQ(messages->messages[0].texte,
              u"On efface définitivement tous les utilisateurs sélectionnés ainsi que leurs bilans"_s);
    EXPECT_EQ(messages->messages[0].icone, IconeMessage::Erreur);
    EXPECT_EQ(messages->messages[1].texte, u"Un administrateur/auteur ne peut pas être supprimé."_s);
    // The two pupils' files go. The administrator's line stays ticked with its message, and the
    // card is emptied.
    EXPECT_EQ(QDir(G().dossiers.Bilans).entryList({u"USR_*"_s}, QDir::Files),
              (QStringList{u"USR_CHLOE.txt"_s, u"USR_PROF.txt"_s}));
    EXPECT_EQ(Coches(), QStringList{u"USR_PROF.txt"_s});
    EXPECT_TRUE(gestion->FichierCourant().isEmpty());
    EXPECT_TRUE(gestion->Saisie(0)->text().isEmpty());
}

// Every line ticked, the last one a pupil's: each line deletes its own file, whatever card the list
// showed last, and the administrator's line stays with its message.
TEST_F(FenetreGestion, SupprimerToutesLesLignesCochees) {
    // Zoé is ticked last, with her own collector file, which goes with her.
    Ecrit(u"USR_ZOE.txt"_s, u"[ID]Zoé\r\n"_s);
    Ecrit(u"USR_ZOE.dat"_s, u"2026/03/14 Exercice à trous : Accords : chevals - \r\n"_s);
    Ouvre();
    for (const QString& fichier :
         {u"USR_ANAIS.txt"_s, u"USR_BRUNO.txt"_s, u"USR_CHLOE.txt"_s, u"USR_PROF.txt"_s, u"USR_ZOE.txt"_s}) {
        Choisit(fichier, true);
    }
    messages->reponses = {Reponse::Oui};
    Clique(4);
    EXPECT_EQ(Textes(), (QStringList{u"On efface définitivement tous les utilisateurs sélectionnés ainsi que "
                                     u"leurs bilans"_s,
                                     u"Un administrateur/auteur ne peut pas être supprimé."_s}));
    EXPECT_EQ(QDir(G().dossiers.Bilans).entryList({u"USR_*"_s}, QDir::Files), QStringList{u"USR_PROF.txt"_s});
    EXPECT_EQ(Coches(), QStringList{u"USR_PROF.txt"_s});
    ASSERT_EQ(Liste()->count(), 1);
    // Opened again, the screen lists what the disk holds.
    gestion.reset();
    Ouvre();
    ASSERT_EQ(Liste()->count(), 1);
    EXPECT_TRUE(Liste()->item(0)->text().endsWith(u"|USR_PROF.txt"_s));
}

TEST_F(FenetreGestion, GroupeDeselectionEtExports) {
    Ouvre();
    Choisit(u"USR_CHLOE.txt"_s, true);
    Choisit(u"USR_ANAIS.txt"_s);
    // "CM1" ticks Anaïs and Bruno (whose group is " CM1"); Chloé stays ticked.
    QTest::keyClick(gestion.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(Coches(), (QStringList{u"USR_ANAIS.txt"_s, u"USR_BRUNO.txt"_s, u"USR_CHLOE.txt"_s}));

    Clique(5);
    const QString bilans = G().dossiers.Sorties + u"Export_Bilans.csv"_s;
    EXPECT_EQ(lance->ouverts, QStringList{bilans});
    // The CSV has a header and tab-separated lines, with the duration widened to hh:mm:ss.
    // Splitting on CRLF gives 7 parts, one of them empty.
    const QStringList lignes = DepuisCp1252(LitOctets(bilans)).split(u"\r\n"_s);
    ASSERT_EQ(lignes.size(), 7);
    EXPECT_EQ(lignes[1], u"Anaïs\t2026-03-14\tFrançais\tAccords\t00:05:23\t10\t5\t4\t0\t1\t0"_s);
    EXPECT_EQ(lignes[3], QString());

    Clique(6);
    EXPECT_EQ(lance->ouverts.last(), G().dossiers.Sorties + u"Export_Collecteurs.txt"_s);

    // Alt+D unticks everyone; then the users without any record or collector line.
    QTest::keyClick(gestion.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(Coches().isEmpty());
    EXPECT_FALSE(gestion->Btn(5)->isVisible());
    Choisit(u"USR_BRUNO.txt"_s, true);
    messages->messages.clear();
    Clique(5);
    Clique(6);
    EXPECT_EQ(Textes(), (QStringList{u"Pas de bilan pour l'instant"_s,
                                     u"Pas de collecteur d'erreurs pour l'instant"_s}));
    EXPECT_EQ(lance->ouverts.size(), 2);
}

TEST_F(FenetreGestion, CourbeDeProgresAuClavier) {
    Ouvre();
    EXPECT_FALSE(gestion->BtnImageProgres()->isVisible());
    Choisit(u"USR_ANAIS.txt"_s);
    CourbeProgres* courbe = gestion->Courbe();
    // There is one point per record: 5 of 10 found (50 %), then 4 of 4 (100 %). A higher rate is
    // drawn higher, that is with a smaller y.
    ASSERT_EQ(courbe->Points().size(), 2);
    EXPECT_LT(courbe->Position(1).y(), courbe->Position(0).y()) << "100 % stands above 50 %";
    // "chevals" appears twice in Anaïs's collector line, hence "(2 fois)".
    EXPECT_EQ(gestion->ErreursFrequentes()->text(), u"Erreurs les plus fréquentes : « chevals » (2 fois)"_s);
    courbe->setFocus();
    // End picks the last point, Left the one before, and a click on a point's position picks it.
    QTest::keyClick(courbe, Qt::Key_End);
    EXPECT_EQ(courbe->Choisi(), 1);
    EXPECT_EQ(courbe->accessibleDescription(),
              u"16/03/2026 - Français - Pluriels : 4 trouvé(s) sur 4 (100 %), 0 erreur(s)"_s);
    QTest::keyClick(courbe, Qt::Key_Left);
    EXPECT_EQ(courbe->Choisi(), 0);
    QTest::mouseClick(courbe, Qt::LeftButton, {}, courbe->Position(1).toPoint());
    EXPECT_EQ(courbe->Choisi(), 1);

    // Alt+N writes Progres_ plus the file's base name as a PNG in the outputs folder and opens it.
    // The image's Title and Description texts name the pupil and list each lesson.
    QTest::keyClick(gestion.get(), Qt::Key_N, Qt::AltModifier);
    const QString image = G().dossiers.Sorties + u"Progres_USR_ANAIS.png"_s;
    EXPECT_EQ(lance->ouverts, QStringList{image});
    // The picture says whose progress it is and which lessons it shows.
    const QImage lue(image);
    EXPECT_GT(lue.height(), courbe->height());
    EXPECT_EQ(lue.text(u"Title"_s), u"Progrès de Anaïs"_s);
    EXPECT_EQ(lue.text(u"Description"_s),
              u"1. 14/03/2026 - Français - Accords : 5 trouvé(s) sur 10 (50 %), 4 erreur(s)\n"
              u"2. 16/03/2026 - Français - Pluriels : 4 trouvé(s) sur 4 (100 %), 0 erreur(s)"_s);
}

// The card read from the keyboard: Tab goes through its fields in the order they show, and the
// administrator/author field says "oui" or "non".
TEST_F(FenetreGestion, LaFicheAuClavier) {
    Ouvre();
    EXPECT_EQ(QApplication::focusWidget(), gestion->Coche(0)) << "the window opens where Tab begins";
    Choisit(u"USR_PROF.txt"_s);
    EXPECT_EQ(gestion->Saisie(2)->text(), u"oui"_s);
    Choisit(u"USR_ANAIS.txt"_s);
    EXPECT_EQ(gestion->Saisie(2)->text(), u"non"_s);
    gestion->Saisie(0)->setFocus();
    QList<QWidget*> parcours{QApplication::focusWidget()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        parcours.append(QApplication::focusWidget());
    }
    // Tab follows the card's visible order, including the group button between the group field and
    // the password.
    EXPECT_EQ(parcours, (QList<QWidget*>{gestion->Saisie(0), gestion->Saisie(4), gestion->Saisie(3),
                                         gestion->Btn(9), gestion->Saisie(1), gestion->SaisieConfirmation(),
                                         gestion->BtnRetirerMotDePasse()}));
}

// No program opens the exports on this computer: the message says where each file was written.
TEST_F(FenetreGestion, ExportSansProgrammePourLOuvrir) {
    // Each of the three files is still written, and the message gives its native path.
    lance->echec = EchecLancement::SansAssociation;
    Ouvre();
    Choisit(u"USR_ANAIS.txt"_s, true);
    Clique(5);
    Clique(6);
    QTest::keyClick(gestion.get(), Qt::Key_N, Qt::AltModifier);
    QStringList attendus;
    for (const QString& nom :
         {u"Export_Bilans.csv"_s, u"Export_Collecteurs.txt"_s, u"Progres_USR_ANAIS.png"_s}) {
        attendus.append(u"Pas d'extension de fichier ou d'association\r\nLe fichier a été écrit ici :\r\n"_s +
                        QDir::toNativeSeparators(G().dossiers.Sorties + nom));
    }
    EXPECT_EQ(Textes(), attendus);
}

TEST_F(FenetreGestion, InstallationMiseAJourEtQuitter) {
    Ouvre();
    QStringList ouvertes;
    // Stands in for modal display: it records each dialog's object name and returns 0 without
    // showing it.
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        ouvertes.append(fenetre.objectName());
        return 0;
    };
    Clique(8);
    EXPECT_EQ(ouvertes, QStringList{u"DossiersInstall"_s});

    bool arrete = false;
    G().services.arreteProgramme = [&] { arrete = true; };
    // A new update program is waiting. Its bytes, "nouveau", must end up in ProgrammeMiseAJour
    // once the update starts.
    ASSERT_TRUE(EcritOctets(ProgrammeMiseAJourB(), "nouveau"));
    messages->reponses = {Reponse::Non};
    // Answering Non keeps the program running.
    Clique(0);
    EXPECT_FALSE(arrete);
    EXPECT_EQ(messages->messages[0].texte,
              u"Attention ! En réseau, le programme ne doit pas être actif sur les autres postes.\r\n"
              "Si c'est le cas, voulez-vous également fermer le programme sur ce poste\r\n"
              "pour lancer la mise à jour automatiquement ?"_s);
    EXPECT_EQ(messages->messages[0].icone, IconeMessage::Question);
    messages->reponses = {Reponse::Oui};
    // With Oui, Alt+M stops the program and starts the update program, which by then holds the new
    // bytes.
    QTest::keyClick(gestion.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(arrete);
    EXPECT_EQ(lance->demarres, QStringList{ProgrammeMiseAJour()});
    EXPECT_EQ(LitOctets(ProgrammeMiseAJour()), "nouveau");

    // Alt+Q closes the window.
    QTest::keyClick(gestion.get(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_FALSE(gestion->isVisible());
}
