/*
 * Turns a highlighting exercise's file text into settings, cuts the marked text into pieces and
 * lays them out, then runs the screen's rules on the elements held by PartieSurligne. Prepare must
 * run first: it builds elements_ from morceaux_ and sets ATrouver in the shared SuiviEcran. Clique
 * and Verifie raise Trouves and Erreurs in that same SuiviEcran and test Restants. Clique judges
 * at once under auto-correction and otherwise only toggles, leaving Verifie to judge each element
 * not yet frozen. Comments are found in the [COMMENTAIRES] text by the element's own markup, and
 * Termine freezes everything and strips the markup from the shared error line.
 */
#include "regles/PartieSurligne.h"

#include "regles/Script.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The second character of each mark.
constexpr std::array<char16_t, kNombreCouleurs> kMarques = {u'\u00BA', u'\u00B9', u'\u00B2', u'\u00B3'};

// A negative mark gives "{" alone; 0 to 3 give "{" followed by that colour's mark character, the
// key LigneDeCommentaire searches for.
QString Marque(int marque) {
    QString marques = QStringLiteral("{");
    if (marque >= 0) {
        marques += QChar(kMarques[static_cast<std::size_t>(marque)]);
    }
    return marques;
}

// Returns -2, not -1, for a character that is no mark, so DecoupeSurligne can tell "not a mark"
// from the unmarked value.
int MarqueDe(QChar c) {
    const auto trouve = std::find(kMarques.begin(), kMarques.end(), c.unicode());
    return trouve == kMarques.end() ? -2 : static_cast<int>(trouve - kMarques.begin());
}

// Colour names for the Passer and Vérifier comments, indexed by mark like kMarques.
const std::array<const char*, kNombreCouleurs> kNomsCouleurs = {"jaune", "rouge", "bleu", "vert"};

} // namespace

QString MarqueSurligne(int couleur) {
    return Marque(couleur);
}

ExerciceSurligne LitExerciceSurligne(const QString& texteFichier) {
    const auto cle = [&](const char* nom) { return LitCle(QString::fromLatin1(nom), texteFichier); };
    ExerciceSurligne exercice;
    // Every element group ends on a break piece, because the text is given one more break at its
    // end.
    exercice.texte = cle("[EXERCICE]").replace(u'|', QChar(kSautSurligne)) + QChar(kSautSurligne);
    exercice.commentaires = cle("[COMMENTAIRES]").replace(u'|', u'\n') + u'\n';
    for (int i = 0; i < kNombreCouleurs; ++i) {
        exercice.etiquettes[static_cast<std::size_t>(i)] =
            LitCle(QStringLiteral("[DELIM%1]").arg(i), texteFichier);
    }
    exercice.consigne = cle("[CONSIGNE]");
    // When several modes are set, the last in this order wins.
    if (cle("[COL]") == u"1") {
        exercice.mode = ModeSurligne::Couleur;
    }
    if (cle("[SOU]") == u"1") {
        exercice.mode = ModeSurligne::Souligne;
    }
    if (cle("[BAR]") == u"1") {
        exercice.mode = ModeSurligne::Barre;
    }
    exercice.autocorrection = ValeurNombre(cle("[AUTOCORRECTION]")) == 1.0;
    exercice.montrer = ValeurNombre(cle("[MONTRER]")) == 1.0;
    return exercice;
}

// The current mark is -1 outside a group; inside one, spaces stay in the element, so a marked
// group may hold several words.
QList<MorceauSurligne> DecoupeSurligne(const QString& texte) {
    QList<MorceauSurligne> morceaux;
    QString courant;
    int marque = -1;
    const auto finit = [&] {
        const QString element = courant.trimmed();
        if (!element.isEmpty()) {
            morceaux.append({MorceauSurligne::Genre::Element, element, marque});
        }
        courant.clear();
    };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u' ' && marque < 0) {
            finit();
            morceaux.append({MorceauSurligne::Genre::Espace, {}, -1});
        } else if (c == u'{') {
            finit();
            // The character after "{" is always consumed; when it is no mark, the current mark
            // stays as it was.
            if (i + 1 < texte.size()) {
                const int nouvelle = MarqueDe(texte[i + 1]);
                marque = nouvelle >= 0 ? nouvelle : marque;
                ++i;
            }
        } else if (c == u'}') {
            finit();
            marque = -1;
        } else if (c == kSautSurligne) {
            finit();
            morceaux.append({MorceauSurligne::Genre::Saut, {}, -1});
        } else {
            courant += c;
        }
    }
    // Flushes the last element when the text does not end on a space, brace or break.
    finit();
    return morceaux;
}

