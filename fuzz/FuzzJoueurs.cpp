// The rules of the multiple-choice, sentence-transformation, words-in-order, highlighting,
// paragraphs-in-order, segmentation, reconstruction, linking, association and dictation screens on
// arbitrary screen files read through the tagged-file reader, then played with clicks drawn from the input:
// loading, laying out, clicking, checking and Passer. Nothing may crash or hang.
#include "fuzz/PreparationFuzz.h"
#include "regles/Codec1252.h"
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
#include "regles/Script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The clicks: a simple sequence seeded from the input, so that a run can be repeated.
class Clics {
public:
    // Forcing the low bit makes seeds 0 and 1 start from the same state.
    explicit Clics(std::uint32_t graine) : etat_(graine | 1u) {}
    int Suivant(int borne) {
        // Unsigned arithmetic wraps modulo 2^32; the state advances even when the bound is zero or
        // negative, so later draws stay the same for the same input.
        etat_ = etat_ * 1664525u + 1013904223u;
        // The low 8 bits, the least varied in such a sequence, are dropped before the modulo,
        // giving a value in [0, borne): a bound of 5 yields 0 to 4.
        return borne <= 0 ? 0 : static_cast<int>((etat_ >> 8) % static_cast<std::uint32_t>(borne));
    }

private:
    std::uint32_t etat_;
};

// Each play is capped at 64 steps, so no input can make a run loop without end.
constexpr int kClics = 64;

void JoueQCM(const QString& fichier, Clics& clics) {
    SuiviEcran suivi;
    PartieQCM partie(LitExerciceQCM(fichier), suivi);
    partie.Demarre();
    QList<JugementReponse> juges;
    for (int i = 0; i < kClics; ++i) {
        // Answers drawn from -1 to kNombreReponsesQCM - 1, so -1 tries a click outside the
        // answers.
        partie.Clique(clics.Suivant(kNombreReponsesQCM + 1) - 1);
        // About one step in eight checks early; any issue other than Continue ends the play.
        if (clics.Suivant(8) == 0 && partie.Verifie(false, juges) != IssueVerification::Continue) {
            return;
        }
    }
    (void)partie.Verifie(true, juges);
}

void JoueDesordre(const QString& fichier, Clics& clics) {
    SuiviEcran suivi;
    PartieDesordre partie(LitExerciceDesordre(fichier), suivi);
    partie.Prepare();
    // Empty exercises and ones over 300 elements are skipped to keep each run short.
    if (partie.EstVide() || partie.Elements().size() > 300) {
        return;
    }
    partie.Commence();
    const int n = static_cast<int>(partie.Elements().size());
    for (int i = 0; i < kClics; ++i) {
        // Indexes run from -1 to n - 1, and a click that completes the order ends the play.
        if (partie.Clique(clics.Suivant(n + 1) - 1).reussi) {
            return;
        }
        if (clics.Suivant(8) == 0 && partie.Verifie() == PartieDesordre::Resultat::Juste) {
            return;
        }
    }
    (void)partie.Verifie();
    // The final check is followed by Passer, so giving up after a wrong answer is exercised too.
    partie.Passe();
}

void JoueSurligne(const QString& fichier, Clics& clics) {
    SuiviEcran suivi;
    PartieSurligne partie(LitExerciceSurligne(fichier), suivi);
    partie.Prepare();
    // Over 2000 elements the layout below is skipped, keeping runs short.
    if (partie.Elements().size() > 2000) {
        return;
    }
    (void)DisposeSurligne(
        partie.Morceaux(), [](int i) { return 20.0 + i % 40; }, 5, 24, 70);
    // Showing the solution before the start checks that the two can follow one another.
    partie.MontreSolution();
    partie.Commence();
    const int n = static_cast<int>(partie.Elements().size());
    for (int i = 0; i < kClics; ++i) {
        // The element index runs from -1 to n - 1, and the colour from 0 to kNombreCouleurs - 1.
        const auto effet = partie.Clique(clics.Suivant(n + 1) - 1, clics.Suivant(kNombreCouleurs));
        if (effet.fin) {
            return;
        }
        if (clics.Suivant(8) == 0 && partie.Verifie(false).issue != IssueVerification::Continue) {
            return;
        }
    }
    (void)partie.Verifie(true);
}

