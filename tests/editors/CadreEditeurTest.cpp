// The pieces of the editor frame that kinds declare, on an editor made for the test: file fields
// whose buttons act on their own field, a one-line main text and a second several-line box, the
// font on chosen fields or none at all, field numbers apart from their places, rows, headings and
// grids, the Renommer field, and the hooks around loading and writing.
#include "editors/CadreEditeur.h"

#include "screens/ExoTrous.h"
#include "tests/editors/TestEditeur.h"
#include "tests/support/ClicFenetre.h"

using namespace Qt::StringLiterals;

namespace {

// Made in this order, numbered out of it: the number is what a test names, the place the layout's.
enum : int {
    kTitre = 4,
    kPhrase = 0,
    kSon1 = 1,
    kSon2 = 5,
    kImage = 2,
    kNotes = 3,
    kMot = 6,
    kGenre = 7,
    kRenommer = 8
};

class EditeurEssai : public CadreEditeur {
public:
    EditeurEssai(const TypeEcran& type, bool police) : CadreEditeur(type, OutilsCommuns()) {
        AjouteLigne(u"[TITRE]"_s, u"&Titre :"_s);
        AjouteLignePrincipale(u"[PHRASE]"_s, u"&Phrase :"_s);
        PlaceTitre(u"Médias"_s);
        AjouteChampSon(u"[SON]"_s, u"Son &1 :"_s);
        AjouteChampSon(u"[SON01]"_s, u"Son &2 :"_s);
        AjouteChampFichier(u"[IMG]"_s, u"&Image :"_s,
                           {u"img"_s,
                            u"des images"_s,
                            {{u"Fichiers image (*.jpg, *.bmp, *.gif)"_s, u"*.jpg; *.bmp; *.gif"_s}},
                            u"Choisir une image"_s});
        PlaceNote(u"Une note pour l'auteur."_s);
        notes = AjouteTexte(u"[NOTES]"_s, u"&Notes :"_s, u"Notes"_s);
        QLineEdit* mot = CreeLigne(u"[MOT]"_s, u"Mot"_s);
        QLineEdit* genre = CreeChampCyclique(u"[GENRE]"_s, u"Genre"_s,
                                             [](const QString& v) { return v == u"A" ? u"B"_s : u"A"_s; });
        PlaceGrille({u"&Mot"_s, u"Genre"_s}, {{mot, genre}});
        AjouteChampRenommer(u"[RENOMMER]"_s);
        NumeroteSaisies({kTitre, kPhrase, kSon1, kSon2, kImage, kNotes, kMot, kGenre, kRenommer});
        CiblesPolice({kPhrase, kMot});
        if (!police) {
            SansPolice();
        }
    }

    QPlainTextEdit* notes = nullptr;
    QStringList appels;
    bool modifieAvantEcriture = false;

protected:
    // New: a default; opened: "A:texte" in the word's field splits into its genre and its text.
    void PendantChargement(bool nouveau) override {
        appels.append(nouveau ? u"chargement nouveau"_s : u"chargement fichier"_s);
        if (nouveau) {
            ChangeTexteSaisie(kGenre, u"A"_s);
        } else if (TexteSaisie(kMot).contains(u':')) {
            ChangeTexteSaisie(kGenre, TexteSaisie(kMot).section(u':', 0, 0));
            ChangeTexteSaisie(kMot, TexteSaisie(kMot).section(u':', 1));
        }
    }
    void AvantEcriture() override {
        appels.append(u"avant écriture"_s);
        modifieAvantEcriture = Modifie();
        ChangeTexteSaisie(kMot, TexteSaisie(kMot).trimmed());
    }
    void ApresEcriture() override { appels.append(u"après écriture"_s); }
};

} // namespace

class CadreEditeurTest : public TestEditeur {
protected:
    std::unique_ptr<EditeurEssai> Essai(const QString& prefixe = u"TRO_"_s, bool police = true) {
        auto e = std::make_unique<EditeurEssai>(*TypeDuPrefixe(prefixe), police);
        e->Demarre({});
        e->show();
        e->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(e.get()));
        return e;
    }
};

