/*
 * Reads a cloze exercise from the file's keys and runs its rules. Demarre builds one play state
 * per hole, plus either the label pool or a single label fed from a queue in sequential mode.
 * Commence resets those states for play. The pupil's gestures (SaisitTexte, ActiveTrou,
 * ChoisitEtiquette, ClicTrou) and Verifie change the states and return an Effet telling the caller
 * what to show. The shared suivi_ holds the found, to-find and error counters, the error trace and
 * the fige flag that stops every gesture. Demarre must have returned true before Commence, which
 * indexes the first hole in typing mode.
 */
#include "screens/PartieTrous.h"

#include "core/Script.h"
#include "screens/EtiquettesTrous.h"

#include <algorithm>

namespace {
const QString kCommentaireSaisie = QStringLiteral("Complétez les trous");
const QString kCommentaireEtiquettes = QStringLiteral("Cliquez sur une étiquette puis sur sa destination");
const QString kCommentaireSequence = QStringLiteral("Cliquez sur la destination");
const QString kCommentaireAnnuler = QStringLiteral("Cliquez sur un élément placé pour l'annuler.");
const QString kSeparateurErreurs = QStringLiteral(" - ");
} // namespace

// Only the value 1 turns a flag on. DRAG is tested first, so a file with both DRAG and SEQ set to
// 1 gives label mode.
ExerciceTrous LitExerciceTrous(const QString& texteFichier) {
    const auto cle = [&](const char* nom) { return LitCle(QString::fromLatin1(nom), texteFichier); };
    ExerciceTrous exercice;
    exercice.texte = TexteDeLExercice(cle("[EXERCICE]"));
    exercice.montrer = ValeurEntiere(cle("[MONTRER]")) == 1;
    exercice.autocorrection = ValeurEntiere(cle("[AUTOCORRECTION]")) == 1;
    exercice.tolerance.majuscules = ValeurEntiere(cle("[TMAJ]")) == 1;
    exercice.tolerance.accents = ValeurEntiere(cle("[TACC]")) == 1;
    if (ValeurEntiere(cle("[DRAG]")) == 1) {
        exercice.mode = ModeTrous::Etiquettes;
    } else if (ValeurEntiere(cle("[SEQ]")) == 1) {
        exercice.mode = ModeTrous::Sequence;
    }
    // The intruder key is read only outside typing mode. In label mode it lists extra labels; in
    // sequential mode it gives the queue's order.
    if (exercice.mode != ModeTrous::Saisie) {
        exercice.intrus = cle("[INTRUS]");
    }
    return exercice;
}

PartieTrous::PartieTrous(ExerciceTrous exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi) {}

bool PartieTrous::Demarre() {
    // Every field is reset before the empty check, so a text without holes leaves no state from an
    // earlier run.
    trous_ = AnalyseTrous(exercice_.texte);
    enJeu_.clear();
    pool_.clear();
    etiquettes_.clear();
    file_.clear();
    fileEpuisee_ = false;
    trouCourant_ = 0;
    commentaire_.clear();
    if (trous_.isEmpty()) {
        return false;
    }
    enJeu_.reserve(trous_.size());
    for (const Trou& trou : trous_) {
        enJeu_.append({QString(), trou.reponse, EtatTrou::Ouvert});
        pool_.append(trou.reponse);
    }
    // The counter is 16 bits wide; the hole count is cast into it unchecked.
    suivi_.compteurs.ATrouver = static_cast<std::int16_t>(trous_.size());
    if (exercice_.mode == ModeTrous::Etiquettes) {
        // Intruders are split on '/' and empty pieces are dropped, so "chat//chien" adds two
        // decoys, and an empty key adds none.
        for (const QString& intrus : exercice_.intrus.split(u'/')) {
            if (!intrus.isEmpty()) {
                pool_.append(intrus);
            }
        }
    }
    // The permutation is indices into pool_, computed once and used for both label order and,
    // without an order string, the queue.
    const QList<int> permutation = PermutationEtiquettes(pool_.size());
    if (exercice_.mode == ModeTrous::Etiquettes) {
        for (const int index : permutation) {
            etiquettes_.append({pool_[index], false, false});
        }
    } else if (exercice_.mode == ModeTrous::Sequence) {
        // An order string takes precedence over the shuffled pool for the queue.
        file_ = exercice_.intrus.isEmpty() ? FileDepuisPool(pool_, permutation)
                                           : FileDepuisOrdre(exercice_.intrus);
        for (auto& trou : enJeu_) {
            trou.etat = EtatTrou::Destination;
        }
        // Sequential mode has exactly one label, at index 0. EtiquetteSuivante gives it the first
        // queued item (or hides it and marks the queue exhausted), then it stays hidden until
        // Commence.
        etiquettes_.append({QString(), false, true});
        EtiquetteSuivante();
        etiquettes_[0].visible = false; // shown at Commencer
    }
    return true;
}