QList<QPointF> DisposeSurligne(const QList<MorceauSurligne>& morceaux,
                               const std::function<double(int)>& largeur, double largeurEspace,
                               double hauteur, double haut) {
    QList<QPointF> places;
    // For example, a height of 24 gives a step of 26, and a line break then moves down round(31.2)
    // = 31.
    const double pas = std::round(hauteur * 13 / 12);
    double gauche = 15;
    double y = std::round(haut);
    int element = 0;
    for (const MorceauSurligne& m : morceaux) {
        switch (m.genre) {
        case MorceauSurligne::Genre::Espace:
            gauche += largeurEspace;
            break;
        case MorceauSurligne::Genre::Saut:
            y += std::round(1.2 * pas);
            gauche = 15;
            break;
        case MorceauSurligne::Genre::Element: {
            // The element counter only counts Element pieces, so largeur(i) and places[i] follow
            // the same order as elements_.
            const double l = largeur(element++);
            // Wraps before placing: an element that starts at 15 and would pass 985 is still
            // placed there, since there is no narrower place.
            if (gauche + l > 985) {
                gauche = 15;
                y += pas;
            }
            places.append({gauche, y});
            gauche += l;
            break;
        }
        }
    }
    return places;
}

ChoixCouleurs ChoixDesCouleurs(const ExerciceSurligne& exercice) {
    ChoixCouleurs choix;
    // In the underline and strike modes only red marks count, so the chooser is left as it is.
    if (exercice.mode != ModeSurligne::Couleur) {
        choix.choisie = 1; // red, the one mark that counts
        return choix;
    }
    std::array<qsizetype, kNombreCouleurs> rangs{};
    qsizetype plusLong = 0;
    int visibles = 0;
    for (std::size_t i = 0; i < kNombreCouleurs; ++i) {
        const QString& etiquette = exercice.etiquettes[i];
        // Green is hidden when it means "Hors sélection", because that colour then marks what must
        // stay unpainted.
        choix.visibles[i] = !etiquette.isEmpty() && !(i == 3 && exercice.HorsSelection());
        if (choix.visibles[i]) {
            ++visibles;
            // The rank is the position plus one, so 0 means the label is not in the instruction.
            rangs[i] = exercice.consigne.indexOf(etiquette, 0, Qt::CaseInsensitive) + 1;
            plusLong = std::max(plusLong, etiquette.size());
        }
    }
    choix.cache = visibles < 2;
    // Longest label over 10 characters: size 8, not bold; 5 to 10: size 12; otherwise the default
    // 14, bold.
    if (plusLong > 10) {
        choix.taillePolice = 8;
        choix.gras = false;
    } else if (plusLong > 4) {
        choix.taillePolice = 12;
    }
    const auto premiere = std::find_if(exercice.etiquettes.begin(), exercice.etiquettes.end(),
                                       [](const QString& e) { return !e.isEmpty(); });
    // Falls back to the first non-empty label, or 0 when all are empty, before the instruction is
    // looked at.
    choix.choisie =
        premiere == exercice.etiquettes.end() ? 0 : static_cast<int>(premiere - exercice.etiquettes.begin());
    // The colour the instruction names first is the one the pupil will want.
    qsizetype meilleur = 0;
    for (std::size_t i = 0; i < kNombreCouleurs; ++i) {
        // For the instruction "Surligne en rouge les verbes puis en jaune les noms", rouge has the
        // smaller rank, so red (1) is selected.
        if (choix.visibles[i] && rangs[i] > 0 && (meilleur == 0 || rangs[i] < meilleur)) {
            meilleur = rangs[i];
            choix.choisie = static_cast<int>(i);
        }
    }
    return choix;
}

FondElement FondDeLOption(int option) {
    static constexpr std::array<FondElement, kNombreCouleurs> fonds = {FondElement::Jaune, FondElement::Rouge,
                                                                       FondElement::Bleu, FondElement::Vert};
    // Out-of-range options are clamped: -1 gives yellow and 7 gives green.
    return fonds[static_cast<std::size_t>(std::clamp(option, 0, kNombreCouleurs - 1))];
}

// choix_ is built from exercice_ after the move; this works because exercice_ is declared before
// choix_.
PartieSurligne::PartieSurligne(ExerciceSurligne exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi), choix_(ChoixDesCouleurs(exercice_)) {}

