// A sign-in as the start window does it, one per process (so from cold memory, as at a school):
// the identifiers read, the account's line completed, the account signed in; prints the
// microseconds of that work alone (the process's start is timed by the script). Also lays out a
// class's results folder in either layout of a pupil's file.
//   bench_connexion prepare DOSSIER ELEVES RECORDS GRAND_RECORDS cles|bilans
//   bench_connexion connexion DOSSIER IDENTIFIANT
#include "regles/Globales.h"
#include "users/Comptes.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

// One record of a day of the history, so that records in order are in date order too.
QByteArray Record(int i, int records) {
    const int jour = static_cast<int>(static_cast<qint64>(i) * 3650 / std::max(records, 1));
    return "[DAT]" + QDate(2020, 1, 1).addDays(jour).toString(u"yyyy-MM-dd").toLatin1() +
           "|[BAS]Fran\xE7"
           "ais CE2-CM2 : cours de d\xE9monstration|[MOD]Le\xE7on " +
           QByteArray::number(i % 40) + " - Les homophones a / \xE0|[DUM]05:23|[ATR]12|[TRO]11|" +
           "[ERR]3|[HLP]1|[TER]3|[PAS]0|\r\n";
}

// A pupil's file as the program writes it: the account's keys and one line per lesson played,
// appended after the keys (a new account) or before them (after the file was rewritten sorted).
// Pupil 0 and every other even one have no password: no [MOP], [ISA] or [IDA] in their files.
bool EcritEleve(const QString& dossier, int numero, int records, bool bilansDAbord) {
    QByteArray cles = "[GRP]CM1\r\n[ID]\xC9l\xE8ve " + QByteArray::number(numero) + "\r\n";
    if (numero % 2 == 1) {
        cles += "[ISA]0\r\n";
        cles += "[MOP]$argon2id$v=19$m=65536,t=2,p=1$c2VsZHVzZWxkdXNlbA$aGFjaGVoYWNoZWhhY2hlaGFjaGU\r\n";
    }
    QByteArray octets;
    octets.reserve(cles.size() + static_cast<qsizetype>(records) * 170);
    if (!bilansDAbord) {
        octets += cles;
    }
    for (int i = 0; i < records; ++i) {
        octets += Record(i, records);
    }
    if (bilansDAbord) {
        octets += cles;
    }
    QFile fichier(QDir(dossier).filePath(QStringLiteral("USR_%1.txt").arg(numero, 4, 10, QLatin1Char('0'))));
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() >= 7 && args[1] == u"prepare") {
        QDir().mkpath(args[2]);
        const int eleves = args[3].toInt();
        for (int i = 0; i < eleves; ++i) {
            if (!EcritEleve(args[2], i, i == 0 ? args[5].toInt() : args[4].toInt(), args[6] == u"bilans")) {
                return 1;
            }
        }
        return 0;
    }
    if (args.size() < 4 || args[1] != u"connexion") {
        std::fprintf(stderr, "usage: bench_connexion prepare|connexion ...\n");
        return 2;
    }
    QElapsedTimer chrono;
    chrono.start();
    G().dossiers.Bilans = QDir(args[2]).absolutePath() + u'/';
    const QStringList index = IndexPourIdentification(args[3]);
    const int rang = TrouveIdentifiant(index, args[3]);
    if (rang < 0) {
        return 3;
    }
    ChargeUtilisateurDepuisIndex(index[rang]);
    const qint64 microsecondes = chrono.nsecsElapsed() / 1000;
    if (G().Fiche.Identifiant != args[3]) {
        return 4;
    }
    std::printf("%lld\n", static_cast<long long>(microsecondes));
    return 0;
}
