/*
 * Reads and plays a sorting exercise: items from several series are shuffled into one pool, drawn
 * one at a time and placed under a series heading. Prepare fills the expected items of each series
 * and the pool. Commence empties the lists and draws the first item, then Place, Reprend and
 * Verifie move the current item between the pool and the lists. Passe shows what was left to find.
 * Counts and error traces go to the shared SuiviEcran, so Prepare must run before Commence and
 * before any placing.
 */
#include "regles/PartieAssocie.h"

#include "regles/Globales.h"
#include "regles/Hasard.h"
#include "regles/Script.h"

#include <algorithm>
#include <utility>

namespace {
const QString kCorrige = QStringLiteral("-------- CORRIGÉ ------");
} // namespace

int ExerciceAssocie::NombreSeries() const {
    // Counts up to the highest series present: when series 2 is the last present one, the result
    // is 3, whatever series 1 holds.
    for (int s = kSeriesMax - 1; s >= 0; --s) {
        if (Presente(s)) {
            return s + 1;
        }
    }
    return 0;
}

ExerciceAssocie LitExerciceAssocie(const QString& texteFichier) {
    const auto cle = [&](const QString& nom) { return LitCle(nom, texteFichier); };
    ExerciceAssocie exercice;
    for (int s = 0; s < kSeriesMax; ++s) {
        exercice.etiquettes[s] = cle(QStringLiteral("[ETIQ%1]").arg(s));
        exercice.items[s] = cle(QStringLiteral("[ITEMS%1]").arg(s));
    }
    // Only a value of exactly 1 ticks an option.
    exercice.vertical = ValeurNombre(cle(QStringLiteral("[VERTIC]"))) == 1.0;
    exercice.montrer = ValeurNombre(cle(QStringLiteral("[MONTRER]"))) == 1.0;
    exercice.autocorrection = ValeurNombre(cle(QStringLiteral("[AUTOCORRECTION]"))) == 1.0;
    return exercice;
}

QStringList ItemsDe(const QString& valeur) {
    QStringList items = valeur.split(u'|');
    // Empty pieces are dropped: "a||b|" gives "a" and "b".
    items.removeAll(QString());
    return items;
}

QList<MorceauItem> MorceauxItem(const QString& item) {
    QList<MorceauItem> morceaux;
    QString enCours;
    bool souligne = false;
    // '<' starts underlined text and '>' ends it, and each marker closes the piece before it: "le
    // <chat> dort" gives "le " plain, "chat" underlined and " dort" plain.
    for (const QChar c : item) {
        if (c != u'<' && c != u'>') {
            enCours += c;
            continue;
        }
        if (!enCours.isEmpty()) {
            morceaux.append({enCours, souligne});
            enCours.clear();
        }
        souligne = c == u'<';
    }
    // A last piece of spaces only is dropped, though spaces between two markers are kept.
    if (!enCours.trimmed().isEmpty()) {
        morceaux.append({enCours, souligne});
    }
    return morceaux;
}

QString EntreeListe::Affichage() const {
    return valide ? QStringLiteral("=> ") + texte : texte;
}

PartieAssocie::PartieAssocie(ExerciceAssocie exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi), nombre_(exercice_.NombreSeries()) {}

bool ExerciceAssocie::Vide() const {
    // An empty first series makes the whole exercise empty, whatever the other series hold.
    if (items[0].trimmed().isEmpty()) {
        return true;
    }
    for (int s = 0; s < NombreSeries(); ++s) {
        if (Presente(s) && !ItemsDe(items[s]).isEmpty()) {
            return false;
        }
    }
    return true;
}

QString PartieAssocie::Titre(int serie) const {
    return QString(exercice_.etiquettes[serie]).replace(u'|', kFinLigne);
}

void PartieAssocie::Prepare() {
    melange_.clear();
    aCourant_ = titresActifs_ = false;
    courant_.clear();
    for (int s = 0; s < kSeriesMax; ++s) {
        listes_[s].clear();
        // The items of a series with no heading could never be placed: they are left out.
        attendus_[s] = s < nombre_ && Presente(s) ? ItemsDe(exercice_.items[s]) : QStringList();
        melange_ += attendus_[s];
        // With montrer the lists start out showing every expected item; Commence clears them again
        // before play.
        if (exercice_.montrer) {
            for (const QString& item : std::as_const(attendus_[s])) {
                listes_[s].append({item});
            }
        }
    }
    // Only the items kept for play count as to be found.
    suivi_.compteurs.ATrouver = static_cast<std::int16_t>(melange_.size());
}

