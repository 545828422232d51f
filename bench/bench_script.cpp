// Tagged-file operations on a user record of 10,000 result lines (about 1.5 MB): the size a
// pupil's record reaches after years of daily lessons.
#include "regles/Script.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds the record in memory: two account keys, then 10,000 CRLF-ended result lines keyed
// [R00000] to [R09999], with minutes cycling through i % 60 (i = 42 gives "[R00042]" and "09:42").
QString FicheUtilisateur() {
    QString texte = QStringLiteral("[IDE]Marie Dupont\r\n[MOP]$argon2id$v=19$m=65536,t=2,p=1$abc$def\r\n");
    for (int i = 0; i < 10000; ++i) {
        texte += QStringLiteral("[R%1]13-12-2026 09:%2|Conjugaison du présent|Les verbes en -er, leçon 3|"
                                "00:05:23|12|10|3|1|0|MOD_12_B16AK7.zip|Français CE2\r\n")
                     .arg(i, 5, 10, QLatin1Char('0'))
                     .arg(i % 60, 2, 10, QLatin1Char('0'));
    }
    return texte;
}

// Looks up the last result key, [R09999], the furthest one down the record.
void BM_LitCle(benchmark::State& etat) {
    const QString texte = FicheUtilisateur();
    for (auto _ : etat) {
        benchmark::DoNotOptimize(LitCle(QStringLiteral("[R09999]"), texte));
    }
    // QString stores UTF-16, so each character counts as two bytes in the reported throughput.
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * texte.size() * 2);
}
BENCHMARK(BM_LitCle);

void BM_LitCleAbsente(benchmark::State& etat) {
    const QString texte = FicheUtilisateur();
    for (auto _ : etat) {
        // The key appears nowhere in the record, so this times a lookup that finds nothing.
        benchmark::DoNotOptimize(LitCle(QStringLiteral("[NOUVELLE]"), texte));
    }
}
BENCHMARK(BM_LitCleAbsente)->Unit(benchmark::kMicrosecond);

void BM_LitCleFichier(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("USR_fiche.txt"));
    // The file is written once before the loop; only the reads are timed.
    EcritFichier(chemin, FicheUtilisateur());
    for (auto _ : etat) {
        // [IDE] is on the file's first line.
        benchmark::DoNotOptimize(LitCleFichier(QStringLiteral("[IDE]"), chemin));
    }
}
BENCHMARK(BM_LitCleFichier)->Unit(benchmark::kMillisecond);

// The four keys of an account, three of them absent: the whole file is read, a piece at a time.
void BM_LitClesFichier(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("USR_fiche.txt"));
    EcritFichier(chemin, FicheUtilisateur());
    // "[ID]" is not the record's "[IDE]", so of these four keys only [MOP] is present.
    const QStringList cles{QStringLiteral("[ID]"), QStringLiteral("[MOP]"), QStringLiteral("[ISA]"),
                           QStringLiteral("[IDA]")};
    for (auto _ : etat) {
        benchmark::DoNotOptimize(LitClesFichier(cles, chemin));
    }
}
BENCHMARK(BM_LitClesFichier)->Unit(benchmark::kMillisecond);

void BM_EcritCle(benchmark::State& etat) {
    const QString texte = FicheUtilisateur();
    for (auto _ : etat) {
        // The record has no [NOUVELLE] key; the result is kept through DoNotOptimize so the call
        // is not dropped.
        benchmark::DoNotOptimize(EcritCle(QStringLiteral("[NOUVELLE]"), texte, QStringLiteral("valeur")));
    }
}
BENCHMARK(BM_EcritCle)->Unit(benchmark::kMicrosecond);

void BM_EcritFichierTrie(benchmark::State& etat) {
    // Every iteration writes to the same path, and QTemporaryDir removes the folder when the
    // benchmark returns.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("USR_fiche.txt"));
    const QString texte = FicheUtilisateur();
    for (auto _ : etat) {
        EcritFichierTrie(chemin, texte);
    }
}
BENCHMARK(BM_EcritFichierTrie)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main; unlike the other benchmarks, no Qt application object is created.
BENCHMARK_MAIN();
