// The start window's dialogue as a function of (state, line, typed text, accounts): a table of
// cases, no window.
#include "users/ChoixDepart.h"

#include "tests/support/AfficheQt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Index lines as the start window receives them: identifier, then the [MOP], [ISA], [IDA] and
// [NOMFIC] values. Camille has a stored hash, Élodie is an author ([ISA]1) whose code is ELO, and
// Martin has neither a password nor a role.
const QStringList kComptes{
    u"Camille|[MOP]$argon2id$v=19$...|[ISA]|[IDA]|[NOMFIC]USR_B16AK7.txt"_s,
    u"Élodie|[MOP]|[ISA]1|[IDA]ELO|[NOMFIC]USR_B16AK8.txt"_s,
    u"Martin|[MOP]|[ISA]|[IDA]|[NOMFIC]USR_B16AK9.txt"_s,
};

// One row of the table: the state, chosen line, target state (vers) and typed text given to
// ChoixEtat, then the expected next state, error message, effect and effect value. An empty erreur
// means no message.
struct Cas {
    const char* nom;
    int etat;
    int ligne;
    int vers;
    QString texte;
    int suivant;
    QString erreur;
    EffetDepart effet;
    QString valeur;
};

} // namespace

TEST(ChoixDepart, TableDesTransitions) {
    using enum EffetDepart;
    // The expected rows show the rules ChoixEtat keeps. New identifiers are trimmed and must keep
    // at least 5 characters, so " Léa " fails. They are compared with existing ones without regard
    // to case, and "[", "]" and "|" are refused. A character outside Windows-1252 is named in the
    // message. A wrong confirmation goes back to NouveauMotDePasse. The security code is compared
    // untrimmed, so " 1357" fails. An author code is upper-cased without its accent ("émi" gives
    // "EMI") and checked against taken codes the same way ("élo" clashes with ELO). A line other
    // than 0 leads to other targets, or straight to vers with no effect.
    const Cas cas[] = {
        {"identifiant trop court",
         NouvelIdentifiant,
         0,
         MotDePasseOuPas,
         u" Léa "_s,
         NouvelIdentifiant,
         u"Saisissez au moins 5 caractères"_s,
         Aucun,
         {}},
        {"identifiant déjà pris, casse ignorée",
         NouvelIdentifiant,
         0,
         MotDePasseOuPas,
         u"MARTIN"_s,
         NouvelIdentifiant,
         u"Cet identifiant existe déjà"_s,
         Aucun,
         {}},
        {"identifiant qui passerait pour une clé",
         NouvelIdentifiant,
         0,
         MotDePasseOuPas,
         u"pirate|[NOMFIC]USR_VICTIME"_s,
         NouvelIdentifiant,
         u"L'identifiant ne peut pas contenir les caractères [ ] ou |"_s,
         Aucun,
         {}},
        {"identifiant hors de Windows-1252",
         NouvelIdentifiant,
         0,
         MotDePasseOuPas,
         u"Miłosz Nowak"_s,
         NouvelIdentifiant,
         u"L'identifiant ne peut pas contenir le caractère « ł »"_s,
         Aucun,
         {}},
        {"identifiant avec un emoji",
         NouvelIdentifiant,
         0,
         MotDePasseOuPas,
         u"Zoé 🙂"_s,
         NouvelIdentifiant,
         u"L'identifiant ne peut pas contenir le caractère « 🙂 »"_s,
         Aucun,
         {}},
        {"identifiant accentué et ponctué",
         NouvelIdentifiant,
         0,
         MotDePasseOuPas,
         u"Œdipe l'Été ?"_s,
         MotDePasseOuPas,
         {},
         RetientIdentifiant,
         u"Œdipe l'Été ?"_s},
        {"nouvel identifiant retenu sans espaces autour",
         NouvelIdentifiant,
         0,
         MotDePasseOuPas,
         u" Lucie "_s,
         MotDePasseOuPas,
         {},
         RetientIdentifiant,
         u"Lucie"_s},
        {"mot de passe trop court",
         NouveauMotDePasse,
         0,
         ConfirmeMotDePasse,
         u"ab"_s,
         NouveauMotDePasse,
         u"Saisissez au moins 3 caractères"_s,
         Aucun,
         {}},
        {"mot de passe retenu",
         NouveauMotDePasse,
         0,
         ConfirmeMotDePasse,
         u"abc"_s,
         ConfirmeMotDePasse,
         {},
         RetientMotDePasse,
         u"abc"_s},
        {"confirmation différente",
         ConfirmeMotDePasse,
         0,
         Role,
         u"abd"_s,
         NouveauMotDePasse,
         u"Les mots de passe sont différents : on recommence"_s,
         Aucun,
         {}},
        {"confirmation", ConfirmeMotDePasse, 0, Role, u"abc"_s, Role, {}, Aucun, {}},
        {"identifiant inconnu",
         Identification,
         0,
         MotDePasse,
         u"Zoé"_s,
         Identification,
         u"Identifiant non trouvé"_s,
         Aucun,
         {}},
        {"compte avec mot de passe",
         Identification,
         0,
         MotDePasse,
         u"camille"_s,
         MotDePasse,
         {},
         ChargeCompte,
         kComptes[0]},
        {"auteur sans mot de passe",
         Identification,
         0,
         MotDePasse,
         u"élodie"_s,
         MenuAuteur,
         {},
         ChargeCompte,
         kComptes[1]},
        {"élève sans mot de passe",
         Identification,
         0,
         MotDePasse,
         u"Martin"_s,
         ChoixCours,
         {},
         ChargeCompte,
         kComptes[2]},
        {"mot de passe faux",
         MotDePasse,
         0,
         ChoixCours,
         u"faux"_s,
         MotDePasse,
         u"Mot de passe non reconnu"_s,
         Aucun,
         {}},
        {"mot de passe juste", MotDePasse, 0, ChoixCours, u"juste"_s, ChoixCours, {}, Aucun, {}},
        {"élève", Role, 0, CodeSecurite, {}, ChoixCours, {}, EnregistreEleve, {}},
        {"code de sécurité faux (espaces comptés)",
         CodeSecurite,
         0,
         CodeAuteur,
         u" 1357"_s,
         CodeSecurite,
         u"Ce n'est pas le bon code. Demandez-le à un administrateur !"_s,
         Aucun,
         {}},
        {"code de sécurité juste", CodeSecurite, 0, CodeAuteur, u"1357"_s, CodeAuteur, {}, DevientAuteur, {}},
        {"finalement élève", CodeSecurite, 2, Accueil, {}, ChoixCours, {}, EnregistreEleve, {}},
        {"code d'auteur de 2 lettres",
         CodeAuteur,
         0,
         MenuAuteur,
         u"él"_s,
         CodeAuteur,
         u"Le code doit comporter 3 caractères"_s,
         Aucun,
         {}},
        {"code d'auteur pris",
         CodeAuteur,
         0,
         MenuAuteur,
         u"élo"_s,
         CodeAuteur,
         u"Le code existe déjà"_s,
         Aucun,
         {}},
        {"code d'auteur normalisé",
         CodeAuteur,
         0,
         MenuAuteur,
         u"émi"_s,
         MenuAuteur,
         {},
         EnregistreAuteur,
         u"EMI"_s},
        {"les leçons du cours", ChoixCours, 0, ChoixLecon, {}, ChoixLecon, {}, MontreLecons, {}},
        {"nouveau cours",
         NouveauCours,
         0,
         MenuAuteur,
         u" Lectures "_s,
         MenuAuteur,
         {},
         CreeCours,
         u"Lectures"_s},
        {"nouveau cours sans titre", NouveauCours, 0, MenuAuteur, u"  "_s, MenuAuteur, {}, Aucun, {}},
        // The title goes into the course's description: its parameters' rule, with their message.
        {"titre de cours en forme de clé",
         NouveauCours,
         0,
         MenuAuteur,
         u"Cours [IDA]"_s,
         NouveauCours,
         u"« [IDA] » ne peut pas figurer dans le titre du cours : le programme le lirait comme une clé. "
         u"Mettez ce mot entre parenthèses."_s,
         Aucun,
         {}},
        {"titre de cours sur deux lignes",
         NouveauCours,
         0,
         MenuAuteur,
         u"Lire\r\nÉcrire"_s,
         NouveauCours,
         u"Un retour à la ligne ne peut pas figurer dans le titre du cours."_s,
         Aucun,
         {}},
        {"leçon choisie", ChoixLecon, 0, ChoixLecon, {}, ChoixLecon, {}, LanceLecon, {}},
        {"modifier le cours: ses paramètres",
         MenuAuteur,
         0,
         MenuAuteur,
         {},
         MenuAuteur,
         {},
         ModifieCours,
         {}},
        {"outils de gestion", MenuAuteur, 2, MenuAuteur, {}, MenuAuteur, {}, OuvreGestion, {}},
        {"autre ligne", Identification, 1, Accueil, u"Martin"_s, Accueil, {}, Aucun, {}},
    };
    // SCOPED_TRACE adds the case's name to any failure, since every row runs in this one test.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Every row shares one context. "abc" is the new password that confirmations are compared
        // with, "1357" is the security code, a course and a lesson are chosen among 2, and the
        // password check accepts only "juste".
        SaisieDepart saisie;
        saisie.etat = c.etat;
        saisie.ligne = c.ligne;
        saisie.vers = c.vers;
        saisie.texte = c.texte;
        saisie.comptes = kComptes;
        saisie.motDePasseNouveau = u"abc"_s;
        saisie.codeSecurite = u"1357"_s;
        saisie.leconChoisie = true;
        saisie.coursChoisi = true;
        saisie.nombreLecons = 2;
        saisie.motDePasseReconnu = [](const QString& tape) { return tape == u"juste"_s; };
        // ChoixEtat is a pure function of the SaisieDepart, so each row builds a fresh one and
        // checks all four parts of the decision.
        const DecisionDepart d = ChoixEtat(saisie);
        EXPECT_EQ(d.suivant, c.suivant);
        EXPECT_EQ(d.erreur, c.erreur);
        EXPECT_EQ(d.effet, c.effet);
        EXPECT_EQ(d.valeur, c.valeur);
    }
}

