/*
 * Tests ModuleMultimedia's cues. JoueCue with waiting returns only once the cue has ended, while
 * the event loop still runs timers and repaints. Without waiting it returns at once, and a later
 * cue cuts the one sounding. Cues sound beside the main sound: FermeTout stops the sound but lets
 * the cue finish. Each test writes a 0.6 s cue at 880 Hz and a 3 s note.
 */
#include "media/ModuleMultimedia.h"

#include "tests/support/Environnement.h"
#include "tests/support/SonsDeTest.h"

#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

class JoueCue : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        ASSERT_TRUE(EcritNote(Chemin(u"cue.wav"_s), 0.6, 880.0));
        ASSERT_TRUE(EcritNote(Chemin(u"long.wav"_s), 3.0));
    }
    QString Cue() const { return Chemin(u"cue.wav"_s); }
    QString Long() const { return Chemin(u"long.wav"_s); }

    ModuleMultimedia media;
};

TEST_F(JoueCue, AvecAttenteRendLaMainQuandLeCueAFini) {
    // The timers run during the wait (the windows live on), while the cue is still sounding.
    QList<bool> pendant;
    // The timer fires at 100 ms, inside the 0.6 s cue. A single true entry shows it fired during
    // the wait, while the cue was sounding.
    QTimer::singleShot(100, [&] { pendant.append(media.CueEnCours()); });
    media.JoueCue(Cue(), true);
    EXPECT_EQ(pendant, QList<bool>{true});
    EXPECT_FALSE(media.CueEnCours());
}

TEST_F(JoueCue, SansAttenteRetourneAussitotEtLeSuivantCoupe) {
    media.JoueCue(Long(), false);
    EXPECT_TRUE(media.CueEnCours()) << "back while the cue sounds";
    // The short cue replaces the three-second one, so the cue state must clear within 2 s.
    media.JoueCue(Cue(), false);
    // The three-second cue would still be sounding.
    EXPECT_TRUE(AttendsQue([&] { return !media.CueEnCours(); }, 2000));
}

TEST_F(JoueCue, LeCueNeCoupePasLeSonEtFermeToutLeLaisseFinir) {
    ASSERT_EQ(media.JoueSon(Long()), u"Success"_s);
    media.JoueCue(Cue(), false);
    EXPECT_TRUE(media.SonEnCours());
    EXPECT_TRUE(media.CueEnCours());
    media.FermeTout();
    EXPECT_FALSE(media.SonEnCours());
    EXPECT_TRUE(media.CueEnCours());
}

TEST_F(JoueCue, RienAJouerNeFaitPasAttendre) {
    const QByteArray wav = LitOctets(Cue());
    struct Cas {
        QString chemin;
        std::optional<QByteArray> octets;
    };
    const Cas cas[] = {
        {QString(), std::nullopt},
        {Chemin(u"absent.wav"_s), std::nullopt},
        {Chemin(u"vide.wav"_s), QByteArray()},
        {Chemin(u"texte.wav"_s), "Ceci n'est pas un son.\r\n"},
        {Chemin(u"coupe.wav"_s), wav.left(wav.size() / 2)},
    };
    for (const auto& c : cas) {
        const std::string nom = c.chemin.toStdString();
        if (c.octets) {
            ASSERT_TRUE(EcritOctets(c.chemin, *c.octets)) << nom;
        }
        // A long cue is started first, so the case also shows that the waiting call does not wait
        // for a cue already sounding.
        media.JoueCue(Long(), false);
        // Waits neither for a sound of its own nor for the cue already sounding: a timer set to
        // fire soon fires after the return.
        bool revenu = false;
        bool pendantLAttente = false;
        // The flag becomes true only if the 100 ms timer fires before JoueCue has returned. The
        // 150 ms wait below lets the timer fire in every case.
        QTimer::singleShot(100, [&] { pendantLAttente = !revenu; });
        media.JoueCue(c.chemin, true);
        revenu = true;
        QTest::qWait(150);
        EXPECT_FALSE(pendantLAttente) << nom;
        // After each unplayable file, a valid cue still starts.
        media.JoueCue(Cue(), false);
        EXPECT_TRUE(media.CueEnCours()) << nom;
    }
    EXPECT_TRUE(messages->messages.isEmpty());
}

namespace {
// Remembers each colour it paints and whether the cue was sounding then.
class Pastille : public QWidget {
public:
    // Pastille keeps a reference to the media module, so it must not outlive it.
    explicit Pastille(const ModuleMultimedia& media) : media_(media) { resize(40, 40); }
    void Colore(const QColor& couleur) {
        couleur_ = couleur;
        update();
    }
    struct Peinture {
        QColor couleur;
        bool pendantLeCue;
    };
    QList<Peinture> peintures;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), couleur_);
        // Each paint records its colour together with whether the cue was sounding at that moment.
        peintures.append({couleur_, media_.CueEnCours()});
    }

private:
    const ModuleMultimedia& media_;
    QColor couleur_ = Qt::white;
};
} // namespace

TEST_F(JoueCue, LaCouleurEstPeinteAvantLeCueEtLaFenetreSeRepeintPendant) {
    Pastille pastille(media);
    pastille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pastille));
    // The paints from the first show are cleared, so only those that follow Colore are checked.
    pastille.peintures.clear();

    pastille.Colore(Qt::red);
    QTimer::singleShot(200, &pastille, [&] { pastille.Colore(Qt::blue); });
    media.JoueCue(Cue(), true);

    // The first paint is red with no cue yet, so the pending repaint happens before the cue
    // starts. The last paint is blue during the cue, from the 200 ms timer that ran while JoueCue
    // waited.
    ASSERT_GE(pastille.peintures.size(), 2);
    EXPECT_EQ(pastille.peintures.first().couleur, QColor(Qt::red));
    EXPECT_FALSE(pastille.peintures.first().pendantLeCue);
    EXPECT_EQ(pastille.peintures.last().couleur, QColor(Qt::blue));
    EXPECT_TRUE(pastille.peintures.last().pendantLeCue);
}
