// The rules of a highlighting screen played without its window: cutting and laying out the marked
// text, the colour chooser, free clicks and Vérifier, auto-correction, Passer and the comments.
#include "regles/PartieSurligne.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

namespace {
// The marks as the file's bytes give them: { then º ¹ ² ³.
const QString J = u"{\u00BA"_s;
const QString R = u"{\u00B9"_s;
const QString B = u"{\u00B2"_s;
const QString V = u"{\u00B3"_s;
} // namespace

class PartieSurligneTest : public TestQuillane {
protected:
    void Joue(const QString& fichier) {
        partie = std::make_unique<PartieSurligne>(LitExerciceSurligne(fichier), suivi);
        partie->Prepare();
        partie->Commence();
    }
    const ElementSurligne& E(int i) const { return partie->Elements()[i]; }

    SuiviEcran suivi{{}, u"T : "_s};
    std::unique_ptr<PartieSurligne> partie;
};

TEST_F(PartieSurligneTest, DecoupageEtDisposition) {
    const auto morceaux = DecoupeSurligne(R + u"le petit chat}, dort {xbien}."_s + QChar(kSautSurligne));
    QStringList elements;
    QList<int> marques;
    for (const auto& m : morceaux) {
        if (m.genre == MorceauSurligne::Genre::Element) {
            elements.append(m.texte);
            marques.append(m.marque);
        }
    }
    // A group is one element, spaces included; "{x" is skipped and leaves the mark as it was.
    EXPECT_EQ(elements, (QStringList{u"le petit chat"_s, u","_s, u"dort"_s, u"bien"_s, u"."_s}));
    EXPECT_EQ(marques, (QList<int>{1, -1, -1, -1, -1}));
    const auto places = DisposeSurligne(
        morceaux, [](int) { return 10.0; }, 3, 24, 40.4);
    // No gap after a closing brace; one space's width per space.
    EXPECT_EQ(places.mid(0, 3), (QList<QPointF>{{15, 40}, {25, 40}, {38, 40}}));
    // A text that begins with a line break starts 1.2 line steps (of 26) lower.
    const auto bas = DisposeSurligne(
        DecoupeSurligne(QChar(kSautSurligne) + u"Le chat"_s), [](int) { return 10.0; }, 3, 24, 40);
    EXPECT_EQ(bas.first(), QPointF(15, 40 + 31));
    // Too wide for the line: a new line, even for an element that starts one.
    const auto large = DisposeSurligne(
        DecoupeSurligne(u"a b"_s), [](int) { return 980.0; }, 3, 24, 40);
    EXPECT_EQ(large, (QList<QPointF>{{15, 66}, {15, 92}}));
}

TEST_F(PartieSurligneTest, ChoixDesCouleurs) {
    struct Cas {
        QString cles;
        std::array<bool, 4> visibles;
        bool cache;
        int choisie;
        double taille;
    };
    const Cas cas[] = {
        // One label: no chooser, every click paints with it.
        {u"[DELIM1]Verbes"_s, {false, true, false, false}, true, 1, 12},
        // The colour whose label the instruction names first is selected.
        {u"[DELIM0]Sujet\r\n[DELIM2]Verbe\r\n[CONSIGNE]Coloriez le verbe en bleu et le sujet en jaune."_s,
         {true, false, true, false},
         false,
         2,
         12},
        {u"[DELIM0]GN\r\n[DELIM1]GV\r\n[DELIM3]Hors sélection"_s, {true, true, false, false}, false, 0, 14},
        {u"[DELIM0]Compléments\r\n[DELIM1]Verbes"_s, {true, true, false, false}, false, 0, 8},
        {u"[SOU]1\r\n[DELIM0]Sujet\r\n[DELIM1]Verbe"_s, {false, false, false, false}, true, 1, 14},
    };
    for (const auto& c : cas) {
        const ChoixCouleurs choix = ChoixDesCouleurs(LitExerciceSurligne(c.cles));
        EXPECT_EQ(choix.visibles, c.visibles) << c.cles.toStdString();
        EXPECT_EQ(choix.cache, c.cache) << c.cles.toStdString();
        EXPECT_EQ(choix.choisie, c.choisie) << c.cles.toStdString();
        EXPECT_EQ(choix.taillePolice, c.taille) << c.cles.toStdString();
    }
}

