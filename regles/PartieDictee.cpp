/*
 * Implements the word dictation: it reads up to kMotsDictee words, turns the current word into
 * letter boxes, and moves a cursor over the boxes still open (black or dark red). Presente must
 * set up lettres_ before Frappe, Deplace, Clique or VerifieMot work on it. In the autovalidation
 * style, Frappe judges each letter and then the word as it is typed; in the dictation style, only
 * VerifieMot judges. Both styles update the shared SuiviEcran counters.
 */
#include "regles/PartieDictee.h"

#include "regles/Codec1252.h"
#include "regles/Script.h"
#include "regles/TexteUtil.h"

#include <algorithm>
#include <utility>

QList<MotDictee> LitMotsDictee(const QString& texteFichier) {
    QList<MotDictee> mots;
    for (int n = 0; n < kMotsDictee; ++n) {
        // Two-digit keys: n = 3 reads [MOT03], [STYLE03] and [SON03]. Reading stops at the first
        // empty [MOTnn], so words after a gap are never read.
        const QString numero = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString mot = LitCle(QStringLiteral("[MOT") + numero + u']', texteFichier);
        if (mot.isEmpty()) {
            break;
        }
        const bool auto_ =
            LitCle(QStringLiteral("[STYLE") + numero + u']', texteFichier) == u"Autovalidation";
        mots.append({mot, LitCle(QStringLiteral("[SON") + numero + u']', texteFichier),
                     auto_ ? StyleDictee::Autovalidation : StyleDictee::Dictee});
    }
    return mots;
}

PartieDictee::PartieDictee(QList<MotDictee> mots, SuiviEcran& suivi)
    : mots_(std::move(mots)), suivi_(suivi) {}

void PartieDictee::Presente(int numero) {
    numero_ = numero;
    // Counted on every call, so a word presented again is counted again.
    ++suivi_.compteurs.ATrouver;
    lettres_.clear();
    bool donnee = false;
    // Braces are dropped: "c{h}at" gives four boxes, with the h shown and closed and the others
    // open, showing a bullet.
    for (const QChar c : mots_[numero].mot) {
        if (c == u'{') {
            donnee = true;
        } else if (c == u'}') {
            donnee = false;
        } else if (donnee) {
            lettres_.append({c, c, EtatLettre::Donnee});
        } else {
            lettres_.append({c});
        }
    }
    // The cursor goes to the first box showing a bullet; when there is none, it keeps its former
    // value, clamped into the row (0 for an empty word).
    const auto puce = std::find_if(lettres_.begin(), lettres_.end(),
                                   [](const LettreDictee& l) { return l.montree == kPuce; });
    if (puce != lettres_.end()) {
        curseur_ = static_cast<int>(puce - lettres_.begin());
    }
    curseur_ = std::clamp(curseur_, 0, std::max(0, static_cast<int>(lettres_.size()) - 1));
}

bool PartieDictee::Suivant() {
    if (numero_ + 1 >= mots_.size()) {
        return false;
    }
    Presente(numero_ + 1);
    return true;
}

int PartieDictee::OuverteDepuis(int depart, int pas) const {
    // The start box itself is skipped; the result is -1 when no open box lies in that direction.
    for (int i = depart + pas; i >= 0 && i < lettres_.size(); i += pas) {
        if (lettres_[i].Ouverte()) {
            return i;
        }
    }
    return -1;
}

bool PartieDictee::Complet() const {
    return std::none_of(lettres_.begin(), lettres_.end(),
                        [](const LettreDictee& l) { return l.montree == kPuce; });
}

bool CaractereTapable(QChar caractere) {
    const QString simple = FormesTypographiquesSimples(QString(caractere));
    const QByteArray code = VersCp1252(simple);
    // "?" is what the codec writes for a character it has no code for.
    const auto octet = code.isEmpty() ? 0 : static_cast<unsigned char>(code[0]);
    // After simplification, the character must encode to one byte of 32 or more other than 0x7F; a
    // "?" byte is refused unless the character was "?" itself.
    return code.size() == 1 && octet >= 32 && octet != 0x7F && (code != "?" || simple == u"?");
}

bool MemeLettre(QChar tapee, QChar attendue) {
    return tapee == attendue ||
           FormesTypographiquesSimples(QString(tapee)) == FormesTypographiquesSimples(QString(attendue));
}

PartieDictee::Effet PartieDictee::Frappe(QChar caractere) {
    if (lettres_.isEmpty() || !lettres_[curseur_].Ouverte()) {
        return {};
    }
    LettreDictee& l = lettres_[curseur_];
    l.montree = caractere;
    Effet effet{true};
    if (Mot().style == StyleDictee::Autovalidation) {
        // A green box closes, while a dark red one stays open for another try; the whole word is
        // then checked, and it counts as found once every box matches.
        l.etat = MemeLettre(caractere, l.attendue) ? EtatLettre::Verte : EtatLettre::RougeFonce;
        effet.motJuste = VerifieMot(false).juste;
    }
    if (!effet.motJuste) {
        const int suivante = OuverteDepuis(curseur_, 1);
        if (suivante >= 0) {
            curseur_ = suivante;
        }
    }
    return effet;
}

void PartieDictee::Deplace(int pas) {
    const int cible = OuverteDepuis(curseur_, pas);
    if (cible >= 0) {
        curseur_ = cible;
    }
}

bool PartieDictee::Clique(int lettre) {
    if (lettre < 0 || lettre >= lettres_.size() || !lettres_[lettre].Ouverte()) {
        return false;
    }
    curseur_ = lettre;
    return true;
}

PartieDictee::Verification PartieDictee::VerifieMot(bool passer) {
    QString tape;
    bool juste = true;
    // The typed string keeps bullets for empty boxes; matching black boxes turn green and close,
    // and given letters keep their state.
    for (LettreDictee& l : lettres_) {
        tape += l.montree;
        if (!MemeLettre(l.montree, l.attendue)) {
            juste = false;
            if (passer) {
                l.montree = l.attendue;
                l.etat = EtatLettre::RougeFonce;
            }
        } else if (l.etat == EtatLettre::Noire) {
            l.etat = EtatLettre::Verte;
        }
    }
    if (juste) {
        ++suivi_.compteurs.Trouves;
        return {true, false};
    }
    // In dictation, a wrong word goes to the bin, counts as an error and goes on the error line.
    // In autovalidation, a wrong word is counted nowhere and is logged only under Passer.
    if (Mot().style == StyleDictee::Dictee) {
        poubelle_.append(tape);
        ++suivi_.compteurs.Erreurs;
        suivi_.traceErreurs += tape + QStringLiteral(" - ");
        return {false, true};
    }
    if (passer) {
        suivi_.traceErreurs += tape + QStringLiteral(" - ");
    }
    return {};
}

void PartieDictee::ReprendApresErreur() {
    // The search starts after box 0 and falls back to 0, whatever its state, when no later box is
    // open.
    const int apres = OuverteDepuis(0, 1);
    curseur_ = apres >= 0 ? apres : 0;
}

void PartieDictee::Termine() {
    // Example: 11 found against 10 presented becomes 10.
    suivi_.compteurs.Trouves = std::min(suivi_.compteurs.Trouves, suivi_.compteurs.ATrouver);
}
