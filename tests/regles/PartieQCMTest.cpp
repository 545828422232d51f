// The rules of a multiple-choice screen played without its window: selection, the check with its
// colours, counters and error line, Passer.
#include "regles/PartieQCM.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

using E = EtatReponse;

class PartieQCMTest : public TestQuillane {
protected:
    // Demarre is the only start step for this screen.
    void Joue(const QString& fichier) {
        partie = std::make_unique<PartieQCM>(LitExerciceQCM(fichier), suivi);
        partie->Demarre();
    }
    // Selects the answers, checks; returns what the check reported.
    IssueVerification Coche(std::initializer_list<int> choix, bool passer = false) {
        for (const int i : choix) {
            EXPECT_TRUE(partie->Clique(i)) << i;
        }
        return partie->Verifie(passer, juges);
    }
    QList<E> Etats() const {
        QList<E> etats;
        for (const auto& r : partie->Reponses()) {
            etats.append(r.etat);
        }
        return etats;
    }
    // Returns the answer indices held in juges, in the order they were reported.
    QList<int> Juges() const {
        QList<int> indices;
        for (const auto& j : juges) {
            indices.append(j.reponse);
        }
        return indices;
    }

    SuiviEcran suivi{{}, u"T : "_s};
    std::unique_ptr<PartieQCM> partie;
    QList<JugementReponse> juges;
};

TEST_F(PartieQCMTest, UneJusteEtUneFausseChoisiesFinissentLEcran) {
    // The first letter of each answer sets its kind, J for right and F for wrong, and the answer
    // text follows it.
    Joue(
        u"[QUEST]Quel mot|complète « Il … un vélo » ?\r\n[REP0]Ja\r\n[REP1]Fà\r\n[COM0]Le verbe avoir.\r\n"_s);
    // A "|" in the question becomes a line break, and the question ends with one.
    EXPECT_EQ(partie->Question(), u"Quel mot\r\ncomplète « Il … un vélo » ?\r\n"_s);
    // Only the J answer is to be found.
    EXPECT_EQ(suivi.compteurs.ATrouver, 1);
    // Finding every right answer ends the screen even with a wrong one selected, though the wrong
    // one is still counted.
    EXPECT_EQ(Coche({0, 1}), IssueVerification::Reussi);
    // There are five answer slots whatever the file holds; unused ones stay Libre.
    EXPECT_EQ(Etats(), (QList<E>{E::Trouvee, E::Fausse, E::Libre, E::Libre, E::Libre}));
    EXPECT_EQ(Juges(), (QList<int>{0, 1}));
    EXPECT_EQ(juges[0].son, JugementReponse::Son::Reussi);
    EXPECT_EQ(juges[1].son, JugementReponse::Son::Echec);
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    // The error line gets the question, then "Faux :" and the answer text without its kind letter.
    EXPECT_EQ(suivi.traceErreurs, u"T : Quel mot\r\ncomplète « Il … un vélo » ?\r\n -> Faux : à"_s);
    EXPECT_EQ(partie->Reponses()[0].commentaire, u"Le verbe avoir."_s);
}