void PartieAssocie::Commence() {
    for (auto& liste : listes_) {
        liste.clear();
    }
    Tire();
}

void PartieAssocie::Tire() {
    if (melange_.isEmpty()) {
        return;
    }
    const auto rang =
        std::min<qsizetype>(static_cast<qsizetype>(LeHasard().Tire() * melange_.size()), melange_.size() - 1);
    courant_ = melange_.takeAt(rang);
    aCourant_ = true;
    titresActifs_ = true;
}

PartieAssocie::Effet PartieAssocie::Place(int serie) {
    // With no item waiting, or a heading out of range or not present, nothing happens and a
    // default Effet is returned.
    if (!aCourant_ || serie < 0 || serie >= nombre_ || !Presente(serie)) {
        return {};
    }
    if (exercice_.autocorrection) {
        // With autocorrection, a wrong heading keeps the item in hand, counts an error and logs
        // "heading -> item - "; a right heading counts as found at once.
        if (!attendus_[serie].contains(courant_)) {
            ++suivi_.compteurs.Erreurs;
            suivi_.traceErreurs += Titre(serie) + QStringLiteral(" -> ") + courant_ + QStringLiteral(" - ");
            return {true, true};
        }
        ++suivi_.compteurs.Trouves;
    }
    listes_[serie].append({courant_});
    courant_.clear();
    aCourant_ = false;
    titresActifs_ = false;
    if (!melange_.isEmpty()) {
        Tire();
        return {true};
    }
    // Last item placed: the returned Effet depends on whether autocorrection has already checked
    // every item one by one.
    return {true, false, false, !exercice_.autocorrection, exercice_.autocorrection};
}

PartieAssocie::Effet PartieAssocie::Reprend(int serie, int entree) {
    // Taking an item back is refused under autocorrection, and for an entry already confirmed or
    // shown as the correction.
    if (exercice_.autocorrection || serie < 0 || serie >= nombre_ || entree < 0 ||
        entree >= listes_[serie].size() || listes_[serie][entree].valide || listes_[serie][entree].corrige) {
        return {};
    }
    // An item still in hand goes back to the pool before the taken-back one replaces it, so that
    // none is lost.
    if (aCourant_) {
        melange_.append(courant_);
    }
    courant_ = listes_[serie].takeAt(entree).texte;
    aCourant_ = true;
    titresActifs_ = true;
    return {true, false, true};
}

int PartieAssocie::Verifie() {
    // A waiting item goes back with the others, so that nothing to place is lost.
    if (aCourant_) {
        melange_.append(courant_);
        courant_.clear();
        aCourant_ = false;
    }
    titresActifs_ = false;
    int faux = 0;
    for (int s = 0; s < nombre_; ++s) {
        QList<EntreeListe>& liste = listes_[s];
        // Walks each list backwards, so that removeAt(i) does not shift the entries still to
        // visit.
        for (qsizetype i = liste.size() - 1; i >= 0; --i) {
            EntreeListe& entree = liste[i];
            if (entree.valide) {
                continue;
            }
            // removeOne consumes one expected copy. An item placed twice in a series that expects
            // it once counts once as right (the later entry) and once as wrong.
            if (attendus_[s].removeOne(entree.texte)) {
                entree.valide = true;
                if (!exercice_.autocorrection) {
                    // Under autocorrection, Place has already counted this find.
                    ++suivi_.compteurs.Trouves;
                }
                continue;
            }
            ++suivi_.compteurs.Erreurs;
            suivi_.traceErreurs += entree.texte + QStringLiteral(" - ");
            // A wrong item goes back to the pool to be drawn again; faux counts these for the
            // caller, and no new item is drawn here.
            melange_.append(entree.texte);
            liste.removeAt(i);
            ++faux;
        }
    }
    return faux;
}

void PartieAssocie::Passe() {
    for (int s = 0; s < nombre_; ++s) {
        if (attendus_[s].isEmpty()) {
            continue;
        }
        // Each series still missing items gets a correction heading, then those items, all marked
        // corrige so that Reprend cannot take them; the pool is then emptied, so nothing more is
        // drawn.
        listes_[s].append({kCorrige, false, true});
        for (const QString& item : std::as_const(attendus_[s])) {
            listes_[s].append({item, false, true});
        }
    }
    melange_.clear();
}
