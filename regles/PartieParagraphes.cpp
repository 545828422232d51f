/*
 * Implements the paragraphs-in-order exercise: it reads [EXERCICE] into paragraphs, shuffles them
 * over a column of slots, and settles them from the top down through clicks and checks. montres_
 * maps each slot to the paragraph it shows, and etats_ holds each slot's state. Prepare sizes both
 * of them and must run first. Rightness is judged by text, so identical paragraphs are
 * interchangeable.
 */
#include "regles/PartieParagraphes.h"

#include "regles/Globales.h"
#include "regles/Hasard.h"
#include "regles/Script.h"

#include <algorithm>
#include <numeric>
#include <utility>

ExerciceParagraphes LitExerciceParagraphes(const QString& texteFichier) {
    ExerciceParagraphes exercice;
    // "||" becomes "|" before the cut: "A||B" gives A and B, while "A|||B" becomes "A||B" and
    // gives A, an empty paragraph and B. The split always yields at least one part.
    exercice.texte =
        LitCle(QStringLiteral("[EXERCICE]"), texteFichier).replace(QStringLiteral("||"), QStringLiteral("|"));
    exercice.paragraphes = exercice.texte.split(u'|');
    exercice.montrer = ValeurNombre(LitCle(QStringLiteral("[MONTRER]"), texteFichier)) == 1.0;
    exercice.autocorrection = ValeurNombre(LitCle(QStringLiteral("[AUTOCORRECTION]"), texteFichier)) == 1.0;
    return exercice;
}

PartieParagraphes::PartieParagraphes(ExerciceParagraphes exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi) {}

void PartieParagraphes::Prepare() {
    montres_ = QList<int>(Nombre());
    std::iota(montres_.begin(), montres_.end(), 0);
    etats_ = QList<EtatCase>(Nombre(), exercice_.montrer ? EtatCase::Apercu : EtatCase::Ouverte);
    suivi_.compteurs.ATrouver = static_cast<std::int16_t>(Nombre());
}

void PartieParagraphes::Commence() {
    // Starting from the identity, random pairs are swapped while any slot shows its own text; with
    // one paragraph nothing is drawn.
    std::iota(montres_.begin(), montres_.end(), 0);
    etats_.fill(EtatCase::Ouverte);
    const int n = Nombre();
    const auto enPlace = [this, n] {
        for (int i = 0; i < n; ++i) {
            if (ALaBonnePlace(i)) {
                return true;
            }
        }
        return false;
    };
    // Identical paragraphs (two empty ones, say) may never all leave their slots: the draws are
    // bounded, and the text is then left as the last draw put it.
    const int tiragesMax = 1000 * std::max(n, 1);
    for (int tirage = 0; tirage < tiragesMax && n > 1 && enPlace(); ++tirage) {
        // Clamped to n - 1, so a draw reaching n stays in range; two equal indices swap nothing.
        const int a = std::min(n - 1, static_cast<int>(LeHasard().Tire() * n));
        const int b = std::min(n - 1, static_cast<int>(LeHasard().Tire() * n));
        if (a != b) {
            std::swap(montres_[a], montres_[b]);
        }
    }
}

int PartieParagraphes::PremiereOuverte() const {
    const auto trouvee = std::find(etats_.begin(), etats_.end(), EtatCase::Ouverte);
    return trouvee == etats_.end() ? -1 : static_cast<int>(trouvee - etats_.begin());
}

bool PartieParagraphes::VerificationPossible() const {
    // The last slot is not required, because once the others are settled it holds the paragraph
    // that remains.
    return std::none_of(etats_.begin(), etats_.end() - 1, [](EtatCase e) { return e == EtatCase::Ouverte; });
}

void PartieParagraphes::Erreur(int jusqua) {
    ++suivi_.compteurs.Erreurs;
    QStringList textes;
    // For example, the line reads "B / A - " when the second slot is wrong.
    for (int i = 0; i <= jusqua; ++i) {
        textes.append(Texte(i));
    }
    suivi_.traceErreurs += textes.join(QStringLiteral(" / ")) + QStringLiteral(" - ");
}

void PartieParagraphes::MarqueJuste(int slot) {
    if (etats_[slot] != EtatCase::Juste) {
        ++suivi_.compteurs.Trouves;
    }
    etats_[slot] = EtatCase::Juste;
}

PartieParagraphes::Effet PartieParagraphes::Clique(int slot) {
    if (slot < 0 || slot >= Nombre()) {
        return {};
    }
    const int premiere = PremiereOuverte();
    if (!exercice_.autocorrection) {
        // An open slot's paragraph rises to the first open slot, which becomes settled; a click on
        // the first open slot itself settles it in place.
        if (etats_[slot] == EtatCase::Ouverte) {
            std::swap(montres_[slot], montres_[premiere]);
            etats_[premiere] = EtatCase::Posee;
            return {true};
        }
        // A settled slot swaps with the one below and reopens itself and every slot under it; the
        // last slot cannot be sent down.
        if (etats_[slot] == EtatCase::Posee && slot + 1 < Nombre()) {
            std::swap(montres_[slot], montres_[slot + 1]);
            std::fill(etats_.begin() + slot, etats_.end(), EtatCase::Ouverte);
            return {true};
        }
        return {};
    }
    if (etats_[slot] != EtatCase::Ouverte) {
        return {};
    }
    if (Texte(slot) != exercice_.paragraphes[premiere]) {
        // The error line runs down to the clicked slot, not to the first open one.
        Erreur(slot);
        return {true, true};
    }
    std::swap(montres_[slot], montres_[premiere]);
    MarqueJuste(premiere);
    // Once every slot above the last is right, the last is marked right without a click.
    if (std::all_of(etats_.begin(), etats_.end() - 1, [](EtatCase e) { return e == EtatCase::Juste; })) {
        MarqueJuste(Nombre() - 1);
        return {true, false, true};
    }
    return {true};
}

IssueVerification PartieParagraphes::Verifie(bool passer, bool& erreur) {
    erreur = false;
    // The first wrong slot ends the walk: it is logged with the slots above it and reopened with
    // every slot below.
    for (int i = 0; i < Nombre(); ++i) {
        if (ALaBonnePlace(i)) {
            MarqueJuste(i);
            continue;
        }
        erreur = true;
        Erreur(i);
        std::fill(etats_.begin() + i, etats_.end(), EtatCase::Ouverte);
        break;
    }
    if (passer) {
        // Passer shows each unconfirmed slot with its own paragraph; the result is Passe whether
        // or not a slot was wrong.
        for (int i = 0; i < Nombre(); ++i) {
            if (etats_[i] != EtatCase::Juste) {
                montres_[i] = i;
                etats_[i] = EtatCase::Passee;
            }
        }
        return IssueVerification::Passe;
    }
    return erreur ? IssueVerification::Continue : IssueVerification::Reussi;
}
