/*
 * Keeps user accounts, one "USR_….txt" file each in the records folder, and the index lines built
 * from them: the identifier, then "|[MOP]", "|[ISA]", "|[IDA]" with their values and "|[NOMFIC]"
 * with the file name. G().Fiche holds the signed-in user; it is loaded from a file or from an
 * index line, and SauveUtilisateur writes it back. A key change reads and rewrites the whole user
 * file while holding that file's shared lock. A save first hashes the clear password. It then
 * takes the lock of the accounts file, checks under it that the identifier and author code are
 * free, and names a new file.
 */
#include "users/Comptes.h"

#include "platform/MotDePasse.h"
#include "platform/VerrouPartage.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "regles/TexteUtil.h"
#include "users/ClesCompte.h"

#include <QDir>

#include <cmath>
#include <functional>

namespace {

QString FichierUtilisateur(const QString& nomFichier) {
    return G().dossiers.Bilans + nomFichier + QStringLiteral(".txt");
}

void Avertit(const QString& texte) {
    LesMessages().Affiche(IconeMessage::Attention, G().reglages.TitreApplication, texte);
}

QString DossierOccupe() {
    return QStringLiteral("Le dossier des bilans est occupé par un autre poste : le compte n'a pas été "
                          "enregistré.") +
           kFinLigne + QStringLiteral("Réessayez dans un instant.");
}

// Rewrites the signed-in user's file, so G().Fiche.NomFichier must already be set.
bool ReecritFichierUtilisateur(const ValeursCles& valeurs) {
    return ReecritSousVerrou(FichierUtilisateur(G().Fiche.NomFichier), valeurs);
}

bool EstUnBilan(const QString& ligne) {
    return ligne.startsWith(QStringLiteral("[DAT]"));
}

// The keys of an account, in the order the index and the signed-in user take them.
const QStringList& ClesDuCompte() {
    static const QStringList cles{QStringLiteral("[ID]"), QStringLiteral("[MOP]"), QStringLiteral("[ISA]"),
                                  QStringLiteral("[IDA]")};
    return cles;
}

// An account's line of the index: its four keys and its file name.
QString LigneDuCompte(const QDir& bilans, const QString& nom) {
    // The identifier comes first without its key, so the line begins with it, which is what
    // TrouveIdentifiant matches. A file that lacks a key gives an empty value.
    const QStringList v = LitClesCompte(ClesDuCompte(), bilans.filePath(nom));
    return v[0] + QStringLiteral("|[MOP]") + v[1] + QStringLiteral("|[ISA]") + v[2] +
           QStringLiteral("|[IDA]") + v[3] + QStringLiteral("|[NOMFIC]") + nom;
}

} // namespace

QString FichierComptes() {
    return G().dossiers.Bilans + QStringLiteral("comptes");
}

// Blank lines are dropped and the result has no final CR LF. For each key, the first line starting
// with it is replaced, or removed when the value is empty, and an empty value for a missing key
// changes nothing. A new key goes before the first non-record line that sorts after it, ignoring
// case, with records passed over. For example, "[MOP]x" in "[ID]ana", "[DAT]…" goes at 1, before
// the record.
QString ChangeClesUtilisateur(const QString& texte, const ValeursCles& valeurs) {
    QStringList lignes = texte.split(kFinLigne, Qt::SkipEmptyParts);
    for (const auto& [cle, valeur] : valeurs) {
        const auto trouvee = std::find_if(lignes.begin(), lignes.end(),
                                          [&](const QString& ligne) { return ligne.startsWith(cle); });
        if (trouvee != lignes.end()) {
            if (valeur.isEmpty()) {
                lignes.erase(trouvee);
            } else {
                *trouvee = cle + valeur;
            }
            continue;
        }
        if (valeur.isEmpty()) {
            continue;
        }
        const QString nouvelle = cle + valeur;
        qsizetype place = 0;
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            if (EstUnBilan(lignes[i])) {
                continue;
            }
            if (QString::compare(lignes[i], nouvelle, Qt::CaseInsensitive) > 0) {
                place = i;
                break;
            }
            place = i + 1;
        }
        lignes.insert(place, nouvelle);
    }
    return lignes.join(kFinLigne);
}

bool ReecritSousVerrou(const QString& fichier, const ValeursCles& valeurs) {
    // The lock is held across both the read and the write. The result is false when it is not
    // obtained within the wait or when the write fails.
    const plateforme::VerrouPartage verrou(plateforme::VerrouDe(fichier), LAttenteDesVerrous());
    return verrou.PeutEcrire() && EcritFichier(fichier, ChangeClesUtilisateur(LitFichier(fichier), valeurs));
}

