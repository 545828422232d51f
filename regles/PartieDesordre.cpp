/*
 * Implements the rules of a words-in-order exercise: it reads the keys, builds one list of
 * elements (the answer's parts in order, then the intruders), and moves them between a shuffled
 * pool and an answer row. rangee_ and reserve_ hold indices into elements_, and the first
 * attendus_.size() indices are the expected parts in order. Prepare runs before Commence. Clique,
 * Verifie and Passe then change element flags, the shared SuiviEcran counters and its error line.
 */
#include "regles/PartieDesordre.h"

#include "regles/Globales.h"
#include "regles/Script.h"
#include "regles/TexteUtil.h"

#include <algorithm>
#include <utility>

// Each flag is set only when its key reads as the number 1; any other value or a missing key
// leaves it false.
ExerciceDesordre LitExerciceDesordre(const QString& texteFichier) {
    const auto cle = [&](const char* nom) { return LitCle(QString::fromLatin1(nom), texteFichier); };
    ExerciceDesordre exercice;
    exercice.depart = cle("[DEPART]");
    exercice.reponse = cle("[REP0]");
    exercice.intrus = cle("[INTRUS]");
    exercice.commentaire = cle("[COM]");
    exercice.montrer = ValeurNombre(cle("[MONTRER]")) == 1.0;
    exercice.autocorrection = ValeurNombre(cle("[AUTOCORRECTION]")) == 1.0;
    exercice.modele = ValeurNombre(cle("[MODELE]")) == 1.0;
    return exercice;
}

// Parts keep their spaces, so "le / chat" gives "le " and " chat"; a blank part, such as the one
// after a final "/", is dropped.
QStringList ElementsDe(const QString& valeur) {
    QStringList elements;
    for (const QString& partie : valeur.split(u'/')) {
        if (!partie.trimmed().isEmpty()) {
            elements.append(partie);
        }
    }
    return elements;
}

// attendus_ reads the member exercice_, which relies on exercice_ being declared before attendus_.
PartieDesordre::PartieDesordre(ExerciceDesordre exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi), attendus_(ElementsDe(exercice_.reponse)) {}

void PartieDesordre::Prepare() {
    elements_.clear();
    rangee_.clear();
    reserve_.clear();
    termine_ = false;
    // The answer's elements come first, so element i below attendus_.size() is the i-th expected
    // part; the [MONTRER] preview and Passe use that.
    for (const QString& texte : std::as_const(attendus_)) {
        elements_.append({texte});
    }
    for (const QString& texte : ElementsDe(exercice_.intrus)) {
        elements_.append({texte, true});
    }
    suivi_.compteurs.ATrouver = static_cast<std::int16_t>(attendus_.size());
    if (exercice_.montrer) {
        for (int i = 0; i < attendus_.size(); ++i) {
            elements_[i].fige = true;
            elements_[i].aspect = AspectElement::Apercu;
            elements_[i].dansReponse = true;
            rangee_.append(i);
        }
    }
}

void PartieDesordre::Commence() {
    rangee_.clear();
    for (auto& e : elements_) {
        // Only the text and the intruder flag survive; every other field returns to its default,
        // which also undoes the [MONTRER] preview.
        e = {e.texte, e.intrus};
    }
    reserve_ = OrdreDuMelange(static_cast<int>(elements_.size()));
}

QStringList PartieDesordre::TextesDeLaRangee() const {
    QStringList textes;
    for (const int i : rangee_) {
        textes.append(elements_[i].texte);
    }
    return textes;
}

void PartieDesordre::Place(int element) {
    elements_[element].dansReponse = true;
    rangee_.append(element);
}

// Trouves rises only the first time an element is marked, so a later check that marks it again
// does not count it twice.
void PartieDesordre::MarqueJuste(int element) {
    ElementEnJeu& e = elements_[element];
    if (!e.place) {
        ++suivi_.compteurs.Trouves;
    }
    e.place = true;
    e.aspect = AspectElement::Juste;
}

// Example: the texts " le" and "chat " give " le/chat /"; with rogne the line gets "le/chat / - ".
void PartieDesordre::Erreur(const QStringList& textes, bool rogne) {
    ++suivi_.compteurs.Erreurs;
    QString tentative;
    for (const QString& texte : textes) {
        tentative += texte + u'/';
    }
    suivi_.traceErreurs += (rogne ? tentative.trimmed() : tentative) + QStringLiteral(" - ");
}

