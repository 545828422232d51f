#include "core/Collecteur.h"

#include "regles/Globales.h"
#include "regles/Script.h"

QString FichierCollecteur() {
    return G().dossiers.Bilans + G().Fiche.NomFichier + QStringLiteral(".dat");
}

bool AjouteAuxResultats(const QString& fichier, const QString& ligne) {
    if (AjouteLigneFichier(fichier, ligne)) {
        return true;
    }
    LesMessages().Affiche(
        IconeMessage::Attention, G().reglages.TitreApplication,
        QStringLiteral("Le résultat n'a pas pu être enregistré dans le fichier :") + kFinLigne + fichier +
            kFinLigne +
            QStringLiteral("Vérifiez que le dossier des bilans existe et qu'il est accessible en "
                           "écriture."));
    return false;
}

void EcritCollecteur(const QString& ligne) {
    if (ligne.endsWith(QStringLiteral(" : ")) || G().Fiche.NomFichier.isEmpty()) {
        return;
    }
    QString uneLigne = ligne;
    uneLigne.replace(kFinLigne, QStringLiteral(" "));
    AjouteAuxResultats(FichierCollecteur(), uneLigne);
}
