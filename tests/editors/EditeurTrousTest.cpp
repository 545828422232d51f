// The cloze editor driven as an author drives it, with the keyboard or the mouse: naming and saving
// a new file, the guard against losing changes, reopening, the tools on the text, the options that
// exclude each other, choosing a sound and testing the screen from a copy.
#include "editors/EditeurTrous.h"

#include "regles/EditionTrous.h"
#include "regles/Script.h"
#include "screens/ExoTrous.h"
#include "tests/editors/TestEditeur.h"
#include "tests/support/DisquePlein.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {
// A cloze file as an earlier version wrote it: sorted keys, Windows-1252, CR LF.
const QByteArray kFichierAncien = "[CONSIGNE]Compl\xe9tez.\r\n[DESCR]ancien\r\n[EXERCICE]Le {chat}|dort.\r\n"
                                  "[FB]0\r\n[FN]1\r\n[FS]6\r\n[INTRUS]chien/rat\r\n[LIEN]RTF_aide.txt\r\n"
                                  "[SEQ]1\r\n[SON]miaou.wav\r\n[TITRE]Les \xe9l\xe9ments\r\n";
} // namespace

class EditeurTrousTest : public TestEditeur {
protected:
    // With no name the editor opens a new exercise; pleinEcran is passed through to the opened
    // screen (see the Tester test).
    std::unique_ptr<EditeurTrous> Ouvre(const QString& nom = {}, bool pleinEcran = false) {
        return OuvreEditeur<EditeurTrous>(u"TRO_"_s, nom, pleinEcran);
    }
    static QPlainTextEdit* Texte(EditeurTrous& e) { return TestEditeur::Texte(e, EditeurTrous::kExercice); }
    // Title and text are the two fields a save needs. Without either, Ctrl+S writes nothing.
    void Remplit(EditeurTrous& e) {
        Tape(Ligne(e, EditeurTrous::kTitre), u"Les chats"_s);
        Tape(Texte(e), u"Le {chat} dort."_s);
    }
};