TEST_F(PartieQCMTest, LesJustesRestantesSeTrouventAUneAutreVerification) {
    // P marks a possible answer and X an inert one. REP2 is absent, which leaves an empty slot.
    Joue(u"[QUEST]Q\r\n[REP0]Jun\r\n[REP1]Pdeux\r\n[REP3]Jtrois\r\n[REP4]Xinerte\r\n"_s);
    EXPECT_EQ(suivi.compteurs.ATrouver, 2);
    // An empty slot takes no click; a selection toggles.
    EXPECT_FALSE(partie->Clique(2));
    EXPECT_TRUE(partie->Clique(3));
    EXPECT_TRUE(partie->Clique(3));
    // Jtrois is still unselected, so the check continues with one right answer left.
    EXPECT_EQ(Coche({0, 1, 4}), IssueVerification::Continue);
    EXPECT_EQ(partie->Restantes(), 1);
    // The inert answer stays Choisie after the check.
    EXPECT_EQ(Etats(), (QList<E>{E::Trouvee, E::Possible, E::Libre, E::Libre, E::Choisie}));
    EXPECT_EQ(juges[1].son, JugementReponse::Son::Possible);
    // Judged answers are locked; the inert one stays selectable and is never judged.
    EXPECT_FALSE(partie->Clique(0));
    EXPECT_FALSE(partie->Clique(1));
    EXPECT_EQ(Coche({3}), IssueVerification::Reussi);
    EXPECT_EQ(Etats(), (QList<E>{E::Trouvee, E::Possible, E::Libre, E::Trouvee, E::Choisie}));
    // A possible answer is recorded, not counted.
    EXPECT_EQ(suivi.compteurs.Erreurs, 0);
    EXPECT_EQ(suivi.traceErreurs, u"T : Q\r\n -> Possible : deux"_s);
}

TEST_F(PartieQCMTest, PasserMontreLesOublisEtBarreLesFausses) {
    Joue(u"[QUEST]Q\r\n[REP0]Jun\r\n[REP1]Fdeux\r\n[REP2]Ptrois\r\n[REP3]Jquatre\r\n"_s);
    // Passer with nothing selected marks right answers Oubliee and wrong ones Ecartee, and leaves
    // possible ones untouched. Only the right answers are judged, and no counter moves.
    EXPECT_EQ(Coche({}, true), IssueVerification::Passe);
    EXPECT_EQ(Etats(), (QList<E>{E::Oubliee, E::Ecartee, E::Libre, E::Oubliee, E::Libre}));
    EXPECT_EQ(Juges(), (QList<int>{0, 3}));
    EXPECT_EQ(suivi.compteurs.Erreurs, 0);
    EXPECT_EQ(suivi.compteurs.Trouves, 0);
    EXPECT_EQ(suivi.traceErreurs, u"T : Q\r\n -> Oubli : un / Oubli : quatre"_s);
}

TEST_F(PartieQCMTest, DeuxVerificationsAjoutentDeuxParties) {
    Joue(u"[QUEST]Q\r\n[REP0]Jun\r\n[REP1]Fdeux\r\n[REP2]Ftrois\r\n"_s);
    EXPECT_EQ(Coche({1}), IssueVerification::Continue);
    EXPECT_EQ(Coche({2}), IssueVerification::Continue);
    EXPECT_EQ(suivi.compteurs.Erreurs, 2);
    // Each check that finds a wrong answer appends its question and judgement, with no separator
    // between checks.
    EXPECT_EQ(suivi.traceErreurs, u"T : Q\r\n -> Faux : deuxQ\r\n -> Faux : trois"_s);
    // A check that judges nothing adds nothing.
    EXPECT_EQ(Coche({}), IssueVerification::Continue);
    EXPECT_EQ(suivi.traceErreurs, u"T : Q\r\n -> Faux : deuxQ\r\n -> Faux : trois"_s);
}

TEST_F(PartieQCMTest, SansReponseJusteLaPremiereVerificationReussit) {
    for (const QString& fichier :
         {u"[QUEST]Q\r\n[REP0]Fun\r\n"_s, u"[QUEST]Q\r\n[REP0]Pun\r\n[REP1]Pdeux\r\n"_s}) {
        // Neither file has a J answer, so ATrouver is 0 and an empty check already succeeds.
        suivi = {{}, u"T : "_s};
        Joue(fichier);
        EXPECT_EQ(suivi.compteurs.ATrouver, 0);
        EXPECT_EQ(Coche({}), IssueVerification::Reussi) << fichier.toStdString();
    }
    // No question: an empty exercise.
    Joue(u"[REP0]Jun\r\n"_s);
    EXPECT_TRUE(partie->EstVide());
}