QStringList IndexUtilisateurs() {
    QStringList index;
    const QDir bilans(G().dossiers.Bilans);
    for (const auto& nom : bilans.entryList({QStringLiteral("USR_*.txt")}, QDir::Files, QDir::Name)) {
        index.append(LigneDuCompte(bilans, nom));
    }
    TrieListe(index);
    return index;
}

// Only [ID] is read from each file, which leaves the other keys of every line empty. The full line
// is read for the matching account alone, so a search for author codes in this index finds none.
QStringList IndexPourIdentification(const QString& identifiant) {
    QStringList index;
    const QDir bilans(G().dossiers.Bilans);
    for (const auto& nom : bilans.entryList({QStringLiteral("USR_*.txt")}, QDir::Files, QDir::Name)) {
        index.append(LitClesCompte({QStringLiteral("[ID]")}, bilans.filePath(nom)).constFirst() +
                     QStringLiteral("|[MOP]|[ISA]|[IDA]|[NOMFIC]") + nom);
    }
    TrieListe(index);
    const int rang = TrouveIdentifiant(index, identifiant);
    if (rang >= 0) {
        index[rang] = LigneDuCompte(bilans, NomFichierDeLigne(index[rang]));
    }
    return index;
}

int TrouveIdentifiant(const QStringList& index, const QString& identifiant) {
    // The '|' after the identifier stops "anne" from matching the line of "annette".
    return ChercheDansListe(index, identifiant + u'|', true);
}

QString NomFichierDeLigne(const QString& ligne) {
    const QString cle = QStringLiteral("|[NOMFIC]");
    const qsizetype position = ligne.lastIndexOf(cle);
    // Everything after the last "|[NOMFIC]" is taken, extension included.
    return position < 0 ? QString() : ligne.mid(position + cle.size());
}

QString ValeurIndex(const QString& ligne, const QString& cle) {
    // With fields turned into lines, LitCle reads each key; the first field, which has no key, is
    // never a value.
    return LitCle(cle, QString(ligne).replace(u'|', kFinLigne));
}

bool CodeAuteurExiste(const QStringList& index, const QString& code) {
    return std::any_of(index.begin(), index.end(), [&](const QString& ligne) {
        return ValeurIndex(ligne, QStringLiteral("[IDA]")) == code;
    });
}

void ChargeUtilisateur(const QString& nomFichier) {
    auto& fiche = G().Fiche;
    fiche = FicheUtilisateur{};
    // The name is accepted with or without ".txt".
    fiche.NomFichier = nomFichier.endsWith(QStringLiteral(".txt")) ? nomFichier.chopped(4) : nomFichier;
    const QStringList v = LitClesCompte(ClesDuCompte(), FichierUtilisateur(fiche.NomFichier));
    fiche.Identifiant = v[0];
    fiche.MotDePasseStocke = v[1];
    fiche.EstAdmin = ValeurEntiere(v[2]) == 1;
    fiche.CodeAuteur = v[3];
}

void ChargeUtilisateurDepuisIndex(const QString& ligne) {
    auto& fiche = G().Fiche;
    fiche = FicheUtilisateur{};
    fiche.NomFichier = NomFichierDeLigne(ligne).chopped(4);
    // The identifier is all the text before "|[MOP]".
    fiche.Identifiant = ligne.left(ligne.indexOf(QStringLiteral("|[MOP]")));
    fiche.MotDePasseStocke = ValeurIndex(ligne, QStringLiteral("[MOP]"));
    fiche.EstAdmin = ValeurEntiere(ValeurIndex(ligne, QStringLiteral("[ISA]"))) == 1;
    fiche.CodeAuteur = ValeurIndex(ligne, QStringLiteral("[IDA]"));
}