TEST_F(CadreEditeurTest, ChaqueChampDeFichierAgitSurLeSien) {
    auto e = Essai();
    ASSERT_TRUE(EcritOctets(Chemin(u"cours/son/b.wav"_s), "RIFF"));
    QToolButton* choisir2 = e->findChild<QToolButton*>(u"Btn_Ouvrir[SON01]"_s);
    QToolButton* ecouter2 = e->findChild<QToolButton*>(u"Btn_Ecoute[SON01]"_s);
    ASSERT_NE(choisir2, nullptr);
    ASSERT_NE(ecouter2, nullptr);
    EXPECT_EQ(ecouter2->toolTip(), u"Écouter le fichier son"_s);
    EXPECT_EQ(ecouter2->accessibleName(), u"Écouter le fichier son (Son 2)"_s) << "which of the two";
    choisisseurs->fichierChoisi = {Chemin(u"cours/son/b.wav"_s), u"b.wav"_s, 1};
    CliqueAuPoint(choisir2);
    EXPECT_EQ(Ligne(*e, kSon2)->text(), u"b.wav"_s);
    EXPECT_TRUE(Ligne(*e, kSon1)->text().isEmpty()) << "the first sound field is left alone";
    CliqueAuPoint(ecouter2);
    CliqueAuPoint(e->BtnJoueSon()); // the first field is empty: nothing to hear
    ASSERT_EQ(son->appels.size(), 1);
    EXPECT_EQ(son->appels[0].chemin, Chemin(u"cours/son/b.wav"_s));

    // A picture is chosen in its own folder with its own filter, and has nothing to hear.
    ASSERT_TRUE(QDir().mkpath(Chemin(u"cours/img"_s)));
    ASSERT_TRUE(EcritOctets(Chemin(u"cours/img/lune.jpg"_s), "JFIF"));
    choisisseurs->fichierChoisi = {Chemin(u"cours/img/lune.jpg"_s), u"lune.jpg"_s, 1};
    CliqueAuPoint(e->findChild<QToolButton*>(u"Btn_Ouvrir[IMG]"_s));
    EXPECT_EQ(Ligne(*e, kImage)->text(), u"lune.jpg"_s);
    EXPECT_EQ(choisisseurs->departs.last(), Chemin(u"cours/img/"_s));
    EXPECT_EQ(choisisseurs->filtresDemandes.last().value(0).motifs, u"*.jpg; *.bmp; *.gif"_s);
    EXPECT_EQ(e->findChild<QToolButton*>(u"Btn_Ecoute[IMG]"_s), nullptr);
    EXPECT_TRUE(e->Modifie());
}

TEST_F(CadreEditeurTest, DispositionNumerosEtPolice) {
    auto e = Essai();
    // Numbers are the declared ones, whatever the place; every field is where a click reaches it.
    for (const int numero : {kTitre, kPhrase, kSon1, kSon2, kImage, kNotes, kMot, kGenre, kRenommer}) {
        SCOPED_TRACE(numero);
        ASSERT_NE(e->Saisie(numero), nullptr);
        EXPECT_EQ(e->Saisie(numero)->objectName(), u"Saisie%1"_s.arg(numero));
        EXPECT_FALSE(e->Saisie(numero)->accessibleName().isEmpty());
        CliqueAuPoint(e->Saisie(numero));
    }
    EXPECT_EQ(e->EtiquetteSaisie(kSon2)->text(), u"Son &2 :"_s);
    EXPECT_EQ(e->EtiquetteSaisie(kSon2)->buddy(), e->Saisie(kSon2)->parentWidget())
        << "the row, proxy of its field";
    // Tab goes through the fields in the order they were made.
    e->Saisie(kTitre)->setFocus();
    QStringList ordre;
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordre.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(ordre, (QStringList{u"Saisie0"_s, u"Saisie1"_s, u"Btn_OuvrirSon"_s, u"Btn_JoueSon"_s,
                                  u"Saisie5"_s, u"Btn_Ouvrir[SON01]"_s, u"Btn_Ecoute[SON01]"_s, u"Saisie2"_s,
                                  u"Btn_Ouvrir[IMG]"_s}));
    // The mnemonic of a row with buttons reaches its field.
    QTest::keyClick(e.get(), Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), e->Saisie(kSon2));
    // The mnemonic of a grid's heading reaches the field under it.
    QTest::keyClick(e.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), e->Saisie(kMot));

    // No options: no column. The font shows on its targets only.
    EXPECT_EQ(e->ListeParametres(), nullptr);
    for (const QLabel* etiquette : e->findChildren<QLabel*>()) {
        EXPECT_NE(etiquette->text(), u"&Options :"_s);
    }
    QTest::keyClick(e.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_TRUE(e->Saisie(kPhrase)->font().bold());
    EXPECT_TRUE(e->Saisie(kMot)->font().bold());
    EXPECT_FALSE(e->Saisie(kTitre)->font().bold());
}

