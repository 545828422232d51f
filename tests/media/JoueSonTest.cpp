/*
 * Tests ModuleMultimedia's main sound with real playback on SDL's silent driver. JoueSon opens and
 * starts a file and returns "Success" without waiting for its end. A new JoueSon replaces the
 * current sound, and FermeTout stops it. Longueur and Position report milliseconds, with Longueur
 * at -1 when nothing is open. The fixture writes a three-second note that most cases use.
 */
#include "media/ModuleMultimedia.h"

#include "tests/support/Environnement.h"
#include "tests/support/SonsDeTest.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

// Real playback; the test program runs SDL on its silent driver, which plays at the real rate.
class JoueSon : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        ASSERT_TRUE(EcritNote(Chemin(u"note.wav"_s), 3.0));
    }
    QString Note() const { return Chemin(u"note.wav"_s); }

    ModuleMultimedia media;
};

TEST_F(JoueSon, WavEtMp3JouesSansAttendre) {
    // The mp3 is encoded from the same wav, so both files last 3 s. An empty string from EncodeMp3
    // means success.
    ASSERT_EQ(EncodeMp3(Note(), Chemin(u"note.mp3"_s)), QString());
    for (const auto& nom : {u"note.wav"_s, u"note.mp3"_s}) {
        QElapsedTimer chrono;
        chrono.start();
        EXPECT_EQ(media.JoueSon(Chemin(nom)), u"Success"_s) << nom.toStdString();
        // Returning in under 1.5 s for a 3 s sound shows that JoueSon does not wait for the end.
        EXPECT_LT(chrono.elapsed(), 1500) << nom.toStdString();
        EXPECT_TRUE(media.SonEnCours()) << nom.toStdString();
        EXPECT_NEAR(media.Longueur(), 3000, 5) << nom.toStdString();
        EXPECT_EQ(media.VolumeDuSon(), 90) << nom.toStdString();
    }
    EXPECT_EQ(media.Pilote(), u"dummy"_s);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(JoueSon, FermeToutArreteLeSon) {
    ASSERT_EQ(media.JoueSon(Note()), u"Success"_s);
    ASSERT_TRUE(media.SonEnCours());
    EXPECT_EQ(media.FermeTout(), u"Success"_s);
    EXPECT_FALSE(media.SonEnCours());
    EXPECT_EQ(media.Longueur(), -1);
}

TEST_F(JoueSon, UnNouveauSonCoupeLePrecedent) {
    ASSERT_TRUE(EcritNote(Chemin(u"court.wav"_s), 0.3, 660.0));
    ASSERT_EQ(media.JoueSon(Note()), u"Success"_s);
    ASSERT_EQ(media.JoueSon(Chemin(u"court.wav"_s)), u"Success"_s);
    // A length of 300 ms shows the short note replaced the long one. The sound must end within 2
    // s, which the 3 s note could not do.
    EXPECT_NEAR(media.Longueur(), 300, 5);
    // The three-second note would still be playing.
    EXPECT_TRUE(AttendsQue([&] { return !media.SonEnCours(); }, 2000));
}

TEST_F(JoueSon, RepeterRepartDuDebut) {
    ASSERT_EQ(media.JoueSon(Note()), u"Success"_s);
    // The test waits until at least 600 ms have played. Replaying the same file must then restart
    // it, with the position below half of the earlier one.
    ASSERT_TRUE(AttendsQue([&] { return media.Position() >= 600; }, 5000));
    const qint64 avant = media.Position();
    ASSERT_EQ(media.JoueSon(Note()), u"Success"_s);
    EXPECT_LT(media.Position(), avant / 2);
    EXPECT_TRUE(media.SonEnCours());
}

TEST_F(JoueSon, MauvaisFichierSilencieuxEtLeSuivantJoue) {
    const QByteArray wav = LitOctets(Note());
    struct Cas {
        QString nom;
        std::optional<QByteArray> octets; // none: the file does not exist
    };
    const Cas cas[] = {
        {u"absent.wav"_s, std::nullopt},
        {u"vide.wav"_s, QByteArray()},
        {u"texte.mp3"_s, "Ceci n'est pas un son.\r\n"},
        {u"entete_coupee.wav"_s, wav.left(30)},
        {u"donnees_coupees.wav"_s, wav.left(wav.size() / 3)},
    };
    for (const auto& c : cas) {
        const std::string nom = c.nom.toStdString();
        if (c.octets) {
            ASSERT_TRUE(EcritOctets(Chemin(c.nom), *c.octets)) << nom;
        }
        // A good note is playing before each bad file, so the check below sees whether the bad
        // file stopped it.
        ASSERT_EQ(media.JoueSon(Note()), u"Success"_s) << nom;
        const QString resultat = media.JoueSon(Chemin(c.nom));
        EXPECT_FALSE(resultat.startsWith(u"Success"_s)) << nom;
        // Error strings stay at 128 characters or fewer.
        EXPECT_LE(resultat.size(), 128) << nom;
        // A missing file does nothing at all; any other file closes the sound before failing to open.
        EXPECT_EQ(media.SonEnCours(), !c.octets.has_value()) << nom;
        // After each failure a good note opens again with its full 3 s length, so a bad file
        // leaves the module usable.
        EXPECT_EQ(media.JoueSon(Note()), u"Success"_s) << nom;
        EXPECT_TRUE(media.SonEnCours()) << nom;
        EXPECT_NEAR(media.Longueur(), 3000, 5) << nom;
    }
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(JoueSon, SansCarteSonLePiloteMuetPrendLeRelais) {
    // The driver variable is saved and then set to an unknown driver. It is restored only after
    // the scoped module below has been destroyed.
    const QByteArray pilote = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "pilote_absent");
    {
        ModuleMultimedia sansCarte;
        // Nothing opens before the first sound, so the start stays fast.
        EXPECT_EQ(sansCarte.FermeTout(), u"Success"_s);
        EXPECT_EQ(sansCarte.Pilote(), QString());
        EXPECT_EQ(sansCarte.JoueSon(Note()), u"Success"_s);
        // With the unknown driver, the first sound falls back to the dummy driver.
        EXPECT_EQ(sansCarte.Pilote(), u"dummy"_s);
        EXPECT_TRUE(sansCarte.SonEnCours());
    }
    qputenv("SDL_AUDIODRIVER", pilote);
}