TEST_F(EditeurTrousTest, NouveauFichierNommeEnregistreEtRouvert) {
    auto e = Ouvre();
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Trous - Non enregistré"_s);
    EXPECT_EQ(e->EtiqPolice()->text(), u"Arial 12"_s);
    EXPECT_TRUE(e->Btn(EditeurTrous::kCommentaireSonore)->isHidden());
    EXPECT_EQ(e->Btn(EditeurTrous::kEncadrer)->toolTip(), u"Encadrer sélection"_s);

    Remplit(*e);
    Tape(Ligne(*e, EditeurTrous::kConsigne), u"Complétez."_s);
    // setText rather than typing; the value still ends up under [INTRUS] in the saved file.
    Ligne(*e, EditeurTrous::kIntrus)->setText(u"chien"_s);
    QTest::keyClick(e.get(), Qt::Key_Plus, Qt::ControlModifier); // Augmenter: 12 bold
    EXPECT_EQ(e->EtiqPolice()->text(), u"Arial 12 Gras"_s);
    e->ListeParametres()->setFocus();
    // kAutocorrection is a row of the options list, used both for the list and for OptionsCochees.
    e->ListeParametres()->setCurrentRow(kAutocorrection);
    QTest::keyClick(e->ListeParametres(), Qt::Key_Space);
    EXPECT_TRUE(e->OptionsCochees()[kAutocorrection]) << "Space ticks the option";
    EXPECT_TRUE(e->Modifie());

    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Exercices(), QStringList{u"TRO_12_B12CAA.txt"_s});
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Trous - TRO_12_B12CAA.txt"_s);
    EXPECT_FALSE(e->Modifie());
    // Kept so the later check can prove that the derived save leaves this file byte for byte as it
    // was.
    const QString ecrit = LitFichier(Exo(u"TRO_12_B12CAA.txt"_s));
    // [FB]1 is the bold added by Ctrl+Plus; the ticked option is written as [AUTOCORRECTION]1.
    EXPECT_EQ(ecrit,
              u"[AUTOCORRECTION]1\r\n[CONSIGNE]Complétez.\r\n[EXERCICE]Le {chat} dort.\r\n[FB]1\r\n[FN]0\r\n"
              "[FS]4\r\n[INTRUS]chien\r\n[TITRE]Les chats\r\n"_s);

    // Reopened: every field, the font and the options as written.
    e.reset();
    e = Ouvre(u"TRO_12_B12CAA.txt"_s);
    EXPECT_EQ(Ligne(*e, EditeurTrous::kConsigne)->text(), u"Complétez."_s);
    EXPECT_EQ(Texte(*e)->toPlainText(), u"Le {chat} dort."_s);
    EXPECT_EQ(e->EtiqPolice()->text(), u"Arial 12 Gras"_s);
    EXPECT_TRUE(e->OptionsCochees()[kAutocorrection]);
    EXPECT_FALSE(e->Modifie());

    // Saved again: Oui replaces, Non makes a derived file under a new name, Annuler does nothing.
    Tape(Texte(*e), u" Il rêve."_s);
    // One answer per click, in order. The first click gets Annuler, the second Non and the third
    // Oui, which then replaces the derived file, not the first one.
    messages->reponses = {Reponse::Annuler, Reponse::Non, Reponse::Oui};
    QTest::mouseClick(e->Btn(EditeurTrous::kEnregistrer), Qt::LeftButton);
    EXPECT_EQ(
        messages->messages.last().texte,
        u"Enregistrement : \r\nOUI - On remplace le fichier existant ?\r\nNON - Un dérivé sera créé avec "
        "un nom de fichier différent."_s);
    // Annuler writes no file and leaves the exercise marked modified.
    EXPECT_EQ(Exercices().size(), 1);
    EXPECT_TRUE(e->Modifie());
    QTest::mouseClick(e->Btn(EditeurTrous::kEnregistrer), Qt::LeftButton);
    // Non keeps TRO_12_B12CAA.txt and writes a second file under a new name, which the editor then
    // takes as its own.
    EXPECT_EQ(Exercices(), (QStringList{u"TRO_12_B12CAA.txt"_s, u"TRO_12_B12CSS.txt"_s}));
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Trous - TRO_12_B12CSS.txt"_s);
    EXPECT_EQ(LitFichier(Exo(u"TRO_12_B12CAA.txt"_s)), ecrit) << "the first file is kept as it was";
    Tape(Texte(*e), u"!"_s);
    QTest::mouseClick(e->Btn(EditeurTrous::kEnregistrer), Qt::LeftButton);
    EXPECT_EQ(Exercices().size(), 2);
    // The Oui save went to the derived file, so the count stays at two and only that file gets the
    // "!".
    EXPECT_TRUE(LitFichier(Exo(u"TRO_12_B12CSS.txt"_s)).contains(u"rêve.!"_s));
}

TEST_F(EditeurTrousTest, GardeContreLaPerteDesModifications) {
    auto e = Ouvre();
    // A font or an option changed is no change of the exercise: closing asks nothing.
    QTest::mouseClick(e->Btn(EditeurTrous::kPolice), Qt::LeftButton);
    e->ListeParametres()->item(kMontrer)->setCheckState(Qt::Checked);
    EXPECT_FALSE(e->Modifie());

    Tape(Ligne(*e, EditeurTrous::kTitre), u"Titre"_s);
    messages->reponses = {Reponse::Non};
    QTest::keyClick(e.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(messages->messages.last().texte,
              u"Voulez-vous abandonner cet exercice sans sauver les modifications ?"_s);
    // The question carries the window's caption as its title.
    EXPECT_EQ(messages->messages.last().titre, e->windowTitle());
    EXPECT_EQ(Ligne(*e, EditeurTrous::kTitre)->text(), u"Titre"_s) << "Non keeps the text";
    messages->reponses = {Reponse::Non};
    QTest::keyClick(e.get(), Qt::Key_Escape);
    EXPECT_TRUE(e->isVisible()) << "Non keeps the window open";
    messages->reponses = {Reponse::Oui};
    // Oui empties the fields and also resets the options and the font to the defaults of a new
    // exercise.
    QTest::keyClick(e.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Ligne(*e, EditeurTrous::kTitre)->text().isEmpty());
    EXPECT_FALSE(e->OptionsCochees()[kMontrer]);
    EXPECT_EQ(e->EtiqPolice()->text(), u"Arial 12"_s);

    // Nothing to save without a title or without a text, and nothing said.
    Tape(Texte(*e), u"Le {chat}"_s);
    // Saving with a text but no title must add no message, so the count is taken before Ctrl+S.
    const auto nombre = messages->messages.size();
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Exercices().isEmpty());
    EXPECT_EQ(messages->messages.size(), nombre);

    // Closing after Oui must empty the shared exchange string; the non-empty value set here makes
    // that visible.
    G().ChaineEchange = u"quelque chose"_s;
    // The text is still modified, so closing asks, and Oui lets the window close.
    messages->reponses = {Reponse::Oui};
    e->close();
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(G().ChaineEchange.isEmpty());
}

