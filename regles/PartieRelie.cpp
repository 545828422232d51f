/*
 * Reads a linking exercise and runs it on the shared SuiviEcran counters. Each RangeeRelie names
 * the pair whose text stands on each of its sides, so moving a text means exchanging pair indexes
 * between rows. prises_ marks the pairs already found: texts shared by several pairs are then
 * matched by content, and no pair is claimed twice. Prepare builds aligned rows and Commence
 * shuffles them apart. Clique then either links freely, for Verifie to judge later, or with
 * auto-correction accepts only a link that forms a free pair. Passe closes the rows still open.
 */
#include "regles/PartieRelie.h"

#include "regles/Globales.h"
#include "regles/Melange.h"
#include "regles/Script.h"

#include <algorithm>
#include <utility>

ExerciceRelie LitExerciceRelie(const QString& texteFichier) {
    const auto cle = [&](const char* nom) { return LitCle(QString::fromLatin1(nom), texteFichier); };
    ExerciceRelie exercice;
    QStringList lignes;
    for (const QString& ligne : cle("[EXERCICE]").split(u'|')) {
        // A line with no "/" has no right text to link to: the editor never writes one.
        if (!ligne.trimmed().isEmpty() && ligne.contains(u'/')) {
            lignes.append(ligne);
        }
    }
    // The sort is stable: lines equal but for case keep their file order.
    std::stable_sort(lignes.begin(), lignes.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    for (const QString& ligne : std::as_const(lignes)) {
        const qsizetype barre = ligne.indexOf(u'/');
        // The line is cut at the first "/": "a/b/c" gives the pair a and b/c.
        exercice.paires.append({ligne.left(barre), ligne.mid(barre + 1)});
    }
    // Only a value of exactly 1 turns an option on.
    exercice.montrer = ValeurNombre(cle("[MONTRER]")) == 1.0;
    exercice.autocorrection = ValeurNombre(cle("[AUTOCORRECTION]")) == 1.0;
    return exercice;
}

namespace {

Cote Autre(Cote cote) {
    return cote == Cote::Gauche ? Cote::Droite : Cote::Gauche;
}

// The left order: drawn again until no row gets a left text beside the right text of its own pair.
// The draws are bounded, so that a poor random source cannot hold the screen: the right order
// moved round by one row always differs from it everywhere.
QList<int> OrdreGauche(const QList<int>& droite) {
    const auto differe = [&](const QList<int>& ordre) {
        for (int i = 0; i < ordre.size(); ++i) {
            if (ordre[i] == droite[i]) {
                return false;
            }
        }
        return true;
    };
    const int nombre = static_cast<int>(droite.size());
    // With one row no order can differ, so the single pair stays on its row.
    if (nombre < 2) {
        return droite;
    }
    for (int tirage = 0; tirage < 51; ++tirage) {
        QList<int> ordre = OrdreTire(nombre);
        if (differe(ordre)) {
            return ordre;
        }
    }
    QList<int> tourne(nombre);
    for (int i = 0; i < nombre; ++i) {
        // Example: droite [2, 0, 1] gives [0, 1, 2], which differs from droite at every row.
        tourne[i] = droite[(i + 1) % nombre];
    }
    return tourne;
}

} // namespace

PartieRelie::PartieRelie(ExerciceRelie exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi) {}

const QString& PartieRelie::Texte(Cote cote, int rangee) const {
    const RangeeRelie& r = rangees_[rangee];
    // Rows hold pair indexes; the text is read from the left or right half of the pair named for
    // that side.
    return cote == Cote::Gauche ? exercice_.paires[r.gauche].gauche : exercice_.paires[r.droite].droite;
}

void PartieRelie::Prepare() {
    const int nombre = static_cast<int>(exercice_.paires.size());
    const AspectRelie aspect = exercice_.montrer ? AspectRelie::Apercu : AspectRelie::Libre;
    rangees_.clear();
    for (int i = 0; i < nombre; ++i) {
        // Row i holds pair i on both sides, so the pairs show already matched, in Apercu colours
        // with [MONTRER].
        rangees_.append({i, i, false, false, aspect, aspect});
    }
    prises_ = QList<bool>(nombre, false);
    selGauche_ = selDroite_ = -1;
    suivi_.compteurs.ATrouver = static_cast<std::int16_t>(nombre);
}

void PartieRelie::Commence() {
    const QList<int> droite = OrdreTire(static_cast<int>(rangees_.size()));
    const QList<int> gauche = OrdreGauche(droite);
    for (int i = 0; i < rangees_.size(); ++i) {
        // gauche[i] and droite[i] are the rows that receive pair i's left and right texts.
        // OrdreGauche keeps them apart for every i, so with two rows or more no row shows both
        // halves of one pair.
        rangees_[gauche[i]].gauche = i;
        rangees_[droite[i]].droite = i;
    }
    for (RangeeRelie& r : rangees_) {
        // Rebuilding each row from its two indexes alone resets relie, trouve and both aspects,
        // which drops the [MONTRER] colours.
        r = {r.gauche, r.droite};
    }
    prises_.fill(false);
    selGauche_ = selDroite_ = -1;
}

bool PartieRelie::TousRelies() const {
    return std::all_of(rangees_.cbegin(), rangees_.cend(), [](const RangeeRelie& r) { return r.relie; });
}

int PartieRelie::PaireLibre(const QString& gauche, const QString& droite) const {
    for (int p = 0; p < exercice_.paires.size(); ++p) {
        // Texts are compared, not indexes: when two pairs share both texts, the first unclaimed
        // one in sorted order is returned.
        if (!prises_[p] && exercice_.paires[p].gauche == gauche && exercice_.paires[p].droite == droite) {
            return p;
        }
    }
    return -1;
}

void PartieRelie::MarqueTrouve(int rangee, int paire) {
    prises_[paire] = true;
    ++suivi_.compteurs.Trouves;
    RangeeRelie& r = rangees_[rangee];
    r.relie = r.trouve = true;
    r.aspectGauche = r.aspectDroit = AspectRelie::Trouve;
}

void PartieRelie::Relie(Cote premier, int rangeeDuSecond) {
    // Needs a selection on the first side. Example: left selected on row 2, right clicked on row
    // 5. Row 2's left text and aspect move to row 5, and row 5's move to row 2. Only row 5 becomes
    // linked.
    const int depart = Selection(premier);
    RangeeRelie& a = rangees_[depart];
    RangeeRelie& b = rangees_[rangeeDuSecond];
    if (premier == Cote::Gauche) {
        std::swap(a.gauche, b.gauche);
        std::swap(a.aspectGauche, b.aspectGauche);
    } else {
        std::swap(a.droite, b.droite);
        std::swap(a.aspectDroit, b.aspectDroit);
    }
    b.relie = true;
    b.aspectGauche = b.aspectDroit = AspectRelie::Relie;
    selGauche_ = selDroite_ = -1;
}

void PartieRelie::Delie(int rangee) {
    RangeeRelie& r = rangees_[rangee];
    r.relie = false;
    r.aspectGauche = r.aspectDroit = AspectRelie::Libre;
}

PartieRelie::Effet PartieRelie::Clique(Cote cote, int rangee) {
    if (rangee < 0 || rangee >= rangees_.size()) {
        return {};
    }
    RangeeRelie& r = rangees_[rangee];
    const Cote autre = Autre(cote);
    // Without auto-correction, a click on a linked row undoes the link unless that row was found,
    // and any other click selects. A selection on each side links them at once.
    if (!exercice_.autocorrection) {
        SelectionDe(cote) = -1;
        if (r.relie) {
            if (r.trouve) {
                return {true};
            }
            Delie(rangee);
            return {true, true};
        }
        SelectionDe(cote) = rangee;
        if (Selection(autre) >= 0) {
            Relie(autre, rangee);
        }
        return {true};
    }

    const AspectRelie aspect = cote == Cote::Gauche ? r.aspectGauche : r.aspectDroit;
    // Found texts and texts refused just now ignore clicks.
    if (aspect == AspectRelie::Trouve || aspect == AspectRelie::Refuse) {
        return {};
    }
    SelectionDe(cote) = rangee;
    // Each accepted click clears every Refuse mark, so a refused text is clickable again after the
    // next click.
    for (RangeeRelie& autreRangee : rangees_) {
        for (AspectRelie* a : {&autreRangee.aspectGauche, &autreRangee.aspectDroit}) {
            if (*a == AspectRelie::Refuse) {
                *a = AspectRelie::Libre;
            }
        }
    }
    if (Selection(autre) < 0) {
        return {true};
    }
    // Both sides are selected here, one of them being the clicked row.
    const int paire = PaireLibre(Texte(Cote::Gauche, selGauche_), Texte(Cote::Droite, selDroite_));
    if (paire >= 0) {
        // The first-selected text comes to the clicked row, which then holds the found pair.
        Relie(autre, rangee);
        MarqueTrouve(rangee, paire);
        return {true, false, false, TousRelies()};
    }
    // Refused: the text clicked second turns dark red and is let go; the first stays selected.
    ++suivi_.compteurs.Erreurs;
    // The trace names the first selected text, then the refused one.
    suivi_.traceErreurs += Texte(autre, Selection(autre)) + QStringLiteral(" <-> ") + Texte(cote, rangee) +
                           QStringLiteral(" - ");
    (cote == Cote::Gauche ? r.aspectGauche : r.aspectDroit) = AspectRelie::Refuse;
    SelectionDe(cote) = -1;
    return {true, false, true};
}

int PartieRelie::Verifie() {
    selGauche_ = selDroite_ = -1;
    int faux = 0;
    for (int i = 0; i < rangees_.size(); ++i) {
        const RangeeRelie& r = rangees_[i];
        // Unlinked rows and rows already found are left alone.
        if (!r.relie || r.trouve) {
            continue;
        }
        // Example: with pairs chat/cat and chien/dog, a row linked as chien <-> cat forms no free
        // pair. Erreurs rises, the trace gets "chien <-> cat / " and the row comes apart.
        const int paire = PaireLibre(Texte(Cote::Gauche, i), Texte(Cote::Droite, i));
        if (paire >= 0) {
            MarqueTrouve(i, paire);
            continue;
        }
        ++suivi_.compteurs.Erreurs;
        suivi_.traceErreurs +=
            Texte(Cote::Gauche, i) + QStringLiteral(" <-> ") + Texte(Cote::Droite, i) + QStringLiteral(" / ");
        Delie(i);
        ++faux;
    }
    return faux;
}

void PartieRelie::Passe() {
    selGauche_ = selDroite_ = -1;
    // Each open row takes a pair of its left text not yet found, and the right text of that pair
    // from an open row: every right text is shown once, even when two pairs share a left text.
    for (int i = 0; i < rangees_.size(); ++i) {
        // Every row before i is already found or was closed by an earlier turn, so the search for
        // the matching right text can start at i.
        if (rangees_[i].trouve) {
            continue;
        }
        const QString& gauche = Texte(Cote::Gauche, i);
        int paire = -1;
        for (int p = 0; p < exercice_.paires.size() && paire < 0; ++p) {
            if (!prises_[p] && exercice_.paires[p].gauche == gauche) {
                paire = p;
            }
        }
        for (int j = i; paire >= 0 && j < rangees_.size(); ++j) {
            if (!rangees_[j].trouve && Texte(Cote::Droite, j) == exercice_.paires[paire].droite) {
                std::swap(rangees_[i].droite, rangees_[j].droite);
                prises_[paire] = true;
                break;
            }
        }
        RangeeRelie& r = rangees_[i];
        // The row is closed even when no free pair was found for it. Trouves is not raised, so
        // Restants still counts these rows.
        r.relie = r.trouve = true;
        r.aspectGauche = r.aspectDroit = AspectRelie::Montre;
    }
}