TEST(ChoixDepart, SelonLeCompteEtLaLigneChoisie) {
    SaisieDepart saisie;
    saisie.etat = MotDePasse;
    saisie.texte = u"juste"_s;
    // estAdmin sends a recognised password to the author menu instead of ChoixCours.
    saisie.estAdmin = true;
    saisie.motDePasseReconnu = [](const QString&) { return true; };
    EXPECT_EQ(ChoixEtat(saisie).suivant, MenuAuteur);
    // The check can be absent. ChoixEtat then refuses the password instead of calling a null
    // function.
    saisie.motDePasseReconnu = nullptr; // nothing to check against: never recognised
    EXPECT_EQ(ChoixEtat(saisie).erreur, u"Mot de passe non reconnu"_s);

    // Never a choice that does nothing: with no lesson, or none chosen, the pupil is told.
    saisie = SaisieDepart{};
    // A default SaisieDepart has no lessons, and that check comes before the check that a lesson
    // is chosen.
    saisie.etat = ChoixLecon;
    saisie.vers = ChoixLecon;
    EXPECT_EQ(ChoixEtat(saisie).erreur, u"Ce cours ne contient encore aucune leçon"_s);
    // With 3 lessons but leconChoisie still false, the message changes, and the effect stays
    // Aucun.
    saisie.nombreLecons = 3;
    EXPECT_EQ(ChoixEtat(saisie).erreur, u"Choisissez d'abord une leçon dans la liste"_s);
    EXPECT_EQ(ChoixEtat(saisie).effet, EffetDepart::Aucun);
    // An author with no course chosen is told too.
    saisie = SaisieDepart{};
    // The author menu's default line (0) needs coursChoisi. Without it, the message replaces the
    // ModifieCours effect seen in the table.
    saisie.etat = MenuAuteur;
    saisie.vers = MenuAuteur;
    EXPECT_EQ(ChoixEtat(saisie).erreur, u"Choisissez d'abord un cours ci-dessus"_s);
    EXPECT_EQ(ChoixEtat(saisie).effet, EffetDepart::Aucun);
}
