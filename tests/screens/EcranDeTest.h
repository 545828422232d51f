#pragma once

#include "core/EtiquetteCliquable.h"
#include "core/Msagbox.h"
#include "core/RegistreEcrans.h"
#include "regles/Script.h"
#include "screens/ClavierEcran.h"
#include "screens/ElementsTrous.h"
#include "screens/EnregistrementEcrans.h"
#include "screens/ExoTrous.h"
#include "screens/ZoneElements.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/BoutonsVisibles.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/MediaEnregistre.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <deque>
#include <functional>

// Records cues and lets the test look at the screen while one sounds.
class MediaQuiRegarde final : public Media {
public:
    QString JoueSon(const QString& chemin) override {
        sons.append(chemin);
        return QStringLiteral("Success");
    }
    QString FermeTout() override { return QStringLiteral("Success"); }
    void JoueCue(const QString& chemin, bool attendre) override {
        cues.append({chemin, attendre});
        if (pendantLaCue) {
            pendantLaCue();
        }
    }
    QStringList sons;
    QList<std::pair<QString, bool>> cues;
    std::function<void()> pendantLaCue;
};

// Tab from the focused part of the window until the element drawn by the zone takes the focus.
inline void TabulationVersLaZone(QWidget& fenetre, ZoneElements& zone) {
    for (int pas = 0; pas < 20 && QApplication::focusWidget() != &zone; ++pas) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &fenetre, Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), &zone);
    EXPECT_TRUE(zone.CadreDeFocusVisible());
}

// From the zone's first element, the arrow to the element, which a screen reader names; Space acts.
inline void ActiveAuClavier(ZoneElements& zone, int element) {
    QTest::keyClick(&zone, Qt::Key_Home);
    for (int pas = 0; pas < 40 && zone.Courant() != element; ++pas) {
        QTest::keyClick(&zone, Qt::Key_Right);
    }
    ASSERT_EQ(zone.Courant(), element);
    EXPECT_EQ(zone.accessibleName(), zone.Texte(element));
    QTest::keyClick(&zone, Qt::Key_Space);
}

// Clicks the on-screen key that bears this caption.
inline void CliqueTouche(ClavierEcran& clavier, const QString& legende) {
    const int i = static_cast<int>(clavier.Legendes().indexOf(legende));
    ASSERT_GE(i, 0) << legende.toStdString();
    QTest::mouseClick(clavier.Touche(i), Qt::LeftButton);
}

// An exercise screen opened as the lesson runner opens it, with a pupil signed in, a fixed date,
// unshuffled labels, recorded sounds and the question box answered from a script (Oui when empty).
class TestEcran : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        EnregistreLecteursExercices();
        G().reglages.TitreApplication = QStringLiteral("Quillane4");
        G().dossiers.Ressources = Chemin(QStringLiteral("Ressources")) + u'/';
        G().dossiers.Bilans = Chemin(QStringLiteral("bilans")) + u'/';
        QDir().mkpath(G().dossiers.Ressources);
        QDir().mkpath(G().dossiers.Bilans);
        QDir().mkpath(Chemin(QStringLiteral("exo")));
        G().Fiche.NomFichier = QStringLiteral("USR_lea");
        auto media = std::make_unique<MediaEnregistre>();
        son = media.get();
        G().services.media = std::move(media);
        G().services.horloge = std::make_unique<HorlogeFixe>(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0});
        G().services.ouvreurModal = [this](QDialog& fenetre) {
            auto* boite = qobject_cast<Msagbox*>(&fenetre);
            if (!boite) {
                autresFenetres.append(QString::fromLatin1(fenetre.metaObject()->className()));
                return int(QDialog::Rejected);
            }
            questions.append(boite->Question());
            const bool oui = reponses.empty() || reponses.front();
            if (!reponses.empty()) {
                reponses.pop_front();
            }
            G().ChaineEchange = oui ? QStringLiteral("1") : QStringLiteral("0");
            return int(QDialog::Accepted);
        };
    }

    QString CheminExercice(const QString& nom = QStringLiteral("TRO_essai.txt")) const {
        return Chemin(QStringLiteral("exo/") + nom);
    }

    // Writes the screen file and opens its player through the kinds table, shown and active.
    template <typename Ecran = ExoTrous>
    std::unique_ptr<Ecran> Ouvre(const QString& cles, const QString& nom = QStringLiteral("TRO_essai.txt")) {
        EXPECT_TRUE(EcritFichier(CheminExercice(nom), cles));
        std::unique_ptr<QDialog> fenetre =
            CreeLecteur(*TypeDuFichier(nom), OuvertureEcran{CheminExercice(nom), false});
        auto ecran = std::unique_ptr<Ecran>(qobject_cast<Ecran*>(fenetre.release()));
        EXPECT_TRUE(ecran);
        ecran->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(ecran.get()));
        return ecran;
    }

    QString Collecteur() const { return LitFichier(G().dossiers.Bilans + QStringLiteral("USR_lea.dat")); }

    // Cue files in the resources folder ("echec" gives "echec01.wav") and a media double that lets
    // the test watch them play, in `regard`.
    void RegardeLesSons(std::initializer_list<const char*> cues) {
        for (const char* cue : cues) {
            ASSERT_TRUE(EcritOctets(
                G().dossiers.Ressources + QString::fromLatin1(cue) + QStringLiteral("01.wav"), "RIFF"));
        }
        auto media = std::make_unique<MediaQuiRegarde>();
        regard = media.get();
        G().services.media = std::move(media);
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }

    MediaEnregistre* son = nullptr;
    MediaQuiRegarde* regard = nullptr;
    QStringList questions;
    std::deque<bool> reponses;
    QStringList autresFenetres;
};
