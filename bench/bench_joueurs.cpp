// How long the multiple-choice, transformation, highlighting, words-in-order, paragraphs-in-order,
// segmentation, reconstruction, linking and association screens take to open their largest sensible file up
// to its first paint (drawn offscreen) and to answer one click, beside the lower bound for drawing the same
// text: laying it out once with QTextLayout in the same font and width. On the offscreen platform.
#include "bench/TexteLong.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "regles/TypesEcrans.h"
#include "screens/AireDefilante.h"
#include "screens/ElementActivable.h"
#include "screens/ExoAssocie.h"
#include "screens/ExoDesordreParagraphe.h"
#include "screens/ExoDesordrePhrase.h"
#include "screens/ExoDicteeMots.h"
#include "screens/ExoQCM.h"
#include "screens/ExoReconstitution.h"
#include "screens/ExoRelieTexte.h"
#include "screens/ExoSegmente.h"
#include "screens/ExoSurligne.h"
#include "screens/ExoTransforme.h"
#include "screens/SaisieSegment.h"
#include "screens/ZoneElements.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A screen file in a folder that lives as long as the benchmark.
struct Fichier {
    // The folder is declared before `chemin` so it is built first: `chemin`'s initializer asks it
    // for a path.
    QTemporaryDir dossier;
    QString chemin;
    // The file is written once here; QTemporaryDir removes the folder and the file when the
    // Fichier is destroyed.
    Fichier(const QString& nom, const QString& cles) : chemin(dossier.filePath(nom)) {
        EcritFichier(chemin, cles);
    }
};

// The prefix must name a type TypeDuPrefixe knows, since its result is dereferenced without a
// check; each caller passes the prefix that matches its file name.
template <typename Ecran> std::unique_ptr<Ecran> Ouvre(const Fichier& fichier, const char* prefixe) {
    auto ecran = std::make_unique<Ecran>(*TypeDuPrefixe(QString::fromLatin1(prefixe)));
    ecran->Charge(OuvertureEcran{fichier.chemin, false});
    return ecran;
}

