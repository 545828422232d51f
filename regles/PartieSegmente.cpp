/*
 * Reads a segmentation exercise, in which the pupil puts back the spaces taken out of each line,
 * and runs it on the shared SuiviEcran counters. Each LigneSegmentee keeps the line as played and
 * its solution. A separator that is found becomes kEspaceFixe in both strings, so the two
 * converge, and a line is done once they are equal. Prepare builds the lines, and MontreSolution
 * or Commence sets what shows. Clique then toggles spaces, or with auto-correction checks each one
 * at once, and Verifie judges the lines.
 */
#include "regles/PartieSegmente.h"

#include "regles/Script.h"
#include "regles/TexteTrous.h"

#include <utility>

namespace {
constexpr char16_t kEspace = u' ';
constexpr char16_t kMarqueErreur = u'\u00A4'; // ¤
} // namespace

ExerciceSegmente LitExerciceSegmente(const QString& texteFichier) {
    ExerciceSegmente exercice;
    exercice.texte = LitCle(QStringLiteral("[EXERCICE]"), texteFichier);
    exercice.montrer = ValeurNombre(LitCle(QStringLiteral("[MONTRER]"), texteFichier)) == 1.0;
    exercice.autocorrection = ValeurNombre(LitCle(QStringLiteral("[AUTOCORRECTION]"), texteFichier)) == 1.0;
    return exercice;
}

PartieSegmente::PartieSegmente(ExerciceSegmente exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi) {}

void PartieSegmente::Prepare() {
    lignes_.clear();
    suivi_.compteurs.ATrouver = 0;
    for (const QString& ligne : exercice_.texte.split(u'|')) {
        QString solution = SansEspacesAutour(ligne);
        // Blank lines are dropped rather than kept as empty rows.
        if (solution.isEmpty()) {
            continue;
        }
        // "_" becomes a fixed space, shown from the start and never counted: "le_chat dort" has
        // one separator to find.
        solution.replace(u'_', QChar(kEspaceFixe));
        suivi_.compteurs.ATrouver =
            static_cast<std::int16_t>(suivi_.compteurs.ATrouver + solution.count(QChar(kEspace)));
        lignes_.append({solution, solution});
    }
}

void PartieSegmente::MontreSolution() {
    for (LigneSegmentee& l : lignes_) {
        l.texte = l.solution;
        l.verrou = true;
        l.etat = EtatLigne::Apercu;
    }
}

void PartieSegmente::Commence() {
    for (LigneSegmentee& l : lignes_) {
        // Only ordinary spaces are removed and fixed ones stay, so "le_chat dort" plays as le, a
        // fixed space, then "chatdort".
        l.texte = QString(l.solution).remove(QChar(kEspace));
        l.verrou = false;
        l.etat = EtatLigne::Jeu;
    }
}

void PartieSegmente::Termine(int ligne) {
    lignes_[ligne].verrou = true;
    lignes_[ligne].etat = EtatLigne::Juste;
}

PartieSegmente::Effet PartieSegmente::Clique(int ligne, int position) {
    if (ligne < 0 || ligne >= lignes_.size()) {
        return {};
    }
    LigneSegmentee& l = lignes_[ligne];
    QString& texte = l.texte;
    const auto p = static_cast<qsizetype>(position);
    // p is the gap before character p, from 1 up to the line's end. Locked lines and gaps touching
    // a fixed space take no click.
    if (p <= 0 || p > texte.size() || l.verrou || texte[p - 1] == kEspaceFixe ||
        (p < texte.size() && texte[p] == kEspaceFixe)) {
        return {};
    }
    // A click beside an ordinary space removes it, so clicking the same gap again undoes an
    // insertion.
    if (texte[p - 1] == kEspace) {
        texte.remove(p - 1, 1);
        return {true};
    }
    if (p < texte.size() && texte[p] == kEspace) {
        texte.remove(p, 1);
        return {true};
    }
    if (!exercice_.autocorrection) {
        texte.insert(p, QChar(kEspace));
        return {true};
    }
    // Where the solution stands after the p-th character of the line: the line holds the solution's
    // characters in order, less the separators not found yet.
    qsizetype s = 0;
    for (qsizetype t = 0; t < p && s < l.solution.size(); ++t) {
        // Example: solution "ab cd", line "abcd", p = 2. a and b match, so s = 2 lands on the
        // space. A fixed space goes in, and the line then equals the solution.
        s += texte[t] == l.solution[s] ? 1 : 2;
    }
    Effet effet{true};
    if (s < l.solution.size() && l.solution[s] == kEspace) {
        ++suivi_.compteurs.Trouves;
        texte.insert(p, QChar(kEspaceFixe));
        // Making the solution's space fixed too keeps the two strings comparable and stops that
        // separator being counted again.
        l.solution[s] = QChar(kEspaceFixe);
    } else {
        ++suivi_.compteurs.Erreurs;
        // The trace keeps the line up to the wrong gap.
        suivi_.traceErreurs += texte.left(p) + QStringLiteral(" - ");
        effet.erreur = true;
    }
    if (texte == l.solution) {
        Termine(ligne);
    }
    effet.fin = Restants() <= 0;
    return effet;
}

IssueVerification PartieSegmente::Verifie(bool passer,
                                          const std::function<void(int, const QString&)>& montreErreur) {
    for (int i = 0; i < lignes_.size(); ++i) {
        LigneSegmentee& l = lignes_[i];
        if (l.verrou) {
            continue;
        }
        l.verrou = true;
        l.texte = SansEspacesAutour(l.texte);
        qsizetype t = 0;
        // Through the whole solution: a wrong space near the end of a line shorter than the
        // solution (one space missing earlier) is still found.
        for (qsizetype s = 0; s < l.solution.size() && t < l.texte.size(); ++s) {
            const QChar c = l.texte[t];
            if (c == l.solution[s]) {
                if (c == kEspace) {
                    // A right separator: placed for good.
                    ++suivi_.compteurs.Trouves;
                    l.texte[t] = QChar(kEspaceFixe);
                    l.solution[s] = QChar(kEspaceFixe);
                }
                ++t;
            } else if (c == kEspace) {
                ++suivi_.compteurs.Erreurs;
                suivi_.traceErreurs += l.texte.left(t) + QStringLiteral(" - ");
                if (montreErreur) {
                    QString marque = l.texte;
                    marque[t] = QChar(kMarqueErreur);
                    montreErreur(i, marque);
                }
                // The character after the wrong space stands where the solution's does.
                l.texte.remove(t, 1);
                ++t;
            }
        }
        if (l.texte == l.solution) {
            Termine(i);
        } else if (passer) {
            // With passer the solution shows and the line stays locked.
            l.texte = l.solution;
            l.etat = EtatLigne::Solution;
        } else {
            // A line left wrong is unlocked for another try, and the spaces already found in it
            // stay fixed.
            l.verrou = false;
        }
    }
    if (passer) {
        return IssueVerification::Passe;
    }
    return Restants() > 0 ? IssueVerification::Continue : IssueVerification::Reussi;
}
