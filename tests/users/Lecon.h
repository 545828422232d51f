#pragma once

#include "core/Collecteur.h"
#include "core/RegistreEcrans.h"
#include "documents/LecteurTXT.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"
#include "tests/support/MediaEnregistre.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QTest>

#include <functional>

// Stands in for an exercise screen: the modal seam plays its part from the test's script.
class EcranSimule : public QDialog {
public:
    EcranSimule(const OuvertureEcran& ouverture, QWidget* parent) : QDialog(parent), ouverture_(ouverture) {}
    const OuvertureEcran& Ouverture() const { return ouverture_; }

private:
    OuvertureEcran ouverture_;
};

// How a fake screen ends, and what it adds to the lesson tally when it does.
struct Issue {
    enum Fin { Reussi, Passe, Abandon } fin = Reussi;
    int aTrouver = 0;
    int trouves = 0;
    int erreurs = 0;
    int aides = 0;
    QString ligneErreurs; // handed to the error collector when not empty
    int secondes = 0;     // time the pupil spends on the screen
};

// A window the runner opened, as the modal seam saw it.
struct Ouverture {
    QString genre;  // "ecran", "document" or "bilan"
    QString nom;    // the screen's file name
    QString chemin; // the file the window was opened with
    QString titre;
    QString texte;      // the reader's text label
    bool image = false; // the reader shows a picture
    bool leconEnCours = false;
};

inline QString AvecSeparateurNatif(const QString& dossier) {
    return QDir::toNativeSeparators(dossier) + QDir::separator();
}

// The report of a lesson of the fixture's course whose screens found nothing (every counter 0),
// as the report window shows it.
inline QString RapportSansCompteurs(const QString& lecon, const QString& duree) {
    return QStringLiteral("\n\n              Cours : Le français en CE2\n              Leçon : ") + lecon +
           QStringLiteral("\n              Durée : ") + duree +
           QStringLiteral("\n\n          A trouver : 0\n            Trouvés : 0\n            Erreurs : 0\n"
                          "              Aides : 0\n\n Exercices terminés : 0\n   Exercices passés : 0");
}