void PartieSurligne::Prepare() {
    morceaux_ = DecoupeSurligne(exercice_.texte);
    elements_.clear();
    // Reset before counting, so a second Prepare does not add to the first count.
    suivi_.compteurs.ATrouver = 0;
    for (const MorceauSurligne& m : std::as_const(morceaux_)) {
        if (m.genre == MorceauSurligne::Genre::Element) {
            elements_.append({m.texte, m.marque});
        }
    }
    // In colour mode any mark is a target except green under "Hors sélection"; in the other modes
    // only red is.
    for (int i = 0; i < elements_.size(); ++i) {
        if (EstCible(i)) {
            ++suivi_.compteurs.ATrouver;
        }
    }
}

bool PartieSurligne::EstCible(int element) const {
    const int marque = elements_[element].marque;
    if (exercice_.mode != ModeSurligne::Couleur) {
        return marque == 1;
    }
    return marque >= 0 && (marque != 3 || !exercice_.HorsSelection());
}

// Every element is frozen and purple; only targets get their background or their line.
void PartieSurligne::MontreSolution() {
    for (ElementSurligne& e : elements_) {
        e.couleur = TexteElement::Violet;
        e.fige = true;
        if (exercice_.mode == ModeSurligne::Couleur) {
            if (e.marque >= 0 && (e.marque != 3 || !exercice_.HorsSelection())) {
                e.fond = FondDeLOption(e.marque);
            }
        } else if (e.marque == 1) {
            (exercice_.mode == ModeSurligne::Souligne ? e.souligne : e.barre) = true;
        }
    }
}

void PartieSurligne::Commence() {
    for (ElementSurligne& e : elements_) {
        // Keeps only text and mark, so every other field returns to its default: not frozen, white
        // background, black text, no line.
        e = {e.texte, e.marque};
    }
}

// JauneFonce, Gris and Blanc belong to no option, so they give "".
QString PartieSurligne::LibelleDuFond(FondElement fond) const {
    for (int i = 0; i < kNombreCouleurs; ++i) {
        if (FondDeLOption(i) == fond) {
            return exercice_.etiquettes[static_cast<std::size_t>(i)];
        }
    }
    return {};
}

// For an element "chat" marked red, the key is "{", the red mark, "chat" and "}", and the line is
// read from there to the next "\n".
QString PartieSurligne::LigneDeCommentaire(int element) const {
    const ElementSurligne& e = elements_[element];
    if (e.marque < 0) {
        return {};
    }
    const QString cle = Marque(e.marque) + e.texte + u'}';
    const qsizetype debut = exercice_.commentaires.indexOf(cle);
    if (debut < 0) {
        return {};
    }
    const qsizetype fin = exercice_.commentaires.indexOf(u'\n', debut);
    const QString ligne = exercice_.commentaires.mid(debut, fin < 0 ? -1 : fin - debut);
    // A line holding only the key carries no comment, so "" is returned.
    return ligne.size() > cle.size() ? ligne : QString();
}

QString PartieSurligne::CommentaireCouleur(int element, const QString& prefixe) const {
    QString ligne = LigneDeCommentaire(element);
    if (ligne.isEmpty()) {
        return {};
    }
    // The opening mark goes first, then every "}" on the line becomes " => ", so "{mark}chat}nom"
    // reads "chat => nom".
    ligne.remove(Marque(elements_[element].marque));
    ligne.replace(u'}', QStringLiteral(" => "));
    return prefixe + ligne;
}

QString PartieSurligne::CommentaireTrait(int element, bool libre) const {
    QString ligne = LigneDeCommentaire(element);
    const int marque = elements_[element].marque;
    // Blue means nothing in these modes: such a line is given as written.
    if (ligne.isEmpty() || marque == 2) {
        return ligne;
    }
    ligne.remove(Marque(marque));
    ligne.replace(u'}', QStringLiteral(" => "));
    if (!libre) {
        return ligne;
    }
    const QString geste =
        exercice_.mode == ModeSurligne::Barre ? QStringLiteral("barrer") : QStringLiteral("souligner");
    // Blue has already returned above, so "On ne doit pas" covers green here.
    const QString debut = marque == 1   ? QStringLiteral("On doit ")
                          : marque == 0 ? QStringLiteral("On peut ")
                                        : QStringLiteral("On ne doit pas ");
    return debut + geste + QStringLiteral(" : ") + ligne;
}

