/*
 * Applies the management screen's rules for the records folder. It reads and writes the shared
 * options. It lists the USR_*.txt account files as fixed-width "identifier|file" lines, and it
 * reads, saves and deletes an account's card. Option writes, card saves and account deletions
 * first take a shared lock that waits LAttenteDesVerrous; if that lock cannot be written, they
 * report failure. For card saves, an empty string means success and any other string is the French
 * message to show.
 */
#include "users/ReglesGestion.h"

#include "core/Demarrage.h"
#include "platform/VerrouPartage.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "regles/ValeurSaisie.h"
#include "users/ChoixDepart.h"
#include "users/ClesCompte.h"

#include <QDir>
#include <QFile>

namespace {

QString CheminUtilisateur(const QString& nomFichier) {
    return G().dossiers.Bilans + nomFichier;
}

// Drops the last four characters, the ".txt" of an account file, and adds ".dat". For example,
// "USR_7.txt" gives the records folder + "USR_7.dat".
QString CheminCollecteur(const QString& nomFichier) {
    return CheminUtilisateur(nomFichier.chopped(4) + QStringLiteral(".dat"));
}

QString DossierInaccessible() {
    return QStringLiteral("La fiche n'a pas pu être enregistrée dans le dossier des bilans :") + kFinLigne +
           G().dossiers.Bilans + kFinLigne +
           QStringLiteral("Vérifiez que ce dossier est accessible en écriture, ou qu'un autre poste ne "
                          "l'occupe pas, puis réessayez.");
}

// Another account (another file) that already answers to this identifier at sign-in.
bool IdentifiantPrisAilleurs(const QString& nomFichier, const QString& identifiant) {
    // Re-saving an account under its own identifier is not a conflict. Only a match whose line
    // names a different file counts.
    const QStringList index = IndexPourIdentification(identifiant);
    const int rang = TrouveIdentifiant(index, identifiant);
    return rang >= 0 && NomFichierDeLigne(index[rang]) != nomFichier;
}

} // namespace

Options LitOptions(const QString& parametres) {
    // Holds one flag per key of kClesOptions, in the same order, each read through EstActif.
    Options options{};
    for (std::size_t i = 0; i < kClesOptions.size(); ++i) {
        options[i] = EstActif(LitCle(QString::fromLatin1(kClesOptions[i]), parametres));
    }
    return options;
}

QString EcritOptions(const Options& options) {
    QString texte;
    for (std::size_t i = 0; i < kClesOptions.size(); ++i) {
        // Each line is the key text followed directly by "1" or "0".
        texte += QString::fromLatin1(kClesOptions[i]) + (options[i] ? u'1' : u'0') + kFinLigne;
    }
    const QString fichier = FichierParametresPartages();
    const plateforme::VerrouPartage verrou(plateforme::VerrouDe(fichier), LAttenteDesVerrous());
    // An empty return means the lock or the write failed. Otherwise the caller gets the text that
    // was written.
    if (!verrou.PeutEcrire() || !EcritFichierTrie(fichier, texte)) {
        return {};
    }
    return texte;
}

QString LigneUtilisateur(const QString& identifiant, const QString& nomFichier) {
    // Pads or cuts the identifier to exactly 20 characters. "ana" becomes "ana" plus 17 spaces,
    // then "|USR_1.txt". IdentifiantDeLaLigne trims the padding back off, but an identifier longer
    // than 20 comes back cut.
    return identifiant.leftJustified(20, u' ', true) + u'|' + nomFichier;
}

QString NomFichierDeLaLigne(const QString& ligne) {
    // Takes everything after the first "|", so a file name that itself contains "|" stays whole.
    return ligne.section(u'|', 1);
}

QString IdentifiantDeLaLigne(const QString& ligne) {
    return ligne.section(u'|', 0, 0).trimmed();
}

QStringList LignesUtilisateurs() {
    QStringList lignes;
    const QDir bilans(G().dossiers.Bilans);
    const QStringList cle{QStringLiteral("[ID]")};
    for (const auto& nom : bilans.entryList({QStringLiteral("USR_*.txt")}, QDir::Files, QDir::Name)) {
        // An account whose [ID] reads empty is left out of the list.
        const QString identifiant = LitClesCompte(cle, bilans.filePath(nom)).constFirst();
        if (!identifiant.isEmpty()) {
            lignes.append(LigneUtilisateur(identifiant, nom));
        }
    }
    TrieListe(lignes);
    return lignes;
}

Fiche LitFiche(const QString& nomFichier) {
    const QStringList v =
        LitClesCompte({QStringLiteral("[ID]"), QStringLiteral("[MOP]"), QStringLiteral("[ISA]"),
                       QStringLiteral("[GRP]"), QStringLiteral("[RSG]")},
                      CheminUtilisateur(nomFichier));
    // The values come back in the order of the keys asked for.
    return {v[0], v[1], v[2], v[3], v[4]};
}

