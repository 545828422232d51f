#include "platform/AudioSdl.h"
#include "platform/Prechargement.h"

#include "tests/support/Environnement.h"
#include "tests/support/SonsDeTest.h"

#include <QThreadPool>

using namespace Qt::StringLiterals;

// The sound libraries are loaded at the first sound; a computer without them, or with a version
// that lacks a function, must play nothing and go on, with a message the pupil's teacher can read.
class BibliothequeSon : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        ASSERT_TRUE(EcritNote(Chemin(u"note.wav"_s), 0.5));
    }
    QString Note() const { return Chemin(u"note.wav"_s); }
};

TEST_F(BibliothequeSon, AbsenteChaqueSonEchoueEnFrancaisSansArreterLeProgramme) {
    plateforme::AudioSdl audio({.mixer = "libquillane-absente.so.0"});
    const QString erreur = audio.ChargeSon(Note());
    EXPECT_EQ(erreur,
              u"Son indisponible : la bibliothèque libquillane-absente.so.0 n'a pas pu être chargée."_s);
    // Nothing is tried again, and nothing the screens ask afterwards reaches the missing library.
    EXPECT_EQ(audio.JoueCue(Note()), erreur);
    EXPECT_EQ(audio.ChargeSon(Note()), erreur);
    EXPECT_EQ(audio.JoueSon(), u"Aucun son ouvert"_s);
    audio.VolumeSon(50);
    EXPECT_EQ(audio.VolumeSon(), 0);
    EXPECT_FALSE(audio.SonEnCours());
    EXPECT_FALSE(audio.CueEnCours());
    EXPECT_EQ(audio.DureeSon(), -1.0);
    EXPECT_EQ(audio.PositionSon(), -1.0);
    EXPECT_EQ(audio.DureeCue(), 0.0);
    EXPECT_EQ(audio.Pilote(), QString());
    audio.FermeSon();
    audio.ArreteCue();
}

TEST_F(BibliothequeSon, UneBibliothequeSansLesFonctionsAttenduesNEstPasUtilisee) {
    // A library that loads but holds none of the mixer's functions (zlib is there wherever libzip is).
    plateforme::AudioSdl audio({.mixer = "libz.so.1"});
    EXPECT_EQ(audio.JoueCue(Note()),
              u"Son indisponible : la fonction Mix_OpenAudio manque dans libz.so.1."_s);
    EXPECT_FALSE(audio.CueEnCours());
    EXPECT_EQ(audio.Pilote(), QString());
}

TEST_F(BibliothequeSon, PresenteLePremierSonLaCharge) {
    plateforme::AudioSdl audio;
    EXPECT_EQ(audio.Pilote(), QString());
    EXPECT_EQ(audio.JoueCue(Note()), QString());
    EXPECT_TRUE(audio.CueEnCours());
    EXPECT_EQ(audio.Pilote(), u"dummy"_s);
    EXPECT_NEAR(audio.DureeCue(), 0.5, 0.01);
}

TEST_F(BibliothequeSon, PrechargeeRienNeChangePourLesSons) {
    // Loaded ahead, present or missing: the first sound plays, or fails with the same message.
    plateforme::PrechargeBibliotheques({.mixer = "libquillane-absente.so.0"}, "libquillane-absente.so.4");
    plateforme::PrechargeBibliotheques();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(plateforme::AudioSdl({.mixer = "libquillane-absente.so.0"}).JoueCue(Note()),
              u"Son indisponible : la bibliothèque libquillane-absente.so.0 n'a pas pu être chargée."_s);
    plateforme::AudioSdl audio;
    EXPECT_EQ(audio.JoueCue(Note()), QString());
    EXPECT_EQ(audio.Pilote(), u"dummy"_s);
}