TEST_F(PartieSurligneTest, CouleursVerifierPuisPasser) {
    Joue(u"[EXERCICE]"_s + R + u"Le chat} " + B + u"mange} " + J +
         u"la} souris.\r\n[DELIM0]Article\r\n[DELIM1]Sujet\r\n"
         "[DELIM2]Verbe\r\n[COMMENTAIRES]"_s +
         R + u"Le chat}qui fait l'action|"_s + B + u"mange}verbe manger\r\n"_s);
    EXPECT_EQ(suivi.compteurs.ATrouver, 3);
    partie->Clique(0, 1); // right
    partie->Clique(1, 1); // red on the verb: wrong
    partie->Clique(3, 2); // an unmarked word painted
    EXPECT_EQ(E(1).fond, FondElement::Rouge);
    partie->Clique(0, 1); // unpainted again
    partie->Clique(0, 1);
    auto v = partie->Verifie(false);
    EXPECT_EQ(v.issue, IssueVerification::Continue);
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
    EXPECT_EQ(suivi.compteurs.Erreurs, 2);
    EXPECT_EQ(E(0).couleur, TexteElement::Blanc);
    EXPECT_EQ(E(1).fond, FondElement::Blanc) << "a target painted wrong may be tried again";
    EXPECT_FALSE(E(1).fige);
    EXPECT_EQ(E(3).couleur, TexteElement::Rouge);
    EXPECT_TRUE(E(3).fige);
    EXPECT_EQ(v.sons.size(), 2);
    EXPECT_EQ(v.commentaires, u"Il fallait effectivement mettre en rouge : Le chat => qui fait l'action|"_s);
    EXPECT_EQ(suivi.traceErreurs, u"T : Sujet : mange - Verbe : souris. - "_s);

    v = partie->Verifie(true);
    EXPECT_EQ(v.issue, IssueVerification::Passe);
    EXPECT_EQ(E(1).fond, FondElement::Bleu);
    EXPECT_EQ(E(1).couleur, TexteElement::Rouge);
    EXPECT_EQ(v.commentaires, u"Il aurait fallu mettre en bleu : mange => verbe manger|"_s);
}

TEST_F(PartieSurligneTest, HorsSelectionEtAutocorrection) {
    // Green marks what must not be painted.
    Joue(u"[EXERCICE]"_s + R + u"Paul} " + V +
         u"court}.\r\n[DELIM1]Sujet\r\n[DELIM2]Verbe\r\n[DELIM3]Hors sélection\r\n"
         "[COMMENTAIRES]"_s +
         V + u"court}c'est le verbe\r\n"_s);
    EXPECT_EQ(suivi.compteurs.ATrouver, 1);
    partie->Clique(1, 2);
    auto v = partie->Verifie(false);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    EXPECT_EQ(E(1).couleur, TexteElement::Rouge);
    EXPECT_EQ(v.commentaires, u"Il ne faut pas surligner : court => c'est le verbe|"_s);

    // Auto-correction: a target clicked with the wrong colour stays clickable.
    suivi = {{}, u"T : "_s};
    Joue(u"[EXERCICE]"_s + R + u"Paul} " + B +
         u"court} vite.\r\n[DELIM0]Adverbe\r\n[DELIM1]Sujet\r\n[DELIM2]Verbe\r\n"
         "[AUTOCORRECTION]1\r\n[COMMENTAIRES]"_s +
         R + u"Paul}le sujet\r\n"_s);
    auto effet = partie->Clique(0, 0);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    EXPECT_FALSE(E(0).fige);
    EXPECT_EQ(effet.commentaire, u"Paul => le sujet"_s);
    EXPECT_EQ(effet.couleurCommentaire, TexteElement::RougeFonce);
    EXPECT_EQ(suivi.traceErreurs, u"T : Adverbe <-> Paul - "_s);
    effet = partie->Clique(0, 1);
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
    EXPECT_TRUE(E(0).fige);
    ASSERT_EQ(effet.sons.size(), 1);
    EXPECT_EQ(effet.sons[0].cue, CueSurligne::Reussi);
    EXPECT_TRUE(effet.sons[0].attendre);
    // An unmarked word is done with once wrong.
    effet = partie->Clique(2, 2);
    EXPECT_TRUE(E(2).fige);
    EXPECT_EQ(E(2).couleur, TexteElement::RougeFonce);
    effet = partie->Clique(1, 2);
    EXPECT_TRUE(effet.fin);
}

TEST_F(PartieSurligneTest, SoulignerPossibleEtPasser) {
    const QString cles = u"[SOU]1\r\n[TITRE]Sujets\r\n[EXERCICE]"_s + R + u"Le chien} " + J + u"aboie} " + V +
                         u"fort}.\r\n[COMMENTAIRES]"_s + R + u"Le chien}sujet|"_s + J + u"aboie}accepté|"_s +
                         V + u"fort}adverbe\r\n"_s;
    Joue(cles + u"[AUTOCORRECTION]1"_s);
    EXPECT_EQ(suivi.compteurs.ATrouver, 1);
    const auto effet = partie->Clique(1, 1);
    EXPECT_EQ(E(1).fond, FondElement::Gris);
    EXPECT_EQ(effet.couleurCommentaire, TexteElement::Violet);
    EXPECT_EQ(effet.commentaire, u"aboie => accepté"_s);
    EXPECT_EQ(suivi.compteurs.Trouves, 0);
    EXPECT_EQ(suivi.compteurs.Erreurs, 0);

    suivi = {{}, u"T : "_s};
    Joue(cles);
    partie->Clique(2, 1);
    const auto v = partie->Verifie(true);
    EXPECT_EQ(v.issue, IssueVerification::Passe);
    EXPECT_TRUE(E(0).souligne);
    EXPECT_EQ(E(0).couleur, TexteElement::RougeFonce);
    EXPECT_EQ(E(2).couleur, TexteElement::RougeFonce);
    EXPECT_FALSE(E(2).souligne);
    EXPECT_EQ(v.commentaires,
              u"On doit souligner : Le chien => sujet|On ne doit pas souligner : fort => adverbe|"_s);
    EXPECT_EQ(suivi.traceErreurs, u"T : fort - "_s);
}
