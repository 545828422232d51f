/*
 * Runs the rules of a cloze exercise in one of three modes: typing answers (Saisie), choosing
 * labels from a shuffled pool and dropping them into holes (Etiquettes), or placing one label at a
 * time from a queue (Sequence). LitExerciceTrous reads the exercise keys, then Demarre builds one
 * TrouEnJeu per hole from AnalyseTrous; every later call indexes enJeu_ or sequence_[0], so
 * Demarre must come first and return true. MontreSolution may show the answers, Commence opens the
 * holes, and the gestures and Verifie update the holes, the shared SuiviEcran counters and error
 * trace, and return an Effet telling the window what to do. A hole counts as found once its tag is
 * emptied, which also locks it.
 */
#include "regles/PartieTrous.h"

#include "regles/EtiquettesTrous.h"
#include "regles/Script.h"

#include <algorithm>

namespace {
// Prompts exposed through Commentaire() at each stage; the separator closes every entry of the
// error trace, so a non-empty trace always ends with it.
const QString kCommentaireSaisie = QStringLiteral("Complétez les trous");
const QString kCommentaireEtiquettes = QStringLiteral("Cliquez sur une étiquette puis sur sa destination");
const QString kCommentaireSequence = QStringLiteral("Cliquez sur la destination");
const QString kCommentaireAnnuler = QStringLiteral("Cliquez sur un élément placé pour l'annuler.");
const QString kSeparateurErreurs = QStringLiteral(" - ");
} // namespace

ExerciceTrous LitExerciceTrous(const QString& texteFichier) {
    const auto cle = [&](const char* nom) { return LitCle(QString::fromLatin1(nom), texteFichier); };
    // A flag is on when the number it holds is 1: "0.6" or "1.4" do not round to it.
    const auto drapeau = [&](const char* nom) { return ValeurNombre(cle(nom)) == 1.0; };
    ExerciceTrous exercice;
    exercice.texte = TexteDeLExercice(cle("[EXERCICE]"));
    exercice.montrer = drapeau("[MONTRER]");
    exercice.autocorrection = drapeau("[AUTOCORRECTION]");
    exercice.tolerance.majuscules = drapeau("[TMAJ]");
    exercice.tolerance.accents = drapeau("[TACC]");
    // [DRAG] is tested first, so a file with both [DRAG] and [SEQ] plays in label mode; with
    // neither, the mode stays Saisie.
    if (drapeau("[DRAG]")) {
        exercice.mode = ModeTrous::Etiquettes;
    } else if (drapeau("[SEQ]")) {
        exercice.mode = ModeTrous::Sequence;
    }
    // In typing mode [INTRUS] is never read, so intrus stays empty.
    if (exercice.mode != ModeTrous::Saisie) {
        exercice.intrus = cle("[INTRUS]");
    }
    return exercice;
}

PartieTrous::PartieTrous(ExerciceTrous exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi) {}

// Every per-game field is reset before the text is analysed, so a second call starts a fresh game
// rather than adding to the old one.
bool PartieTrous::Demarre() {
    trous_ = AnalyseTrous(exercice_.texte);
    enJeu_.clear();
    pool_.clear();
    placement_.Vide();
    sequence_.clear();
    file_.clear();
    fileEpuisee_ = false;
    trouCourant_ = 0;
    commentaire_.clear();
    // With no hole everything is left empty; Commence would then index enJeu_[0], so the caller
    // must stop on false.
    if (trous_.isEmpty()) {
        return false;
    }
    enJeu_.reserve(trous_.size());
    for (const Trou& trou : trous_) {
        enJeu_.append({QString(), trou.reponse, EtatTrou::Ouvert});
        // Every answer goes into the pool, duplicates kept: two holes answered "le" give two "le"
        // labels.
        pool_.append(trou.reponse);
    }
    // The counter is 16-bit, hence the cast.
    suivi_.compteurs.ATrouver = static_cast<std::int16_t>(trous_.size());
    if (exercice_.mode == ModeTrous::Etiquettes) {
        // Empty pieces are skipped: "a/b//" adds two intruders.
        for (const QString& intrus : exercice_.intrus.split(u'/')) {
            if (!intrus.isEmpty()) {
                pool_.append(intrus);
            }
        }
    }
    // The permutation covers the whole pool, intruders included; sequence mode uses it only when
    // no explicit order is given.
    const QList<int> permutation = PermutationEtiquettes(pool_.size());
    if (exercice_.mode == ModeTrous::Etiquettes) {
        QStringList legendes;
        for (const int index : permutation) {
            legendes.append(pool_[index]);
        }
        // Remplit leaves every label hidden; they appear only at Commence through MontreTout.
        placement_.Remplit(legendes);
    } else if (exercice_.mode == ModeTrous::Sequence) {
        file_ = exercice_.intrus.isEmpty() ? FileDepuisPool(pool_, permutation)
                                           : FileDepuisOrdre(exercice_.intrus);
        // In sequence mode every hole can receive the single label from the start.
        for (auto& trou : enJeu_) {
            trou.etat = EtatTrou::Destination;
        }
        // The one label starts empty; EtiquetteSuivante loads the first queue item into it, or
        // hides it and marks the queue exhausted when the queue is empty.
        sequence_.append({QString(), false, true});
        EtiquetteSuivante();
        sequence_[0].visible = false; // shown at Commencer
    }
    return true;
}