TEST_F(CadreEditeurTest, ValeursEcritesSousLeursCles) {
    auto e = Essai();
    Tape(Ligne(*e, kTitre), u"Essai"_s);
    Tape(Ligne(*e, kPhrase), u"Une phrase"_s);
    Tape(e->notes, u"ligne 1"_s);
    QTest::keyClick(e->notes, Qt::Key_Return);
    TapeTexte(e->notes, u"ligne 2"_s);
    Tape(Ligne(*e, kMot), u"  mot  "_s);
    Ligne(*e, kGenre)->setFocus();
    QTest::keyClick(Ligne(*e, kGenre), Qt::Key_Space); // A -> B
    CliqueAuPoint(e->findChild<QToolButton*>(u"Btn_Renommer"_s));
    EXPECT_EQ(e->findChild<QToolButton*>(u"Btn_Renommer"_s)->toolTip(),
              u"Autorise le fichier à être renommé automatiquement s'il n'est pas incorporé à une aide."_s);
    EXPECT_EQ(Ligne(*e, kRenommer)->text(), u"X"_s);
    const QString ecrit = EnregistreNouveau(*e);
    EXPECT_EQ(ecrit, u"[FB]0\r\n[FN]0\r\n[FS]4\r\n[GENRE]B\r\n[MOT]mot\r\n[NOTES]ligne 1|ligne 2\r\n"
                     "[PHRASE]Une phrase\r\n[RENOMMER]X\r\n[TITRE]Essai\r\n"_s);
    // Renommer again takes the permission back.
    CliqueAuPoint(e->findChild<QToolButton*>(u"Btn_Renommer"_s));
    EXPECT_TRUE(Ligne(*e, kRenommer)->text().isEmpty());

    // Without a font: no font label, no font keys, and a file's font keys are not taken.
    auto sans = Essai(u"TXT_"_s, false);
    EXPECT_EQ(sans->windowTitle(), u"Quillane4 - Editeur texte avec image - Non enregistré"_s);
    EXPECT_TRUE(sans->EtiqPolice()->isHidden());
    Tape(Ligne(*sans, kTitre), u"Sans police"_s);
    Tape(Ligne(*sans, kPhrase), u"x"_s);
    messages->reponses = {};
    QTest::keyClick(sans.get(), Qt::Key_S, Qt::ControlModifier);
    const QStringList fichiers = QDir(Chemin(u"cours/exo"_s)).entryList({u"TXT_*"_s}, QDir::Files);
    ASSERT_EQ(fichiers.size(), 1);
    EXPECT_EQ(LitFichier(Exo(fichiers[0])), u"[GENRE]A\r\n[PHRASE]x\r\n[TITRE]Sans police\r\n"_s);
}

