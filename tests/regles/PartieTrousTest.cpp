// The rules of a cloze screen played without its window: typing, labels, the sequential queue,
// autocorrection, the check and Passer, with their counters and error line.
#include "regles/PartieTrous.h"
#include "regles/Hasard.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

using namespace Qt::StringLiterals;

// Each test builds a PartieTrous through Joue and reads it back through the helpers below. The
// helpers turn EnJeu and Etiquettes into plain lists. suivi collects the counters and the error
// line that the expectations check.
class PartieTrousTest : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        // Draws of 0 leave every shuffle as it was: labels come in pool order.
        G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0});
        // Every expected error line therefore starts with "T : ", and each check only appends its
        // contexts to that prefix.
        suivi.traceErreurs = u"T : "_s;
    }
    // Demarre has to succeed before Commence. Commence is the step that empties the holes and
    // shows the labels, as SolutionMontreeAvantDeCommencer shows.
    void Joue(const QString& fichier) {
        partie = std::make_unique<PartieTrous>(LitExerciceTrous(fichier), suivi);
        ASSERT_TRUE(partie->Demarre());
        partie->Commence();
    }
    QStringList Textes() const {
        QStringList textes;
        for (const auto& t : partie->EnJeu()) {
            textes.append(t.texte);
        }
        return textes;
    }
    QList<EtatTrou> Etats() const {
        QList<EtatTrou> etats;
        for (const auto& t : partie->EnJeu()) {
            etats.append(t.etat);
        }
        return etats;
    }
    // Lists visible labels in pool order and stars the chosen one, so {"*le", "mange"} means "le"
    // is chosen and "mange" waits.
    QStringList EtiquettesVisibles() const {
        QStringList visibles;
        for (const auto& e : partie->Etiquettes()) {
            if (e.visible) {
                visibles.append(e.choisie ? u'*' + e.legende : e.legende);
            }
        }
        return visibles;
    }
    // Checks, noting each hole shown wrong with what it held then.
    Effet Verifie(bool passer) {
        erreursMontrees.clear();
        return partie->Verifie(passer, [this](int trou) {
            const auto& t = partie->EnJeu()[trou];
            EXPECT_EQ(t.etat, EtatTrou::Faux);
            erreursMontrees.append(QString::number(trou) + u':' + t.texte);
        });
    }

    SuiviEcran suivi;
    std::unique_ptr<PartieTrous> partie;
    QStringList erreursMontrees;
};

using enum EtatTrou;

TEST_F(PartieTrousTest, SaisieAvecToleranceEtVerification) {
    // [TACC]1 lets "reve" match "rêve". The first hole starts as Courant and the others as Ouvert.
    Joue(u"[EXERCICE]Le {chat} {rêve}. Il {dort}.\r\n[TACC]1\r\n"_s);
    EXPECT_EQ(partie->Commentaire(), u"Complétez les trous"_s);
    EXPECT_EQ(Etats(), (QList{Courant, Ouvert, Ouvert}));
    EXPECT_EQ(suivi.compteurs.ATrouver, 3);
    partie->SaisitTexte(0, u"chat"_s);
    partie->SaisitTexte(1, u"reve"_s);
    EXPECT_FALSE(partie->Complet());
    partie->ActiveTrou(2);
    EXPECT_EQ(Etats(), (QList{Ouvert, Ouvert, Courant}));
    // Text made only of spaces does not count as a filled hole, so Complet stays false.
    partie->SaisitTexte(2, u"  "_s);
    EXPECT_FALSE(partie->Complet()) << "blank text fills nothing";
    partie->SaisitTexte(2, u"dors "_s);
    EXPECT_TRUE(partie->Complet());

    const Effet effet = Verifie(false);
    EXPECT_FALSE(effet.reussi);
    EXPECT_EQ(erreursMontrees, QStringList{u"2:dors "_s});
    // The answer as written in the file, not as typed; the wrong hole emptied and current again.
    EXPECT_EQ(Textes(), (QStringList{u"chat"_s, u"rêve"_s, QString()}));
    EXPECT_EQ(Etats(), (QList{Trouve, Trouve, Courant}));
    EXPECT_EQ(effet.focus, 2);
    EXPECT_EQ(partie->Commentaire(), u"Il en reste 1 à trouver !"_s);
    EXPECT_EQ(suivi.compteurs.Trouves, 2);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    // The context is built as "..." plus ". Il " (the left context stops at the "}" of {rêve}),
    // then "{dors}", then the text's own ".", then "...", and finally the separator " - ".
    EXPECT_EQ(suivi.traceErreurs, u"T : .... Il {dors}.... - "_s);

    partie->SaisitTexte(2, u"dort"_s);
    // The second check adds no error and raises Trouves to 3, which equals ATrouver.
    EXPECT_TRUE(Verifie(false).reussi);
    EXPECT_EQ(suivi.compteurs.Trouves, 3);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
}