QString EnregistreFiche(const QString& nomFichier, const ChangementsFiche& fiche, const Hachage& hache) {
    const QString identifiant = fiche.identifiant.trimmed();
    const QString erreur = ErreurIdentifiant(identifiant);
    if (!erreur.isEmpty()) {
        return erreur;
    }
    // The complement is checked before the group, and the first refusal is returned.
    for (const auto& [valeur, champ] : {std::pair{fiche.complement, QStringLiteral("le complément")},
                                        std::pair{fiche.groupe, QStringLiteral("le groupe")}}) {
        if (const QString refus = ErreurValeurSaisie(valeur, champ); !refus.isEmpty()) {
            return refus;
        }
    }
    QString hacheDuMotDePasse;
    if (fiche.motDePasse == ChangementMotDePasse::Remplace) {
        // Hashing happens before any lock is taken. An empty hash is treated as failure, so the
        // card is not written with an empty password.
        hacheDuMotDePasse = hache(fiche.nouveauMotDePasse);
        if (hacheDuMotDePasse.isEmpty()) {
            return QStringLiteral(
                "Le mot de passe n'a pas pu être protégé : la fiche n'a pas été enregistrée.");
        }
    }
    // Under the accounts' lock, as a registration: an identifier given here and one registered at the
    // same moment on another computer would otherwise sign in to the same account.
    const plateforme::VerrouPartage verrouComptes(plateforme::VerrouDe(FichierComptes()),
                                                  LAttenteDesVerrous());
    if (!verrouComptes.PeutEcrire()) {
        return DossierInaccessible();
    }
    if (IdentifiantPrisAilleurs(nomFichier, identifiant)) {
        return QStringLiteral("L'identifiant « ") + identifiant +
               QStringLiteral(" » est déjà celui d'un autre compte : la fiche n'a pas été enregistrée.");
    }
    ValeursCles valeurs = {
        {QStringLiteral("[ID]"), identifiant},
        {QStringLiteral("[RSG]"), fiche.complement.trimmed()},
        {QStringLiteral("[GRP]"), fiche.groupe.trimmed()},
    };
    // Garde leaves [MOP] as it is. Any other change writes hacheDuMotDePasse, which is empty
    // unless the password is replaced.
    if (fiche.motDePasse != ChangementMotDePasse::Garde) {
        valeurs.append({QStringLiteral("[MOP]"), hacheDuMotDePasse});
    }
    const bool ecrit = ReecritSousVerrou(CheminUtilisateur(nomFichier), valeurs);
    return ecrit ? QString() : DossierInaccessible();
}

Suppression SupprimeUtilisateur(const QString& nomFichier) {
    const QString fichier = CheminUtilisateur(nomFichier);
    const plateforme::VerrouPartage verrou(plateforme::VerrouDe(fichier), LAttenteDesVerrous());
    if (!verrou.PeutEcrire()) {
        return Suppression::Echec;
    }
    // Checked under the file's lock before anything is removed, so an administrator/author file is
    // never deleted here.
    if (EstActif(LitClesCompte({QStringLiteral("[ISA]")}, fichier).constFirst())) {
        return Suppression::Administrateur;
    }
    // An account file that is already gone counts as deleted.
    if (QFile::exists(fichier) && !QFile::remove(fichier)) {
        return Suppression::Echec;
    }
    const QString collecteur = CheminCollecteur(nomFichier);
    const plateforme::VerrouPartage verrouCollecteur(plateforme::VerrouDe(collecteur), LAttenteDesVerrous());
    // The collector is removed only if its lock can be taken. If it cannot, the account is still
    // reported as deleted.
    if (verrouCollecteur.PeutEcrire()) {
        QFile::remove(collecteur);
    }
    return Suppression::Supprime;
}

QString MessageAdministrateursGardes(int nombre) {
    // Zero or a negative count gives no message. For example, 3 gives "3 administrateurs/auteurs
    // ne peuvent pas être supprimés."
    if (nombre <= 0) {
        return {};
    }
    if (nombre == 1) {
        return QStringLiteral("Un administrateur/auteur ne peut pas être supprimé.");
    }
    return QString::number(nombre) +
           QStringLiteral(" administrateurs/auteurs ne peuvent pas être supprimés.");
}

QString QuestionSuppression(int coches) {
    return coches == 1
               ? QStringLiteral("On efface définitivement l'utilisateur sélectionné ainsi que ses bilans")
               : QStringLiteral("On efface définitivement tous les utilisateurs sélectionnés ainsi que leurs "
                                "bilans");
}

bool EstDuGroupe(const QString& nomFichier, const QString& groupe) {
    // Both sides are trimmed, so an empty groupe matches accounts whose [GRP] is blank.
    return LitClesCompte({QStringLiteral("[GRP]")}, CheminUtilisateur(nomFichier)).constFirst().trimmed() ==
           groupe.trimmed();
}
