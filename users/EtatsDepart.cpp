/*
 * Turns a state number of the start window's dialogue, together with the shared locks, into a
 * DescriptionEtat: the prompt, whether a text field shows and is masked, which lists show, and up
 * to four captioned lines with the state each one leads to. DecritEtat is a plain table in a
 * switch and keeps nothing between calls. Any line a case leaves unset keeps an empty caption, so
 * it stays hidden and the shown lines can have gaps.
 */
#include "users/EtatsDepart.h"

namespace {

// Starts a state that asks for typing: a prompt, a text field, the on-screen keyboard, and masking
// when a password is typed. Each case that uses it assigns the result to d before setting its
// lines, because the assignment replaces the whole description.
DescriptionEtat Saisie(const QString& invite, bool masquee = false) {
    DescriptionEtat d;
    d.invite = invite;
    d.saisie = true;
    d.masquee = masquee;
    d.clavier = true;
    return d;
}

// The two captions that lead back to the home state, shared by many states.
const QString kRetour = QStringLiteral("Retour au départ");
const QString kDeconnexion = QStringLiteral("Déconnexion");

} // namespace

DescriptionEtat DecritEtat(int etat, const VerrousDepart& verrous) {
    DescriptionEtat d;
    switch (etat) {
    case Accueil:
        d.listes = Listes::Cachees;
        d.ligne0Surlignee = true;
        if (verrous.eleveVerrouille) {
            d.lignes[0] = {QStringLiteral("Je m'identifie"), Identification};
        } else {
            d.lignes[0] = {QStringLiteral("Je suis déjà inscrit"), Identification};
            d.lignes[1] = {QStringLiteral("Je veux m'inscrire"), NouvelIdentifiant};
        }
        if (!verrous.sansLibrement) {
            d.lignes[2] = {QStringLiteral("Je veux tester librement"), ChoixCours};
        }
        break;
    case NouvelIdentifiant:
        d = Saisie(QStringLiteral("Créez votre identifiant (au moins 5 caractères)"));
        d.lignes[0] = {QStringLiteral("J'ai créé mon identifiant"), MotDePasseOuPas};
        d.lignes[2] = {kRetour, Accueil};
        break;
    case MotDePasseOuPas:
        d.ligne0Surlignee = true;
        d.lignes[0] = {QStringLiteral("Je veux créer un mot de passe"), NouveauMotDePasse};
        d.lignes[1] = {QStringLiteral("Je n'ai pas besoin de mot de passe"), Role};
        d.lignes[2] = {kRetour, Accueil};
        break;
    case NouveauMotDePasse:
        d = Saisie(QStringLiteral("Créez votre mot de passe (au moins 3 caractères)"), true);
        d.lignes[0] = {QStringLiteral("J'ai créé mon mot de passe"), ConfirmeMotDePasse};
        d.lignes[2] = {kRetour, Accueil};
        break;
    case ConfirmeMotDePasse:
        d = Saisie(QStringLiteral("Confirmez votre mot de passe"), true);
        d.lignes[0] = {QStringLiteral("Je confirme mon mot de passe"), Role};
        d.lignes[2] = {kRetour, Accueil};
        break;
    case Identification:
        d = Saisie(QStringLiteral("Entrez votre identifiant"));
        d.lignes[0] = {QStringLiteral("J'ai saisi mon identifiant"), Identification};
        d.lignes[2] = {kRetour, Accueil};
        break;
    case MotDePasse:
        d = Saisie(QStringLiteral("Entrez votre mot de passe"), true);
        d.lignes[0] = {QStringLiteral("J'ai saisi mon mot de passe"), MotDePasse};
        d.lignes[2] = {kRetour, Accueil};
        break;
    case Role:
        d.ligne0Surlignee = true;
        d.lignes[0] = {QStringLiteral("Je suis un élève"), ChoixCours};
        if (!verrous.adminVerrouille) {
            d.lignes[2] = {QStringLiteral("Je suis un administrateur/auteur"), CodeSecurite};
        }
        d.lignes[3] = {kRetour, Accueil};
        break;
    case CodeSecurite:
        d = Saisie(QStringLiteral("Entrez le code de sécurité (4 chiffres, fournis avec le logiciel)"));
        d.lignes[0] = {QStringLiteral("Je valide le code de sécurité"), CodeAuteur};
        d.lignes[2] = {QStringLiteral("Je ne sais pas. Je m'inscris comme élève"), ChoixCours};
        d.lignes[3] = {kRetour, Accueil};
        break;
    case CodeAuteur:
        d = Saisie(QStringLiteral("Acceptez ou modifiez votre code auteur (3 caractères)"));
        d.lignes[0] = {QStringLiteral("Je valide mon code"), MenuAuteur};
        d.lignes[2] = {kRetour, Accueil};
        break;
    case MenuAuteur:
        d.invite = QStringLiteral("Choisissez un cours ci-dessus ou créez en un");
        d.listes = Listes::Cours;
        d.lignes[0] = {QStringLiteral("Je modifie ou complète ce cours"), MenuAuteur};
        d.lignes[1] = {QStringLiteral("Je crée un nouveau cours"), NouveauCours};
        d.lignes[2] = {QStringLiteral("J'accède aux outils de gestion"), MenuAuteur};
        d.lignes[3] = {kDeconnexion, Accueil};
        break;
    case ChoixCours:
        d.invite = QStringLiteral("Choisissez un cours ci-dessus");
        d.listes = Listes::Cours;
        d.lignes[0] = {QStringLiteral("J'accède aux leçons du cours sélectionné"), ChoixLecon};
        d.lignes[2] = {kDeconnexion, Accueil};
        break;
    case NouveauCours:
        d = Saisie(QStringLiteral("Entrez le nom du nouveau cours"));
        d.lignes[0] = {QStringLiteral("J'ai créé le nom du nouveau cours"), MenuAuteur};
        d.lignes[2] = {QStringLiteral("Retour au menu Auteur"), MenuAuteur};
        break;
    // listes is not set here, so it keeps its default CommeAvant, as it does in every typing
    // state.
    case ChoixLecon:
        d.invite = QStringLiteral("Choisissez une leçon ci-dessus");
        d.lignes[0] = {QStringLiteral("J'accède à la leçon sélectionnée"), ChoixLecon};
        d.lignes[2] = {QStringLiteral("Je choisis un autre cours"), ChoixCours};
        d.lignes[3] = {kDeconnexion, Accueil};
        break;
    // An unknown state gets a default description: no prompt, no text field, and every line
    // hidden.
    default:
        break;
    }
    return d;
}