TEST_F(EditeurTrousTest, FichierAncienRelitEtReecritALIdentique) {
    ASSERT_TRUE(EcritOctets(Exo(u"TRO_ancien.txt"_s), kFichierAncien));
    auto e = Ouvre(u"TRO_ancien.txt"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Trous - TRO_ancien.txt"_s);
    // Read from [FN]1 and [FS]6, the same values that gave this label in the transformation
    // editor.
    EXPECT_EQ(e->EtiqPolice()->text(), u"Times New Roman 16"_s);
    // The | that separates lines in the file shows as a line break in the text field.
    EXPECT_EQ(Texte(*e)->toPlainText(), u"Le {chat}\ndort."_s);
    EXPECT_EQ(e->EtiquetteSaisie(EditeurTrous::kIntrus)->text(), u"Eléments dans l'ordre séparés par / :"_s);
    messages->reponses = {Reponse::Oui};
    QTest::mouseClick(e->Btn(EditeurTrous::kEnregistrer), Qt::LeftButton);
    // Saving back writes Windows-1252, turns the line break into | again and keeps every key,
    // including [SEQ], [SON] and [LIEN].
    EXPECT_EQ(LitOctets(Exo(u"TRO_ancien.txt"_s)), kFichierAncien);

    // A write that fails half-way (a full disk) keeps the old file whole, and the author is told.
    Tape(Texte(*e), QString(200, u'x'));
    {
        // The DisquePlein guard lasts only until the closing brace, so the checks after it run
        // with writing back to normal.
        const DisquePlein plein(64);
        messages->reponses = {Reponse::Oui};
        QTest::mouseClick(e->Btn(EditeurTrous::kEnregistrer), Qt::LeftButton);
    }
    EXPECT_EQ(LitOctets(Exo(u"TRO_ancien.txt"_s)), kFichierAncien);
    EXPECT_EQ(messages->messages.last().icone, IconeMessage::Erreur);
    EXPECT_TRUE(messages->messages.last().texte.startsWith(u"L'exercice n'a pas été enregistré"_s));
    // After the failed write the exercise stays modified, so the unsaved text is not taken as
    // saved.
    EXPECT_TRUE(e->Modifie());
}

TEST_F(EditeurTrousTest, OutilsDuTexteEtOptions) {
    auto e = Ouvre();
    Tape(Texte(*e), u"le chat dort"_s);
    QTextCursor c = Texte(*e)->textCursor();
    c.setPosition(0);
    c.setPosition(8, QTextCursor::KeepAnchor); // "le chat " with its space
    Texte(*e)->setTextCursor(c);
    // Ctrl+E wraps the selection in braces but leaves its trailing space outside: "le chat "
    // becomes "{le chat} ".
    QTest::keyClick(e.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Texte(*e)->toPlainText(), u"{le chat} dort"_s);
    // Sent to the text field itself; one Ctrl+Z removing both braces shows the tool's edit forms a
    // single undo step.
    QTest::keyClick(Texte(*e), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Texte(*e)->toPlainText(), u"le chat dort"_s) << "the tool's change is undone in one step";
    // Redo brings back "{le chat} dort"; Désencadrer tout then strips every brace pair.
    QTest::keyClick(Texte(*e), Qt::Key_Y, Qt::ControlModifier);
    QTest::mouseClick(e->Btn(EditeurTrous::kDesencadrerTout), Qt::LeftButton);
    EXPECT_EQ(Texte(*e)->toPlainText(), u"le chat dort"_s);

    // Options: a tolerance clears Autocorrection; labels then clear the tolerance and rename the field.
    QListWidget* options = e->ListeParametres();
    // Ticked with setCheckState rather than Space; the editor still applies its exclusion rules.
    options->item(kAutocorrection)->setCheckState(Qt::Checked);
    options->item(kTolAccents)->setCheckState(Qt::Checked);
    EXPECT_FALSE(e->OptionsCochees()[kAutocorrection]);
    // Glisser clears the tolerance and renames the Intrus field.
    options->item(kGlisser)->setCheckState(Qt::Checked);
    EXPECT_FALSE(e->OptionsCochees()[kTolAccents]);
    EXPECT_EQ(e->EtiquetteSaisie(EditeurTrous::kIntrus)->text(), u"Intrus séparés par / :"_s);

    // Augmenter at the largest size, bold: the font stays.
    for (int i = 0; i < 20; ++i) {
        QTest::mouseClick(e->Btn(EditeurTrous::kAugmenter), Qt::LeftButton);
    }
    EXPECT_EQ(e->EtiqPolice()->text(), u"Arial 24 Gras"_s);
}

TEST_F(EditeurTrousTest, SonAideEtTesterSurUneCopie) {
    ASSERT_TRUE(EcritOctets(Chemin(u"cours/son/miaou.wav"_s), "RIFF"));
    // A leftover in the test folder; Tester must delete it before writing its copy.
    ASSERT_TRUE(EcritOctets(Chemin(u"tampon/reste.txt"_s), "ancien"));
    // The [TRO_] help line: its | becomes a CR LF break in sorties/aide.txt when F1 is pressed.
    ASSERT_TRUE(EcritOctets(Chemin(u"Ressources/aides.txt"_s), "[TRO_]Les trous|entre accolades.\r\n"));
    auto e = Ouvre({}, true); // as the module editor opens it with "Tests en plein écran" ticked
    Remplit(*e);

    choisisseurs->fichierChoisi = {Chemin(u"cours/son/miaou.wav"_s), u"miaou.wav"_s, 1};
    QTest::mouseClick(e->BtnOuvrirSon(), Qt::LeftButton);
    EXPECT_EQ(choisisseurs->filtresDemandes.value(0),
              (QList<FiltreFichier>{{u"Fichiers sons (*.wav, *.mp3)"_s, u"*.wav; *.mp3"_s}}));
    // The sound chooser starts in the course's son folder.
    EXPECT_EQ(choisisseurs->departs, QStringList{Chemin(u"cours/son/"_s)});
    EXPECT_EQ(Ligne(*e, EditeurTrous::kSon)->text(), u"miaou.wav"_s);
    // An empty choice stands for a cancelled chooser.
    choisisseurs->fichierChoisi = {};
    QTest::mouseClick(e->BtnOuvrirSon(), Qt::LeftButton);
    EXPECT_EQ(Ligne(*e, EditeurTrous::kSon)->text(), u"miaou.wav"_s) << "cancelled: unchanged";
    QTest::mouseClick(e->BtnJoueSon(), Qt::LeftButton);
    // The sound is played from the course's son folder, not from where it was chosen.
    EXPECT_EQ(son->appels.last().chemin, Chemin(u"cours/son/miaou.wav"_s));

    choisisseurs->titreChoisi = u"RTF_regle.txt"_s;
    QTest::mouseClick(e->BtnOuvrirLien(), Qt::LeftButton);
    EXPECT_EQ(choisisseurs->motifs, QStringList{u"RTF_*.*"_s});
    EXPECT_EQ(Ligne(*e, EditeurTrous::kLien)->text(), u"RTF_regle.txt"_s);

    // F1 writes the help of the TRO_ kind into sorties/aide.txt and hands that file to the
    // launcher.
    QTest::keyClick(e.get(), Qt::Key_F1);
    EXPECT_TRUE(LitFichier(Chemin(u"sorties/aide.txt"_s)).startsWith(u"Les trous\r\nentre accolades."_s));
    EXPECT_EQ(lance->ouverts, QStringList{Chemin(u"sorties/aide.txt"_s)});

    // Tester: the unsaved text plays in the cloze screen from a copy, with its sound beside it; the
    // screen reads the exercise as the editor wrote it.
    Tape(Ligne(*e, EditeurTrous::kConsigne), u"Complétez."_s);
    QString consigne;
    qsizetype trous = -1;
    bool pleinEcran = false;
    // Still records the class name, as the default opener does, but also reads what the cloze
    // screen loaded before rejecting.
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        ouvertes.append(QString::fromLatin1(fenetre.metaObject()->className()));
        if (auto* ecran = qobject_cast<ExoTrous*>(&fenetre)) {
            consigne = ecran->EtiqConsigne()->text();
            trous = ecran->SaisiesTrous().size();
            pleinEcran = ecran->PleinEcran();
        }
        return int(QDialog::Rejected);
    };
    QTest::keyClick(e.get(), Qt::Key_F5);
    EXPECT_EQ(ouvertes, QStringList{u"ExoTrous"_s});
    EXPECT_EQ(consigne, u"Complétez."_s);
    // One hole, from the single pair of braces in "Le {chat} dort.".
    EXPECT_EQ(trous, 1);
    // The full-screen flag given to Ouvre reaches the screen.
    EXPECT_TRUE(pleinEcran);
    EXPECT_TRUE(Exercices().isEmpty()) << "nothing saved in the course";
    // The copy the screen reads is tampon/ql4_temp.txt, written with the unsaved text.
    EXPECT_EQ(LitCleFichier(u"[EXERCICE]"_s, Chemin(u"tampon/ql4_temp.txt"_s)), u"Le {chat} dort."_s);
    EXPECT_TRUE(QFile::exists(Chemin(u"tampon/miaou.wav"_s)));
    EXPECT_FALSE(QFile::exists(Chemin(u"tampon/reste.txt"_s))) << "the test folder is emptied first";
    // Testing is not saving: the caption and the modified state stay as they were.
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur Trous - Non enregistré"_s);
    EXPECT_TRUE(e->Modifie());
}