// Any negative x in `centre`, as in the default (-1, -1), means the middle of the widget's
// rectangle.
void Clic(QWidget* cible, QPointF centre = {-1, -1}) {
    if (centre.x() < 0) {
        centre = QRectF(cible->rect()).center();
    }
    // The press carries LeftButton as held; the release carries no held button, since none is down
    // once it is let go.
    QMouseEvent appui(QEvent::MouseButtonPress, centre, cible->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, cible->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Both events are delivered at once by sendEvent, without the event loop; what they schedule,
    // such as repaints, runs when the caller processes events.
    QApplication::sendEvent(cible, &appui);
    QApplication::sendEvent(cible, &relache);
}

// Highlighting: n words, one red mark every ten words.
QString Surligne(int mots) {
    // Texte wraps each tenth word (i % 10 == 3) between "{¹" and "}": with 10,000 words that gives
    // 1,000 marks.
    return QStringLiteral("[TITRE]Long\r\n[FS]5\r\n[DELIM0]Jaune\r\n[DELIM1]Rouge\r\n[EXERCICE]") +
           Texte(mots, true, QStringLiteral("{\u00B9"));
}

// Words in order: n elements.
QString Desordre(int elements) {
    QStringList mots;
    for (int i = 0; i < elements; ++i) {
        // For 40 elements the words are kMots[0] to kMots[39], all distinct; the modulo repeats
        // words only past the vocabulary's size.
        mots.append(kMots[i % kMots.size()]);
    }
    return QStringLiteral("[TITRE]Long\r\n[FS]5\r\n[REP0]") + mots.join(u'/');
}

// Reconstruction: n words, one given every ten words.
QString Reconstitution(int mots) {
    return QStringLiteral("[TITRE]Long\r\n[FS]5\r\n[EXERCICE]") + Texte(mots, true);
}

// Linking: n pairs, a word on each side.
QString Relie(int paires) {
    QStringList lignes;
    for (int i = 0; i < paires; ++i) {
        // The index after the left word keeps every left text distinct even once kMots wraps; for
        // i = 2 the line is kMots[2] + "2" / kMots[17].
        lignes.append(kMots[i % kMots.size()] + QString::number(i) + u'/' +
                      kMots[(i * 7 + 3) % kMots.size()]);
    }
    return QStringLiteral("[TITRE]Long\r\n[FS]5\r\n[EXERCICE]") + lignes.join(u'|');
}

// Association: four series in columns, n items each.
QString Associe(int items) {
    QString cles = QStringLiteral("[TITRE]Long\r\n[VERTIC]1\r\n");
    for (int s = 0; s < 4; ++s) {
        QStringList liste;
        for (int i = 0; i < items; ++i) {
            // Items are numbered s * items + i, so with 30 items the four series hold items 0 to
            // 119, none the same.
            liste.append(kMots[(s * items + i) % kMots.size()] + QString::number(s * items + i));
        }
        // %1 is the series' key index from 0 to 3, %2 its shown number from 1 to 4, %3 its items
        // joined by "|".
        cles += QStringLiteral("[ETIQ%1]Série %2\r\n[ITEMS%1]%3\r\n").arg(s).arg(s + 1).arg(liste.join(u'|'));
    }
    return cles;
}

// Five answers, REP0 to REP4, the count BM_QCMClic cycles through with n % 5.
const QString kQCM =
    QStringLiteral("[TITRE]QCM\r\n[QUEST]Quel mot complète la phrase ?|Léa … un vélo bleu.\r\n"
                   "[REP0]Ja\r\n[COM0]On peut dire « avait ».\r\n[REP1]Fà\r\n[REP2]Fas\r\n"
                   "[REP3]Pavait\r\n[REP4]Fah\r\n");

// Two accepted sentences, REP0 and REP1, which each typed key in BM_TransformeFrappe is compared
// with.
const QString kTransforme = QStringLiteral(
    "[TITRE]Passé composé\r\n[EXERCICE]Les enfants mangent une pomme dans le jardin de leur grand-mère.\r\n"
    "[REP0]Les enfants ont mangé une pomme dans le jardin de leur grand-mère.\r\n"
    "[REP1]Les enfants ont mangé une pomme au jardin de leur "
    "grand-mère.\r\n[TMAJ]1\r\n[TPON]1\r\n[TACC]1\r\n");

// Paragraphs in order: n short paragraphs.
QString Paragraphes(int n) {
    QStringList paragraphes;
    for (int i = 0; i < n; ++i) {
        // Texte(8, false) always gives the same eight words, so the "(i)." ending is what makes
        // each paragraph different; trimmed drops the trailing space.
        paragraphes.append(Texte(8, false).trimmed() + QStringLiteral(" (%1).").arg(i));
    }
    return QStringLiteral("[TITRE]Long\r\n[FS]3\r\n[EXERCICE]") + paragraphes.join(u'|');
}

// Segmentation: one line of about n characters.
QString Segmente(int caracteres) {
    QString ligne;
    // Whole words are added until the length reaches `caracteres`, so the line can pass it by one
    // word and a space; trimmed removes that last space.
    for (int i = 0; ligne.size() < caracteres; ++i) {
        ligne += kMots[(i * 7 + i / 5) % kMots.size()] + u' ';
    }
    return QStringLiteral("[TITRE]Long\r\n[FS]1\r\n[EXERCICE]") + ligne.trimmed();
}

void BM_BorneQTextLayout(benchmark::State& etat) {
    // Texte puts "|" after every sixtieth word; the line separator makes QTextLayout break the
    // line there instead of drawing the character.
    const QString texte = Texte(static_cast<int>(etat.range(0)), false).replace(u'|', QChar::LineSeparator);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(MiseEnPageBorne(texte));
    }
}

template <typename Ecran>
void Ouverture(benchmark::State& etat, const QString& nom, const QString& cles, const char* prefixe) {
    // One file serves every iteration; only opening the screen and grabbing its first paint are
    // timed.
    const Fichier fichier(nom, cles);
    for (auto _ : etat) {
        auto ecran = Ouvre<Ecran>(fichier, prefixe);
        // Up to the first paint, as the pupil sees it.
        benchmark::DoNotOptimize(ecran->grab());
        // Destroying the screen happens with the timer stopped, so teardown is left out of the
        // measure.
        etat.PauseTiming();
        ecran.reset();
        etat.ResumeTiming();
    }
}

