/*
 * Reads a multiple-choice exercise from the script text and runs one round of it on the shared
 * SuiviEcran counters and error line. Demarre builds one ReponseEnJeu per slot and keeps the full
 * value as a tag. Clique and Verifie both read that tag to know whether a slot is still open.
 * Clique toggles the selection. Verifie judges the chosen answers, and with passer also the right
 * ones left out, clears the tag of each judged answer so it stays locked, and tells whether right
 * answers remain.
 */
#include "regles/PartieQCM.h"

#include "regles/Script.h"

#include <utility>

ExerciceQCM LitExerciceQCM(const QString& texteFichier) {
    ExerciceQCM exercice;
    exercice.question = LitCle(QStringLiteral("[QUEST]"), texteFichier);
    // The keys are numbered from 0, so slot n reads [REPn] and [COMn].
    for (int i = 0; i < kNombreReponsesQCM; ++i) {
        const auto n = static_cast<std::size_t>(i);
        exercice.reponses[n] = LitCle(QStringLiteral("[REP%1]").arg(i), texteFichier);
        exercice.commentaires[n] = LitCle(QStringLiteral("[COM%1]").arg(i), texteFichier);
    }
    return exercice;
}

QString QuestionAffichee(const QString& question) {
    QString texte = question;
    texte.replace(u'|', kFinLigne);
    return texte + kFinLigne;
}

GenreReponse GenreDe(const QString& valeur) {
    // Only the first character counts, and it is case-sensitive: "Jchat" is right, while "jchat"
    // or an empty value falls through to Inerte.
    if (valeur.startsWith(u'J')) {
        return GenreReponse::Juste;
    }
    if (valeur.startsWith(u'F')) {
        return GenreReponse::Fausse;
    }
    if (valeur.startsWith(u'P')) {
        return GenreReponse::Possible;
    }
    return GenreReponse::Inerte;
}

PartieQCM::PartieQCM(ExerciceQCM exercice, SuiviEcran& suivi)
    : exercice_(std::move(exercice)), suivi_(suivi) {}

void PartieQCM::Demarre() {
    // Clearing the list and ATrouver lets Demarre run again without counting the right answers
    // twice.
    reponses_.clear();
    suivi_.compteurs.ATrouver = 0;
    for (int i = 0; i < kNombreReponsesQCM; ++i) {
        const QString& valeur = exercice_.reponses[static_cast<std::size_t>(i)];
        // texte drops the kind letter, so "Fchien" shows "chien"; an empty slot gets an empty tag,
        // which Clique and Verifie treat as no answer.
        reponses_.append({valeur.mid(1), valeur, exercice_.commentaires[static_cast<std::size_t>(i)]});
        if (GenreDe(valeur) == GenreReponse::Juste) {
            ++suivi_.compteurs.ATrouver;
        }
    }
}

bool PartieQCM::Clique(int reponse) {
    if (reponse < 0 || reponse >= reponses_.size()) {
        return false;
    }
    ReponseEnJeu& r = reponses_[reponse];
    // An empty tag means an empty slot or an answer already judged; Ecartee answers keep their tag
    // and can still be chosen.
    if (r.tag.isEmpty()) {
        return false;
    }
    r.etat = r.etat == EtatReponse::Choisie ? EtatReponse::Libre : EtatReponse::Choisie;
    return true;
}

IssueVerification PartieQCM::Verifie(bool passer, QList<JugementReponse>& juges) {
    juges.clear();
    QString entrees;
    // Each entry ends with " / ", and the last one is chopped off after the loop.
    const auto entree = [&entrees](const char* genre, const QString& texte) {
        entrees += QString::fromUtf8(genre) + texte + QStringLiteral(" / ");
    };
    for (int i = 0; i < reponses_.size(); ++i) {
        ReponseEnJeu& r = reponses_[i];
        if (r.tag.isEmpty()) {
            continue;
        }
        const bool choisie = r.etat == EtatReponse::Choisie;
        // Example: two right answers, and the pupil chose one of them and a wrong one. Trouves and
        // Erreurs each rise by 1, the trace gets the question then "Faux : " and the text, and
        // with one right answer still open the result is Continue.
        switch (GenreDe(r.tag)) {
        case GenreReponse::Juste:
            if (choisie) {
                ++suivi_.compteurs.Trouves;
                r.etat = EtatReponse::Trouvee;
                juges.append({i, JugementReponse::Son::Reussi});
            } else if (passer) {
                entree("Oubli : ", r.texte);
                r.etat = EtatReponse::Oubliee;
                juges.append({i, JugementReponse::Son::Echec});
            }
            break;
        case GenreReponse::Fausse:
            if (choisie) {
                ++suivi_.compteurs.Erreurs;
                entree("Faux : ", r.texte);
                r.etat = EtatReponse::Fausse;
                juges.append({i, JugementReponse::Son::Echec});
            } else if (passer) {
                // Ecartee is not a judged state, so the tag stays and the slot can still be
                // clicked.
                r.etat = EtatReponse::Ecartee;
            }
            break;
        case GenreReponse::Possible:
            if (choisie) {
                entree("Possible : ", r.texte);
                r.etat = EtatReponse::Possible;
                juges.append({i, JugementReponse::Son::Possible});
            }
            break;
        case GenreReponse::Inerte:
            break;
        }
        // Clearing the tag locks a judged answer out of later clicks and checks, so it is never
        // counted twice.
        if (r.Jugee()) {
            r.tag.clear();
        }
    }
    if (!entrees.isEmpty()) {
        entrees.chop(3);
        suivi_.traceErreurs += Question() + QStringLiteral(" -> ") + entrees;
    }
    // With passer the result is Passe whatever remains; otherwise it is Reussi only once Trouves
    // reaches ATrouver.
    if (passer) {
        return IssueVerification::Passe;
    }
    return Restantes() > 0 ? IssueVerification::Continue : IssueVerification::Reussi;
}