// Runs on Passer, on success after Verifie, and when Clique leaves nothing to find.
void PartieSurligne::Termine() {
    for (ElementSurligne& e : elements_) {
        e.fige = true;
    }
    // The error line goes to the collector without the markup.
    for (int m = 0; m < kNombreCouleurs; ++m) {
        suivi_.traceErreurs.remove(Marque(m));
    }
    suivi_.traceErreurs.remove(u'}');
}

PartieSurligne::Effet PartieSurligne::Clique(int element, int option) {
    Effet effet;
    // Out-of-range and frozen elements give an effect with every flag false.
    if (element < 0 || element >= elements_.size() || elements_[element].fige) {
        return effet;
    }
    ElementSurligne& e = elements_[element];
    const bool couleur = exercice_.mode == ModeSurligne::Couleur;
    bool& trait = exercice_.mode == ModeSurligne::Barre ? e.barre : e.souligne;
    const FondElement fondChoisi = FondDeLOption(option);
    if (!exercice_.autocorrection) {
        effet.change = true;
        if (couleur) {
            // Without auto-correction, clicking the same colour again clears it, and another
            // colour replaces it; the counters wait for Verifie.
            e.fond = e.fond == fondChoisi ? FondElement::Blanc : fondChoisi;
        } else {
            trait = !trait;
            if (!trait) {
                effet.sons.append({element, CueSurligne::Annule, false});
            }
        }
        return effet;
    }
    bool reussi = false;
    if (couleur) {
        // Under auto-correction only white elements are judged; a target left white after a wrong
        // colour can be tried again.
        if (e.fond != FondElement::Blanc) {
            return effet;
        }
        effet.change = true;
        effet.commentaireChange = true;
        effet.commentaire = CommentaireCouleur(element, QString());
        if (e.marque >= 0 && FondDeLOption(e.marque) == fondChoisi) {
            // A right yellow is shown as JauneFonce with white text; the other colours keep their
            // own background.
            e.fond = option == 0 ? FondElement::JauneFonce : fondChoisi;
            e.couleur = TexteElement::Blanc;
            e.fige = true;
            ++suivi_.compteurs.Trouves;
            effet.couleurCommentaire = TexteElement::Vert;
            reussi = true;
        } else {
            ++suivi_.compteurs.Erreurs;
            effet.sons.append({element, CueSurligne::Echec, false});
            // The error line gets "label <-> text - ", naming the option that was wrongly used.
            suivi_.traceErreurs += exercice_.etiquettes[static_cast<std::size_t>(option)] +
                                   QStringLiteral(" <-> ") + e.texte + QStringLiteral(" - ");
            effet.couleurCommentaire = TexteElement::RougeFonce;
            // What is no target is done with; a target may be tried with another colour.
            if (e.marque < 0 || (e.marque == 3 && !choix_.visibles[3])) {
                e.couleur = TexteElement::RougeFonce;
                e.fige = true;
            }
        }
    } else {
        // The trait modes judge each element once: all three outcomes below freeze it.
        if (trait || e.fond == FondElement::Gris || e.couleur == TexteElement::RougeFonce) {
            return effet;
        }
        effet.change = true;
        effet.commentaireChange = true;
        effet.commentaire = CommentaireTrait(element, false);
        if (e.marque == 1) {
            e.couleur = TexteElement::Vert;
            trait = true;
            ++suivi_.compteurs.Trouves;
            effet.couleurCommentaire = TexteElement::Vert;
            reussi = true;
        } else if (e.marque == 0) {
            e.fond = FondElement::Gris;
            effet.couleurCommentaire = TexteElement::Violet;
            effet.sons.append({element, CueSurligne::Possible, false});
        } else {
            e.couleur = TexteElement::RougeFonce;
            effet.couleurCommentaire = TexteElement::RougeFonce;
            ++suivi_.compteurs.Erreurs;
            effet.sons.append({element, CueSurligne::Echec, false});
            suivi_.traceErreurs += e.texte + QStringLiteral(" - ");
        }
        e.fige = true;
    }
    // When nothing is to be found, the first judged click ends the screen, since Restants is
    // already 0.
    if (Restants() <= 0) {
        Termine();
        effet.fin = true;
    } else if (reussi && !effet.commentaire.isEmpty()) {
        // A found element with a comment: the pupil hears the success while reading it.
        effet.sons.append({element, CueSurligne::Reussi, true});
    }
    return effet;
}