// The pupil's line edited a character at a time: taken from the accepted sentences and the start.
void JoueTransforme(const QString& fichier, Clics& clics) {
    SuiviEcran suivi;
    const ExerciceTransforme exercice = LitExerciceTransforme(fichier);
    PartieTransforme partie(exercice, suivi);
    if (partie.EstVide()) {
        return;
    }
    partie.Demarre();
    QString ligne = partie.Depart();
    // Inserted characters come from the accepted sentences and the start, so edits tend toward a
    // real answer instead of noise.
    const QString source = exercice.phrases.join(QString()) + partie.Depart();
    for (int i = 0; i < kClics; ++i) {
        // The position runs from 0 to the line's length, so one past the end is possible.
        const int position = clics.Suivant(static_cast<int>(ligne.size()) + 1);
        if (clics.Suivant(3) == 0 && !ligne.isEmpty()) {
            // Roughly one step in three deletes; min clamps the position to the last character
            // when it equals the length.
            ligne.remove(std::min<qsizetype>(position, ligne.size() - 1), 1);
        } else if (!source.isEmpty()) {
            ligne.insert(position, source[clics.Suivant(static_cast<int>(source.size()))]);
        }
        // A non-negative comparison result ends the play.
        if (partie.Compare(ligne) >= 0) {
            return;
        }
    }
}

void JoueParagraphes(const QString& fichier, Clics& clics) {
    SuiviEcran suivi;
    PartieParagraphes partie(LitExerciceParagraphes(fichier), suivi);
    // Screens with nothing to order, or over 300 paragraphs, are skipped before preparation.
    if (partie.EstVide() || partie.RienAOrdonner() || partie.Nombre() > 300) {
        return;
    }
    partie.Prepare();
    partie.Commence();
    bool erreur = false;
    for (int i = 0; i < kClics; ++i) {
        if (partie.Clique(clics.Suivant(partie.Nombre() + 1) - 1).reussi) {
            return;
        }
        // A check is tried only when the screen allows one, about one step in four.
        if (partie.VerificationPossible() && clics.Suivant(4) == 0 &&
            partie.Verifie(false, erreur) != IssueVerification::Continue) {
            return;
        }
    }
    (void)partie.Verifie(true, erreur);
}

void JoueSegmente(const QString& fichier, Clics& clics) {
    SuiviEcran suivi;
    PartieSegmente partie(LitExerciceSegmente(fichier), suivi);
    if (partie.EstVide()) {
        return;
    }
    partie.Prepare();
    partie.MontreSolution();
    partie.Commence();
    const int lignes = static_cast<int>(partie.Lignes().size());
    // Without any line there is nothing to click, and the draw below would index an empty list.
    if (lignes == 0) {
        return;
    }
    for (int i = 0; i < kClics; ++i) {
        const int ligne = clics.Suivant(lignes);
        const int longueur = static_cast<int>(partie.Lignes()[ligne].texte.size());
        // The position runs from -1 to the line's length plus one, so clicks fall before and past
        // the text.
        if (partie.Clique(ligne, clics.Suivant(longueur + 3) - 1).fin) {
            return;
        }
        if (clics.Suivant(8) == 0 &&
            partie.Verifie(false, [](int, const QString&) {}) != IssueVerification::Continue) {
            return;
        }
    }
    (void)partie.Verifie(true, {});
}

// Words typed: a word of the text, a piece of the input, or spaces; previews asked now and then.
void JoueReconstitution(const QString& fichier, Clics& clics) {
    SuiviEcran suivi;
    const ExerciceReconstitution exercice = LitExerciceReconstitution(fichier);
    PartieReconstitution partie(exercice, suivi);
    if (partie.EstVide()) {
        return;
    }
    partie.Prepare();
    (void)DisposeReconstitution(
        partie.Jetons(), [](int i) { return 10.0 + i % 50; }, 24, 40, 813);
    const int n = static_cast<int>(partie.Jetons().size());
    for (int i = 0; i < kClics; ++i) {
        QString saisie;
        // Three kinds of input in equal measure: a whole token, a slice of the text up to 7
        // characters from a random start, or two spaces.
        switch (clics.Suivant(3)) {
        case 0:
            saisie = partie.Jetons()[clics.Suivant(n)].texte;
            break;
        case 1:
            saisie =
                exercice.texte.mid(clics.Suivant(static_cast<int>(exercice.texte.size())), clics.Suivant(8));
            break;
        default:
            saisie = QStringLiteral("  ");
            break;
        }
        // About one step in eight asks for a preview, and its duration is computed from what
        // remains to place.
        if (clics.Suivant(8) == 0 && partie.Apercu()) {
            (void)DureeApercuMs(partie.Restants());
        }
        const auto placement = partie.Place(saisie);
        // After each placement more words found than there are to find, or a negative count
        // remaining, stops the run as a failure.
        if (suivi.compteurs.Trouves > suivi.compteurs.ATrouver || partie.Restants() < 0) {
            std::abort();
        }
        if (placement.fin) {
            return;
        }
    }
    partie.Passe();
}

