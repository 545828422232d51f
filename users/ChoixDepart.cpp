#include "users/ChoixDepart.h"

#include "regles/Codec1252.h"
#include "regles/ParametresCours.h"
#include "regles/Script.h"
#include "users/Comptes.h"

namespace {

// A refusal: the state stays `s.etat`, with the error and no effect, so the same question is asked
// again.
DecisionDepart Reste(const SaisieDepart& s, const QString& erreur) {
    return {s.etat, erreur, EffetDepart::Aucun, {}};
}

// A move forward with no error; the effect is Aucun unless one is given.
DecisionDepart Va(int suivant, EffetDepart effet = EffetDepart::Aucun, const QString& valeur = {}) {
    return {suivant, {}, effet, valeur};
}

// The account's whole index line goes out as the value of ChargeCompte. An account with a
// non-empty [MOP] must give its password first; without one, [ISA] equal to 1 leads to the author
// menu and any other value to the course choice. For example, "ana|[MOP]|[ISA]1|…" goes to
// MenuAuteur.
DecisionDepart Identifie(const SaisieDepart& s, const QString& texte) {
    const int rang = TrouveIdentifiant(s.comptes, texte);
    if (rang < 0) {
        return Reste(s, QStringLiteral("Identifiant non trouvé"));
    }
    const QString& ligne = s.comptes[rang];
    const bool auteur = ValeurEntiere(ValeurIndex(ligne, QStringLiteral("[ISA]"))) == 1;
    const int suivant = !ValeurIndex(ligne, QStringLiteral("[MOP]")).isEmpty() ? MotDePasse
                        : auteur                                               ? MenuAuteur
                                                                               : ChoixCours;
    return Va(suivant, EffetDepart::ChargeCompte, ligne);
}

DecisionDepart PremiereLigne(const SaisieDepart& s) {
    // Every check below works on the trimmed text except the security code, which is compared as
    // typed.
    const QString texte = s.texte.trimmed();
    switch (s.etat) {
    case NouvelIdentifiant:
        // The length is checked first, then the characters, then whether the identifier is taken,
        // so "ab[" is refused as too short.
        if (texte.size() < 5) {
            return Reste(s, QStringLiteral("Saisissez au moins 5 caractères"));
        }
        if (const QString erreur = ErreurIdentifiant(texte); !erreur.isEmpty()) {
            return Reste(s, erreur);
        }
        if (TrouveIdentifiant(s.comptes, texte) >= 0) {
            return Reste(s, QStringLiteral("Cet identifiant existe déjà"));
        }
        return Va(MotDePasseOuPas, EffetDepart::RetientIdentifiant, texte);
    case NouveauMotDePasse:
        if (texte.size() < 3) {
            return Reste(s, QStringLiteral("Saisissez au moins 3 caractères"));
        }
        return Va(s.vers, EffetDepart::RetientMotDePasse, texte);
    case ConfirmeMotDePasse:
        // A mismatch goes back to the first password question rather than staying here, so both
        // entries are typed again.
        if (texte != s.motDePasseNouveau) {
            return {NouveauMotDePasse,
                    QStringLiteral("Les mots de passe sont différents : on recommence"),
                    EffetDepart::Aucun,
                    {}};
        }
        return Va(s.vers);
    case Identification:
        return Identifie(s, texte);
    case MotDePasse:
        // A missing check function counts as a wrong password.
        if (!s.motDePasseReconnu || !s.motDePasseReconnu(texte)) {
            return Reste(s, QStringLiteral("Mot de passe non reconnu"));
        }
        return Va(s.estAdmin ? MenuAuteur : ChoixCours);
    case Role:
        return Va(ChoixCours, EffetDepart::EnregistreEleve);
    case CodeSecurite:
        // The code as typed, spaces included.
        if (s.texte != s.codeSecurite) {
            return Reste(s, QStringLiteral("Ce n'est pas le bon code. Demandez-le à un administrateur !"));
        }
        return Va(s.vers, EffetDepart::DevientAuteur);
    case CodeAuteur: {
        // The length is checked on the trimmed text before normalising; the normalised code is the
        // one tested against the index and stored.
        if (texte.size() != 3) {
            return Reste(s, QStringLiteral("Le code doit comporter 3 caractères"));
        }
        const QString code = CodeAuteurNormalise(texte);
        if (CodeAuteurExiste(s.comptes, code)) {
            return Reste(s, QStringLiteral("Le code existe déjà"));
        }
        return Va(MenuAuteur, EffetDepart::EnregistreAuteur, code);
    }
    case MenuAuteur:
        // The module editor, on the course chosen in the list.
        if (!s.coursChoisi) {
            return Reste(s, QStringLiteral("Choisissez d'abord un cours ci-dessus"));
        }
        return Va(MenuAuteur, EffetDepart::ModifieCours);
    case ChoixCours:
        return Va(s.vers, EffetDepart::MontreLecons);
    case NouveauCours:
        if (texte.isEmpty()) {
            return Va(s.vers);
        }
        // The title goes into the course's description, as its parameters would write it.
        if (const QString erreur = ErreurTitreCours(texte); !erreur.isEmpty()) {
            return Reste(s, erreur);
        }
        return Va(s.vers, EffetDepart::CreeCours, texte);
    case ChoixLecon:
        // An empty course is reported before a missing choice, since there is no line to choose.
        if (s.nombreLecons == 0) {
            return Reste(s, QStringLiteral("Ce cours ne contient encore aucune leçon"));
        }
        if (!s.leconChoisie) {
            return Reste(s, QStringLiteral("Choisissez d'abord une leçon dans la liste"));
        }
        return Va(s.vers, EffetDepart::LanceLecon);
    default:
        return Va(s.vers);
    }
}

} // namespace

DecisionDepart ChoixEtat(const SaisieDepart& saisie) {
    if (saisie.ligne == 0) {
        return PremiereLigne(saisie);
    }
    if (saisie.etat == CodeSecurite && saisie.ligne == 2) {
        return Va(ChoixCours, EffetDepart::EnregistreEleve);
    }
    if (saisie.etat == MenuAuteur && saisie.ligne == 2) {
        return Va(MenuAuteur, EffetDepart::OuvreGestion);
    }
    return Va(saisie.vers);
}

// The identifier goes through Windows-1252 and back; a character that does not come back as
// itself, or a control character below 0x20, is refused. A character outside the BMP is shown with
// both halves of its surrogate pair.
QString ErreurIdentifiant(const QString& identifiant) {
    if (identifiant.contains(u'[') || identifiant.contains(u']') || identifiant.contains(u'|')) {
        return QStringLiteral("L'identifiant ne peut pas contenir les caractères [ ] ou |");
    }
    // Files are in Windows-1252: a character it lacks would be stored as "?" and the pupil could
    // never sign in again.
    const QString enregistre = DepuisCp1252(VersCp1252(identifiant));
    for (qsizetype i = 0; i < identifiant.size(); ++i) {
        if (enregistre.at(i) != identifiant.at(i) || identifiant.at(i).unicode() < 0x20) {
            const qsizetype longueur = identifiant.at(i).isHighSurrogate() ? 2 : 1;
            return QStringLiteral("L'identifiant ne peut pas contenir le caractère « ") +
                   identifiant.mid(i, longueur) + QStringLiteral(" »");
        }
    }
    return {};
}
