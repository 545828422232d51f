// The rules of a segmentation screen played without its window: clicks that put or take away a
// space, fixed spaces, auto-correction, the check and Passer, several lines.
#include "regles/PartieSegmente.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

namespace {
const QChar kFixe(kEspaceFixe);
} // namespace

class PartieSegmenteTest : public TestQuillane {
protected:
    void Joue(const QString& fichier) {
        partie = std::make_unique<PartieSegmente>(LitExerciceSegmente(fichier), suivi);
        partie->Prepare();
        partie->Commence();
    }
    const LigneSegmentee& L(int i) const { return partie->Lignes()[i]; }

    SuiviEcran suivi{{}, u"T : "_s};
    std::unique_ptr<PartieSegmente> partie;
};

TEST_F(PartieSegmenteTest, AutocorrectionAvecUnEspaceFixe) {
    Joue(u"[EXERCICE]Le_chat dort\r\n[AUTOCORRECTION]1"_s);
    EXPECT_EQ(suivi.compteurs.ATrouver, 1);
    EXPECT_EQ(L(0).texte, u"Le"_s + kFixe + u"chatdort"_s);
    // Beside the fixed space, at the very start or past the end: nothing.
    for (const int p : {0, 2, 3, 12}) {
        EXPECT_FALSE(partie->Clique(0, p).change) << p;
    }
    const auto faux = partie->Clique(0, 5);
    EXPECT_TRUE(faux.erreur);
    EXPECT_EQ(suivi.traceErreurs, u"T : Le"_s + kFixe + u"ch - "_s);
    const auto juste = partie->Clique(0, 7);
    EXPECT_TRUE(juste.fin);
    EXPECT_EQ(L(0).etat, EtatLigne::Juste);
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
}

TEST_F(PartieSegmenteTest, PoserEnleverVerifier) {
    Joue(u"[EXERCICE]le petit chat|dort bien"_s);
    ASSERT_EQ(partie->Lignes().size(), 2);
    EXPECT_EQ(suivi.compteurs.ATrouver, 3);
    EXPECT_EQ(L(0).texte, u"lepetitchat"_s);
    // Twice at the same place: put, then taken away; just after a space placed: taken away.
    partie->Clique(0, 2);
    EXPECT_EQ(L(0).texte, u"le petitchat"_s);
    partie->Clique(0, 2);
    EXPECT_EQ(L(0).texte, u"lepetitchat"_s);
    partie->Clique(0, 2);
    partie->Clique(0, 3);
    EXPECT_EQ(L(0).texte, u"lepetitchat"_s);
    // One right space and one wrong one.
    partie->Clique(0, 2); // le petitchat
    partie->Clique(0, 5); // le pe titchat
    QStringList vus;
    EXPECT_EQ(
        partie->Verifie(false,
                        [&](int ligne, const QString& texte) { vus.append(QString::number(ligne) + texte); }),
        IssueVerification::Continue);
    EXPECT_EQ(vus, QStringList{u"0le"_s + kFixe + u"pe\u00A4titchat"_s});
    EXPECT_EQ(L(0).texte, u"le"_s + kFixe + u"petitchat"_s);
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    EXPECT_EQ(suivi.traceErreurs, u"T : le"_s + kFixe + u"pe - "_s);
    EXPECT_FALSE(L(0).verrou);
    EXPECT_EQ(partie->Restants(), 2);

    // The second line right: locked green, left alone by the next checks; Passer shows the rest.
    partie->Clique(1, 4);
    EXPECT_EQ(partie->Verifie(false, {}), IssueVerification::Continue);
    EXPECT_EQ(L(1).etat, EtatLigne::Juste);
    EXPECT_EQ(partie->Verifie(true, {}), IssueVerification::Passe);
    EXPECT_EQ(L(0).texte, u"le"_s + kFixe + u"petit chat"_s);
    EXPECT_EQ(L(0).etat, EtatLigne::Solution);
    EXPECT_EQ(L(1).etat, EtatLigne::Juste);
    EXPECT_EQ(suivi.compteurs.Trouves, 2);
}

TEST_F(PartieSegmenteTest, UnEspaceFauxApresUnEspaceOublieEstCompte) {
    // Solution "ab cd ef", the pupil's line "abcde f": one space missing, one wrong near the end.
    Joue(u"[EXERCICE]ab cd ef"_s);
    partie->Clique(0, 5);
    ASSERT_EQ(L(0).texte, u"abcde f"_s);
    QStringList vus;
    partie->Verifie(false, [&](int, const QString& marque) { vus.append(marque); });
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    EXPECT_EQ(vus.size(), 1);
    EXPECT_EQ(suivi.traceErreurs, u"T : abcde - "_s);
}

TEST_F(PartieSegmenteTest, LignesVidesEtExerciceVide) {
    Joue(u"[EXERCICE]un deux| |  trois quatre  "_s);
    ASSERT_EQ(partie->Lignes().size(), 2);
    EXPECT_EQ(L(1).solution, u"trois quatre"_s);
    EXPECT_EQ(suivi.compteurs.ATrouver, 2);
    EXPECT_TRUE(PartieSegmente(LitExerciceSegmente(u"[EXERCICE]ab"_s), suivi).EstVide());
}
