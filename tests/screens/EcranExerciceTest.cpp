// The frame shared by the players, driven through a player that has one answer field, opened as the
// lesson runner opens it: caption and size, the Btn row, the empty exercise, Escape, Aide, Répéter,
// Recommencer, the end of the screen with the lesson tally and the error collector, the close box,
// the on-screen keyboard, and no second check while one waits.
#include "core/Collecteur.h"
#include "core/EtiquetteCliquable.h"
#include "regles/DispositionClavier.h"
#include "screens/ClavierEcran.h"
#include "screens/ElementsTrous.h"
#include "tests/screens/EcranDeTest.h"
#include "tests/screens/EcranFactice.h"
#include "tests/support/Frappe.h"

#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

// SetUp registers EcranFactice under the TRO_ prefix once the base setup has run, and TearDown
// calls EnregistreLecteursExercices before the base teardown, the reverse of that order.
class EcranExerciceTest : public TestEcran {
protected:
    void SetUp() override {
        TestEcran::SetUp();
        EcranFactice::Enregistre(u"TRO_");
    }
    void TearDown() override {
        EnregistreLecteursExercices();
        TestEcran::TearDown();
    }
    // Opens the text cles as an exercise of the TRO_ kind through the base Ouvre, so each test
    // gets the one-field player inside the shared frame, with that kind's caption and folder.
    std::unique_ptr<EcranFactice> Ouvre(const QString& cles) { return TestEcran::Ouvre<EcranFactice>(cles); }
};

