/*
 * Turns a reconstruction text into tokens, lays them out and runs the game on the shared
 * SuiviEcran counters. Prepare cuts the text and builds, at each token's index, the form it is
 * compared in and, with [TACC], its accent-folded form. Place then matches each entry against
 * every token, so one entry reveals all the places it occurs. Passe, Apercu and Place change the
 * token flags and counters, and Aspect turns those flags into what the window draws.
 */
#include "regles/PartieReconstitution.h"

#include "regles/Script.h"
#include "regles/TexteUtil.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool EstDelimiteur(QChar c) {
    // Apostrophes and hyphens are not listed, so "aujourd'hui" stays one word.
    static const QString delimiteurs = QStringLiteral(" |\".,;:!?()«»<>[]");
    return delimiteurs.contains(c);
}

} // namespace

ExerciceReconstitution LitExerciceReconstitution(const QString& texteFichier) {
    const auto cle = [&](const char* nom) { return LitCle(QString::fromLatin1(nom), texteFichier); };
    // The fields are filled in declaration order: texte, montrer, majuscules, accents.
    return {cle("[EXERCICE]"), EstActif(cle("[MONTRER]")), EstActif(cle("[TMAJ]")), EstActif(cle("[TACC]"))};
}

QList<JetonReconstitution> DecoupeReconstitution(const QString& texte) {
    QList<JetonReconstitution> jetons;
    QString mot;
    bool donne = false;
    const auto finitMot = [&] {
        if (!mot.isEmpty()) {
            jetons.append({JetonReconstitution::Genre::Mot, mot, !donne});
            mot.clear();
        }
    };
    // The added "|" flushes the last word and ends every token list with a Saut.
    const QString complet = texte + u'|';
    for (const QChar c : complet) {
        if (c == u'{' || c == u'}') {
            finitMot();
            // Braces only switch donne. "Le {chat} dort" gives Le and dort to find and shows chat;
            // a "{" with no "}" gives away every word up to the end.
            donne = c == u'{';
        } else if (EstDelimiteur(c)) {
            finitMot();
            jetons.append(
                {c == u'|' ? JetonReconstitution::Genre::Saut : JetonReconstitution::Genre::Delimiteur,
                 QString(c)});
        } else {
            mot += c;
        }
    }
    return jetons;
}

QList<QPointF> DisposeReconstitution(const QList<JetonReconstitution>& jetons,
                                     const std::function<double(int)>& largeur, double hauteur, double haut,
                                     double droite) {
    constexpr double kGauche = 15;
    // A line step is the text height plus an eighth, rounded: a height of 16 gives 18, and a line
    // break then moves down round(23.4) = 23.
    const double pas = std::round(hauteur + hauteur / 8);
    double x = kGauche;
    double y = std::round(haut);
    QList<QPointF> coins;
    coins.reserve(jetons.size());
    for (int i = 0; i < jetons.size(); ++i) {
        // A break takes its corner before the jump, at the end of the line it closes.
        if (jetons[i].genre == JetonReconstitution::Genre::Saut) {
            coins.append({x, y});
            y += std::round(1.3 * pas);
            x = kGauche;
            continue;
        }
        const double l = largeur(i);
        if (x + l > droite) {
            x = kGauche;
            y += pas;
        }
        coins.append({x, y});
        x += l; // the text's own spaces are tokens: nothing is added between two tokens
    }
    return coins;
}

int NombreApercus(int aTrouver) {
    // 0 to 9 words give one preview, 10 to 19 give two, and 25 give three.
    return aTrouver / 10 + 1;
}

int DureeApercuMs(int restants) {
    // 3 words left give 600 ms, raised to 1000; 8 give 1600; 20 give 4000, cut to 3000.
    return std::clamp(restants * 200, 1000, 3000);
}

QString CommentaireRestants(int restants) {
    return QStringLiteral("Il en reste %1 à trouver.").arg(restants);
}

PartieReconstitution::PartieReconstitution(ExerciceReconstitution exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi) {}

void PartieReconstitution::Prepare() {
    jetons_ = DecoupeReconstitution(exercice_.texte);
    formes_.clear();
    sansAccent_.clear();
    formes_.reserve(jetons_.size());
    int aTrouver = 0;
    for (const JetonReconstitution& jeton : std::as_const(jetons_)) {
        formes_.append(FormesTypographiquesSimples(jeton.texte));
        if (exercice_.accents) {
            // sansAccent_ is filled only with [TACC], and Correspond reads it only then, so when
            // it exists its indexes match jetons_.
            sansAccent_.append(SansAccents(formes_.back()));
        }
        aTrouver += jeton.aTrouver ? 1 : 0;
    }
    // The counter is 16-bit, so the count is capped at 32767; NombreApercus still gets the full
    // count.
    suivi_.compteurs.ATrouver = static_cast<std::int16_t>(std::min(aTrouver, 32767));
    suivi_.compteurs.Trouves = 0;
    apercus_ = NombreApercus(aTrouver);
}

bool PartieReconstitution::Correspond(const QString& saisie, int jeton) const {
    const QString& forme = formes_[jeton];
    if (saisie == forme) {
        return true;
    }
    if (exercice_.majuscules && saisie.compare(forme, Qt::CaseInsensitive) == 0) {
        return true;
    }
    // The && keeps sansAccent_ from being indexed when it was never filled.
    return exercice_.accents && SansAccents(saisie) == sansAccent_[jeton];
}

PartieReconstitution::Placement PartieReconstitution::Place(const QString& saisie) {
    Placement placement;
    placement.mot = saisie.trimmed();
    if (!placement.mot.isEmpty()) {
        const QString forme = FormesTypographiquesSimples(placement.mot);
        bool connu = false;
        // Every token is tried, delimiters and found words included. An entry that matches only
        // those counts as known: it reveals nothing and is not an error.
        for (int i = 0; i < jetons_.size(); ++i) {
            if (!Correspond(forme, i)) {
                continue;
            }
            connu = true;
            JetonReconstitution& jeton = jetons_[i];
            if (jeton.aTrouver) {
                jeton.aTrouver = false;
                jeton.trouve = true;
                placement.trouves.append(i);
                ++suivi_.compteurs.Trouves;
            }
        }
        if (!connu) {
            placement.erreur = true;
            motsFaux_.append(placement.mot);
            ++suivi_.compteurs.Erreurs;
            suivi_.traceErreurs += placement.mot + QStringLiteral(" / ");
        }
    }
    // fin is computed even for an empty entry, which changes no counter.
    placement.fin = suivi_.compteurs.Trouves >= suivi_.compteurs.ATrouver;
    return placement;
}

void PartieReconstitution::Passe() {
    // Passe leaves Trouves as it is, so Restants still counts the words shown this way.
    for (JetonReconstitution& jeton : jetons_) {
        if (jeton.aTrouver) {
            jeton.aTrouver = false;
            jeton.corrige = true;
        }
    }
}

bool PartieReconstitution::Apercu() {
    if (apercus_ <= 0) {
        return false;
    }
    --apercus_;
    ++suivi_.compteurs.Aides;
    return true;
}

AspectJeton PartieReconstitution::Aspect(int jeton, bool apercu) const {
    const JetonReconstitution& j = jetons_[jeton];
    // aTrouver is tested first, so a masked word shows as Apercu only while a preview runs;
    // delimiters and given words come out Normal.
    if (j.aTrouver) {
        return apercu ? AspectJeton::Apercu : AspectJeton::Masque;
    }
    if (j.trouve) {
        return AspectJeton::Trouve;
    }
    return j.corrige ? AspectJeton::Corrige : AspectJeton::Normal;
}