PartieDesordre::Effet PartieDesordre::Clique(int element) {
    if (termine_ || element < 0 || element >= elements_.size() || !elements_[element].Libre()) {
        return {};
    }
    ElementEnJeu& e = elements_[element];
    if (e.dansReponse) {
        // Back to its home place; the row closes up.
        e.dansReponse = false;
        rangee_.removeOne(element);
        return {true};
    }
    if (!exercice_.autocorrection) {
        Place(element);
        return {true};
    }
    // The row plus the clicked element must match the answer's first parts, text by text: with
    // answer A/B/C, A then B is accepted, A then C is refused.
    QStringList essai = TextesDeLaRangee();
    essai.append(e.texte);
    const bool debutJuste =
        essai.size() <= attendus_.size() && std::equal(essai.begin(), essai.end(), attendus_.begin());
    if (!debutJuste) {
        // The refused attempt is logged untrimmed, and the element stays in the pool.
        Erreur(essai, false);
        // Only an intruder itself is struck out, never an answer whose text stands inside one.
        if (e.intrus) {
            e.fige = true;
            e.aspect = AspectElement::Barre;
        }
        return {true, true};
    }
    MarqueJuste(element);
    Place(element);
    termine_ = rangee_.size() == attendus_.size();
    return {true, false, termine_};
}

PartieDesordre::Resultat PartieDesordre::Verifie() {
    if (rangee_.isEmpty()) {
        return Resultat::Vide;
    }
    const QStringList textes = TextesDeLaRangee();
    if (textes == attendus_) {
        for (int i = 0; i < elements_.size(); ++i) {
            if (elements_[i].dansReponse) {
                MarqueJuste(i);
            } else {
                elements_[i].fige = true;
            }
        }
        termine_ = true;
        return Resultat::Juste;
    }
    Erreur(textes, true);
    // A wrong row is matched against the answer glued into one string, by characters: with answer
    // "Le /chat /dort", the row "Le ", "dort" keeps "Le " (rest "chat dort") and stops at "dort".
    QString reste = attendus_.join(QString());
    // A copy, because rangee_ loses elements inside the loop.
    const QList<int> rangee = rangee_;
    for (int k = 0; k < rangee.size(); ++k) {
        const int i = rangee[k];
        if (reste.startsWith(elements_[i].texte)) {
            MarqueJuste(i);
            reste = reste.mid(elements_[i].texte.size());
            continue;
        }
        // This one and every one after it go back to the pool; those the rest of the answer cannot
        // hold are struck out.
        for (int j = k; j < rangee.size(); ++j) {
            ElementEnJeu& e = elements_[rangee[j]];
            if (e.fige) {
                continue;
            }
            e.dansReponse = false;
            rangee_.removeOne(rangee[j]);
            // In the example, "dort" is still contained in the rest, so it only goes back; a text
            // that is absent from the rest is struck out.
            if (!reste.contains(e.texte)) {
                e.fige = true;
                e.aspect = AspectElement::Barre;
            }
        }
        break;
    }
    return Resultat::Faux;
}

void PartieDesordre::Passe() {
    // Intruders stay in the pool, and the answer's elements fill the row in order; Trouves is not
    // raised here.
    for (auto& e : elements_) {
        e.dansReponse = false;
    }
    rangee_.clear();
    for (int i = 0; i < attendus_.size(); ++i) {
        ElementEnJeu& e = elements_[i];
        e.dansReponse = true;
        e.place = true;
        if (e.aspect != AspectElement::Juste) {
            e.aspect = AspectElement::Montre;
        }
        rangee_.append(i);
    }
    termine_ = true;
}

bool PartieDesordre::Visible(int element) const {
    // After the end, only elements marked as placed show; those left in the pool by a right check
    // are hidden.
    return !termine_ || elements_[element].place;
}

QString PartieDesordre::CommentaireFinal() const {
    return exercice_.commentaire.isEmpty() ? QStringLiteral("Parfait !") : exercice_.commentaire;
}
