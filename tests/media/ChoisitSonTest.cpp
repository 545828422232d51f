/*
 * Tests the cue picker. ChoisitSon returns, as a native path, one file of a folder whose name is
 * the cue's name followed by two characters and ".wav", or an empty string when there is none. The
 * pick is drawn through the hasard service, which the tests replace with HasardFixe to fix the
 * draws. CuesDuDossier lists the folder once when it is built and then draws from that list on
 * each Choisit call.
 */
#include "media/Cues.h"

#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>
#include <QSet>

using namespace Qt::StringLiterals;

class ChoisitSon : public TestQuillane {
protected:
    // Cree returns the path with native separators, the form ChoisitSon returns, so results
    // compare directly. The "RIFF" bytes give the file a wave-like start.
    QString Cree(const QString& nom) {
        EXPECT_TRUE(EcritOctets(Chemin(nom), "RIFF"));
        return QDir::toNativeSeparators(Chemin(nom));
    }
    QString Dossier() const { return dossier.path() + u'/'; }
};

TEST_F(ChoisitSon, LesDeuxCuesDEchecSontEntendus) {
    const QSet<QString> attendus{Cree(u"echec01.wav"_s), Cree(u"echec02.wav"_s)};
    Cree(u"reussi01.wav"_s);
    QSet<QString> choisis;
    // Two hundred draws with the real random service must reach both failure cues and never the
    // success cue.
    for (int i = 0; i < 200; ++i) {
        choisis.insert(::ChoisitSon(Dossier(), cue::Echec));
    }
    EXPECT_EQ(choisis, attendus);
}

TEST_F(ChoisitSon, AucunFichierDuCue) {
    EXPECT_EQ(::ChoisitSon(Dossier(), cue::Annule), QString());
    // annule1.wav has one character after the cue name, not two, so it is not a cue.
    Cree(u"annule1.wav"_s);
    Cree(u"reussi01.wav"_s);
    EXPECT_EQ(::ChoisitSon(Dossier(), cue::Annule), QString());
    EXPECT_EQ(::ChoisitSon(Chemin(u"absent/"_s), cue::Annule), QString());
}

TEST_F(ChoisitSon, NomDuCuePlusDeuxCaracteresEtWav) {
    for (const auto& nom :
         {u"echec1.wav"_s, u"echec001.wav"_s, u"echec01.mp3"_s, u"xechec01.wav"_s, u"echec01.wav.bak"_s}) {
        Cree(nom);
    }
    // A folder with a cue's name is not a cue.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(u"echec03.wav"_s));
    // Listed by name, letter case ignored.
    const QStringList attendus{Cree(u"echec01.wav"_s), Cree(u"ECHEC02.WAV"_s), Cree(u"echec_b.wav"_s)};
    // With three candidates, the draws 0.0, 0.34, 0.67 and 0.999, multiplied by 3 and rounded
    // down, give indexes 0, 1, 2 and 2, the picks expected below.
    G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0, 0.34, 0.67, 0.999});
    QStringList choisis;
    for (int i = 0; i < 4; ++i) {
        choisis.append(::ChoisitSon(Dossier(), cue::Echec));
    }
    EXPECT_EQ(choisis, (QStringList{attendus[0], attendus[1], attendus[2], attendus[2]}));
}

TEST_F(ChoisitSon, AuPlusLesCentUnPremiers) {
    QStringList noms;
    for (int i = 0; i < 150; ++i) {
        // The names run possibAa to possibFt: i / 26 picks A to F, and i % 26 picks a to z. They
        // therefore sort in creation order, and the draw 0.99999 over the first 101 lands on index
        // 100.
        noms.append(Cree(u"possib"_s + QChar(u'A' + i / 26) + QChar(u'a' + i % 26) + u".wav"_s));
    }
    G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0, 0.99999});
    EXPECT_EQ(::ChoisitSon(Dossier(), cue::Possible), noms[0]);
    EXPECT_EQ(::ChoisitSon(Dossier(), cue::Possible), noms[100]);
}

TEST_F(ChoisitSon, UneLeconListeLeDossierUneFois) {
    const QString premier = Cree(u"echec01.wav"_s);
    G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0, 0.999, 0.999});
    CuesDuDossier lecon(Dossier());
    EXPECT_EQ(lecon.Choisit(cue::Echec), premier);
    EXPECT_EQ(lecon.Choisit(cue::Reussi), QString());
    // Files that come during the lesson wait for the next one; each screen still draws.
    const QString second = Cree(u"echec02.wav"_s);
    Cree(u"reussi01.wav"_s);
    EXPECT_EQ(lecon.Choisit(cue::Echec), premier);
    EXPECT_EQ(lecon.Choisit(cue::Reussi), QString());
    // A new CuesDuDossier lists the folder again and sees echec02. With the draw 0.999 over two
    // files, it picks the second.
    EXPECT_EQ(CuesDuDossier(Dossier()).Choisit(cue::Echec), second);
}