// Freezes play and writes each hole's expected answer (tag) as its text.
void PartieTrous::MontreSolution() {
    suivi_.fige = true;
    for (auto& trou : enJeu_) {
        trou.texte = trou.tag;
        trou.etat = EtatTrou::Montre;
    }
}

void PartieTrous::Commence() {
    for (auto& trou : enJeu_) {
        trou.texte.clear();
        // Every hole's text and state go back to the mode's starting state, found holes included.
        trou.etat = exercice_.mode == ModeTrous::Sequence ? EtatTrou::Destination : EtatTrou::Ouvert;
    }
    suivi_.fige = false;
    switch (exercice_.mode) {
    case ModeTrous::Saisie:
        trouCourant_ = 0;
        // Typing mode starts on hole 0; this indexes enJeu_ unchecked, hence the need for at least
        // one hole.
        enJeu_[0].etat = EtatTrou::Courant;
        commentaire_ = kCommentaireSaisie;
        break;
    case ModeTrous::Etiquettes:
        for (auto& etiquette : etiquettes_) {
            etiquette.visible = true;
            etiquette.choisie = false;
        }
        commentaire_ = kCommentaireEtiquettes;
        break;
    case ModeTrous::Sequence:
        // The label shows again only while the queue still has items.
        etiquettes_[0].visible = !fileEpuisee_;
        commentaire_ = kCommentaireSequence;
        break;
    }
}

void PartieTrous::Termine() {
    for (auto& etiquette : etiquettes_) {
        etiquette.visible = false;
    }
    commentaire_.clear();
}

bool PartieTrous::EstVide(int trou) const {
    return !enJeu_[trou].Trouve() && enJeu_[trou].texte.isEmpty();
}

void PartieTrous::Trouve(int trou) {
    TrouEnJeu& t = enJeu_[trou];
    // Each caller checks Trouve() first, so a hole adds to the counter once.
    ++suivi_.compteurs.Trouves;
    t.texte = t.tag; // as written in the file, not as typed
    t.tag.clear();
    t.etat = EtatTrou::Trouve;
}

void PartieTrous::ErreurSur(int trou, const QString& donne) {
    ++suivi_.compteurs.Erreurs;
    // Each error appends its context followed by " - ", so the trace ends with a separator.
    suivi_.traceErreurs += ContexteErreur(exercice_.texte, trous_[trou], donne) + kSeparateurErreurs;
}