// Every field goes into the screen file as the value of its key: what would break the file is
// refused, the field named and given the focus; nothing is written into the course nor tried.
TEST_F(EditeurTrousTest, ChampsQuiCasseraientLeFichier) {
    auto e = Ouvre();
    Remplit(*e);
    // Each case puts one bad value in one field and gives the message both Ctrl+S and F5 must
    // show.
    const struct {
        int champ;
        QString texte;
        QString message;
    } cas[] = {
        {EditeurTrous::kTitre, u"Exercice [TITRE] piège - 3"_s,
         u"« [TITRE] » ne peut pas figurer dans le champ « Titre » : le programme le lirait comme une clé. "
         u"Mettez ce mot entre parenthèses."_s},
        {EditeurTrous::kConsigne, u"Complétez\r\nla phrase."_s,
         u"Un retour à la ligne ne peut pas figurer dans le champ « Consigne »."_s},
        {EditeurTrous::kIntrus, u"chien|rat"_s,
         u"Le caractère | ne peut pas figurer dans le champ « Non pris en compte »."_s},
        {EditeurTrous::kExercice, u"Le {chat} dort | ronronne."_s,
         u"Le caractère | ne peut pas figurer dans le champ « Texte »."_s},
        {EditeurTrous::kConsigne, u"Écris « Łódź »."_s,
         u"Le caractère « Ł » ne peut pas être enregistré dans le champ « Consigne »."_s},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        QWidget* champ = e->Saisie(c.champ);
        // The valid value is kept so it can be restored after the case, and each case then fails
        // on its own value only.
        const QString avant = e->TexteSaisie(c.champ);
        // kExercice is the only multi-line field; the others are QLineEdit.
        if (auto* ligne = qobject_cast<QLineEdit*>(champ)) {
            ligne->setText(c.texte); // as pasted
        } else {
            Texte(*e)->setPlainText(c.texte);
        }
        // Cleared so exactly the two messages of this case are counted.
        messages->messages.clear();
        // The focus is moved away first, so the focus check below proves the editor puts it on the
        // offending field.
        Ligne(*e, EditeurTrous::kSon)->setFocus();
        QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(e.get(), Qt::Key_F5);
        ASSERT_EQ(messages->messages.size(), 2);
        EXPECT_EQ(messages->messages[0].texte, c.message);
        EXPECT_EQ(messages->messages[1].texte, c.message);
        // After the message the faulty field holds the focus.
        EXPECT_EQ(QApplication::focusWidget(), champ);
        if (auto* ligne = qobject_cast<QLineEdit*>(champ)) {
            ligne->setText(avant);
        } else {
            Texte(*e)->setPlainText(avant);
        }
    }
    // No case saved a file, opened a screen or wrote the test copy.
    EXPECT_TRUE(Exercices().isEmpty());
    EXPECT_TRUE(ouvertes.isEmpty());
    EXPECT_FALSE(QFile::exists(Chemin(u"tampon/ql4_temp.txt"_s)));
    // Corrected, the exercise is saved.
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Exercices().size(), 1);
}

