#include "users/Comptes.h"

#include "platform/MotDePasse.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "regles/TexteUtil.h"

#include <QDir>

#include <cmath>

namespace {

QString FichierUtilisateur(const QString& nomFichier) {
    return G().dossiers.Bilans + nomFichier + QStringLiteral(".txt");
}

} // namespace

QStringList IndexUtilisateurs() {
    QStringList index;
    const QDir bilans(G().dossiers.Bilans);
    for (const auto& nom : bilans.entryList({QStringLiteral("USR_*.txt")}, QDir::Files, QDir::Name)) {
        const QString texte = LitFichier(bilans.filePath(nom));
        index.append(LitCle(QStringLiteral("[ID]"), texte) + QStringLiteral("|[MOP]") +
                     LitCle(QStringLiteral("[MOP]"), texte) + QStringLiteral("|[ISA]") +
                     LitCle(QStringLiteral("[ISA]"), texte) + QStringLiteral("|[IDA]") +
                     LitCle(QStringLiteral("[IDA]"), texte) + QStringLiteral("|[NOMFIC]") + nom);
    }
    TrieListe(index);
    return index;
}

int TrouveIdentifiant(const QStringList& index, const QString& identifiant) {
    return ChercheDansListe(index, identifiant + u'|', true);
}

QString ValeurIndex(const QString& ligne, const QString& cle) {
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
    fiche.NomFichier = nomFichier.endsWith(QStringLiteral(".txt")) ? nomFichier.chopped(4) : nomFichier;
    const QString texte = LitFichier(FichierUtilisateur(fiche.NomFichier));
    fiche.Identifiant = LitCle(QStringLiteral("[ID]"), texte);
    fiche.MotDePasseStocke = LitCle(QStringLiteral("[MOP]"), texte);
    fiche.EstAdmin = ValeurEntiere(LitCle(QStringLiteral("[ISA]"), texte)) == 1;
    fiche.CodeAuteur = LitCle(QStringLiteral("[IDA]"), texte);
}

bool SauveUtilisateur() {
    auto& fiche = G().Fiche;
    if (!fiche.MotDePasse.isEmpty()) {
        fiche.MotDePasseStocke = plateforme::HacheMotDePasse(fiche.MotDePasse);
        fiche.MotDePasse.clear();
    }
    QString texte;
    texte = EcritCle(QStringLiteral("[ID]"), texte, fiche.Identifiant);
    texte = EcritCle(QStringLiteral("[MOP]"), texte, fiche.MotDePasseStocke);
    texte = EcritCle(QStringLiteral("[ISA]"), texte, fiche.EstAdmin ? QStringLiteral("1") : QString());
    texte = EcritCle(QStringLiteral("[IDA]"), texte, fiche.CodeAuteur);
    if (fiche.NomFichier.isEmpty()) {
        const QString nom = NomUnique(G().dossiers.Bilans,
                                      QStringLiteral("USR_") + NumeroDuJour() + QStringLiteral("??.txt"));
        fiche.NomFichier = nom.chopped(4);
    }
    if (fiche.NomFichier.isEmpty() || !EcritFichierTrie(FichierUtilisateur(fiche.NomFichier), texte)) {
        LesMessages().Affiche(
            IconeMessage::Attention, G().reglages.TitreApplication,
            QStringLiteral("Le compte n'a pas pu être enregistré dans le dossier des bilans :") + kFinLigne +
                G().dossiers.Bilans + kFinLigne +
                QStringLiteral("Vérifiez que ce dossier existe et qu'il est accessible en écriture."));
        return false;
    }
    return true;
}

bool MotDePasseReconnu(const QString& tape) {
    auto& fiche = G().Fiche;
    if (plateforme::EstUnHache(fiche.MotDePasseStocke)) {
        return plateforme::VerifieMotDePasse(fiche.MotDePasseStocke, tape);
    }
    if (Dechiffre(fiche.MotDePasseStocke, G().reglages.CleUtilisateur) != tape) {
        return false;
    }
    // Re-store the older enciphered password as a hash, keeping everything else of the record.
    const QString fichier = FichierUtilisateur(fiche.NomFichier);
    const QString hache = plateforme::HacheMotDePasse(tape);
    if (!hache.isEmpty() &&
        EcritFichierTrie(fichier, EcritCle(QStringLiteral("[MOP]"), LitFichier(fichier), hache))) {
        fiche.MotDePasseStocke = hache;
    }
    return true;
}

QString CodeAuteurNormalise(const QString& code) {
    // Folding the small letters first also folds accented capitals ("Élo" gives "ELO"): an author
    // code ends up in folder and file names.
    return SansAccents(code.toLower()).toUpper().trimmed();
}

QString CodeAuteurPropose(const QString& identifiant) {
    return CodeAuteurNormalise(identifiant.left(3));
}

QString NumeroDuJour() {
    // Counted on the calendar and the clock as the pupil reads them, so that the number changes at
    // midday: no time zone, summer time or historic offset of 1899 comes into it.
    const QDateTime maintenant = LHorloge().Maintenant();
    const double jours = static_cast<double>(QDate(1899, 12, 30).daysTo(maintenant.date())) +
                         maintenant.time().msecsSinceStartOfDay() / 86400000.0;
    return QString::number(static_cast<qint64>(std::llround(jours)), 16).toUpper();
}
