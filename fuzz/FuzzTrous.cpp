// The cloze markup and rules on arbitrary screen files: parsing the holes, the walk that lays the
// text out, the error context, the sequential queue and a whole check. Nothing may crash or hang.
#include "fuzz/PreparationFuzz.h"
#include "regles/Codec1252.h"
#include "regles/DispositionTrous.h"
#include "regles/EtiquettesTrous.h"
#include "regles/Globales.h"
#include "regles/PartieTrous.h"

#include <cstddef>
#include <cstdint>

// Each input is decoded as Windows-1252 and pushed through hole parsing, layout, error context,
// the queue and a played game. The target returns 0 on every path, so only a crash or a hang shows
// up as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    PrepareFuzz();
    const QString fichier =
        DepuisCp1252(QByteArray(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille)));

    const ExerciceTrous exercice = LitExerciceTrous(fichier);
    const QList<Trou> trous = AnalyseTrous(exercice.texte);
    const QList<ElementTexte> elements = DecoupeTexte(exercice.texte, trous);
    // Widths are faked at 7 per unit of an element's longueur, so an element of length 5 weighs
    // 35. Every hole gets a fixed 60, which gives Condense numbers without any font.
    QList<double> largeursMots;
    for (const auto& element : elements) {
        largeursMots.append(7.0 * static_cast<double>(element.longueur));
    }
    (void)Condense(elements, largeursMots, QList<double>(trous.size(), 60.0), 40, 26);
    for (const Trou& trou : trous) {
        (void)ContexteErreur(exercice.texte, trou, trou.reponse);
    }
    QString file = FileDepuisOrdre(exercice.intrus);
    // Takes elements until PrendElement returns false, so a queue that never empties would show up
    // as a hang.
    while (PrendElement(file)) {
    }

    SuiviEcran suivi;
    PartieTrous partie(exercice, suivi);
    // Inputs with more than 200 pieces in play stop here. This caps the loop below at 200 rounds
    // per input.
    if (!partie.Demarre() || partie.EnJeu().size() > 200) {
        return 0;
    }
    partie.Commence();
    const int n = static_cast<int>(partie.EnJeu().size());
    // The second click lands elsewhere in the range through (i * 7) % n. With n = 10 and i = 3, it
    // clicks 21 % 10 = 1.
    for (int i = 0; i < n; ++i) {
        // std::max with 1 keeps the modulo divisor above zero when there are no labels. In that
        // case i % 1 is always 0.
        partie.ChoisitEtiquette(i % std::max<int>(1, static_cast<int>(partie.Etiquettes().size())));
        (void)partie.ClicTrou(i);
        (void)partie.SaisitTexte(i, i % 2 ? trous[i].reponse : QStringLiteral("x"));
        (void)partie.ClicTrou((i * 7) % n);
    }
    (void)partie.Verifie(false, [](int) {});
    (void)partie.Verifie(true, {});
    return 0;
}