void JoueRelie(const QString& fichier, Clics& clics) {
    SuiviEcran suivi;
    PartieRelie partie(LitExerciceRelie(fichier), suivi);
    // Over 300 pairs the screen is skipped to keep runs short.
    if (partie.EstVide() || partie.Exercice().paires.size() > 300) {
        return;
    }
    partie.Prepare();
    partie.Commence();
    const int n = static_cast<int>(partie.Rangees().size());
    for (int i = 0; i < kClics; ++i) {
        const Cote cote = clics.Suivant(2) == 0 ? Cote::Gauche : Cote::Droite;
        // Either side is chosen with even odds, and the row index runs from -1 to n - 1.
        if (partie.Clique(cote, clics.Suivant(n + 1) - 1).reussi) {
            return;
        }
        // A check is only tried once everything is linked; the play ends when nothing remains to
        // find.
        if (clics.Suivant(8) == 0 && partie.TousRelies()) {
            (void)partie.Verifie();
            if (partie.Restants() == 0) {
                return;
            }
        }
    }
    (void)partie.Verifie();
    partie.Passe();
}

void JoueAssocie(const QString& fichier, Clics& clics) {
    SuiviEcran suivi;
    PartieAssocie partie(LitExerciceAssocie(fichier), suivi);
    if (partie.EstVide()) {
        return;
    }
    partie.Prepare();
    partie.Commence();
    for (int i = 0; i < kClics; ++i) {
        // Series indexes run from -1 to kSeriesMax - 1.
        const int serie = clics.Suivant(kSeriesMax + 1) - 1;
        if (clics.Suivant(4) == 0) {
            // About one step in four takes a piece back, with its second index from -1 to 6.
            partie.Reprend(serie, clics.Suivant(8) - 1);
        } else if (partie.Place(serie).reussi) {
            return;
        }
        // A check is tried only when no piece is held; if some remain, Reprise continues the game.
        if (clics.Suivant(8) == 0 && !partie.ACourant()) {
            (void)partie.Verifie();
            if (partie.Restants() == 0) {
                return;
            }
            partie.Reprise();
        }
    }
    (void)partie.Verifie();
    partie.Passe();
}

// Letters typed, taken from the words or anywhere in the first 256 codes; moves, checks, next words.
void JoueDictee(const QString& fichier, Clics& clics) {
    SuiviEcran suivi;
    PartieDictee partie(LitMotsDictee(fichier), suivi);
    if (partie.EstVide()) {
        return;
    }
    // The first word is shown before any letter is typed.
    partie.Presente(0);
    for (int i = 0; i < kClics; ++i) {
        const auto& lettres = partie.Lettres();
        switch (clics.Suivant(6)) {
        case 0:
            partie.Deplace(clics.Suivant(2) == 0 ? -1 : 1);
            break;
        case 1:
            (void)partie.Clique(clics.Suivant(static_cast<int>(lettres.size()) + 2) - 1);
            break;
        case 2:
            // A correct word with no next word finishes the dictation; the flag is true about one
            // time in four.
            if (partie.VerifieMot(clics.Suivant(4) == 0).juste && !partie.Suivant()) {
                partie.Termine();
                return;
            }
            break;
        case 3:
            (void)partie.Frappe(QChar(static_cast<char16_t>(32 + clics.Suivant(224))));
            break;
        default:
            // Two choices in six type an expected letter, so words are often completed.
            if (!lettres.isEmpty()) {
                (void)partie.Frappe(lettres[clics.Suivant(static_cast<int>(lettres.size()))].attendue);
            }
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    // The shared preparation runs before the empty-input check, so it always happens once.
    PrepareFuzz();
    if (taille < 1) {
        return 0;
    }
    // The first byte chooses the kind; the rest is the screen file, read as the program reads it.
    const QString fichier = TexteDuFichier(
        QByteArray(reinterpret_cast<const char*>(donnees + 1), static_cast<qsizetype>(taille - 1)));
    // The product wraps modulo 2^32; the first byte is added so that inputs of equal length still
    // differ.
    Clics clics(static_cast<std::uint32_t>(taille) * 2654435761u + donnees[0]);
    // A remainder of 2 has no case of its own and falls into the default, so the highlighting
    // screen gets two values in ten.
    switch (donnees[0] % 10) {
    case 0:
        JoueQCM(fichier, clics);
        break;
    case 1:
        JoueDesordre(fichier, clics);
        break;
    case 3:
        JoueTransforme(fichier, clics);
        break;
    case 4:
        JoueParagraphes(fichier, clics);
        break;
    case 5:
        JoueSegmente(fichier, clics);
        break;
    case 6:
        JoueReconstitution(fichier, clics);
        break;
    case 7:
        JoueRelie(fichier, clics);
        break;
    case 8:
        JoueAssocie(fichier, clics);
        break;
    case 9:
        JoueDictee(fichier, clics);
        break;
    default:
        JoueSurligne(fichier, clics);
        break;
    }
    return 0;
}
