// How long a pupil waits between "Répéter" and the first sound of a 3-second MP3, and what the first
// sound of the run costs while the device opens. Runs on SDL's silent driver unless SDL_AUDIODRIVER
// names another.
#include "media/ModuleMultimedia.h"
#include "tests/support/SonsDeTest.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <SDL_mixer.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <random>
#include <thread>

namespace {

using Horloge = std::chrono::steady_clock;

std::atomic<bool> guette{false};
std::atomic<Horloge::rep> premierSon{0};

// Runs on the audio thread after each buffer is mixed: notes when the first non-silent one leaves.
void SDLCALL Observe(void*, Uint8* flux, int longueur) {
    if (!guette.load()) {
        return;
    }
    for (int i = 0; i < longueur; ++i) {
        if (flux[i] != 0) {
            premierSon.store(Horloge::now().time_since_epoch().count());
            guette.store(false);
            return;
        }
    }
}

// A 3-second MP3 in a folder that lives as long as the benchmark.
struct Mp3DeTroisSecondes {
    QTemporaryDir dossier;
    QString mp3 = dossier.filePath(QStringLiteral("note.mp3"));
    QString erreur;
    Mp3DeTroisSecondes() {
        const QString wav = dossier.filePath(QStringLiteral("note.wav"));
        erreur = EcritNote(wav, 3.0) ? EncodeMp3(wav, mp3) : QStringLiteral("WAV non écrit");
    }
};

void BM_JoueSonJusquAuPremierEchantillonMp3(benchmark::State& etat) {
    const Mp3DeTroisSecondes son;
    if (!son.erreur.isEmpty()) {
        etat.SkipWithError(qPrintable(son.erreur));
        return;
    }
    ModuleMultimedia media;
    media.JoueSon(son.mp3); // opens the device, which the next benchmark measures
    media.FermeTout();
    Mix_SetPostMix(Observe, nullptr);
    // A pupil clicks at any moment of the device's buffer cycle, not just after a buffer left.
    std::mt19937 hasard(4);
    std::uniform_int_distribution<int> phaseUs(0, 30000);
    double retour = 0.0;
    for (auto _ : etat) {
        std::this_thread::sleep_for(std::chrono::microseconds(phaseUs(hasard)));
        premierSon.store(0);
        guette.store(true);
        const auto debut = Horloge::now();
        media.JoueSon(son.mp3);
        retour += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        while (premierSon.load() == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        const Horloge::time_point premier{Horloge::duration{premierSon.load()}};
        etat.SetIterationTime(std::chrono::duration<double>(premier - debut).count());
        media.FermeTout();
    }
    Mix_SetPostMix(nullptr, nullptr);
    // How much of the wait is JoueSon itself (opening and decoding the file's start).
    etat.counters["retour_JoueSon_ms"] = benchmark::Counter(retour, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_JoueSonJusquAuPremierEchantillonMp3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

void BM_PremierSonOuvreLePeripherique(benchmark::State& etat) {
    const Mp3DeTroisSecondes son;
    if (!son.erreur.isEmpty()) {
        etat.SkipWithError(qPrintable(son.erreur));
        return;
    }
    for (auto _ : etat) {
        std::optional<ModuleMultimedia> media(std::in_place);
        media->JoueSon(son.mp3);
        etat.PauseTiming(); // closing the device is not part of the wait
        media.reset();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_PremierSonOuvreLePeripherique)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
