// The rules of a linking screen played without its window: the pairs read and sorted, the shuffle,
// linking from either side, undoing, the check, auto-correction, Passer, counters and error line.
#include "regles/PartieRelie.h"
#include "regles/Hasard.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

namespace {
const QString kAnimaux = u"[EXERCICE]Le chien/aboie|La poule/pond|Le chat/miaule\r\n"_s;
// Two pairs share their right text: either "dort" completes either sleeper.
const QString kDormeurs = u"[EXERCICE]Le chat/dort|Le loir/dort|La poule/pond\r\n"_s;
} // namespace

class PartieRelieTest : public TestQuillane {
protected:
    // A fresh screen: counters and error line start again, as the frame sets them.
    void Joue(const QString& fichier) {
        suivi = {{}, u"T : "_s};
        partie = std::make_unique<PartieRelie>(LitExerciceRelie(fichier), suivi);
        partie->Prepare();
        partie->Commence();
    }
    // The rows holding this text on that side, top to bottom.
    QList<int> Rangees(Cote cote, const QString& texte) const {
        QList<int> rangees;
        for (int r = 0; r < partie->Rangees().size(); ++r) {
            if (partie->Texte(cote, r) == texte) {
                rangees.append(r);
            }
        }
        return rangees;
    }
    // The first row holding the text on that side, not yet linked if there is one.
    int R(Cote cote, const QString& texte) const {
        const QList<int> rangees = Rangees(cote, texte);
        for (const int r : rangees) {
            if (!partie->Rangees()[r].relie) {
                return r;
            }
        }
        return rangees.value(0, -1);
    }
    // Clicks a left text then a right text (or the other way round); returns the second click's effect.
    PartieRelie::Effet Relie(const QString& gauche, const QString& droite, bool droiteDabord = false) {
        if (droiteDabord) {
            partie->Clique(Cote::Droite, R(Cote::Droite, droite));
            return partie->Clique(Cote::Gauche, R(Cote::Gauche, gauche));
        }
        partie->Clique(Cote::Gauche, R(Cote::Gauche, gauche));
        return partie->Clique(Cote::Droite, R(Cote::Droite, droite));
    }
    // Whether a linked row holds these two texts.
    bool Ensemble(const QString& gauche, const QString& droite) const {
        for (int r = 0; r < partie->Rangees().size(); ++r) {
            if (partie->Rangees()[r].relie && partie->Texte(Cote::Gauche, r) == gauche &&
                partie->Texte(Cote::Droite, r) == droite) {
                return true;
            }
        }
        return false;
    }

    SuiviEcran suivi{{}, u"T : "_s};
    std::unique_ptr<PartieRelie> partie;
};