// A sound chosen outside the course is copied into the course's "son" folder, so that the speaker,
// the test and the saved lesson find it; another file of that name there is replaced only after a
// question, and a name the screen file could not keep is refused.
TEST_F(EditeurTrousTest, SonChoisiHorsDuCoursCopieDansLeCours) {
    ASSERT_TRUE(QDir().mkpath(Chemin(u"dehors"_s)));
    // The course already holds a lune.wav with different bytes, so choosing dehors/lune.wav raises
    // the question; soleil.wav has no namesake.
    for (const auto& [nom, contenu] :
         {std::pair{u"cours/son/lune.wav"_s, "RIFF lune du cours"},
          std::pair{u"dehors/lune.wav"_s, "RIFF lune"}, std::pair{u"dehors/soleil.wav"_s, "RIFF soleil"},
          std::pair{u"dehors/cri[SON].wav"_s, "RIFF"}}) {
        ASSERT_TRUE(EcritOctets(Chemin(nom), contenu));
    }
    auto e = Ouvre();
    const auto choisit = [&](const QString& nom) {
        choisisseurs->fichierChoisi = {Chemin(u"dehors/"_s + nom), nom, 1};
        QTest::mouseClick(e->BtnOuvrirSon(), Qt::LeftButton);
    };
    // A sound outside the course with no namesake there is copied silently, and the field gets
    // only its name.
    choisit(u"soleil.wav"_s);
    EXPECT_EQ(Ligne(*e, EditeurTrous::kSon)->text(), u"soleil.wav"_s);
    EXPECT_EQ(LitOctets(Chemin(u"cours/son/soleil.wav"_s)), "RIFF soleil");
    QTest::mouseClick(e->BtnJoueSon(), Qt::LeftButton);
    EXPECT_EQ(son->appels.last().chemin, Chemin(u"cours/son/soleil.wav"_s));
    EXPECT_TRUE(messages->messages.isEmpty());

    // Non keeps both the previous field value and the course's own lune.wav.
    messages->reponses = {Reponse::Non};
    choisit(u"lune.wav"_s);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].texte,
              u"Le dossier des sons du cours contient déjà un autre fichier « lune.wav ».\r\nVoulez-vous le "
              u"remplacer par celui que vous avez choisi ? Les écrans qui l'utilisent changeront aussi."_s);
    EXPECT_EQ(Ligne(*e, EditeurTrous::kSon)->text(), u"soleil.wav"_s);
    EXPECT_EQ(LitOctets(Chemin(u"cours/son/lune.wav"_s)), "RIFF lune du cours");
    // Oui overwrites the course copy with the chosen file's bytes.
    messages->reponses = {Reponse::Oui};
    choisit(u"lune.wav"_s);
    EXPECT_EQ(Ligne(*e, EditeurTrous::kSon)->text(), u"lune.wav"_s);
    EXPECT_EQ(LitOctets(Chemin(u"cours/son/lune.wav"_s)), "RIFF lune");

    messages->messages.clear();
    // A name containing [SON] is refused before copying: nothing lands in the son folder and the
    // field keeps lune.wav.
    choisit(u"cri[SON].wav"_s);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(
        messages->messages[0].texte.startsWith(u"« [SON] » ne peut pas figurer dans le nom d'un fichier"_s));
    EXPECT_EQ(Ligne(*e, EditeurTrous::kSon)->text(), u"lune.wav"_s);
    EXPECT_FALSE(QFile::exists(Chemin(u"cours/son/cri[SON].wav"_s)));
}
