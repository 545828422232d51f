// How long the cloze screen takes to open a long text and to lay it out again when a hole is found,
// beside the lower bound for drawing that text: laying it out once with QTextLayout in the same font
// and width. Texts of 2,000 words (200 holes) and 10,000 words (1,000 holes), one hole every ten
// words, on the offscreen platform with the window shown.
#include "bench/TexteLong.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "regles/TypesEcrans.h"
#include "screens/CadreEcran.h"
#include "screens/ElementsTrous.h"
#include "screens/ExoTrous.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextLayout>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace Qt::StringLiterals;

namespace {

// The exercise file of n words, in a folder that lives as long as the benchmark.
struct Exercice {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath(QStringLiteral("TRO_long.txt"));
    explicit Exercice(int mots, bool autocorrection = false) {
        QString cles = QStringLiteral("[TITRE]Long\r\n[FS]5\r\n[EXERCICE]") + Texte(mots, true);
        if (autocorrection) {
            cles += QStringLiteral("\r\n[AUTOCORRECTION]1");
        }
        EcritFichier(chemin, cles);
    }
};

std::unique_ptr<ExoTrous> Ouvre(const Exercice& exercice) {
    auto ecran = std::make_unique<ExoTrous>(*TypeDuPrefixe(QStringLiteral("TRO_")));
    ecran->Charge(OuvertureEcran{exercice.chemin, false});
    return ecran;
}

// The heap in use: what an open window holds, whatever the allocator keeps from earlier runs.
double TasEnUsageMo() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void BM_BorneQTextLayout(benchmark::State& etat) {
    const QString texte = Texte(static_cast<int>(etat.range(0)), false).replace(u'|', QChar::LineSeparator);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(MiseEnPageBorne(texte));
    }
}

// Opening up to the first paint (the window drawn offscreen, as the pupil would see it).
void BM_OuvertureJusquALaPeinture(benchmark::State& etat) {
    const Exercice exercice(static_cast<int>(etat.range(0)));
    for (auto _ : etat) {
        auto ecran = Ouvre(exercice);
        benchmark::DoNotOptimize(ecran->grab());
        etat.PauseTiming();
        ecran.reset();
        etat.ResumeTiming();
    }
}

void BM_OuvertureJusquALaMiseEnPage(benchmark::State& etat) {
    const Exercice exercice(static_cast<int>(etat.range(0)));
    const double avant = TasEnUsageMo();
    double ouverte = 0;
    double boites = 0;
    for (auto _ : etat) {
        auto ecran = Ouvre(exercice);
        benchmark::DoNotOptimize(ecran->PlaceTrou(0));
        etat.PauseTiming();
        ouverte = TasEnUsageMo() - avant;
        const auto& trous = ecran->SaisiesTrous();
        boites = static_cast<double>(
            std::count_if(trous.begin(), trous.end(), [](auto* t) { return t != nullptr; }));
        ecran.reset();
        etat.ResumeTiming();
    }
    etat.counters["fenetre_Mo"] = ouverte;
    etat.counters["boites"] = boites; // holes inside the canvas, each with its box
    etat.counters["pic_Mo"] = PicMemoireMo();
}

// One Condense once a hole has been found (the first one, so that every hole after it moves), the
// window shown.
void BM_CondenseApresUnTrouTrouve(benchmark::State& etat) {
    const Exercice exercice(static_cast<int>(etat.range(0)), true);
    auto ecran = Ouvre(exercice);
    ecran->show();
    QApplication::processEvents();
    auto* trou = ecran->SaisieDuTrou(0);
    for (const QChar c : ecran->Partie()->Trous()[0].reponse) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(trou, &appui);
    }
    if (!ecran->Partie()->EnJeu()[0].Trouve()) {
        etat.SkipWithError("le premier trou n'a pas été trouvé");
        return;
    }
    for (auto _ : etat) {
        etat.PauseTiming();
        ecran->Condense(false); // every hole back at its common width
        etat.ResumeTiming();
        ecran->Condense(true);
    }
    etat.counters["pic_Mo"] = PicMemoireMo();
}

// What the pupil waits for: the last letter of an answer typed, the hole found, the text laid out
// again, the focus on the next hole.
void BM_FrappeQuiTrouveUnTrou(benchmark::State& etat) {
    const Exercice exercice(static_cast<int>(etat.range(0)), true);
    std::unique_ptr<ExoTrous> ecran;
    int trou = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        if (!ecran || trou + 1 >= ecran->SaisiesTrous().size()) {
            ecran = Ouvre(exercice);
            ecran->show();
            QApplication::processEvents();
            trou = 0;
        }
        auto* saisie = ecran->SaisieDuTrou(trou);
        const QString reponse = ecran->Partie()->Trous()[trou].reponse;
        saisie->setText(reponse.chopped(1));
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, reponse.right(1));
        etat.ResumeTiming();
        QApplication::sendEvent(saisie, &appui);
        ++trou;
    }
}

} // namespace

BENCHMARK(BM_BorneQTextLayout)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OuvertureJusquALaMiseEnPage)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OuvertureJusquALaPeinture)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CondenseApresUnTrouTrouve)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrappeQuiTrouveUnTrou)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    G().reglages.TitreApplication = QStringLiteral("Quillane4");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
