// Several computers writing into one shared results folder, played by processes of this machine:
// the concurrent test and scripts/partage-reseau.sh (through two network mounts of one folder) run it.
//
//   partage_bilans prepare  <bilans>
//   partage_bilans ajoute   <bilans> <mark> <count> <start file>   records and error lines of one pupil
//   partage_bilans restocke <bilans> <count> <start file>          re-stores the pupil's old password
//   partage_bilans inscrit  <bilans> <identifier> <start file>     registers one account
//   partage_bilans fiche    <bilans> <count> <start file>          saves the pupil's card (management)
//   partage_bilans verifie  <bilans> <count> <identifier> <mark>...
//
// "verifie" prints "perdus=N dechires=N doubles=N comptes=N" and exits with 0 when no record or error
// line was lost, torn or doubled and the identifier has exactly one account.
#include "core/Collecteur.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "tests/users/AjoutConcurrent.h"
#include "users/Comptes.h"
#include "users/ReglesGestion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <cstdio>

namespace {

const QString kEleve = QStringLiteral("USR_PARTAGE");
const QString kMotDePasse = QStringLiteral("vieux");

QString LigneErreurs(const QString& marque, int i) {
    return QStringLiteral("2026/03/14 Exercice à trous : Poste ") + marque + QStringLiteral(" : ") +
           QString::number(i) + QStringLiteral(" - ");
}

bool AttendLeDepart(const QString& depart) {
    const QDeadlineTimer limite(120000);
    while (!QFileInfo::exists(depart)) {
        if (limite.hasExpired()) {
            return false;
        }
        QThread::usleep(200);
    }
    return true;
}

void ConnecteEleve() {
    G().Fiche = FicheUtilisateur{};
    G().Fiche.NomFichier = kEleve;
}

int Ajoute(const QString& marque, int nombre) {
    ConnecteEleve();
    const QString fichier = G().dossiers.Bilans + kEleve + QStringLiteral(".txt");
    for (int i = 0; i < nombre; ++i) {
        if (!AjouteAuxResultats(fichier, LigneDEssai(marque, i))) {
            return 1;
        }
        EcritCollecteur(LigneErreurs(marque, i));
    }
    return 0;
}

// Each round is a whole rewrite of the pupil's file, as a sign-in with an old enciphered password
// makes; the hash is a cheap stand-in, the rewrite is the real one.
int Restocke(int nombre) {
    for (int i = 0; i < nombre; ++i) {
        ChargeUtilisateur(kEleve + QStringLiteral(".txt"));
        G().Fiche.MotDePasseStocke = Chiffre(kMotDePasse, G().reglages.CleUtilisateur);
        const QString hache = QStringLiteral("$argon2id$essai") + QString::number(i);
        if (!MotDePasseReconnu(kMotDePasse, [&](const QString&) { return hache; }) ||
            G().Fiche.MotDePasseStocke != hache) {
            return 1;
        }
    }
    return 0;
}

// Each round saves the pupil's card from the management screen: a whole rewrite of the file, under
// the accounts' lock and the file's.
int SauveFiche(int nombre) {
    for (int i = 0; i < nombre; ++i) {
        ChangementsFiche fiche;
        fiche.identifiant = QStringLiteral("Partage");
        fiche.groupe = QStringLiteral("CM1");
        fiche.complement = QStringLiteral("Fiche ") + QString::number(i);
        if (!EnregistreFiche(kEleve + QStringLiteral(".txt"), fiche).isEmpty()) {
            return 1;
        }
    }
    return 0;
}

// Keeps the last message the program would have shown (no test framework in this program).
class DernierMessage final : public Messages {
public:
    Reponse Affiche(IconeMessage, const QString&, const QString& texte, BoutonsMessage) override {
        dernier = texte;
        return Reponse::Non;
    }
    QString dernier;
};

int Inscrit(const QString& identifiant) {
    G().Fiche = FicheUtilisateur{};
    G().Fiche.Identifiant = identifiant;
    if (SauveUtilisateur()) {
        return 0;
    }
    const QString& dernier = static_cast<DernierMessage&>(LesMessages()).dernier;
    const bool pris = dernier.contains(QStringLiteral("vient d'être pris"));
    if (!pris) {
        std::fprintf(stderr, "%s\n", dernier.isEmpty() ? "?" : qUtf8Printable(dernier));
    }
    return pris ? 1 : 2;
}

// The lines of the file that are neither a key of the account nor blank.
QStringList Lignes(const QString& fichier) {
    QStringList lignes = LitFichier(fichier).split(kFinLigne, Qt::SkipEmptyParts);
    lignes.removeIf([](const QString& l) {
        return l.startsWith(QStringLiteral("[ID]")) || l.startsWith(QStringLiteral("[MOP]")) ||
               l.startsWith(QStringLiteral("[GRP]")) || l.startsWith(QStringLiteral("[RSG]"));
    });
    return lignes;
}

// Compares the lines found with the lines written: lost, torn (matching nothing written) and doubled.
void Compte(const QStringList& trouvees, const QStringList& attendues, int& perdus, int& dechires,
            int& doubles) {
    const QSet<QString> ecrites(attendues.begin(), attendues.end());
    QSet<QString> vues;
    for (const QString& ligne : trouvees) {
        if (!ecrites.contains(ligne)) {
            ++dechires;
        } else if (vues.contains(ligne)) {
            ++doubles;
        } else {
            vues.insert(ligne);
        }
    }
    perdus += static_cast<int>(ecrites.size() - vues.size());
}

int Verifie(int nombre, const QString& identifiant, const QStringList& marques) {
    const QString base = G().dossiers.Bilans + kEleve;
    QStringList bilans;
    QStringList erreurs;
    for (const QString& marque : marques) {
        for (int i = 0; i < nombre; ++i) {
            bilans.append(LigneDEssai(marque, i));
            erreurs.append(LigneErreurs(marque, i));
        }
    }
    int perdus = 0;
    int dechires = 0;
    int doubles = 0;
    Compte(Lignes(base + QStringLiteral(".txt")), bilans, perdus, dechires, doubles);
    Compte(Lignes(base + QStringLiteral(".dat")), erreurs, perdus, dechires, doubles);
    // The account keys survive every rewrite.
    const QString fiche = LitFichier(base + QStringLiteral(".txt"));
    if (LitCle(QStringLiteral("[ID]"), fiche) != QStringLiteral("Partage") ||
        LitCle(QStringLiteral("[MOP]"), fiche).isEmpty()) {
        ++dechires;
    }
    const QStringList index = IndexUtilisateurs();
    const auto comptes = std::count_if(index.begin(), index.end(), [&](const QString& ligne) {
        return ligne.section(u'|', 0, 0).compare(identifiant, Qt::CaseInsensitive) == 0;
    });
    std::printf("perdus=%d dechires=%d doubles=%d comptes=%d\n", perdus, dechires, doubles,
                static_cast<int>(comptes));
    return perdus == 0 && dechires == 0 && doubles == 0 && comptes == 1 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2) {
        return 2;
    }
    G().services.messages = std::make_unique<DernierMessage>();
    const QString mode = arguments.takeFirst();
    G().dossiers.Bilans = QDir(arguments.takeFirst()).absolutePath() + QDir::separator();
    if (mode == QStringLiteral("prepare")) {
        return EcritFichier(G().dossiers.Bilans + kEleve + QStringLiteral(".txt"),
                            QStringLiteral("[ID]Partage") + kFinLigne + QStringLiteral("[MOP]") +
                                Chiffre(kMotDePasse, G().reglages.CleUtilisateur))
                   ? 0
                   : 1;
    }
    if (mode == QStringLiteral("verifie") && arguments.size() >= 3) {
        const int nombre = arguments.takeFirst().toInt();
        const QString identifiant = arguments.takeFirst();
        return Verifie(nombre, identifiant, arguments);
    }
    if (arguments.isEmpty() || !AttendLeDepart(arguments.last())) {
        return 3;
    }
    if (mode == QStringLiteral("ajoute") && arguments.size() == 3) {
        return Ajoute(arguments[0], arguments[1].toInt());
    }
    if (mode == QStringLiteral("restocke") && arguments.size() == 2) {
        return Restocke(arguments[0].toInt());
    }
    if (mode == QStringLiteral("fiche") && arguments.size() == 2) {
        return SauveFiche(arguments[0].toInt());
    }
    if (mode == QStringLiteral("inscrit") && arguments.size() == 2) {
        return Inscrit(arguments[0]);
    }
    return 2;
}