void BM_SurligneOuverture(benchmark::State& etat) {
    Ouverture<ExoSurligne>(etat, QStringLiteral("SUR_long.txt"), Surligne(static_cast<int>(etat.range(0))),
                           "SUR_");
}

void BM_DesordreOuverture(benchmark::State& etat) {
    Ouverture<ExoDesordrePhrase>(etat, QStringLiteral("DES_long.txt"),
                                 Desordre(static_cast<int>(etat.range(0))), "DES_");
}

void BM_TransformeOuverture(benchmark::State& etat) {
    Ouverture<ExoTransforme>(etat, QStringLiteral("TRA_long.txt"), kTransforme, "TRA_");
}

// One key typed in the pupil's line, compared with every accepted sentence.
void BM_TransformeFrappe(benchmark::State& etat) {
    const Fichier fichier(QStringLiteral("TRA_long.txt"), kTransforme);
    // The screen is opened and shown once, outside the loop, so only the key and its handling are
    // timed.
    auto ecran = Ouvre<ExoTransforme>(fichier, "TRA_");
    ecran->show();
    QApplication::processEvents();
    QLineEdit* ligne = ecran->SaisiePhrase();
    // After the typed "x" the cursor sits at 5, and backspace removes that "x" with the timer
    // stopped, so each iteration types into the same text.
    ligne->setCursorPosition(4);
    for (auto _ : etat) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(ligne, &appui);
        etat.PauseTiming();
        ligne->backspace();
        etat.ResumeTiming();
    }
}

void BM_ReconstitutionOuverture(benchmark::State& etat) {
    Ouverture<ExoReconstitution>(etat, QStringLiteral("REC_long.txt"),
                                 Reconstitution(static_cast<int>(etat.range(0))), "REC_");
    // Read after the loop, this is the process's peak so far, with everything the run has done up
    // to here.
    etat.counters["pic_Mo"] = PicMemoireMo(); // the whole process, text open
}

// The key that places « le »: every occurrence revealed and the text laid out again, repainted.
void BM_ReconstitutionFrappe(benchmark::State& etat) {
    const Fichier fichier(QStringLiteral("REC_long.txt"), Reconstitution(static_cast<int>(etat.range(0))));
    for (auto _ : etat) {
        etat.PauseTiming();
        // A fresh screen is opened each iteration with the timer stopped, since placing the word
        // changes the screen's state.
        auto ecran = Ouvre<ExoReconstitution>(fichier, "REC_");
        ecran->show();
        QApplication::processEvents();
        ecran->SaisieMot()->setText(QStringLiteral("le"));
        etat.ResumeTiming();
        // The timed part is the Return key and the events it leaves pending, processed just after,
        // the repaint included.
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ecran->SaisieMot(), &appui);
        QApplication::processEvents();
        etat.PauseTiming();
        ecran.reset();
        etat.ResumeTiming();
    }
}

// The floor of every screen: the frame alone, with a file that holds no exercise.
void BM_CadreSeul(benchmark::State& etat) {
    Ouverture<ExoDesordrePhrase>(etat, QStringLiteral("DES_vide.txt"), QStringLiteral("[TITRE]Vide\r\n"),
                                 "DES_");
}