// A results folder, an unpacking folder, a course with its description, a fixed clock, the recording
// media double, fake screens for TRO_, QCM_ and SEG_ (DIM_ keeps no window) and the modal seam.
class TestLecon : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        auto& g = G();
        g.reglages.TitreApplication = QStringLiteral("Quillane4");
        g.dossiers.Application = AvecSeparateurNatif(Chemin(QStringLiteral("Quillane4")));
        g.dossiers.Bilans = AvecSeparateurNatif(Chemin(QStringLiteral("bilans")));
        g.dossiers.Tampon = AvecSeparateurNatif(Chemin(QStringLiteral("tampon")));
        g.CoursCourant = g.dossiers.Application + QStringLiteral("Bases") + QDir::separator() +
                         QStringLiteral("BAS_ELO_B16AK7") + QDir::separator();
        for (const QString& dossier :
             QStringList{g.dossiers.Bilans, g.dossiers.Tampon, g.CoursCourant + QStringLiteral("mod")}) {
            ASSERT_TRUE(QDir().mkpath(dossier));
        }
        ASSERT_TRUE(EcritFichier(g.CoursCourant + QStringLiteral("descr.txt"),
                                 QStringLiteral("[TITRE]Le français en CE2\r\n[AUTEUR]Éloïse")));
        ReglagesPartages(QStringLiteral("1"));
        auto horlogeFixe = std::make_unique<HorlogeFixe>(QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0)));
        horloge = horlogeFixe.get();
        g.services.horloge = std::move(horlogeFixe);
        auto media = std::make_unique<MediaEnregistre>();
        sons = media.get();
        g.services.media = std::move(media);
        for (const auto prefixe : kFactices) {
            EnregistreLecteur(prefixe,
                              [](const TypeEcran&, const OuvertureEcran& ouverture, QWidget* parent) {
                                  return std::make_unique<EcranSimule>(ouverture, parent);
                              });
        }
        g.services.ouvreurModal = [this](QDialog& fenetre) { return Ouvre(fenetre); };
    }

    void TearDown() override {
        for (const auto prefixe : kFactices) {
            EnregistreLecteur(prefixe, {});
        }
        EnregistreLecteur(u"TXT_", {});
        TestQuillane::TearDown();
    }

    void ReglagesPartages(const QString& avecBilan) {
        ASSERT_TRUE(EcritFichier(G().dossiers.Bilans + QStringLiteral("param.txt"),
                                 QStringLiteral("[AVEC_CLAVIER]0\r\n[AVEC_BILAN]") + avecBilan));
    }

    // Signs a pupil in, with a record file as the start window writes it.
    void ConnecteEleve() {
        G().Fiche.Identifiant = QStringLiteral("Éloïse");
        G().Fiche.NomFichier = QStringLiteral("USR_B16AK7");
        ASSERT_TRUE(EcritOctets(FichierEleve(), kFicheEleve));
    }
    QString FichierEleve() const { return G().dossiers.Bilans + QStringLiteral("USR_B16AK7.txt"); }
    QString FichierCollecteurEleve() const { return G().dossiers.Bilans + QStringLiteral("USR_B16AK7.dat"); }
    // The record lines appended after the pupil's own keys.
    QList<QByteArray> LignesAjoutees() const {
        const QByteArray octets = LitOctets(FichierEleve());
        EXPECT_TRUE(octets.startsWith(kFicheEleve));
        QList<QByteArray> lignes = octets.mid(kFicheEleve.size()).split('\n');
        EXPECT_TRUE(lignes.takeLast().isEmpty()) << "chaque ligne finit par CR LF";
        return lignes;
    }
    // Every file the results folder holds besides the shared settings.
    QStringList FichiersDesBilans() const {
        QStringList fichiers = QDir(G().dossiers.Bilans).entryList(QDir::Files);
        fichiers.removeAll(QStringLiteral("param.txt"));
        return fichiers;
    }

    // "script.dat" in the unpacking folder, written as the module editor writes it.
    void EcritScript(const QString& titre, const QStringList& entrees) {
        QString texte =
            QStringLiteral("[TITRE]") + titre + kFinLigne + QStringLiteral("[DATES]2026/03/01") + kFinLigne;
        for (const QString& entree : entrees) {
            texte += entree + kFinLigne;
        }
        ASSERT_TRUE(EcritFichierTrie(G().dossiers.Tampon + QStringLiteral("script.dat"), texte));
    }

    QStringList NomsOuverts() const {
        QStringList noms;
        for (const auto& o : ouvertures) {
            noms.append(o.genre == QStringLiteral("ecran") ? o.nom : o.genre);
        }
        return noms;
    }

    int Ouvre(QDialog& fenetre) {
        Ouverture ouverture;
        ouverture.leconEnCours = G().LeconEnCours;
        ouverture.titre = fenetre.windowTitle();
        auto* lecteur = qobject_cast<LecteurTXT*>(&fenetre);
        auto* ecran = dynamic_cast<EcranSimule*>(&fenetre);
        ouverture.chemin = lecteur != nullptr ? lecteur->Document()
                           : ecran != nullptr ? ecran->Ouverture().chemin
                                              : QString();
        ouverture.nom = QFileInfo(ouverture.chemin).fileName();
        const Issue issue = issues.value(ouverture.nom);
        horloge->Regle(LHorloge().Maintenant().addSecs(issue.secondes));
        if (lecteur != nullptr) {
            // The real reader, driven as a pupil would: read, then Enter.
            ouverture.genre = lecteur->ModeBilan() ? QStringLiteral("bilan") : QStringLiteral("document");
            ouverture.texte = lecteur->EtiqTexte(1)->text();
            ouverture.image = lecteur->Apercu()->isVisibleTo(lecteur);
            ouvertures.append(ouverture);
            lecteur->show();
            QTest::keyClick(lecteur, Qt::Key_Return);
            EXPECT_FALSE(lecteur->isVisible());
            return lecteur->result();
        }
        EXPECT_NE(ecran, nullptr);
        // As a screen does: play, report through the tally.
        ouverture.genre = QStringLiteral("ecran");
        ouvertures.append(ouverture);
        auto& bilan = G().Bilan;
        if (issue.fin == Issue::Abandon) {
            bilan.Abandon = 1;
            return QDialog::Accepted;
        }
        bilan.Termines += issue.fin == Issue::Reussi ? 1 : 0;
        bilan.Passes += issue.fin == Issue::Passe ? 1 : 0;
        bilan.ATrouver += issue.aTrouver;
        bilan.Trouves += issue.trouves;
        bilan.Erreurs += issue.erreurs;
        bilan.Aides += issue.aides;
        if (!issue.ligneErreurs.isEmpty()) {
            EcritCollecteur(issue.ligneErreurs);
        }
        return QDialog::Accepted;
    }

    static constexpr std::u16string_view kFactices[] = {u"TRO_", u"QCM_", u"SEG_"};
    inline static const QByteArray kFicheEleve = "[ID]\xC9lo\xEFse\r\n[ISA]0\r\n[MOP]A1B2\r\n";

    HorlogeFixe* horloge = nullptr;
    MediaEnregistre* sons = nullptr;
    // By screen file name (for documents, only the time spent); a screen not named ends by success,
    // adding nothing.
    QMap<QString, Issue> issues;
    QList<Ouverture> ouvertures;
};