// Returns false after a warning at each failure; the password hash is kept in the Fiche even when
// the save fails later.
bool SauveUtilisateur(const Hachage& hache) {
    auto& fiche = G().Fiche;
    if (!fiche.MotDePasse.isEmpty()) {
        const QString hacheDuMotDePasse = hache(fiche.MotDePasse);
        if (hacheDuMotDePasse.isEmpty()) {
            // An account saved without its password would open to anybody.
            Avertit(QStringLiteral("Le mot de passe n'a pas pu être protégé : le compte n'a pas été "
                                   "enregistré.") +
                    kFinLigne + QStringLiteral("Réessayez ; si cela recommence, prévenez l'administrateur."));
            return false;
        }
        fiche.MotDePasseStocke = hacheDuMotDePasse;
        // From here on, only the hash is kept.
        fiche.MotDePasse.clear();
    }
    // The check that the identifier is free and the save go together: two computers registering the
    // same identifier at once would otherwise both find it free.
    const plateforme::VerrouPartage verrouComptes(plateforme::VerrouDe(FichierComptes()),
                                                  LAttenteDesVerrous());
    if (!verrouComptes.PeutEcrire()) {
        Avertit(DossierOccupe());
        return false;
    }
    // Only an account without a file yet is new and needs the checks and a name.
    if (fiche.NomFichier.isEmpty()) {
        // A pupil's registration needs the identifiers only; an author's, every author code too.
        const QStringList index =
            fiche.CodeAuteur.isEmpty() ? IndexPourIdentification(fiche.Identifiant) : IndexUtilisateurs();
        if (TrouveIdentifiant(index, fiche.Identifiant) >= 0) {
            Avertit(QStringLiteral("L'identifiant « ") + fiche.Identifiant +
                    QStringLiteral(" » vient d'être pris sur un autre poste.") + kFinLigne +
                    QStringLiteral("Choisissez-en un autre."));
            return false;
        }
        if (!fiche.CodeAuteur.isEmpty() && CodeAuteurExiste(index, fiche.CodeAuteur)) {
            Avertit(QStringLiteral("Le code auteur « ") + fiche.CodeAuteur +
                    QStringLiteral(" » vient d'être pris sur un autre poste.") + kFinLigne +
                    QStringLiteral("Choisissez-en un autre."));
            return false;
        }
        const QString nom = NomUnique(G().dossiers.Bilans,
                                      QStringLiteral("USR_") + NumeroDuJour() + QStringLiteral("??.txt"));
        fiche.NomFichier = nom.chopped(4);
    }
    // Empty values remove their keys, so a pupil's file holds no [ISA] line, and an account
    // without a code holds no [IDA] line.
    const ValeursCles valeurs = {
        {QStringLiteral("[ID]"), fiche.Identifiant},
        {QStringLiteral("[MOP]"), fiche.MotDePasseStocke},
        {QStringLiteral("[ISA]"), fiche.EstAdmin ? QStringLiteral("1") : QString()},
        {QStringLiteral("[IDA]"), fiche.CodeAuteur},
    };
    if (fiche.NomFichier.isEmpty() || !ReecritFichierUtilisateur(valeurs)) {
        Avertit(QStringLiteral("Le compte n'a pas pu être enregistré dans le dossier des bilans :") +
                kFinLigne + G().dossiers.Bilans + kFinLigne +
                QStringLiteral("Vérifiez que ce dossier existe et qu'il est accessible en écriture."));
        return false;
    }
    return true;
}

bool MotDePasseReconnu(const QString& tape, const Hachage& hache) {
    auto& fiche = G().Fiche;
    // A stored hash is checked directly; any other stored value is taken as the older enciphered
    // form.
    if (plateforme::EstUnHache(fiche.MotDePasseStocke)) {
        return plateforme::VerifieMotDePasse(fiche.MotDePasseStocke, tape);
    }
    // The older form is deciphered with CleUtilisateur and must match exactly.
    if (Dechiffre(fiche.MotDePasseStocke, G().reglages.CleUtilisateur) != tape) {
        return false;
    }
    // Re-store the older enciphered password as a hash; when that cannot be done, it stays as it was
    // and the next sign-in tries again.
    const QString hacheDuMotDePasse = hache(tape);
    if (!hacheDuMotDePasse.isEmpty() &&
        ReecritFichierUtilisateur({{QStringLiteral("[MOP]"), hacheDuMotDePasse}})) {
        fiche.MotDePasseStocke = hacheDuMotDePasse;
    }
    return true;
}

QString CodeAuteurNormalise(const QString& code) {
    // Folding the small letters first also folds accented capitals ("Élo" gives "ELO"): an author
    // code ends up in folder and file names.
    return SansAccents(code.toLower()).toUpper().trimmed();
}

QString CodeAuteurPropose(const QString& identifiant) {
    // Fewer than three characters can come out when the identifier is short or its third character
    // is a space: "Al b" gives "AL".
    return CodeAuteurNormalise(identifiant.left(3));
}

QString NumeroDuJour() {
    return NumeroDuJourHexa(LHorloge().Maintenant());
}
