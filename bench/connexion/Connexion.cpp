// A sign-in as the start window does it, one per process (so from cold memory, as at a school):
// the identifiers read, the account's line completed, the account signed in. Also lays out a class's
// results folder, and can read the accounts the way the program did before keys were read from the
// raw bytes, for a figure beside it in the same run.
//   bench_connexion prepare DOSSIER ELEVES RECORDS GRAND_RECORDS
//   bench_connexion connexion DOSSIER IDENTIFIANT [ancien]
#include "regles/Globales.h"
#include "regles/Script.h"
#include "users/Comptes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

QByteArray Record(int i) {
    return "[DAT]2026-03-" + QByteArray::number(i % 28 + 1) +
           "|[BAS]Fran\xE7"
           "ais CE2-CM2 : cours de d\xE9monstration|[MOD]Le\xE7on " +
           QByteArray::number(i % 40) + " - Les homophones a / \xE0|[DUM]05:23|[ATR]12|[TRO]11|" +
           "[ERR]3|[HLP]1|[TER]3|[PAS]0|\r\n";
}

// A pupil's file as the program writes it: the account's keys, then one line per lesson played.
// Half the pupils have no password: their [MOP], [ISA] and [IDA] are nowhere in the file.
bool EcritEleve(const QString& dossier, int numero, int records) {
    QByteArray octets = "[ID]\xC9l\xE8ve " + QByteArray::number(numero) + "\r\n";
    if (numero % 2 == 0) {
        octets += "[MOP]$argon2id$v=19$m=65536,t=2,p=1$c2VsZHVzZWxkdXNlbA$aGFjaGVoYWNoZWhhY2hlaGFjaGU\r\n";
        octets += "[ISA]0\r\n";
    }
    octets.reserve(octets.size() + records * 170);
    for (int i = 0; i < records; ++i) {
        octets += Record(i);
    }
    QFile fichier(QDir(dossier).filePath(QStringLiteral("USR_%1.txt").arg(numero, 4, 10, QLatin1Char('0'))));
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

// The way accounts were read before: every file whole, converted, once for the index and once more
// for the account signed in.
QStringList IndexAncien() {
    QStringList index;
    const QDir bilans(G().dossiers.Bilans);
    for (const auto& nom : bilans.entryList({QStringLiteral("USR_*.txt")}, QDir::Files, QDir::Name)) {
        const QString texte = LitFichier(bilans.filePath(nom));
        index.append(LitCle(QStringLiteral("[ID]"), texte) + QStringLiteral("|[MOP]") +
                     LitCle(QStringLiteral("[MOP]"), texte) + QStringLiteral("|[ISA]") +
                     LitCle(QStringLiteral("[ISA]"), texte) + QStringLiteral("|[IDA]") +
                     LitCle(QStringLiteral("[IDA]"), texte) + QStringLiteral("|[NOMFIC]") + nom);
    }
    TrieListe(index);
    return index;
}

void ChargeAncien(const QString& nom) {
    const QString texte = LitFichier(G().dossiers.Bilans + nom);
    auto& fiche = G().Fiche;
    fiche.Identifiant = LitCle(QStringLiteral("[ID]"), texte);
    fiche.MotDePasseStocke = LitCle(QStringLiteral("[MOP]"), texte);
    fiche.EstAdmin = ValeurEntiere(LitCle(QStringLiteral("[ISA]"), texte)) == 1;
    fiche.CodeAuteur = LitCle(QStringLiteral("[IDA]"), texte);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() >= 6 && args[1] == u"prepare") {
        QDir().mkpath(args[2]);
        const int eleves = args[3].toInt();
        for (int i = 0; i < eleves; ++i) {
            if (!EcritEleve(args[2], i, i == 0 ? args[5].toInt() : args[4].toInt())) {
                return 1;
            }
        }
        return 0;
    }
    if (args.size() < 4 || args[1] != u"connexion") {
        std::fprintf(stderr, "usage: bench_connexion prepare|connexion ...\n");
        return 2;
    }
    G().dossiers.Bilans = QDir(args[2]).absolutePath() + u'/';
    const bool ancien = args.size() > 4 && args[4] == u"ancien";
    const QStringList index = ancien ? IndexAncien() : IndexPourIdentification(args[3]);
    const int rang = TrouveIdentifiant(index, args[3]);
    if (rang < 0) {
        return 3;
    }
    if (ancien) {
        ChargeAncien(ValeurIndex(index[rang], QStringLiteral("[NOMFIC]")));
    } else {
        ChargeUtilisateurDepuisIndex(index[rang]);
    }
    return G().Fiche.Identifiant == args[3] ? 0 : 4;
}