// With only [TITRE], [CONSIGNE] and [EXERCICE], the screen opens windowed at the 1024×576
// reference size, so the font factor is exactly 1. Positions are checked in reference units
// through Echelle, within one pixel of rounding.
TEST_F(EcranExerciceTest, LegendeTailleEtBoutons) {
    auto ecran = Ouvre(u"[TITRE]Les accords\r\n[CONSIGNE]Complète.\r\n[EXERCICE]oui"_s);
    EXPECT_EQ(ecran->windowTitle(), u"Quillane4 - Exercice à trous"_s);
    EXPECT_EQ(ecran->size(), QSize(1024, 576));
    EXPECT_DOUBLE_EQ(ecran->FacteurPolice(), 1.0);
    EXPECT_EQ(ecran->DossierExercice(), Chemin(u"exo/"_s));
    // The error trace starts as a header made of the kind's name and the [TITRE] text, separated
    // by " : "; EcranFactice::Verifie appends each wrong answer after it.
    EXPECT_EQ(ecran->Suivi().traceErreurs, u"2024/03/05 Exercice à trous : Les accords : "_s);
    EXPECT_EQ(ecran->EtiqConsigne()->text(), u"Complète."_s);
    // No [SON], no [LIEN]: never Répéter nor Aide.
    EXPECT_EQ(BoutonsVisibles(*ecran), (QStringList{u"Abandonner"_s, u"Passer"_s, u"Recommencer"_s}));
    const Echelle& e = ecran->LEchelle();
    // droite gives a button's right edge in pixels. Btn(3) ends at reference x 985, and Btn(4) and
    // then Btn(5) each end 10 units left of the one before, so the top row fills leftwards with
    // 10-unit gaps.
    const auto droite = [&](int i) { return ecran->Btn(i)->x() + ecran->Btn(i)->width(); };
    EXPECT_NEAR(droite(3), e.X(985), 1);
    EXPECT_NEAR(ecran->Btn(3)->x() - droite(4), e.X(10), 1);
    EXPECT_NEAR(ecran->Btn(4)->x() - droite(5), e.X(10), 1);
    // Btn(7) sits at the left margin of the bottom row, its bottom at reference y 495, while
    // Btn(1) shares the 985 right edge.
    EXPECT_NEAR(ecran->Btn(7)->x(), e.X(15), 1);
    EXPECT_NEAR(ecran->Btn(7)->y() + ecran->Btn(7)->height(), e.Y(495), 1);
    EXPECT_NEAR(droite(1), e.X(985), 1);
    // The two separator lines frame the work area: the consigne line is 5 units below the top row
    // and the bottom line is 5 units above Btn(7).
    EXPECT_NEAR(ecran->LigneConsigne()->y(), ecran->Btn(3)->y() + ecran->Btn(3)->height() + e.Y(5), 1);
    EXPECT_NEAR(ecran->LigneBasse()->y(), ecran->Btn(7)->y() - e.Y(5), 1);
    EXPECT_EQ(ecran->Btn(3)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ecran->Btn(7)->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(ecran->Btn(3)->accessibleName(), u"Abandonner"_s);
    // The comment is centred on the bottom row.
    const QLabel* commentaire = ecran->EtiqCommentaire();
    EXPECT_EQ(commentaire->text(), u"Répondez"_s);
    // At the 1024-pixel reference width the scale is 1:1, so the label's centre is compared with
    // the raw middle, 512.
    EXPECT_NEAR(commentaire->x() + commentaire->width() / 2.0, 512, 1);

    // Hover: the Btn under the pointer takes the highlight colour, the others the normal one.
    QTest::mouseMove(ecran->Btn(4), QPoint(3, 3));
    ecran->Btn(4)->setFocus();
    // With the pointer moved onto Btn(4), only that button is highlighted; its neighbour Btn(3)
    // keeps the normal colour.
    EXPECT_TRUE(ecran->Btn(4)->EstSurlignee());
    EXPECT_FALSE(ecran->Btn(3)->EstSurlignee());
    // The highlight colour comes from the settings, not from a value fixed in the frame.
    EXPECT_EQ(ecran->Btn(4)->palette().color(QPalette::WindowText),
              QColor::fromRgb(G().reglages.CouleurSurlignee));
    // The pointer on the background highlights none.
    QTest::mouseMove(ecran.get(), QPoint(500, 300));
    // Moving the pointer onto the background clears the highlight, even though Btn(4) still has
    // the focus.
    EXPECT_FALSE(ecran->Btn(4)->EstSurlignee());
}

// Full screen comes either from the opening request or from the PleinEcran setting. The font
// factor is height/576, so a full-screen height of 1080 would give 1.875 and an answer font of 14
// × 1.875 = 26.25 points.
TEST_F(EcranExerciceTest, PleinEcranSelonLaChaineOuLeReglage) {
    const QSize surface = QGuiApplication::primaryScreen()->geometry().size();
    struct Cas {
        bool demande;
        bool reglage;
        QSize attendue;
    };
    // When full screen is requested or set, the window takes TailleFenetreEcran of the primary
    // screen; only when neither is on does it keep 1024×576.
    const Cas cas[] = {
        {true, false, TailleFenetreEcran(surface, true)},
        {false, false, QSize(1024, 576)},
        {false, true, TailleFenetreEcran(surface, true)},
    };
    for (const auto& c : cas) {
        G().reglages.PleinEcran = c.reglage;
        // The file is rewritten on each pass because CreeLecteur reads it from CheminExercice.
        ASSERT_TRUE(EcritFichier(CheminExercice(), u"[EXERCICE]oui\r\n[FS]5"_s));
        // CreeLecteur is called directly, not Ouvre, so that OuvertureEcran can carry the
        // full-screen request c.demande.
        auto ecran = CreeLecteur(*TypeDuPrefixe(u"TRO_"_s), OuvertureEcran{CheminExercice(), c.demande});
        auto* factice = qobject_cast<EcranFactice*>(ecran.get());
        ASSERT_TRUE(factice);
        EXPECT_EQ(ecran->size(), c.attendue);
        // PleinEcran() is expected to be true exactly when the size differs from the windowed
        // reference.
        EXPECT_EQ(factice->PleinEcran(), c.attendue != QSize(1024, 576));
        EXPECT_DOUBLE_EQ(factice->FacteurPolice(), c.attendue.height() / 576.0);
        EXPECT_DOUBLE_EQ(factice->Reponse()->font().pointSizeF(), 14 * c.attendue.height() / 576.0);
    }
    // The question box is told the screen is full screen.
    G().reglages.PleinEcran = true;
    auto ecran = Ouvre(u"[EXERCICE]oui"_s);
    QString chaineDeLaQuestion;
    // The modal opener is replaced so that no real dialog runs. It records G().ChaineEchange as
    // the question box finds it, expected to be 1 in full screen, then writes 0 back and returns
    // 1; with that reply the screen stays open after the Passer click.
    G().services.ouvreurModal = [&](QDialog&) {
        chaineDeLaQuestion = G().ChaineEchange;
        G().ChaineEchange = u"0"_s;
        return 1;
    };
    QTest::mouseClick(ecran->Btn(4), Qt::LeftButton);
    EXPECT_EQ(chaineDeLaQuestion, u"1"_s);
    EXPECT_TRUE(ecran->isVisible());
}

// A missing [EXERCICE] and an empty one give the same single warning, with the OK button only and
// the screen's caption as its title, and leave Suite alone; Suite (Btn(2)) then accepts the
// dialog.
TEST_F(EcranExerciceTest, ExerciceVide) {
    for (const QString& cles : {u"[TITRE]Rien"_s, u"[TITRE]Rien\r\n[EXERCICE]"_s}) {
        // The list is cleared on each pass so that the size check counts only this opening's
        // warning.
        messages->messages.clear();
        auto ecran = Ouvre(cles);
        ASSERT_EQ(messages->messages.size(), 1);
        EXPECT_EQ(messages->messages[0].texte, u"Exercice vide !"_s);
        EXPECT_EQ(messages->messages[0].titre, u"Quillane4 - Exercice à trous"_s);
        EXPECT_EQ(messages->messages[0].boutons, BoutonsMessage::Ok);
        EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
        QTest::mouseClick(ecran->Btn(2), Qt::LeftButton);
        EXPECT_FALSE(ecran->isVisible());
        EXPECT_EQ(ecran->result(), QDialog::Accepted);
    }
    // Neither empty screen counted anything in the lesson tally or wrote to the error collector.
    EXPECT_EQ(G().Bilan.Termines + G().Bilan.Passes + G().Bilan.ATrouver, 0);
    EXPECT_TRUE(Collecteur().isEmpty());
}

TEST_F(EcranExerciceTest, EchapPendantLaSolutionMontree) {
    // The first confirmation is answered No, the second Yes.
    reponses = {false, true};
    auto ecran = Ouvre(u"[EXERCICE]oui\r\n[MONTRER]1\r\n[SON]intro.wav"_s);
    // Shown: only Commencer, Répéter and Aide stay hidden.
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Commencer"_s});
    // While the answer is shown, the screen is frozen and the field holds the expected text,
    // read-only as Demarre set it.
    EXPECT_TRUE(ecran->Fige());
    EXPECT_EQ(ecran->Reponse()->text(), u"oui"_s);
    // Escape asks the same question as Abandonner; with No the screen stays and no abandon is
    // counted.
    QTest::keyClick(ecran.get(), Qt::Key_Escape);
    EXPECT_TRUE(ecran->isVisible()) << "Non keeps the screen";
    EXPECT_EQ(G().Bilan.Abandon, 0);
    QTest::keyClick(ecran.get(), Qt::Key_Escape);
    EXPECT_EQ(questions, (QStringList{u"On revient à l'accueil ?"_s, u"On revient à l'accueil ?"_s}));
    EXPECT_FALSE(ecran->isVisible());
    // The Yes counts one abandon and nothing else, even though Demarre had already set one answer
    // to find; every sound is closed on leaving.
    EXPECT_EQ(G().Bilan.Abandon, 1);
    EXPECT_EQ(G().Bilan.ATrouver + G().Bilan.Termines + G().Bilan.Passes, 0);
    EXPECT_TRUE(son->appels.contains({MediaEnregistre::Operation::FermeTout, QString()}));
}

TEST_F(EcranExerciceTest, AideCompteeMemeSansDocument) {
    auto ecran = Ouvre(u"[EXERCICE]oui\r\n[LIEN]AIDE_chat.txt"_s);
    // The help path is resolved inside the exercise folder exo/.
    EXPECT_EQ(ecran->TagLien(), Chemin(u"exo/AIDE_chat.txt"_s));
    ASSERT_FALSE(ecran->Btn(7)->isHidden());
    // No other window opens here, yet each of the two clicks and the F1 key adds one to the help
    // count, three in all.
    for (int fois = 0; fois < 2; ++fois) {
        QTest::mouseClick(ecran->Btn(7), Qt::LeftButton);
    }
    QTest::keyClick(ecran.get(), Qt::Key_F1);
    EXPECT_EQ(ecran->Suivi().compteurs.Aides, 3);
    EXPECT_TRUE(autresFenetres.isEmpty());
    // Passer carries the three helps into the lesson tally and counts one screen passed.
    QTest::mouseClick(ecran->Btn(4), Qt::LeftButton); // Passer, Oui
    EXPECT_EQ(G().Bilan.Aides, 3);
    EXPECT_EQ(G().Bilan.Passes, 1);
}

TEST_F(EcranExerciceTest, QuandLEcranFinitLeFocusVaASuite) {
    // Once Passer ends the screen, the focus goes to Suite, so Enter moves on at once.
    auto ecran = Ouvre(u"[EXERCICE]oui"_s);
    QTest::mouseClick(ecran->Btn(4), Qt::LeftButton); // Passer, Oui
    ASSERT_FALSE(ecran->Btn(2)->isHidden());
    EXPECT_EQ(ecran->focusWidget(), ecran->Btn(2));
}

TEST_F(EcranExerciceTest, AideOuvreLeDocumentParLaTableDesGenres) {
    QStringList ouverts;
    // The reader registered for TXT_ records the prefix and path it is asked to open and returns a
    // bare QDialog.
    EnregistreLecteur(u"TXT_", [&](const TypeEcran& type, const OuvertureEcran& ouverture, QWidget* parent) {
        ouverts.append(VersQString(type.prefixe) + ouverture.chemin);
        return std::make_unique<QDialog>(parent);
    });
    // A help file is a document by its first three letters, with or without the underscore.
    for (const QString& nom : {u"TXT_aide.txt"_s, u"TXTaide.txt"_s}) {
        auto ecran = Ouvre(u"[EXERCICE]oui\r\n[LIEN]"_s + nom);
        QTest::mouseClick(ecran->Btn(7), Qt::LeftButton);
        // Each click on Aide counts one help and opens the document through the TXT_ reader.
        EXPECT_EQ(ecran->Suivi().compteurs.Aides, 1);
    }
    // Registering an empty function replaces the reader, which captures the local ouverts by
    // reference, before ouverts goes out of scope.
    EnregistreLecteur(u"TXT_", {});
    EXPECT_EQ(ouverts, (QStringList{u"TXT_"_s + Chemin(u"exo/TXT_aide.txt"_s),
                                    u"TXT_"_s + Chemin(u"exo/TXTaide.txt"_s)}));
    // Each name opened one QDialog window.
    EXPECT_EQ(autresFenetres, (QStringList{u"QDialog"_s, u"QDialog"_s}));
}

TEST_F(EcranExerciceTest, AideOuverteAuxMemesCoordonneesQueLExercice) {
    // The document takes the parent's size, and the modal opener records the position it is shown
    // at.
    EnregistreLecteur(u"TXT_", [](const TypeEcran&, const OuvertureEcran&, QWidget* parent) {
        auto document = std::make_unique<QDialog>(parent);
        document->setFixedSize(parent->size());
        return document;
    });
    QPoint place(-1, -1);
    G().services.ouvreurModal = [&](QDialog& fenetre) {
        place = fenetre.pos();
        return int(QDialog::Accepted);
    };
    auto ecran = Ouvre(u"[EXERCICE]oui\r\n[LIEN]TXT_aide.txt"_s);
    // The exercise is moved off its default place, so matching positions show that the help
    // follows it.
    ecran->move(40, 60);
    QTest::mouseClick(ecran->Btn(7), Qt::LeftButton);
    EXPECT_EQ(place, ecran->pos()) << "the help covers the exercise, frame on frame";
    EnregistreLecteur(u"TXT_", {});
}

TEST_F(EcranExerciceTest, NomsDeFichiersVenusDuFichier) {
    // A sound or a help document outside the exercise's folder is never followed.
    auto ecran = Ouvre(u"[EXERCICE]oui\r\n[SON]../secret.wav\r\n[LIEN]C:aide.txt"_s);
    // ../ leaves the folder and C: names a drive, so both keys are dropped: each tag stays equal
    // to the folder itself, Répéter and Aide stay hidden and nothing is played.
    EXPECT_EQ(ecran->TagSon(), ecran->DossierExercice());
    EXPECT_EQ(ecran->TagLien(), ecran->DossierExercice());
    EXPECT_EQ(BoutonsVisibles(*ecran), (QStringList{u"Abandonner"_s, u"Passer"_s, u"Recommencer"_s}));
    EXPECT_FALSE(son->appels.contains({MediaEnregistre::Operation::JoueSon, ecran->DossierExercice()}));
}

TEST_F(EcranExerciceTest, RepeterEtSonAuCommencement) {
    // The [SON] file plays once as the exercise starts. The Répéter button (Btn(6)) and Alt+E each
    // play it again, giving three calls with the same path.
    auto ecran = Ouvre(u"[EXERCICE]oui\r\n[SON]intro.wav"_s);
    const QString chemin = Chemin(u"exo/intro.wav"_s);
    const MediaEnregistre::Appel joue{MediaEnregistre::Operation::JoueSon, chemin};
    EXPECT_EQ(son->appels, QList{joue}) << "played when the exercise starts";
    EXPECT_EQ(ecran->Btn(6)->text(), u"Répéter"_s);
    QTest::mouseClick(ecran->Btn(6), Qt::LeftButton);
    QTest::keyClick(ecran.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(son->appels, (QList{joue, joue, joue}));
}

TEST_F(EcranExerciceTest, RecommencerGardeLesErreursDeLaLigne) {
    auto ecran = Ouvre(u"[TITRE]Chats\r\n[EXERCICE]oui"_s);
    // A wrong answer at Vérifier counts one error, adds {non} to the trace and leaves the screen
    // open for another try.
    TapeTexte(ecran->Reponse(), u"non"_s);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(ecran->Suivi().compteurs.Erreurs, 1);
    EXPECT_FALSE(ecran->Fige()) << "the pupil goes on after a check that leaves something to find";
    // Recommencer asks for confirmation first, then resets the counters to zero.
    QTest::mouseClick(ecran->Btn(5), Qt::LeftButton);
    EXPECT_EQ(questions.last(), u"On recommence cet exercice ?"_s);
    EXPECT_EQ(ecran->Suivi().compteurs.Erreurs, 0);
    TapeTexte(ecran->Reponse(), u"oui"_s);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    EXPECT_EQ(BoutonsVisibles(*ecran), QStringList{u"Suite"_s});
    EXPECT_TRUE(ecran->Termine());
    // The right answer then ends the screen. The tally gets one screen finished, one answer found
    // and no error, because the counters were reset, but the collector still receives the {non}
    // trace, which Recommencer kept.
    EXPECT_EQ(G().Bilan.Termines, 1);
    EXPECT_EQ(G().Bilan.Erreurs, 0);
    EXPECT_EQ(G().Bilan.Trouves, 1);
    EXPECT_EQ(Collecteur(), u"2024/03/05 Exercice à trous : Chats : {non} - \r\n"_s);
}

TEST_F(EcranExerciceTest, SansErreurRienAuCollecteur) {
    auto ecran = Ouvre(u"[EXERCICE]oui"_s);
    TapeTexte(ecran->Reponse(), u"oui"_s);
    // Alt+V checks a right answer: the tally gets one screen finished out of one to find, and with
    // an empty trace no line goes to the collector.
    QTest::keyClick(ecran.get(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(G().Bilan.Termines, 1);
    EXPECT_EQ(G().Bilan.ATrouver, 1);
    EXPECT_TRUE(Collecteur().isEmpty());
    // Alt+S then leaves through Suite, and no abandon is counted.
    QTest::keyClick(ecran.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(ecran->isVisible());
    EXPECT_EQ(G().Bilan.Abandon, 0);
}

TEST_F(EcranExerciceTest, CaseDeFermeture) {
    // Before the end, the close box asks as Abandonner does; once ended, it goes on as Suite.
    reponses = {false};
    auto ecran = Ouvre(u"[EXERCICE]oui"_s);
    // Before the end, the one No refuses the close box's question, so the screen stays.
    ecran->close();
    EXPECT_TRUE(ecran->isVisible());
    EXPECT_EQ(questions, QStringList{u"On revient à l'accueil ?"_s});
    TapeTexte(ecran->Reponse(), u"oui"_s);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    // After the right answer, closing finishes the screen as Suite does: the dialog is accepted
    // and no second question is asked.
    ecran->close();
    EXPECT_FALSE(ecran->isVisible());
    EXPECT_EQ(ecran->result(), QDialog::Accepted);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(G().Bilan.Abandon, 0);
    EXPECT_EQ(G().Bilan.Termines, 1);
}

TEST_F(EcranExerciceTest, PasDeSecondeVerificationPendantLaPremiere) {
    // While a check waits (for a cue sound), a timer that fires and a click find the screen busy.
    auto ecran = Ouvre(u"[EXERCICE]oui"_s);
    TapeTexte(ecran->Reponse(), u"non"_s);
    QStringList ordre;
    // The hook runs inside Verifie and spins a nested event loop, as waiting for a cue sound
    // would. The timer fires inside that loop and tries a second Vérifier by signal and Passer by
    // Alt+P.
    ecran->pendantVerification = [&] {
        ordre.append(u"début"_s);
        QEventLoop attente;
        QTimer::singleShot(0, ecran.get(), [&] {
            ordre.append(u"minuterie"_s);
            Q_EMIT ecran->Btn(1)->clique(); // Vérifier, asked by the program itself
            QTest::keyClick(ecran.get(), Qt::Key_P, Qt::AltModifier);
            attente.quit();
        });
        // ExcludeUserInputEvents holds back only real input; the zero-delay timer still fires,
        // which is how the nested calls reach the screen while it is busy.
        attente.exec(QEventLoop::ExcludeUserInputEvents);
        ordre.append(u"fin"_s);
    };
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    // The order shows that the timer ran during the check, yet Verifie ran only once, no Passer
    // question was asked and the error count stays at one.
    EXPECT_EQ(ordre, (QStringList{u"début"_s, u"minuterie"_s, u"fin"_s}));
    EXPECT_EQ(ecran->verifications, 1);
    EXPECT_TRUE(questions.isEmpty()) << "Passer is hidden during the check";
    EXPECT_EQ(ecran->Suivi().compteurs.Erreurs, 1);
}

TEST_F(EcranExerciceTest, ClavierALEcran) {
    {
        auto ecran = Ouvre(u"[EXERCICE]oui"_s);
        EXPECT_EQ(ecran->Clavier(), nullptr) << "only with [AVEC_CLAVIER]";
    }
    // With the setting on, the keyboard appears in the panel that PanneauClavier computes from the
    // bottom line's y, converted to pixels through Echelle.
    G().reglages.AvecClavier = true;
    auto ecran = Ouvre(u"[EXERCICE]été"_s);
    ClavierEcran* clavier = ecran->Clavier();
    ASSERT_TRUE(clavier);
    EXPECT_TRUE(clavier->isVisible());
    const QRectF panneau = PanneauClavier(ecran->Places().yLigneBasse);
    EXPECT_EQ(clavier->geometry(),
              ecran->LEchelle().Rect(panneau.x(), panneau.y(), panneau.width(), panneau.height()));
    const auto touche = [&](const QString& c) { CliqueTouche(*clavier, c); };
    // Keys insert at the caret. After é é the caret is at 2; the left arrow brings it to 1, and t
    // goes in between, giving été with the caret at 2.
    touche(u"é"_s);
    touche(u"é"_s);
    QTest::mouseClick(clavier->BtnFlecheGauche(), Qt::LeftButton);
    touche(u"t"_s);
    EXPECT_EQ(ecran->Reponse()->text(), u"été"_s) << "the arrow moved the caret";
    EXPECT_EQ(QApplication::focusWidget(), ecran->Reponse());
    EXPECT_FALSE(ecran->Btn(1)->isHidden()) << "a key counts as typing";
    // Backspace deletes the character before the caret, here the t at index 1, leaving éé with the
    // caret at 1. The next t makes été again, and the right arrow moves the caret to the end
    // before Vérifier.
    QTest::mouseClick(clavier->BtnBackspace(), Qt::LeftButton);
    EXPECT_EQ(ecran->Reponse()->text(), u"éé"_s);
    touche(u"t"_s);
    QTest::mouseClick(clavier->BtnFlecheDroite(), Qt::LeftButton);
    QTest::mouseClick(ecran->Btn(1), Qt::LeftButton);
    // The right answer ends the screen, and that hides the keyboard.
    EXPECT_FALSE(clavier->isVisible()) << "put away at the end";
    EXPECT_EQ(G().Bilan.Termines, 1);
}