TEST_F(CadreEditeurTest, CrochetsDuChargementEtDeLEcriture) {
    auto e = Essai();
    EXPECT_EQ(e->appels, QStringList{u"chargement nouveau"_s});
    EXPECT_EQ(e->TexteSaisie(kGenre), u"A"_s) << "the default of a new exercise";
    EXPECT_FALSE(e->Modifie()) << "a default written while loading is no change";
    e->close();
    EXPECT_FALSE(e->isVisible()) << "an untouched new exercise closes without a question";
    EXPECT_TRUE(messages->messages.isEmpty());

    ASSERT_TRUE(EcritExercice(u"TRO_essai.txt"_s, u"[MOT]B:chat\r\n[PHRASE]Le chat\r\n[TITRE]Essai\r\n"_s));
    e = Essai();
    e->appels.clear();
    choisisseurs->titreChoisi = u"TRO_essai.txt"_s;
    QTest::keyClick(e.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(e->appels, (QStringList{u"chargement nouveau"_s, u"chargement fichier"_s}));
    EXPECT_EQ(e->TexteSaisie(kMot), u"chat"_s);
    EXPECT_EQ(e->TexteSaisie(kGenre), u"B"_s) << "the split made while loading";
    EXPECT_FALSE(e->Modifie());

    // Enregistrer and Tester alike: before writing, then after; a change made before writing is no
    // change of the exercise, and the test copy is written before the screen opens.
    Tape(Ligne(*e, kMot), u"  "_s);
    e->appels.clear();
    QStringList ordre;
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        ordre = e->appels;
        ouvertes.append(QString::fromLatin1(fenetre.metaObject()->className()));
        return int(QDialog::Rejected);
    };
    QTest::keyClick(e.get(), Qt::Key_F5);
    EXPECT_EQ(ouvertes, QStringList{u"ExoTrous"_s});
    EXPECT_EQ(ordre, (QStringList{u"avant écriture"_s, u"après écriture"_s}));
    EXPECT_EQ(e->TexteSaisie(kMot), u"chat"_s);
    EXPECT_TRUE(e->Modifie()) << "still modified: the author typed";
    messages->reponses = {Reponse::Oui};
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(e->appels, (QStringList{u"avant écriture"_s, u"après écriture"_s, u"avant écriture"_s,
                                      u"après écriture"_s}));
    EXPECT_EQ(LitCleFichier(u"[MOT]"_s, Exo(u"TRO_essai.txt"_s)), u"chat"_s);
    EXPECT_FALSE(e->Modifie());
    // Nothing written (Annuler): the hook before writing ran, the one after did not.
    e->appels.clear();
    messages->reponses = {Reponse::Annuler};
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(e->appels, QStringList{u"avant écriture"_s});
    EXPECT_FALSE(e->Modifie());
}

namespace {

// A document's font colour kept under [FC], a font of its own when new, and one key outside the
// fields.
class EditeurCouleur : public CadreEditeur {
public:
    explicit EditeurCouleur(const TypeEcran& type) : CadreEditeur(type, OutilsCommuns()) {
        AjouteLigne(u"[TITRE]"_s, u"&Titre :"_s);
        AjouteTextePrincipal(u"[TEXTE]"_s, u"Te&xte :"_s);
        AvecCouleur();
    }
    void Couleur() { ChoisitCouleurPolice(); }
    QString place = u"7"_s;
    QStringList polices;

protected:
    PoliceEditeur PoliceNouvelle() const override { return {2, 10, true, 0x000000}; }
    QList<ChampEdite> ClesPropres() const override { return {{u"[PLACE]"_s, place}, {u"[VIDE]"_s, {}}}; }
    void LitClesPropres(const QString& texte) override { place = LitCle(u"[PLACE]"_s, texte); }
    void PoliceAppliquee() override { polices.append(PoliceTexte().Libelle()); }
};

} // namespace

TEST_F(CadreEditeurTest, CouleurEtClesPropres) {
    auto e = std::make_unique<EditeurCouleur>(*TypeDuPrefixe(u"TXT_"_s));
    ASSERT_TRUE(EcritExercice(u"TXT_C.txt"_s, u"[FC]FF8000\r\n[PLACE]-12\r\n[TEXTE]t\r\n[TITRE]C\r\n"_s));
    e->Demarre({});
    EXPECT_EQ(e->PoliceTexte(), (PoliceEditeur{2, 10, true, 0x000000})) << "a new document's own font";
    EXPECT_EQ(e->polices.last(), u"Courier New 24 Gras"_s) << "told once the font is shown";
    e->Demarre(u"TXT_C.txt"_s);
    EXPECT_EQ(e->PoliceTexte().couleur, 0x0080FFu) << "blue, green, red in the file";
    EXPECT_EQ(e->place, u"-12"_s);
    EXPECT_FALSE(e->Modifie());
    choisisseurs->couleurChoisie = 0x102030;
    e->Couleur();
    EXPECT_EQ(choisisseurs->couleursDeDepart.last(), 0x0080FF);
    EXPECT_FALSE(e->Modifie()) << "a colour is no change of the text";
    messages->reponses = {Reponse::Oui};
    e->Enregistrer();
    EXPECT_EQ(LitFichier(Exo(u"TXT_C.txt"_s)),
              u"[FB]0\r\n[FC]302010\r\n[FN]0\r\n[FS]4\r\n[PLACE]-12\r\n[TEXTE]t\r\n[TITRE]C\r\n"_s);
}
