// The rules of a word-dictation screen played without its window: given letters, typing and the
// cursor, the dictation style with its bin, the autovalidation style, Passer, "raz" and the counters.
#include "regles/PartieDictee.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

class PartieDicteeTest : public TestQuillane {
protected:
    // Presents word 0; this screen has no Prepare or Commence step.
    void Joue(const QString& fichier) {
        partie = std::make_unique<PartieDictee>(LitMotsDictee(fichier), suivi);
        partie->Presente(0);
    }
    void Tape(const QString& texte) {
        for (const QChar c : texte) {
            partie->Frappe(c);
        }
    }
    // Joins the shown character of every box; open boxes show a bullet.
    QString Montre() const {
        QString texte;
        for (const auto& l : partie->Lettres()) {
            texte += l.montree;
        }
        return texte;
    }
    QList<EtatLettre> Etats() const {
        QList<EtatLettre> etats;
        for (const auto& l : partie->Lettres()) {
            etats.append(l.etat);
        }
        return etats;
    }

    SuiviEcran suivi{{}, u"T : "_s};
    std::unique_ptr<PartieDictee> partie;
};

using E = EtatLettre;

TEST_F(PartieDicteeTest, LettresDonneesEtStyleDictee) {
    // Braces mark letters already written, so "l'" is shown and the cursor starts at box 2. Word
    // 02 is missing, so word 03 is never reached.
    Joue(
        u"[MOT00]{l'}arbre\r\n[SON00]arbre.wav\r\n[MOT01]chat\r\n[STYLE01]Autovalidation\r\n[MOT03]oublié\r\n"_s);
    ASSERT_EQ(partie->Lettres().size(), 7);
    EXPECT_EQ(Montre(), u"l'\u2022\u2022\u2022\u2022\u2022"_s);
    EXPECT_EQ(partie->Lettres()[0].etat, E::Donnee);
    EXPECT_EQ(partie->Curseur(), 2);
    EXPECT_EQ(partie->Mot().son, u"arbre.wav"_s);
    Tape(u"arbra"_s);
    EXPECT_TRUE(partie->Complet());
    // In dictation style the word is judged only when checked. The wrong spelling goes to the bin
    // and to the error line, with the given letters included.
    const auto v = partie->VerifieMot(false);
    EXPECT_FALSE(v.juste);
    EXPECT_TRUE(v.erreur);
    EXPECT_EQ(partie->Poubelle(), QStringList{u"l'arbra"_s});
    EXPECT_EQ(suivi.traceErreurs, u"T : l'arbra - "_s);
    // The right letters turn green, the wrong one stays black for correction.
    EXPECT_EQ(Etats(), (QList<E>{E::Donnee, E::Donnee, E::Verte, E::Verte, E::Verte, E::Verte, E::Noire}));
    partie->ReprendApresErreur();
    EXPECT_EQ(partie->Curseur(), 6) << "the only open box";
    Tape(u"e"_s);
    EXPECT_TRUE(partie->VerifieMot(false).juste);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    // Word 01 exists, so Suivant moves on; word 02 does not exist.
    EXPECT_TRUE(partie->Suivant());
    EXPECT_FALSE(partie->Suivant()) << "the words stop at the first empty one";
}

TEST_F(PartieDicteeTest, AutovalidationPasserEtRaz) {
    Joue(u"[MOT00]été\r\n[STYLE00]Autovalidation\r\n[MOT01]la mer\r\n"_s);
    // In autovalidation each key is judged at once. "E" typed for é turns its box dark red, and
    // the cursor still moves on.
    Tape(u"E"_s);
    EXPECT_EQ(partie->Lettres()[0].etat, E::RougeFonce);
    EXPECT_EQ(partie->Curseur(), 1);
    Tape(u"t"_s);
    partie->Deplace(-1);
    EXPECT_EQ(partie->Curseur(), 0) << "the cursor skips green boxes";
    // é typed over box 0 is right, but box 2 is still open, so the cursor jumps over green box 1
    // to reach it.
    const auto effet = partie->Frappe(u'é');
    EXPECT_FALSE(effet.motJuste);
    EXPECT_EQ(partie->Curseur(), 2);
    EXPECT_TRUE(partie->Frappe(u'é').motJuste);
    EXPECT_EQ(suivi.compteurs.Erreurs, 0) << "no error in autovalidation";

    // A space is a box like a letter; "raz" twice counts the word three times; Passer shows the rest.
    partie->Suivant();
    partie->Presente(1);
    partie->Presente(1);
    EXPECT_EQ(partie->Lettres().size(), 6);
    Tape(u"la"_s);
    // Checking with true after typing only "la" marks the untyped space box dark red.
    const auto v = partie->VerifieMot(true);
    EXPECT_FALSE(v.juste);
    EXPECT_EQ(partie->Lettres()[2].montree, u' ');
    EXPECT_EQ(partie->Lettres()[2].etat, E::RougeFonce);
    // ATrouver is 4: one presentation of été plus three of la mer. Only été was found.
    EXPECT_EQ(suivi.compteurs.ATrouver, 4);
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
    partie->Termine();
    // Termine keeps Trouves within ATrouver.
    EXPECT_LE(suivi.compteurs.Trouves, suivi.compteurs.ATrouver);
}

TEST(CaractereTapable, ToutCaractereDeWindows1252AuDelaDesCommandes) {
    for (const char16_t c :
         {u'a', u'É', u'œ', u'Œ', u'€', u'\u2019', u'?', u' ', u'\u00A0', u'\u202F', u'ÿ'}) {
        // Accepted: Windows-1252 letters and signs, including the non-breaking spaces and the
        // typographic apostrophe.
        EXPECT_TRUE(CaractereTapable(QChar(c))) << int(c);
    }
    for (const char16_t c : {u'\t', u'\x7F', u'\u0101', u'\u4E2D', u'\x01'}) {
        // Refused: tab and the other control characters, and characters outside Windows-1252.
        EXPECT_FALSE(CaractereTapable(QChar(c))) << int(c);
    }
    // The typographic and straight apostrophes count as the same letter, while accents still make
    // letters differ.
    EXPECT_TRUE(MemeLettre(QChar(u'\u2019'), QChar(u'\'')));
    EXPECT_FALSE(MemeLettre(QChar(u'e'), QChar(u'é')));
}