void PartieTrous::ActiveTrou(int trou) {
    // Only typing mode has a current hole; frozen play and found holes ignore the gesture.
    if (suivi_.fige || exercice_.mode != ModeTrous::Saisie || enJeu_[trou].Trouve()) {
        return;
    }
    // All unfound holes reopen first so that at most one is Courant afterwards.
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
    TrouEnJeu& t = enJeu_[trou];
    // The text is stored even when frozen or wrong, so the box keeps what the pupil typed.
    t.texte = texte;
    if (suivi_.fige || !exercice_.autocorrection || t.Trouve() ||
        !CompareReponse(texte, t.tag, exercice_.tolerance)) {
        return effet; // a wrong text counts nothing: the pupil keeps typing
    }
    Trouve(trou);
    effet.trouve = true;
    // Example: three holes, holes 0 and 2 found, typing the right answer in hole 1 makes Trouves
    // equal 3 and reports success; had hole 2 been open, focus would move to index 2 instead.
    if (suivi_.compteurs.Trouves == suivi_.compteurs.ATrouver) {
        effet.reussi = true;
    } else if (trou + 1 < enJeu_.size()) {
        // The next index, even when that hole is already found.
        trouCourant_ = trou + 1;
        effet.focus = trouCourant_;
    }
    return effet;
}

// Scans forward from the current hole for the next open one, without wrapping; -1 past the last.
int PartieTrous::TrouSuivant() const {
    for (int i = trouCourant_ + 1; i < enJeu_.size(); ++i) {
        if (enJeu_[i].etat == EtatTrou::Ouvert) {
            return i;
        }
    }
    return -1;
}

int PartieTrous::EtiquetteChoisie() const {
    for (int j = 0; j < etiquettes_.size(); ++j) {
        // A chosen label that has been hidden does not count.
        if (etiquettes_[j].choisie && etiquettes_[j].visible) {
            return j;
        }
    }
    return -1;
}

