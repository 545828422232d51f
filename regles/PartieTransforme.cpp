/*
 * Reads a sentence-transformation exercise and decides whether the pupil's line equals one of up
 * to kNombrePhrasesJustes accepted sentences. Both sides go through NettoiePhrase with the
 * exercise's tolerances before an exact comparison. Demarre must run before Compare so the shared
 * counters read one sentence to find and none found.
 */
#include "regles/PartieTransforme.h"

#include "regles/Script.h"
#include "regles/TexteUtil.h"

#include <utility>

ExerciceTransforme LitExerciceTransforme(const QString& texteFichier) {
    const auto cle = [&](const QString& nom) { return LitCle(nom, texteFichier); };
    ExerciceTransforme exercice;
    exercice.depart = cle(QStringLiteral("[EXERCICE]"));
    // A kept [REPn] takes its [COMn] at the same index, so phrases and commentaires stay aligned
    // when an empty [REPn] is skipped.
    for (int n = 0; n < kNombrePhrasesJustes; ++n) {
        const QString phrase = cle(QStringLiteral("[REP%1]").arg(n));
        if (!phrase.isEmpty()) {
            exercice.phrases.append(phrase);
            exercice.commentaires.append(cle(QStringLiteral("[COM%1]").arg(n)).trimmed());
        }
    }
    exercice.montrer = EstActif(cle(QStringLiteral("[MONTRER]")));
    exercice.tolerances = {EstActif(cle(QStringLiteral("[TMAJ]"))), EstActif(cle(QStringLiteral("[TACC]"))),
                           EstActif(cle(QStringLiteral("[TPON]")))};
    return exercice;
}

QString NettoiePhrase(const QString& phrase, const TolerancesPhrase& tolerances) {
    QString p = FormesTypographiquesSimples(phrase);
    const QString deuxEspaces = QStringLiteral("  ");
    // The replacement is repeated until no pair remains: one pass turns four spaces into two, not
    // one.
    while (p.contains(deuxEspaces)) {
        p.replace(deuxEspaces, QStringLiteral(" "));
    }
    if (tolerances.accents) {
        p = SansAccents(p);
    }
    if (tolerances.ponctuation) {
        for (const char16_t signe : {u'.', u',', u';', u':', u'?', u'!'}) {
            p.replace(QChar(signe), QChar(u' '));
        }
    }
    if (tolerances.majuscules) {
        p = p.toLower();
    }
    // Spaces only: what the line holds besides stays part of the sentence.
    qsizetype debut = 0;
    qsizetype fin = p.size();
    while (debut < fin && p.at(debut) == u' ') {
        ++debut;
    }
    while (fin > debut && p.at(fin - 1) == u' ') {
        --fin;
    }
    return p.mid(debut, fin - debut);
}

PartieTransforme::PartieTransforme(ExerciceTransforme exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi) {}

void PartieTransforme::Demarre() {
    suivi_.compteurs.ATrouver = 1;
    suivi_.compteurs.Trouves = 0;
}

int PartieTransforme::Compare(const QString& ligne) {
    const QString nette = NettoiePhrase(ligne, exercice_.tolerances);
    for (int i = 0; i < exercice_.phrases.size(); ++i) {
        // Each accepted sentence is cleaned again on every call; the first match wins, and Trouves
        // is set to 1 rather than raised, so matching again keeps it at one.
        if (NettoiePhrase(exercice_.phrases[i], exercice_.tolerances) == nette) {
            suivi_.compteurs.Trouves = 1;
            return i;
        }
    }
    return -1;
}