TEST_F(PartieTrousTest, PasserAvecDeuxTrousVides) {
    Joue(u"[EXERCICE]Un {a} et un {b}.\r\n"_s);
    // Passer counts each empty hole as an error and logs it with "{}". It never calls the
    // wrong-hole callback, and it fills the holes with their answers in the Resolu state.
    const Effet effet = Verifie(true);
    EXPECT_FALSE(effet.reussi);
    EXPECT_TRUE(erreursMontrees.isEmpty()) << "no failure sound at Passer";
    EXPECT_EQ(suivi.compteurs.Erreurs, 2);
    EXPECT_EQ(suivi.compteurs.Trouves, 0);
    // The right context " et un " stops at the next hole's "{", and the left context " et un "
    // starts after the previous hole's "}".
    EXPECT_EQ(suivi.traceErreurs, u"T : ...Un {} et un ... - ... et un {}.... - "_s);
    EXPECT_EQ(Textes(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(Etats(), (QList{Resolu, Resolu}));
}

TEST_F(PartieTrousTest, TrouSuivantSansRetourAuDebut) {
    Joue(u"[EXERCICE]{a} {b} {c} {d}\r\n"_s);
    partie->SaisitTexte(2, u"c"_s);
    // After the check the first hole that is not found, here hole 0, becomes current again.
    Verifie(false); // hole 2 found; hole 0 current again
    EXPECT_EQ(partie->TrouCourant(), 0);
    EXPECT_EQ(partie->TrouSuivant(), 1);
    partie->ActiveTrou(1);
    EXPECT_EQ(partie->TrouSuivant(), 3) << "found holes are passed over";
    partie->ActiveTrou(3);
    // TrouSuivant only looks forward from the current hole and returns -1 at the end instead of
    // wrapping to 0.
    EXPECT_EQ(partie->TrouSuivant(), -1);
    partie->ActiveTrou(2); // a found hole never becomes current
    EXPECT_EQ(partie->TrouCourant(), 3);
}

TEST_F(PartieTrousTest, AutocorrectionEnSaisie) {
    Joue(u"[EXERCICE]{Un} chat {noir} et {blanc}.\r\n[AUTOCORRECTION]1\r\n[TMAJ]1\r\n"_s);
    // Under [AUTOCORRECTION] every keystroke is compared at once. A prefix such as "noi" is
    // neither found nor an error.
    EXPECT_FALSE(partie->SaisitTexte(1, u"noi"_s).trouve);
    // [TMAJ] makes "NOIR" match. The found hole hands the focus to the next index, which is 2.
    Effet effet = partie->SaisitTexte(1, u"NOIR"_s);
    EXPECT_TRUE(effet.trouve);
    EXPECT_EQ(effet.focus, 2);
    effet = partie->SaisitTexte(0, u"un"_s);
    // The typed "un" is replaced by the file's capitalised "Un".
    EXPECT_EQ(Textes()[0], u"Un"_s);
    // The next index takes the focus even when it is already found.
    EXPECT_EQ(effet.focus, 1);
    EXPECT_EQ(partie->TrouCourant(), 1);
    effet = partie->SaisitTexte(2, u"blanc"_s);
    EXPECT_TRUE(effet.reussi);
    EXPECT_EQ(suivi.compteurs.Erreurs, 0);
    EXPECT_EQ(suivi.traceErreurs, u"T : "_s);
}

TEST_F(PartieTrousTest, EtiquettesIdentiquesEtIntrus) {
    // In [DRAG] mode the pool holds the answers and then the [INTRUS] words. The empty entry after
    // the trailing "/" adds no label.
    Joue(u"[EXERCICE]{le} chat et {le} chien {mange}.\r\n[DRAG]1\r\n[INTRUS]un/une/\r\n"_s);
    EXPECT_EQ(partie->Pool(), (QStringList{u"le"_s, u"le"_s, u"mange"_s, u"un"_s, u"une"_s}));
    EXPECT_EQ(partie->Commentaire(), u"Cliquez sur une étiquette puis sur sa destination"_s);
    // Clicking a hole with no label chosen places nothing.
    partie->ClicTrou(0); // no label chosen: nothing
    EXPECT_EQ(Textes(), (QStringList{QString(), QString(), QString()}));

    partie->ChoisitEtiquette(0);
    // Choosing a label turns every empty hole into a Destination.
    EXPECT_EQ(Etats(), (QList{Destination, Destination, Destination}));
    partie->ClicTrou(0);
    // The other "le" is chosen at once; the empty holes stay destinations.
    EXPECT_EQ(EtiquettesVisibles(), (QStringList{u"*le"_s, u"mange"_s, u"un"_s, u"une"_s}));
    EXPECT_EQ(Etats(), (QList{Ouvert, Destination, Destination}));
    EXPECT_EQ(partie->Commentaire(), u"Cliquez sur un élément placé pour l'annuler."_s);
    partie->ClicTrou(1);
    EXPECT_EQ(EtiquettesVisibles(), (QStringList{u"mange"_s, u"un"_s, u"une"_s}));
    EXPECT_EQ(Etats(), (QList{Ouvert, Ouvert, Ouvert}));

    partie->ChoisitEtiquette(3);
    partie->ClicTrou(2);
    EXPECT_TRUE(partie->Complet());
    // A wrong label at the check goes back to the pool and its hole is open again.
    EXPECT_FALSE(Verifie(false).reussi);
    EXPECT_EQ(erreursMontrees, QStringList{u"2:un"_s});
    EXPECT_EQ(EtiquettesVisibles(), (QStringList{u"mange"_s, u"un"_s, u"une"_s}));
    EXPECT_EQ(Textes(), (QStringList{u"le"_s, u"le"_s, QString()}));
    EXPECT_EQ(Etats(), (QList{Trouve, Trouve, Ouvert}));

    // Clicking a placed label takes it back.
    partie->ChoisitEtiquette(3);
    // This click places "un" and the next click on the same hole takes it back into the pool.
    partie->ClicTrou(2);
    EXPECT_EQ(EtiquettesVisibles(), (QStringList{u"mange"_s, u"une"_s}));
    partie->ClicTrou(2);
    EXPECT_EQ(EtiquettesVisibles(), (QStringList{u"mange"_s, u"un"_s, u"une"_s}));
    partie->ChoisitEtiquette(1); // put away: cannot be chosen
    EXPECT_EQ(EtiquettesVisibles(), (QStringList{u"mange"_s, u"un"_s, u"une"_s}));
    partie->ChoisitEtiquette(2);
    partie->ClicTrou(2);
    EXPECT_TRUE(Verifie(false).reussi);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
}

TEST_F(PartieTrousTest, EtiquettesAvecAutocorrection) {
    // Here [AUTOCORRECTION] judges a label as soon as it is dropped.
    Joue(u"[EXERCICE]Le {chat} dort.\r\n[DRAG]1\r\n[AUTOCORRECTION]1\r\n[INTRUS]chien\r\n"_s);
    partie->ChoisitEtiquette(1);
    Effet effet = partie->ClicTrou(0);
    // A wrong drop counts and logs an error at once. The label returns still chosen ("*chien") and
    // the hole stays empty.
    EXPECT_TRUE(effet.erreur);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
    EXPECT_EQ(suivi.traceErreurs, u"T : ...Le {chien} dort.... - "_s);
    EXPECT_EQ(EtiquettesVisibles(), (QStringList{u"chat"_s, u"*chien"_s}));
    EXPECT_TRUE(Textes()[0].isEmpty());
    partie->ChoisitEtiquette(0);
    effet = partie->ClicTrou(0);
    EXPECT_TRUE(effet.trouve);
    EXPECT_TRUE(effet.reussi);
    EXPECT_EQ(Etats(), QList{Trouve});
}

TEST_F(PartieTrousTest, SequenceDansLOrdreDonne) {
    // In [SEQ] mode the labels come one at a time from the [INTRUS] order. "le/la//les/" gives le,
    // la, les, and the first label is already chosen. Each click on a hole places the offered
    // label and offers the next one.
    Joue(u"[EXERCICE]{le} chat, {la} souris et {les} oiseaux.\r\n[SEQ]1\r\n[INTRUS]le/la//les/\r\n"_s);
    EXPECT_EQ(partie->Commentaire(), u"Cliquez sur la destination"_s);
    EXPECT_EQ(Etats(), (QList{Destination, Destination, Destination}));
    EXPECT_EQ(EtiquettesVisibles(), QStringList{u"*le"_s});
    partie->ClicTrou(0);
    EXPECT_EQ(EtiquettesVisibles(), QStringList{u"*la"_s});
    partie->ClicTrou(2);
    partie->ClicTrou(1);
    EXPECT_TRUE(EtiquettesVisibles().isEmpty());
    // Once the queue is empty no label is offered and the instruction is cleared.
    EXPECT_TRUE(partie->Commentaire().isEmpty());
    EXPECT_EQ(Textes(), (QStringList{u"le"_s, u"les"_s, u"la"_s}));

    // A placed label taken back is the next to place.
    partie->ClicTrou(1);
    EXPECT_EQ(EtiquettesVisibles(), QStringList{u"*les"_s});
    EXPECT_EQ(Etats()[1], Destination);
    partie->ClicTrou(1);

    // Two wrong holes at the check: each comes back to the label in turn, and no empty label is
    // left to place.
    EXPECT_FALSE(Verifie(false).reussi);
    EXPECT_EQ(erreursMontrees, (QStringList{u"1:les"_s, u"2:la"_s}));
    // After the check, hole 2's "la" is offered first and hole 1's "les" waits in the queue as
    // "les|".
    EXPECT_EQ(EtiquettesVisibles(), QStringList{u"*la"_s});
    EXPECT_EQ(partie->FileSequence(), u"les|"_s);
    EXPECT_EQ(Etats(), (QList{Trouve, Destination, Destination}));
    partie->ClicTrou(1);
    partie->ClicTrou(2);
    EXPECT_TRUE(EtiquettesVisibles().isEmpty());
    EXPECT_TRUE(Verifie(false).reussi);
    EXPECT_EQ(suivi.compteurs.Erreurs, 2);
}

TEST_F(PartieTrousTest, SequenceSansOrdreSuitLeMelange) {
    // Without [INTRUS] the queue follows the shuffled pool, which the zero draws leave as un,
    // deux, trois.
    Joue(u"[EXERCICE]{un} {deux} {trois}\r\n[SEQ]1\r\n[AUTOCORRECTION]1\r\n"_s);
    EXPECT_EQ(EtiquettesVisibles(), QStringList{u"*un"_s});
    EXPECT_EQ(partie->FileSequence(), u"deux|trois|"_s);
    EXPECT_TRUE(partie->ClicTrou(1).erreur);
    // The left context is the single space after the "}" of {un}, and the right context stops at
    // the next "{".
    EXPECT_EQ(suivi.traceErreurs, u"T : ... {un} ... - "_s);
    EXPECT_TRUE(partie->ClicTrou(0).trouve);
    EXPECT_EQ(EtiquettesVisibles(), QStringList{u"*deux"_s});
    partie->ClicTrou(1);
    EXPECT_TRUE(partie->ClicTrou(2).reussi);
    EXPECT_EQ(suivi.compteurs.Erreurs, 1);
}

TEST_F(PartieTrousTest, TrouDEspacesSeulement) {
    // No answer: taken as found by every test, never counted as found. Only Passer ends it.
    Joue(u"[EXERCICE]Un {  } et {deux}.\r\n"_s);
    EXPECT_EQ(suivi.compteurs.ATrouver, 2);
    partie->SaisitTexte(0, u"x"_s);
    partie->SaisitTexte(1, u"deux"_s);
    EXPECT_FALSE(Verifie(false).reussi);
    // A check never clears that hole, so one hole always remains. Neither the check nor Passer
    // counts it as an error.
    EXPECT_EQ(partie->Commentaire(), u"Il en reste 1 à trouver !"_s);
    EXPECT_EQ(suivi.compteurs.Erreurs, 0);
    Verifie(true);
    EXPECT_EQ(suivi.compteurs.Erreurs, 0);
    EXPECT_EQ(suivi.compteurs.Trouves, 1);
}

TEST_F(PartieTrousTest, SolutionMontreeAvantDeCommencer) {
    // Only Demarre runs here, without Commence, so the solution can be shown before play.
    partie = std::make_unique<PartieTrous>(
        LitExerciceTrous(u"[EXERCICE]{a} et {b}\r\n[MONTRER]1\r\n[DRAG]1\r\n"_s), suivi);
    ASSERT_TRUE(partie->Demarre());
    EXPECT_TRUE(partie->Exercice().montrer);
    partie->MontreSolution();
    EXPECT_EQ(Textes(), (QStringList{u"a"_s, u"b"_s}));
    // MontreSolution fills the holes in the Montre state and hides the labels, so the choices and
    // clicks below change nothing.
    EXPECT_EQ(Etats(), (QList{Montre, Montre}));
    EXPECT_TRUE(EtiquettesVisibles().isEmpty());
    partie->ChoisitEtiquette(0); // the labels are out of sight: nothing to choose
    partie->ClicTrou(0);
    EXPECT_EQ(Textes(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(Etats(), (QList{Montre, Montre}));
    // Commence empties the shown holes and brings the labels into view.
    partie->Commence();
    EXPECT_EQ(Textes(), (QStringList{QString(), QString()}));
    EXPECT_EQ(EtiquettesVisibles(), (QStringList{u"a"_s, u"b"_s}));
}

TEST_F(PartieTrousTest, ClesDuFichier) {
    struct Cas {
        QString fichier;
        ModeTrous mode;
        QString intrus;
    };
    const Cas cas[] = {
        {u"[DRAG]1\r\n[SEQ]1\r\n[INTRUS]x\r\n"_s, ModeTrous::Etiquettes, u"x"_s},
        {u"[SEQ]1\r\n[INTRUS]x/y\r\n"_s, ModeTrous::Sequence, u"x/y"_s},
        // [INTRUS] means nothing to typing; a flag is on only at 1.
        {u"[SEQ]2\r\n[DRAG]0\r\n[INTRUS]x\r\n"_s, ModeTrous::Saisie, QString()},
        {u"[DRAG]1 étiquettes\r\n"_s, ModeTrous::Etiquettes, QString()},
        {u"[DRAG]1.4\r\n[SEQ]0.6\r\n"_s, ModeTrous::Saisie, QString()},
    };
    for (const auto& c : cas) {
        const ExerciceTrous exercice = LitExerciceTrous(u"[EXERCICE]{a}\r\n"_s + c.fichier);
        EXPECT_EQ(exercice.mode, c.mode) << c.fichier.toStdString();
        EXPECT_EQ(exercice.intrus, c.intrus);
        // Each line end of the [EXERCICE] value becomes "|" in texte, so "{a}\r\n" gives "{a}|".
        EXPECT_EQ(exercice.texte, u"{a}|"_s);
    }
    // The flags are read even without an [EXERCICE] key, and "01" counts as 1.
    const ExerciceTrous tolerant = LitExerciceTrous(u"[TMAJ]1\r\n[TACC]01\r\n[AUTOCORRECTION]1\r\n"_s);
    EXPECT_TRUE(tolerant.tolerance.majuscules);
    EXPECT_TRUE(tolerant.tolerance.accents);
    EXPECT_TRUE(tolerant.autocorrection);
    EXPECT_FALSE(tolerant.montrer);
    EXPECT_FALSE(LitExerciceTrous(u"[MONTRER]0.6\r\n[AUTOCORRECTION]1.4\r\n"_s).montrer);
    EXPECT_FALSE(LitExerciceTrous(u"[MONTRER]0.6\r\n[AUTOCORRECTION]1.4\r\n"_s).autocorrection);
}