// The tag is kept, so the holes are shown but not found; Verrouille still locks them through the
// Montre state.
void PartieTrous::MontreSolution() {
    for (auto& trou : enJeu_) {
        trou.texte = trou.tag;
        trou.etat = EtatTrou::Montre;
    }
}

void PartieTrous::Commence() {
    for (auto& trou : enJeu_) {
        trou.texte.clear();
        // Clears the answers MontreSolution showed; this runs before any hole is found, so no
        // found hole is reset here.
        trou.etat = exercice_.mode == ModeTrous::Sequence ? EtatTrou::Destination : EtatTrou::Ouvert;
    }
    switch (exercice_.mode) {
    case ModeTrous::Saisie:
        trouCourant_ = 0;
        // Holes are numbered from 0; the first one takes typing.
        enJeu_[0].etat = EtatTrou::Courant;
        commentaire_ = kCommentaireSaisie;
        break;
    case ModeTrous::Etiquettes:
        placement_.MontreTout();
        commentaire_ = kCommentaireEtiquettes;
        break;
    case ModeTrous::Sequence:
        // The label is shown only when the queue gave it an item in Demarre.
        sequence_[0].visible = !fileEpuisee_;
        commentaire_ = kCommentaireSequence;
        break;
    }
}

void PartieTrous::Termine() {
    placement_.CacheTout();
    for (auto& etiquette : sequence_) {
        etiquette.visible = false;
    }
    commentaire_.clear();
}

// Indexes enJeu_ directly, so trou must be a valid hole index.
bool PartieTrous::Verrouille(int trou) const {
    return enJeu_[trou].Trouve() || enJeu_[trou].etat == EtatTrou::Montre;
}

// A hole that is neither found nor holding text; only such holes become label destinations.
bool PartieTrous::EstVide(int trou) const {
    return !enJeu_[trou].Trouve() && enJeu_[trou].texte.isEmpty();
}

// Emptying the tag is what makes the hole found (TrouEnJeu::Trouve) and locked for every later
// gesture.
void PartieTrous::Trouve(int trou) {
    TrouEnJeu& t = enJeu_[trou];
    ++suivi_.compteurs.Trouves;
    t.texte = t.tag; // as written in the file, not as typed
    t.tag.clear();
    t.etat = EtatTrou::Trouve;
}

void PartieTrous::ErreurSur(int trou, const QString& donne) {
    ++suivi_.compteurs.Erreurs;
    // The context comes from the exercise text around the hole and the given answer, followed by "
    // - ".
    suivi_.traceErreurs += ContexteErreur(exercice_.texte, trous_[trou], donne) + kSeparateurErreurs;
}

// Every unfound hole goes back to Ouvert first, so at most one hole is Courant afterwards.
void PartieTrous::ActiveTrou(int trou) {
    if (exercice_.mode != ModeTrous::Saisie || Verrouille(trou)) {
        return;
    }
    for (auto& t : enJeu_) {
        if (!t.Trouve()) {
            t.etat = EtatTrou::Ouvert;
        }
    }
    enJeu_[trou].etat = EtatTrou::Courant;
    trouCourant_ = trou;
}