TEST_F(PartieRelieTest, PairesLuesEtTriees) {
    const ExerciceRelie exercice = LitExerciceRelie(
        u"[EXERCICE]b/2| |A/1|sans barre|c/3/4| d /5\r\n[MONTRER]1\r\n[AUTOCORRECTION]1.4\r\n"_s);
    // Sorted without regard to case, kept as written, cut at the first "/"; a line with no "/" is
    // left out.
    EXPECT_EQ(
        exercice.paires,
        (QList<PaireRelie>{{u" d "_s, u"5"_s}, {u"A"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3/4"_s}}));
    EXPECT_TRUE(exercice.montrer);
    EXPECT_FALSE(exercice.autocorrection);
    Joue(u"[EXERCICE] | \r\n"_s);
    EXPECT_TRUE(partie->EstVide());
}

TEST_F(PartieRelieTest, LeMelangeNeLaisseAucunePaireSurSaRangee) {
    for (int essai = 0; essai < 20; ++essai) {
        Joue(kAnimaux);
        EXPECT_EQ(suivi.compteurs.ATrouver, 3);
        for (const RangeeRelie& r : partie->Rangees()) {
            EXPECT_NE(r.gauche, r.droite);
            EXPECT_FALSE(r.relie);
            EXPECT_EQ(r.aspectGauche, AspectRelie::Libre);
        }
    }
    // However poor the random source, the shuffle ends and still parts every pair.
    for (const int nombre : {2, 3, 7}) {
        G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0});
        QString lignes;
        for (int i = 0; i < nombre; ++i) {
            lignes += u"g%1/d%1|"_s.arg(i);
        }
        Joue(u"[EXERCICE]"_s + lignes);
        for (const RangeeRelie& r : partie->Rangees()) {
            EXPECT_NE(r.gauche, r.droite) << nombre;
        }
    }
}

TEST_F(PartieRelieTest, RelierDepuisUnCoteOuLAutre) {
    for (const bool droiteDabord : {false, true}) {
        Joue(kAnimaux);
        const Cote premier = droiteDabord ? Cote::Droite : Cote::Gauche;
        const int rangeeDuPremier =
            droiteDabord ? R(Cote::Droite, u"aboie"_s) : R(Cote::Gauche, u"Le chien"_s);
        const int rangeeDuSecond =
            droiteDabord ? R(Cote::Gauche, u"Le chien"_s) : R(Cote::Droite, u"aboie"_s);
        partie->Clique(premier, rangeeDuPremier);
        EXPECT_TRUE(partie->Selectionne(premier, rangeeDuPremier));
        Relie(u"Le chien"_s, u"aboie"_s, droiteDabord);
        // The text clicked first joins the row of the one clicked second.
        EXPECT_EQ(partie->Texte(Cote::Gauche, rangeeDuSecond), u"Le chien"_s);
        EXPECT_EQ(partie->Texte(Cote::Droite, rangeeDuSecond), u"aboie"_s);
        const RangeeRelie& r = partie->Rangees()[rangeeDuSecond];
        EXPECT_TRUE(r.relie);
        EXPECT_EQ(r.aspectGauche, AspectRelie::Relie);
        EXPECT_EQ(partie->Selection(Cote::Gauche), -1);
        EXPECT_EQ(partie->Selection(Cote::Droite), -1);
        EXPECT_FALSE(partie->TousRelies());
        EXPECT_EQ(suivi.compteurs.Trouves, 0) << "nothing is judged before Vérifier";
    }
}

TEST_F(PartieRelieTest, DefaireUnLienEtVerifier) {
    Joue(kAnimaux);
    Relie(u"Le chien"_s, u"aboie"_s);
    const int rangee = R(Cote::Gauche, u"Le chien"_s);
    const PartieRelie::Effet defait = partie->Clique(Cote::Droite, rangee);
    EXPECT_TRUE(defait.annule);
    EXPECT_FALSE(partie->Rangees()[rangee].relie);
    EXPECT_EQ(partie->Selection(Cote::Droite), -1) << "undoing selects nothing";

    Relie(u"Le chien"_s, u"miaule"_s);
    Relie(u"Le chat"_s, u"aboie"_s);
    Relie(u"La poule"_s, u"pond"_s);
    EXPECT_TRUE(partie->TousRelies());
    EXPECT_EQ(partie->Verifie(), 2);
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
    EXPECT_EQ(suivi.compteurs.Erreurs, 2);
    EXPECT_EQ(partie->Restants(), 2);
    EXPECT_FALSE(partie->TousRelies());
    EXPECT_TRUE(partie->Rangees()[R(Cote::Gauche, u"La poule"_s)].trouve);
    EXPECT_TRUE(suivi.traceErreurs.contains(u"Le chien <-> miaule / "_s)) << suivi.traceErreurs.toStdString();
    EXPECT_TRUE(suivi.traceErreurs.contains(u"Le chat <-> aboie / "_s)) << suivi.traceErreurs.toStdString();

    // A found row does not come apart.
    const PartieRelie::Effet rien = partie->Clique(Cote::Gauche, R(Cote::Gauche, u"La poule"_s));
    EXPECT_FALSE(rien.annule);
    EXPECT_TRUE(partie->Rangees()[R(Cote::Gauche, u"La poule"_s)].relie);

    Relie(u"Le chien"_s, u"aboie"_s);
    Relie(u"Le chat"_s, u"miaule"_s);
    EXPECT_EQ(partie->Verifie(), 0);
    EXPECT_EQ(partie->Restants(), 0);
    EXPECT_EQ(suivi.compteurs.Erreurs, 2);
}

TEST_F(PartieRelieTest, DeuxTextesDroitsIdentiques) {
    for (const bool autocorrection : {false, true}) {
        Joue(kDormeurs + (autocorrection ? u"[AUTOCORRECTION]1\r\n"_s : QString()));
        const QList<int> dort = Rangees(Cote::Droite, u"dort"_s);
        ASSERT_EQ(dort.size(), 2);
        // The second "dort" goes with the first sleeper, the first with the second.
        partie->Clique(Cote::Gauche, R(Cote::Gauche, u"Le loir"_s));
        partie->Clique(Cote::Droite, dort[0]);
        partie->Clique(Cote::Gauche, R(Cote::Gauche, u"Le chat"_s));
        partie->Clique(Cote::Droite, dort[1]);
        const PartieRelie::Effet dernier = Relie(u"La poule"_s, u"pond"_s);
        if (!autocorrection) {
            EXPECT_EQ(partie->Verifie(), 0);
        }
        EXPECT_EQ(dernier.reussi, autocorrection);
        EXPECT_EQ(suivi.compteurs.Trouves, 3) << autocorrection;
        EXPECT_EQ(suivi.compteurs.Erreurs, 0) << autocorrection;
    }
}

TEST_F(PartieRelieTest, UnePaireTrouveeNeLEstPasDeuxFois) {
    // "a" goes with "b" or "d", "c" only with "d": two rows linking "a" with "d" would leave "c"
    // and "b" together, never right. The second one is refused, and the screen can still be ended.
    const QString fichier = u"[EXERCICE]a/b|c/d|a/d\r\n"_s;
    Joue(fichier + u"[AUTOCORRECTION]1\r\n"_s);
    EXPECT_FALSE(Relie(u"a"_s, u"d"_s).erreur);
    EXPECT_TRUE(Relie(u"a"_s, u"d"_s).erreur);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    EXPECT_FALSE(Relie(u"a"_s, u"b"_s).erreur);
    EXPECT_TRUE(Relie(u"c"_s, u"d"_s).reussi);

    Joue(fichier);
    Relie(u"a"_s, u"d"_s);
    Relie(u"a"_s, u"d"_s);
    Relie(u"c"_s, u"b"_s);
    ASSERT_TRUE(partie->TousRelies());
    EXPECT_EQ(partie->Verifie(), 2);
    EXPECT_EQ(partie->Restants(), 2);
    Relie(u"a"_s, u"b"_s);
    Relie(u"c"_s, u"d"_s);
    EXPECT_EQ(partie->Verifie(), 0);
    EXPECT_EQ(partie->Restants(), 0);
}

TEST_F(PartieRelieTest, AutocorrectionNeFaitQueDesLiensJustes) {
    Joue(kAnimaux + u"[AUTOCORRECTION]1\r\n"_s);
    const int chien = R(Cote::Gauche, u"Le chien"_s);
    const int miaule = R(Cote::Droite, u"miaule"_s);
    partie->Clique(Cote::Gauche, chien);
    const PartieRelie::Effet refuse = partie->Clique(Cote::Droite, miaule);
    EXPECT_TRUE(refuse.erreur);
    EXPECT_EQ(partie->Rangees()[miaule].aspectDroit, AspectRelie::Refuse);
    EXPECT_FALSE(partie->Rangees()[miaule].relie);
    EXPECT_TRUE(partie->Selectionne(Cote::Gauche, chien)) << "the first selection stays";
    EXPECT_EQ(partie->Selection(Cote::Droite), -1);
    EXPECT_EQ(suivi.traceErreurs, u"T : Le chien <-> miaule - "_s);
    EXPECT_FALSE(partie->Clique(Cote::Droite, miaule).change) << "a refused text ignores clicks";

    // Another selection turns it back to navy; the link made is right and found at once.
    const PartieRelie::Effet juste = partie->Clique(Cote::Droite, R(Cote::Droite, u"aboie"_s));
    EXPECT_FALSE(juste.erreur);
    EXPECT_EQ(partie->Rangees()[miaule].aspectDroit, AspectRelie::Libre);
    EXPECT_TRUE(Ensemble(u"Le chien"_s, u"aboie"_s));
    EXPECT_EQ(partie->Rangees()[R(Cote::Gauche, u"Le chien"_s)].aspectDroit, AspectRelie::Trouve);
    EXPECT_FALSE(partie->Clique(Cote::Gauche, R(Cote::Gauche, u"Le chien"_s)).change);

    EXPECT_FALSE(Relie(u"Le chat"_s, u"miaule"_s, true).reussi);
    EXPECT_TRUE(Relie(u"La poule"_s, u"pond"_s).reussi);
    EXPECT_EQ(suivi.compteurs.Trouves, 3);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
}

TEST_F(PartieRelieTest, PasserDonneChaqueTexteDroitUneFois) {
    // Two pairs share their left text: each row gets its own right text, none twice.
    Joue(u"[EXERCICE]Le chat/dort|Le chat/mange|Le loup/hurle\r\n"_s);
    Relie(u"Le loup"_s, u"hurle"_s);
    Relie(u"Le chat"_s, u"dort"_s);
    EXPECT_EQ(partie->Verifie(), 0);
    partie->Passe();
    QStringList droites;
    for (int r = 0; r < partie->Rangees().size(); ++r) {
        const RangeeRelie& rangee = partie->Rangees()[r];
        EXPECT_TRUE(rangee.trouve);
        droites.append(partie->Texte(Cote::Droite, r));
    }
    droites.sort();
    EXPECT_EQ(droites, (QStringList{u"dort"_s, u"hurle"_s, u"mange"_s}));
    EXPECT_TRUE(Ensemble(u"Le loup"_s, u"hurle"_s));
    const int ouverte = R(Cote::Droite, u"mange"_s);
    EXPECT_EQ(partie->Texte(Cote::Gauche, ouverte), u"Le chat"_s);
    EXPECT_EQ(partie->Rangees()[ouverte].aspectDroit, AspectRelie::Montre);
    EXPECT_EQ(partie->Rangees()[R(Cote::Droite, u"dort"_s)].aspectDroit, AspectRelie::Trouve);
    EXPECT_EQ(suivi.compteurs.Trouves, 2) << "what Passer shows is not counted as found";
}
