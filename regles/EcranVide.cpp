/*
 * Tells whether a screen file, judged by its kind's prefix, leaves nothing to play. For most kinds
 * it builds that kind's game object from the parsed text, as the player does, with a local
 * SuiviEcran, and asks EstVide. A cloze screen is empty when its text has no holes. Text and RTF
 * screens never are, and an unknown prefix counts as empty.
 */
#include "regles/EcranVide.h"

#include "regles/PartieAssocie.h"
#include "regles/PartieDesordre.h"
#include "regles/PartieDictee.h"
#include "regles/PartieParagraphes.h"
#include "regles/PartieQCM.h"
#include "regles/PartieReconstitution.h"
#include "regles/PartieRelie.h"
#include "regles/PartieSegmente.h"
#include "regles/PartieSurligne.h"
#include "regles/PartieTransforme.h"
#include "regles/PartieTrous.h"
#include "regles/SuiviEcran.h"
#include "regles/TexteTrous.h"

#include <array>
#include <utility>

namespace {

// The rules of the kind, read from the text as the player reads it, say whether it is empty.
template <typename Partie, typename Lecture> bool VideSelon(Lecture lit, const QString& texte) {
    // suivi is declared before partie so that it outlives it. The game is only constructed,
    // neither prepared nor started, before EstVide is asked.
    SuiviEcran suivi;
    const Partie partie(lit(texte), suivi);
    return partie.EstVide();
}

using Test = bool (*)(const QString&);

// A cloze screen counts as empty when hole analysis of its text finds no hole.
const std::array<std::pair<const char16_t*, Test>, 13> kTests = {{
    {u"TRO_", [](const QString& t) { return AnalyseTrous(LitExerciceTrous(t).texte).isEmpty(); }},
    {u"QCM_", [](const QString& t) { return VideSelon<PartieQCM>(LitExerciceQCM, t); }},
    {u"TRA_", [](const QString& t) { return VideSelon<PartieTransforme>(LitExerciceTransforme, t); }},
    {u"REC_", [](const QString& t) { return VideSelon<PartieReconstitution>(LitExerciceReconstitution, t); }},
    {u"DIM_", [](const QString& t) { return VideSelon<PartieDictee>(LitMotsDictee, t); }},
    {u"SUR_", [](const QString& t) { return VideSelon<PartieSurligne>(LitExerciceSurligne, t); }},
    {u"DES_", [](const QString& t) { return VideSelon<PartieDesordre>(LitExerciceDesordre, t); }},
    {u"DPA_", [](const QString& t) { return VideSelon<PartieParagraphes>(LitExerciceParagraphes, t); }},
    {u"RET_", [](const QString& t) { return VideSelon<PartieRelie>(LitExerciceRelie, t); }},
    {u"ASS_", [](const QString& t) { return VideSelon<PartieAssocie>(LitExerciceAssocie, t); }},
    {u"SEG_", [](const QString& t) { return VideSelon<PartieSegmente>(LitExerciceSegmente, t); }},
    {u"TXT_", [](const QString&) { return false; }},
    {u"RTF_", [](const QString&) { return false; }},
}};

} // namespace

bool EcranVide(const QString& prefixe, const QString& texte) {
    for (const auto& [p, test] : kTests) {
        // The prefix must match exactly, not merely begin a file name as in FicheDeLEcran.
        if (prefixe == QStringView(p)) {
            return test(texte);
        }
    }
    return true;
}