Effet PartieTrous::SaisitTexte(int trou, const QString& texte) {
    Effet effet;
    if (Verrouille(trou)) {
        return effet;
    }
    TrouEnJeu& t = enJeu_[trou];
    // The text is stored even without autocorrection, so Verifie can compare it later.
    t.texte = texte;
    if (!exercice_.autocorrection || !CompareReponse(texte, t.tag, exercice_.tolerance)) {
        return effet; // a wrong text counts nothing: the pupil keeps typing
    }
    Trouve(trou);
    effet.trouve = true;
    // When the last hole is found the screen ends and no focus is given.
    if (suivi_.compteurs.Trouves == suivi_.compteurs.ATrouver) {
        effet.reussi = true;
    } else if (trou + 1 < enJeu_.size()) {
        // The next index, even when that hole is already found.
        trouCourant_ = trou + 1;
        // With three holes, finding hole 2 leaves the focus alone, since 2 + 1 is not below 3.
        effet.focus = trouCourant_;
    }
    return effet;
}

// Only Ouvert holes qualify: with trouCourant_ at 1, hole 2 found and hole 3 open, the result is
// 3; nothing before the current hole is looked at.
int PartieTrous::TrouSuivant() const {
    for (int i = trouCourant_ + 1; i < enJeu_.size(); ++i) {
        if (enJeu_[i].etat == EtatTrou::Ouvert) {
            return i;
        }
    }
    return -1;
}

void PartieTrous::ChoisitEtiquette(int etiquette) {
    // A refused choice (hidden label or bad index) leaves the holes as they were.
    if (exercice_.mode != ModeTrous::Etiquettes || !placement_.Choisit(etiquette)) {
        return;
    }
    // Holes that already hold a label keep their state, so only empty holes light up as
    // destinations.
    for (int i = 0; i < enJeu_.size(); ++i) {
        if (EstVide(i)) {
            enJeu_[i].etat = EtatTrou::Destination;
        }
    }
}

void PartieTrous::DestinationsOuvertes() {
    for (auto& trou : enJeu_) {
        if (trou.etat == EtatTrou::Destination) {
            trou.etat = EtatTrou::Ouvert;
        }
    }
}

// Label mode, once a label has gone into a hole: while holes are left empty, a label of the same
// caption is chosen at once; otherwise no hole waits for a label any more.
void PartieTrous::ChoisitSemblable(const QString& legende) {
    // Complet is checked first, so once every hole holds text no further label is chosen and the
    // destinations go dark.
    if (!Complet() && placement_.ChoisitSemblable(legende)) {
        return;
    }
    DestinationsOuvertes();
}

void PartieTrous::EtiquetteSuivante() {
    EtiquetteEnJeu& etiquette = sequence_[0];
    // PrendElement takes the next item off file_; on exhaustion the label is emptied and hidden,
    // and fileEpuisee_ tells ClicTrou and Commence that nothing is left.
    if (const auto element = PrendElement(file_)) {
        etiquette.legende = *element;
        return;
    }
    etiquette.legende.clear();
    etiquette.visible = false;
    fileEpuisee_ = true;
}

void PartieTrous::AnnuleTrou(int trou) {
    TrouEnJeu& t = enJeu_[trou];
    if (exercice_.mode == ModeTrous::Etiquettes) {
        // Reprend returns the first hidden label with the same trimmed caption and deselects every
        // label, so the following loop turns every empty hole, former destinations included, back
        // to Ouvert.
        placement_.Reprend(t.texte);
        t.texte.clear();
        for (int i = 0; i < enJeu_.size(); ++i) {
            if (EstVide(i)) {
                enJeu_[i].etat = EtatTrou::Ouvert;
            }
        }
        return;
    }
    // Sequential: the label's item goes back to the front of the queue and the hole's comes back
    // to the label. A label already put away holds no item: nothing empty is queued.
    EtiquetteEnJeu& etiquette = sequence_[0];
    if (etiquette.visible) {
        file_.prepend(etiquette.legende + u'|');
    }
    etiquette.legende = t.texte;
    etiquette.visible = true;
    // The hole's item is now on the label, so the queue is no longer exhausted even if it was
    // before.
    fileEpuisee_ = false;
    t.texte.clear();
    t.etat = EtatTrou::Destination;
}