// A word's turn in a dictation: the last letter and Enter, the word checked, the next word's boxes
// made and its sound asked for (from there to the first sample: bench_media).
void BM_DicteeMotSuivant(benchmark::State& etat) {
    QString cles = QStringLiteral("[TITRE]Dictée\r\n");
    for (int n = 0; n < 10; ++n) {
        // Words are numbered on two digits, 00 to 09, giving ten words.
        cles += QStringLiteral("[MOT%1]maison\r\n[SON%1]maison.wav\r\n").arg(n, 2, 10, QLatin1Char('0'));
    }
    const Fichier fichier(QStringLiteral("DIM_long.txt"), cles);
    std::unique_ptr<ExoDicteeMots> ecran;
    for (auto _ : etat) {
        etat.PauseTiming();
        // A new screen is opened when there is none yet, when it is no longer visible, or once
        // Numero reaches 9.
        if (!ecran || !ecran->isVisible() || ecran->Partie()->Numero() >= 9) {
            ecran = Ouvre<ExoDicteeMots>(fichier, "DIM_");
            ecran->show();
            QApplication::processEvents();
        }
        // The first five letters go in with the timer stopped; only the last letter and Enter are
        // measured.
        for (const QChar c : QStringLiteral("maiso")) {
            // Key_unknown with the letter as text: the screen is given the character through the
            // event's text.
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(ecran.get(), &appui);
        }
        QKeyEvent derniere(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
        QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        etat.ResumeTiming();
        QApplication::sendEvent(ecran.get(), &derniere);
        QApplication::sendEvent(ecran.get(), &entree);
    }
}

void BM_QCMOuverture(benchmark::State& etat) {
    Ouverture<ExoQCM>(etat, QStringLiteral("QCM_long.txt"), kQCM, "QCM_");
}

// One click on the shown window, with what it repaints.
template <typename Ecran>
void UnClic(benchmark::State& etat, const QString& nom, const QString& cles, const char* prefixe,
            const std::function<std::pair<QWidget*, QPointF>(Ecran&, int)>& cible) {
    const Fichier fichier(nom, cles);
    auto ecran = Ouvre<Ecran>(fichier, prefixe);
    ecran->show();
    QApplication::processEvents();
    // `n` counts the clicks and is passed to `cible`, so successive iterations can aim at
    // different elements.
    int n = 0;
    for (auto _ : etat) {
        // Only the screen's opening and showing happen before the loop; each iteration times
        // finding the target, the click and the events it causes.
        const auto [widget, point] = cible(*ecran, n++);
        Clic(widget, point);
        QApplication::processEvents();
    }
}

void BM_SurligneClic(benchmark::State& etat) {
    UnClic<ExoSurligne>(etat, QStringLiteral("SUR_long.txt"), Surligne(static_cast<int>(etat.range(0))),
                        "SUR_", [](ExoSurligne& e, int n) {
                            // Clicks cycle over the zone's rectangles 0 to 49.
                            return std::pair<QWidget*, QPointF>(e.Zone(), e.Zone()->Rect(n % 50).center());
                        });
}

void BM_DesordreClic(benchmark::State& etat) {
    UnClic<ExoDesordrePhrase>(etat, QStringLiteral("DES_long.txt"), Desordre(static_cast<int>(etat.range(0))),
                              "DES_", [](ExoDesordrePhrase& e, int n) {
                                  // The modulo keeps the index in range whatever number of
                                  // elements the zone holds.
                                  const int i = n % e.Zone()->Nombre();
                                  return std::pair<QWidget*, QPointF>(e.Zone(), e.Zone()->Rect(i).center());
                              });
}

void BM_QCMClic(benchmark::State& etat) {
    UnClic<ExoQCM>(etat, QStringLiteral("QCM_long.txt"), kQCM, "QCM_", [](ExoQCM& e, int n) {
        // The point (-1, -1) makes Clic aim at the middle of each of the five answers in turn.
        return std::pair<QWidget*, QPointF>(e.Reponse(n % 5), {-1, -1});
    });
}

void BM_ParagraphesOuverture(benchmark::State& etat) {
    Ouverture<ExoDesordreParagraphe>(etat, QStringLiteral("DPA_long.txt"),
                                     Paragraphes(static_cast<int>(etat.range(0))), "DPA_");
}

void BM_ParagraphesClic(benchmark::State& etat) {
    UnClic<ExoDesordreParagraphe>(
        etat, QStringLiteral("DPA_long.txt"), Paragraphes(static_cast<int>(etat.range(0))), "DPA_",
        [](ExoDesordreParagraphe& e, int n) {
            // Each iteration clicks the middle of the next case, back to the first after the last.
            return std::pair<QWidget*, QPointF>(e.Cases()[n % e.Cases().size()], {-1, -1});
        });
}

void BM_SegmenteOuverture(benchmark::State& etat) {
    Ouverture<ExoSegmente>(etat, QStringLiteral("SEG_long.txt"), Segmente(static_cast<int>(etat.range(0))),
                           "SEG_");
}

void BM_SegmenteClic(benchmark::State& etat) {
    UnClic<ExoSegmente>(etat, QStringLiteral("SEG_long.txt"), Segmente(static_cast<int>(etat.range(0))),
                        "SEG_", [](ExoSegmente& e, int n) {
                            // All clicks go to the first line; with about 2,000 characters, cursor
                            // positions 1 to 200 always fall inside its text.
                            SaisieSegment* ligne = e.Lignes()[0];
                            ligne->setCursorPosition(1 + n % 200);
                            // The click point is the middle of the cursor rectangle the line
                            // reports for input methods, so it lands where the cursor was just
                            // put.
                            return std::pair<QWidget*, QPointF>(
                                ligne, ligne->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
                        });
}

void BM_RelieOuverture(benchmark::State& etat) {
    Ouverture<ExoRelieTexte>(etat, QStringLiteral("RET_long.txt"), Relie(static_cast<int>(etat.range(0))),
                             "RET_");
    // The pairs stand in the element area, which scrolls when they do not fit the window.
    const Fichier fichier(QStringLiteral("RET_long.txt"), Relie(static_cast<int>(etat.range(0))));
    // A second screen on the same text, opened after the timed loop, only to fill the two counters
    // below.
    auto ecran = Ouvre<ExoRelieTexte>(fichier, "RET_");
    ecran->show();
    QApplication::processEvents();
    const auto* aire = ecran->findChild<AireDefilante*>();
    // defile is 1 when the area's vertical scroll bar can move; aire_dans_fenetre is 1 when the
    // area's geometry lies within the screen's rectangle; either is 0 when no area is found.
    etat.counters["defile"] = aire != nullptr && aire->verticalScrollBar()->maximum() > 0 ? 1 : 0;
    etat.counters["aire_dans_fenetre"] = aire != nullptr && ecran->rect().contains(aire->geometry()) ? 1 : 0;
}

// Clicks from text to text: picks, links and undoes links in turn.
void BM_RelieClic(benchmark::State& etat) {
    UnClic<ExoRelieTexte>(etat, QStringLiteral("RET_long.txt"), Relie(static_cast<int>(etat.range(0))),
                          "RET_", [](ExoRelieTexte& e, int n) {
                              // A stride of 7 spreads successive clicks over the elements: with 40
                              // elements, the clicks land on 0, 7, 14, 21 and so on.
                              const int i = (n * 7) % e.Zone()->Nombre();
                              return std::pair<QWidget*, QPointF>(e.Zone(), e.Zone()->Rect(i).center());
                          });
}

void BM_AssocieOuverture(benchmark::State& etat) {
    Ouverture<ExoAssocie>(etat, QStringLiteral("ASS_long.txt"), Associe(static_cast<int>(etat.range(0))),
                          "ASS_");
}

// A heading clicked (the item placed, the next drawn), then the item clicked back out of its list.
void BM_AssocieClic(benchmark::State& etat) {
    UnClic<ExoAssocie>(etat, QStringLiteral("ASS_long.txt"), Associe(static_cast<int>(etat.range(0))), "ASS_",
                       [](ExoAssocie& e, int n) {
                           // Pairs of clicks go to one series: n = 0 clicks heading 0, n = 1 the
                           // first item of list 0, n = 2 heading 1, n = 3 list 1.
                           const int serie = (n / 2) % 4;
                           if (n % 2 == 0) {
                               return std::pair<QWidget*, QPointF>(e.Titre(serie), {-1, -1});
                           }
                           QListWidget* liste = e.Liste(serie);
                           const QRect rect =
                               liste->count() > 0 ? liste->visualItemRect(liste->item(0)) : QRect();
                           return std::pair<QWidget*, QPointF>(liste->viewport(), QRectF(rect).center());
                       });
}

} // namespace

// These registrations sit outside the anonymous namespace; each Arg value reaches its function as
// etat.range(0).
BENCHMARK(BM_BorneQTextLayout)->Arg(40)->Arg(320)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurligneOuverture)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurligneClic)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReconstitutionOuverture)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReconstitutionFrappe)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadreSeul)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesordreOuverture)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesordreClic)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformeOuverture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformeFrappe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParagraphesOuverture)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParagraphesClic)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmenteOuverture)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmenteClic)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelieOuverture)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelieClic)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssocieOuverture)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssocieClic)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DicteeMotSuivant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QCMOuverture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QCMClic)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The platform is chosen when QApplication is built, so the variable must be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    G().reglages.TitreApplication = QStringLiteral("Quillane4");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