PartieSurligne::Verification PartieSurligne::Verifie(bool passer) {
    Verification v;
    const auto ajoute = [&v](const QString& commentaire) {
        if (!commentaire.isEmpty()) {
            v.commentaires += commentaire + u'|';
        }
    };
    // Records a wrong background in the error line as "label : text - ", which names no label for
    // backgrounds outside the options.
    const auto erreur = [&](int i) {
        ElementSurligne& e = elements_[i];
        ++suivi_.compteurs.Erreurs;
        suivi_.traceErreurs +=
            LibelleDuFond(e.fond) + QStringLiteral(" : ") + e.texte + QStringLiteral(" - ");
    };
    for (int i = 0; i < elements_.size(); ++i) {
        ElementSurligne& e = elements_[i];
        if (e.fige) {
            continue;
        }
        if (exercice_.mode == ModeSurligne::Couleur) {
            // Elements that are not black have already been judged and shown, so they are skipped.
            if (e.couleur != TexteElement::Noir) {
                continue;
            }
            const bool peint = e.fond != FondElement::Blanc;
            // A non-target that was painted is an error: the paint goes, its text turns red, and
            // it is frozen; unpainted, it is left alone.
            if (e.marque < 0 || (e.marque == 3 && exercice_.HorsSelection())) {
                if (!peint) {
                    continue;
                }
                erreur(i);
                e.fond = FondElement::Blanc;
                e.couleur = TexteElement::Rouge;
                e.fige = true;
                v.sons.append({i, CueSurligne::Echec, true});
                if (e.marque == 3) {
                    ajoute(CommentaireCouleur(i, QStringLiteral("Il ne faut pas surligner : ")));
                }
                continue;
            }
            const QString nom = QString::fromLatin1(kNomsCouleurs[static_cast<std::size_t>(e.marque)]);
            const FondElement attendu = FondDeLOption(e.marque);
            if (e.fond == attendu) {
                ++suivi_.compteurs.Trouves;
                e.couleur = TexteElement::Blanc;
                e.fige = true;
                ajoute(CommentaireCouleur(i, QStringLiteral("Il fallait effectivement mettre en ") + nom +
                                                 QStringLiteral(" : ")));
                continue;
            }
            // A wrong colour counts as an error; on Vérifier it is cleared and the element stays
            // open for another try.
            if (peint) {
                erreur(i);
                if (!passer) {
                    e.fond = FondElement::Blanc;
                    v.sons.append({i, CueSurligne::Echec, true});
                    continue;
                }
            }
            // On Passer, a target still unfound, painted wrongly or not at all, is shown with its
            // expected colour in red text.
            if (passer) {
                e.fond = attendu;
                e.couleur = TexteElement::Rouge;
                e.fige = true;
                ajoute(CommentaireCouleur(i, QStringLiteral("Il aurait fallu mettre en ") + nom +
                                                 QStringLiteral(" : ")));
            }
            continue;
        }
        bool& trait = exercice_.mode == ModeSurligne::Barre ? e.barre : e.souligne;
        // Every lined element is frozen with the free-form comment, which starts "On doit", "On
        // peut" or "On ne doit pas".
        if (trait) {
            if (e.marque == 1) {
                ++suivi_.compteurs.Trouves;
                e.couleur = TexteElement::Vert;
            } else if (e.marque == 0) {
                e.fond = FondElement::Gris;
                e.souligne = e.barre = false;
                v.sons.append({i, CueSurligne::Possible, true});
            } else {
                ++suivi_.compteurs.Erreurs;
                e.couleur = TexteElement::RougeFonce;
                e.souligne = e.barre = false;
                v.sons.append({i, CueSurligne::Echec, true});
                suivi_.traceErreurs += e.texte + QStringLiteral(" - ");
            }
            ajoute(CommentaireTrait(i, true));
            e.fige = true;
        } else if (passer && e.marque == 1) {
            e.couleur = TexteElement::RougeFonce;
            trait = true;
            e.fige = true;
            ajoute(CommentaireTrait(i, true));
        }
    }
    // Passer ends the screen whatever is left; Vérifier ends it only when nothing remains.
    if (passer) {
        Termine();
        v.issue = IssueVerification::Passe;
    } else if (Restants() > 0) {
        v.issue = IssueVerification::Continue;
    } else {
        Termine();
        v.issue = IssueVerification::Reussi;
    }
    return v;
}
