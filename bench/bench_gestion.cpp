// The management screen on a school's results folder: 1,000 pupils with 200 lesson records each
// (about 30 MB). The export of every record is timed beside `cat` of the same files to /dev/null,
// in the same run; opening the screen on the 1,000 users is timed up to its first paint.
#include "regles/Codec1252.h"
#include "regles/Globales.h"
#include "users/ExportsGestion.h"
#include "users/Gestion.h"
#include "users/ReglesGestion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kEleves = 1000;
constexpr int kLecons = 200;

// The results folder, made once for every benchmark of the run.
class Ecole {
public:
    Ecole() {
        G().dossiers.Bilans = racine_.filePath(QStringLiteral("bilans")) + QDir::separator();
        G().dossiers.Sorties = racine_.filePath(QStringLiteral("sorties")) + QDir::separator();
        QDir().mkpath(G().dossiers.Bilans);
        QDir().mkpath(G().dossiers.Sorties);
        for (int e = 0; e < kEleves; ++e) {
            QByteArray octets;
            for (int l = 0; l < kLecons; ++l) {
                octets += VersCp1252(
                    QStringLiteral(
                        "[DAT]2026-%1-%2|[BAS]Français CM1|[MOD]Leçon %3 : les accords du participe "
                        "passé|[DUM]05:23|[ATR]12|[TRO]%4|[ERR]3|[HLP]1|[TER]4|[PAS]0|\r\n")
                        .arg(1 + l % 12, 2, 10, QLatin1Char('0'))
                        .arg(1 + l % 28, 2, 10, QLatin1Char('0'))
                        .arg(l)
                        .arg(l % 13));
            }
            octets += VersCp1252(QStringLiteral("[GRP]CM1\r\n[ID]Élève n°%1\r\n").arg(e));
            QFile fichier(G().dossiers.Bilans + QStringLiteral("USR_%1.txt").arg(e, 4, 10, QLatin1Char('0')));
            if (fichier.open(QIODevice::WriteOnly)) {
                fichier.write(octets);
                taille_ += octets.size();
            }
        }
    }
    qint64 Taille() const { return taille_; }

private:
    QTemporaryDir racine_;
    qint64 taille_ = 0;
};

Ecole& LEcole() {
    static Ecole ecole;
    return ecole;
}

void BM_ExportBilans(benchmark::State& etat) {
    const Ecole& ecole = LEcole();
    const QStringList lignes = LignesUtilisateurs();
    QStringList fichiers;
    for (const QString& ligne : lignes) {
        fichiers.append(NomFichierDeLaLigne(ligne));
    }
    for (auto _ : etat) {
        const Export e = ExporteBilans(fichiers);
        benchmark::DoNotOptimize(EcritExport(QStringLiteral("Export_Bilans.csv"), e.octets));
    }
    etat.SetBytesProcessed(etat.iterations() * ecole.Taille());
}
BENCHMARK(BM_ExportBilans)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without writing the file: what reading and rearranging the records cost.
void BM_ExportBilansEnMemoire(benchmark::State& etat) {
    const Ecole& ecole = LEcole();
    QStringList fichiers;
    for (const QString& ligne : LignesUtilisateurs()) {
        fichiers.append(NomFichierDeLaLigne(ligne));
    }
    for (auto _ : etat) {
        benchmark::DoNotOptimize(ExporteBilans(fichiers).octets.size());
    }
    etat.SetBytesProcessed(etat.iterations() * ecole.Taille());
}
BENCHMARK(BM_ExportBilansEnMemoire)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: reading the same files with cat, to /dev/null.
void BM_CatDesMemesFichiers(benchmark::State& etat) {
    const Ecole& ecole = LEcole();
    const QByteArray commande =
        "cat '" + QDir(G().dossiers.Bilans).absolutePath().toLocal8Bit() + "'/USR_*.txt > /dev/null";
    for (auto _ : etat) {
        benchmark::DoNotOptimize(std::system(commande.constData()));
    }
    etat.SetBytesProcessed(etat.iterations() * ecole.Taille());
}
BENCHMARK(BM_CatDesMemesFichiers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OuvertureGestion(benchmark::State& etat) {
    LEcole();
    for (auto _ : etat) {
        Gestion gestion;
        gestion.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(gestion.ListeUtilisateurs()->count());
    }
}
BENCHMARK(BM_OuvertureGestion)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    G().reglages.TitreApplication = QStringLiteral("Quillane4");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