// Without autocorrection a click on a filled hole undoes it and a click on an empty one fills it
// unchecked, leaving the judgement to Verifie; with autocorrection the chosen label is compared at
// once, and a wrong label is counted as an error but stays chosen for another try.
Effet PartieTrous::ClicTrou(int trou) {
    Effet effet;
    if (exercice_.mode == ModeTrous::Saisie || Verrouille(trou)) {
        return effet;
    }
    TrouEnJeu& t = enJeu_[trou];
    const bool etiquettes = exercice_.mode == ModeTrous::Etiquettes;
    // In label mode a label counts as chosen only while it is also still in the pool; in sequence
    // mode the label being visible is enough.
    const bool choisie = etiquettes ? placement_.Choisie() >= 0 : sequence_[0].visible;
    if (!exercice_.autocorrection) {
        if (!t.texte.isEmpty()) {
            AnnuleTrou(trou);
            return effet;
        }
        if (!choisie) {
            return effet;
        }
        // The filled hole is marked Ouvert, not Destination, so it is no longer offered as a
        // target.
        t.etat = EtatTrou::Ouvert;
        if (etiquettes) {
            // Place hides the chosen label and returns its caption; the matching copy is then
            // chosen through this class's ChoisitSemblable, which first checks Complet.
            t.texte = placement_.Place(false);
            ChoisitSemblable(t.texte);
            commentaire_ = kCommentaireAnnuler;
        } else {
            t.texte = sequence_[0].legende;
            EtiquetteSuivante();
            if (fileEpuisee_) {
                commentaire_.clear();
            }
        }
        return effet;
    }
    // In sequence mode an empty caption means the queue is exhausted, so there is nothing to
    // place.
    if (!choisie || (!etiquettes && sequence_[0].legende.isEmpty())) {
        return effet;
    }
    // The caption is read before Place, since Place hides the label and clears its chosen flag.
    const QString legende =
        etiquettes ? placement_.Etiquettes()[placement_.Choisie()].legende : sequence_[0].legende;
    if (!CompareReponse(legende, t.tag, exercice_.tolerance)) {
        ErreurSur(trou, legende);
        effet.erreur = true;
        return effet;
    }
    Trouve(trou);
    effet.trouve = true;
    effet.reussi = suivi_.compteurs.Trouves == suivi_.compteurs.ATrouver;
    if (etiquettes) {
        // The returned caption is not needed: Trouve has already put the answer from the file into
        // the hole.
        placement_.Place(false);
        ChoisitSemblable(legende);
    } else {
        EtiquetteSuivante();
        if (fileEpuisee_) {
            commentaire_.clear();
        }
    }
    return effet;
}

// Outer spaces are ignored, so a hole holding only spaces is not complete; found holes hold their
// answer and count.
bool PartieTrous::Complet() const {
    return std::all_of(enJeu_.cbegin(), enJeu_.cend(),
                       [](const TrouEnJeu& t) { return !SansEspacesAutour(t.texte).isEmpty(); });
}

// Each unfound hole is judged once: a right one is found, a wrong one is counted as an error and
// turned Faux, then either solved with passer or shown through montreErreur and emptied.
Effet PartieTrous::Verifie(bool passer, const std::function<void(int)>& montreErreur) {
    for (int i = 0; i < enJeu_.size(); ++i) {
        TrouEnJeu& t = enJeu_[i];
        if (t.Trouve()) {
            continue;
        }
        if (CompareReponse(t.texte, t.tag, exercice_.tolerance)) {
            Trouve(i);
            continue;
        }
        // The trace records the text without its outer spaces.
        ErreurSur(i, SansEspacesAutour(t.texte));
        t.etat = EtatTrou::Faux;
        if (passer) {
            // Emptying the tag locks the hole as found, but the Trouves counter is not raised, so
            // a solved hole never counts towards success.
            t.texte = t.tag;
            t.tag.clear();
            t.etat = EtatTrou::Resolu;
            continue;
        }
        if (montreErreur) {
            montreErreur(i);
        }
        if (exercice_.mode == ModeTrous::Saisie) {
            t.texte.clear();
            t.etat = EtatTrou::Ouvert;
        } else {
            AnnuleTrou(i);
        }
    }
    Effet effet;
    // With passer, reussi is true only if every hole had been found for real.
    effet.reussi = suivi_.compteurs.Trouves >= suivi_.compteurs.ATrouver;
    if (passer || effet.reussi) {
        return effet;
    }
    // The first hole emptied by the check takes the typing focus.
    if (exercice_.mode == ModeTrous::Saisie) {
        for (int i = 0; i < enJeu_.size(); ++i) {
            if (enJeu_[i].etat == EtatTrou::Ouvert) {
                enJeu_[i].etat = EtatTrou::Courant;
                trouCourant_ = i;
                effet.focus = i;
                break;
            }
        }
    }
    // With 5 holes and 3 found, this reads "Il en reste 2 à trouver !".
    commentaire_ = QStringLiteral("Il en reste ") +
                   QString::number(suivi_.compteurs.ATrouver - suivi_.compteurs.Trouves) +
                   QStringLiteral(" à trouver !");
    return effet;
}
