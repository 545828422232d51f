/*
 * Tests the update reminder due each March and September, and the exit steps that may start the
 * updater. RappelMiseAJour compares the date stored under NOTIFICATION_MAJ in
 * FichierRappelMiseAJour with a given moment, returns whether a reminder is due and stores the
 * next date. EtapesDeSortie closes all sounds, asks the user when a reminder is due and starts
 * ProgrammeMiseAJour through the launcher double. DemarreMiseAJour first moves a waiting
 * ProgrammeMiseAJourB over the old updater.
 */
#include "core/MiseAJour.h"

#include "regles/Script.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/MediaEnregistre.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Builds a local date-time at noon unless another hour is given, taking the day first, like the
// stored dates.
QDateTime Le(int jour, int mois, int annee, int heure = 12) {
    return QDateTime(QDate(annee, mois, jour), QTime(heure, 0));
}

} // namespace

class MiseAJour : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        // Both folders point at the temporary test folder, so nothing the functions write goes
        // outside it.
        G().dossiers.Bilans = dossier.path() + u'/';
        G().dossiers.Application = dossier.path() + u'/';
        G().reglages.TitreApplication = u"Quillane4"_s;
    }
    QString Stockee() const { return LitCleFichier(u"[NOTIFICATION_MAJ]"_s, FichierRappelMiseAJour()); }
    void Stocke(const QString& date) {
        EcritFichier(FichierRappelMiseAJour(), u"[NOTIFICATION_MAJ]"_s + date);
    }
};

TEST_F(MiseAJour, TableDesRappels) {
    struct Cas {
        const char* stockee; // nullptr: no file yet
        QDateTime maintenant;
        bool du;
        const char* ensuite;
    };
    // With no file, nothing is due and 21 March of that year is stored. A past date is due and
    // moves to the next 21 March or 21 September after now. On 21 March itself, midnight is not
    // yet due but 9:00 is. An unreadable date is not due and is replaced by 21 September.
    const Cas cas[] = {
        {nullptr, Le(10, 2, 2027), false, "21-03-2027"},
        {"21-03-2026", Le(10, 2, 2027), true, "21-03-2027"},
        {"21-03-2027", Le(11, 2, 2027), false, "21-03-2027"},
        {"21-03-2027", Le(21, 3, 2027, 0), false, "21-03-2027"},
        {"21-03-2027", Le(21, 3, 2027, 9), true, "21-09-2027"},
        {"21-09-2027", Le(30, 8, 2027), false, "21-09-2027"},
        {"21-09-2027", Le(2, 10, 2027), true, "21-03-2028"},
        {"pas une date", Le(5, 5, 2027), false, "21-09-2027"},
    };
    for (const auto& c : cas) {
        // Removing the file first keeps each case independent of the one before.
        QFile::remove(FichierRappelMiseAJour());
        if (c.stockee != nullptr) {
            Stocke(QString::fromLatin1(c.stockee));
        }
        EXPECT_EQ(RappelMiseAJour(c.maintenant), c.du)
            << c.stockee << " " << c.maintenant.toString().toStdString();
        EXPECT_EQ(Stockee(), QString::fromLatin1(c.ensuite)) << c.stockee;
    }
    // The file keeps the other keys and holds one line per key.
    EcritFichier(FichierRappelMiseAJour(), u"[AUTRE]x\r\n[NOTIFICATION_MAJ]21-03-2026"_s);
    // The rewrite puts CRLF after every line, the last one included.
    RappelMiseAJour(Le(1, 4, 2026));
    EXPECT_EQ(LitOctets(FichierRappelMiseAJour()),
              QByteArray("[AUTRE]x\r\n[NOTIFICATION_MAJ]21-09-2026\r\n"));
}

TEST_F(MiseAJour, SortieProposeEtLanceLaMiseAJour) {
    auto media = std::make_unique<MediaEnregistre>();
    auto* compteur = media.get();
    G().services.media = std::move(media);
    auto lanceur = std::make_unique<LanceurEnregistre>();
    auto* lance = lanceur.get();
    G().services.lanceur = std::move(lanceur);
    // The clock is fixed at 1 April 2027, so only the stored dates below decide whether a reminder
    // is due.
    G().services.horloge = std::make_unique<HorlogeFixe>(Le(1, 4, 2027));

    // Not due: nothing asked, sounds closed all the same.
    Stocke(u"21-09-2027"_s);
    EtapesDeSortie();
    // FermeTout is recorded even when no reminder is due.
    EXPECT_EQ(
        compteur->appels.count(MediaEnregistre::Appel{MediaEnregistre::Operation::FermeTout, QString()}), 1);
    EXPECT_TRUE(messages->messages.isEmpty());

    // Due, updater present, Oui.
    messages->reponses = {Reponse::Oui, Reponse::Oui};
    Stocke(u"21-03-2027"_s);
    ASSERT_TRUE(EcritOctets(ProgrammeMiseAJour(), "#!/bin/sh\n"));
    EtapesDeSortie();
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages[0].texte.contains(u"en mars et en septembre"_s));
    EXPECT_TRUE(messages->messages[0].texte.contains(u"vous est  proposé"_s));
    EXPECT_EQ(lance->demarres, QStringList{ProgrammeMiseAJour()});

    // Due, updater missing: a clear message instead of silence.
    Stocke(u"21-03-2027"_s);
    QFile::remove(ProgrammeMiseAJour());
    EtapesDeSortie();
    ASSERT_EQ(messages->messages.size(), 3);
    EXPECT_TRUE(messages->messages[2].texte.contains(ProgrammeMiseAJour()));
    // The launcher still holds only the earlier start.
    EXPECT_EQ(lance->demarres.size(), 1);

    // Due, Non: nothing started.
    Stocke(u"21-03-2027"_s);
    messages->reponses = {Reponse::Non};
    EtapesDeSortie();
    EXPECT_EQ(messages->messages.size(), 4);
    EXPECT_EQ(lance->demarres.size(), 1);
}

// The management screen's update: a waiting new updater takes the old one's place before it starts.
TEST_F(MiseAJour, LeNouveauProgrammeDeMiseAJourPrendLaPlaceDeLAncien) {
    auto lanceur = std::make_unique<LanceurEnregistre>();
    auto* enregistre = lanceur.get();
    G().services.lanceur = std::move(lanceur);
    ASSERT_TRUE(EcritOctets(ProgrammeMiseAJour(), "ancien"));
    ASSERT_TRUE(EcritOctets(ProgrammeMiseAJourB(), "nouveau"));
    // Returns true once the updater starts; the B file's contents replaced the old ones and the B
    // file is gone.
    EXPECT_TRUE(DemarreMiseAJour());
    EXPECT_EQ(LitOctets(ProgrammeMiseAJour()), "nouveau");
    EXPECT_FALSE(QFile::exists(ProgrammeMiseAJourB()));
    EXPECT_EQ(enregistre->demarres, QStringList{ProgrammeMiseAJour()});
    EXPECT_TRUE(messages->messages.isEmpty());

    // Without an updater at all: told, and nothing starts.
    ASSERT_TRUE(QFile::remove(ProgrammeMiseAJour()));
    // Without any updater, it returns false and shows a message instead of starting anything.
    EXPECT_FALSE(DemarreMiseAJour());
    EXPECT_EQ(enregistre->demarres.size(), 1);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_TRUE(messages->messages[0].texte.contains(u"n'a pas pu être lancé"_s));
}