void PartieTrous::ChoisitEtiquette(int etiquette) {
    if (suivi_.fige || exercice_.mode != ModeTrous::Etiquettes || !etiquettes_[etiquette].visible) {
        return;
    }
    for (int j = 0; j < etiquettes_.size(); ++j) {
        // The choice is exclusive: every other label is unchosen.
        etiquettes_[j].choisie = j == etiquette;
    }
    for (int i = 0; i < enJeu_.size(); ++i) {
        // Every empty hole becomes a destination for the chosen label.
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

// After a label is placed, another visible label with the same caption is chosen at once so
// duplicates can be placed in a row. The destinations stay marked in that case; otherwise, or once
// every hole is filled, they reopen.
void PartieTrous::ChoisitSemblable(const QString& legende) {
    if (!Fini()) {
        for (auto& etiquette : etiquettes_) {
            if (etiquette.visible && etiquette.legende == legende) {
                etiquette.choisie = true;
                return;
            }
        }
    }
    DestinationsOuvertes();
}

void PartieTrous::EtiquetteSuivante() {
    EtiquetteEnJeu& etiquette = etiquettes_[0];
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
        for (auto& etiquette : etiquettes_) {
            etiquette.choisie = false;
        }
        // Captions are compared without surrounding spaces, and only the first hidden label that
        // matches comes back, so one of two identical placed labels reappears per undo.
        const QString texte = SansEspacesAutour(t.texte);
        for (auto& etiquette : etiquettes_) {
            if (!etiquette.visible && SansEspacesAutour(etiquette.legende) == texte) {
                etiquette.visible = true;
                break;
            }
        }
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
    EtiquetteEnJeu& etiquette = etiquettes_[0];
    if (etiquette.visible) {
        // The label's current item is put back at the front of the queue followed by '|'.
        file_.prepend(etiquette.legende + u'|');
    }
    etiquette.legende = t.texte;
    etiquette.visible = true;
    fileEpuisee_ = false;
    t.texte.clear();
    t.etat = EtatTrou::Destination;
}

Effet PartieTrous::ClicTrou(int trou) {
    Effet effet;
    // Clicks on holes matter only in the two label modes, while play is live and on holes not yet
    // found.
    if (suivi_.fige || exercice_.mode == ModeTrous::Saisie || enJeu_[trou].Trouve()) {
        return effet;
    }
    TrouEnJeu& t = enJeu_[trou];
    const bool etiquettes = exercice_.mode == ModeTrous::Etiquettes;
    // In sequential mode the single label counts as chosen whenever it is visible.
    const int choisie = etiquettes ? EtiquetteChoisie() : (etiquettes_[0].visible ? 0 : -1);
    if (!exercice_.autocorrection) {
        // Without autocorrection a filled hole is undone by clicking it, whether its text is right
        // or not.
        if (!t.texte.isEmpty()) {
            AnnuleTrou(trou);
            return effet;
        }
        if (choisie < 0) {
            return effet;
        }
        EtiquetteEnJeu& etiquette = etiquettes_[choisie];
        t.texte = etiquette.legende;
        t.etat = EtatTrou::Ouvert;
        if (etiquettes) {
            etiquette.visible = false;
            etiquette.choisie = false;
            ChoisitSemblable(t.texte);
            commentaire_ = kCommentaireAnnuler;
        } else {
            EtiquetteSuivante();
            if (fileEpuisee_) {
                commentaire_.clear();
            }
        }
        return effet;
    }
    // With autocorrection an empty caption in sequential mode (queue exhausted) places nothing.
    if (choisie < 0 || (!etiquettes && etiquettes_[0].legende.isEmpty())) {
        return effet;
    }
    EtiquetteEnJeu& etiquette = etiquettes_[choisie];
    // A wrong placement counts an error and leaves the label where it was, still chosen.
    if (!CompareReponse(etiquette.legende, t.tag, exercice_.tolerance)) {
        ErreurSur(trou, etiquette.legende);
        effet.erreur = true;
        return effet;
    }
    Trouve(trou);
    effet.trouve = true;
    effet.reussi = suivi_.compteurs.Trouves == suivi_.compteurs.ATrouver;
    if (etiquettes) {
        const QString legende = etiquette.legende;
        etiquette.visible = false;
        etiquette.choisie = false;
        ChoisitSemblable(legende);
    } else {
        EtiquetteSuivante();
        if (fileEpuisee_) {
            commentaire_.clear();
        }
    }
    return effet;
}

bool PartieTrous::Fini() const {
    // Every hole must hold non-blank text after trimming; an empty hole list passes vacuously.
    return !suivi_.fige && std::all_of(enJeu_.cbegin(), enJeu_.cend(), [](const TrouEnJeu& t) {
        return !SansEspacesAutour(t.texte).isEmpty();
    });
}

Effet PartieTrous::Verifie(bool passer, const std::function<void(int)>& montreErreur) {
    // Frozen during the walk; it stays so on success or when passing, and thaws only when holes
    // remain.
    suivi_.fige = true;
    for (int i = 0; i < enJeu_.size(); ++i) {
        TrouEnJeu& t = enJeu_[i];
        if (t.Trouve()) {
            continue;
        }
        if (CompareReponse(t.texte, t.tag, exercice_.tolerance)) {
            Trouve(i);
            continue;
        }
        ErreurSur(i, SansEspacesAutour(t.texte));
        // Faux lasts while montreErreur runs; afterwards the hole is resolved, emptied or undone.
        // Each call counts every wrong hole again as an error.
        t.etat = EtatTrou::Faux;
        if (passer) {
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
    // Comparing with >= still reports success if the found counter exceeds the count of holes.
    effet.reussi = suivi_.compteurs.Trouves >= suivi_.compteurs.ATrouver;
    if (passer || effet.reussi) {
        return effet;
    }
    if (exercice_.mode == ModeTrous::Saisie) {
        // Typing mode puts the focus back on the first hole that is still open.
        for (int i = 0; i < enJeu_.size(); ++i) {
            if (enJeu_[i].etat == EtatTrou::Ouvert) {
                enJeu_[i].etat = EtatTrou::Courant;
                trouCourant_ = i;
                effet.focus = i;
                break;
            }
        }
    }
    // Example: 5 holes with 3 found gives "Il en reste 2 à trouver !".
    commentaire_ = QStringLiteral("Il en reste ") +
                   QString::number(suivi_.compteurs.ATrouver - suivi_.compteurs.Trouves) +
                   QStringLiteral(" à trouver !");
    suivi_.fige = false;
    return effet;
}
