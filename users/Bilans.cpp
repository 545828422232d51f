#include "users/Bilans.h"

#include "core/Collecteur.h"
#include "core/FenetreModale.h"
#include "documents/LecteurTXT.h"
#include "modules/IndexationModule.h"
#include "regles/Script.h"

#include <algorithm>

namespace {

// A key of a file in a folder that may not be set (no course chosen, no unpacking folder): an empty
// folder would mean the working folder, which holds neither.
QString LitCleDans(const QString& dossier, const QString& fichier, const QString& cle) {
    return dossier.isEmpty() ? QString() : LitCleFichier(cle, dossier + fichier);
}

// A title as a value of the record: the record is appended to the pupil's own file, whose keys
// are read wherever they stand, so a title must not hold a key ("[ISA]1", "[MOP]") nor break the
// line into fields.
QString ValeurDeBilan(QString titre) {
    titre.replace(u'[', u'(').replace(u']', u')').replace(u'|', u'/');
    titre.replace(u'\r', u' ').replace(u'\n', u' ');
    return titre;
}

QString Deux(qint64 nombre) {
    return QStringLiteral("%1").arg(nombre, 2, 10, QLatin1Char('0'));
}

} // namespace

QString DureeLecon(qint64 secondes) {
    secondes = std::max<qint64>(secondes, 0);
    QString duree = Deux(secondes / 3600) + u':' + Deux(secondes / 60 % 60) + u':' + Deux(secondes % 60);
    return duree.remove(QStringLiteral("00:"));
}

QString TexteBilan(const BilanLecon& bilan, const QDate& fin, const QString& cours, const QString& lecon,
                   const QString& duree) {
    const auto ligne = [](const char* cle, const QString& valeur) -> QString {
        return QString::fromLatin1(cle) + valeur + kFinLigne;
    };
    return ligne("[DAT]", fin.toString(QStringLiteral("yyyy-MM-dd"))) + ligne("[BAS]", ValeurDeBilan(cours)) +
           ligne("[MOD]", ValeurDeBilan(lecon)) + ligne("[DUM]", duree) +
           ligne("[ATR]", QString::number(bilan.ATrouver)) + ligne("[TRO]", QString::number(bilan.Trouves)) +
           ligne("[ERR]", QString::number(bilan.Erreurs)) + ligne("[HLP]", QString::number(bilan.Aides)) +
           ligne("[TER]", QString::number(bilan.Termines)) + ligne("[PAS]", QString::number(bilan.Passes));
}

QString LigneBilan(const QString& texteBilan) {
    QString ligne = texteBilan;
    return ligne.replace(kFinLigne, QStringLiteral("|"));
}

QString FichierBilans() {
    return G().dossiers.Bilans + G().Fiche.NomFichier + QStringLiteral(".txt");
}

void EnregistreBilan(const QDateTime& debut, bool avecBilan, QWidget* parent) {
    const QDateTime fin = LHorloge().Maintenant();
    const QString cours =
        LitCleDans(G().CoursCourant, QStringLiteral("descr.txt"), QStringLiteral("[TITRE]"));
    const QString lecon = LitCleDans(G().dossiers.Tampon, kNomScript, QStringLiteral("[TITRE]"));
    const QString texte = TexteBilan(G().Bilan, fin.date(), cours, lecon, DureeLecon(debut.secsTo(fin)));

    if (avecBilan) {
        LecteurTXT rapport(RapportDeLecon{texte}, parent);
        OuvreModal(rapport);
    }
    if (!G().Fiche.NomFichier.isEmpty()) {
        AjouteAuxResultats(FichierBilans(), LigneBilan(texte));
    }
}
