/*
 * Writes the pupil's results lines, turned into cp1252 with the line end, to files in the results
 * folder named after the signed-in user. Nothing is written while an EssaiDAuteur is alive. The
 * user's ".txt" file is appended to only if it still exists; when it is gone, the ".dat" collector
 * is deleted under its shared lock. Every failure is reported through LesMessages.
 */
#include "core/Collecteur.h"

#include "platform/FichierAtomique.h"
#include "platform/VerrouPartage.h"
#include "regles/Codec1252.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QFile>

QString FichierCollecteur() {
    // The results folder is expected to end with its separator.
    return G().dossiers.Bilans + G().Fiche.NomFichier + QStringLiteral(".dat");
}

EssaiDAuteur::EssaiDAuteur() : avant_(G().EssaiDAuteur) {
    // The old value is restored by the destructor, so nested tries leave the flag as they found
    // it.
    G().EssaiDAuteur = true;
}

EssaiDAuteur::~EssaiDAuteur() {
    G().EssaiDAuteur = avant_;
}

bool AjouteAuxResultats(const QString& fichier, const QString& ligne) {
    if (G().EssaiDAuteur) {
        return true;
    }
    // An account deleted during the lesson stays deleted: a user file made again would hold records
    // without an identifier, which no window shows or deletes; so would the error lines of its
    // screens, made again since.
    if (fichier == G().dossiers.Bilans + G().Fiche.NomFichier + QStringLiteral(".txt")) {
        switch (
            plateforme::AjouteLigneAuFichier(fichier, VersCp1252(ligne + kFinLigne), LAttenteDesVerrous())) {
        case plateforme::AjoutLigne::Ecrit:
            return true;
        case plateforme::AjoutLigne::FichierAbsent: {
            // The collector is only removed when its lock grants writing; otherwise it is left as
            // is.
            const plateforme::VerrouPartage verrou(plateforme::VerrouDe(FichierCollecteur()),
                                                   LAttenteDesVerrous());
            if (verrou.PeutEcrire()) {
                QFile::remove(FichierCollecteur());
            }
            LesMessages().Affiche(
                IconeMessage::Attention, G().reglages.TitreApplication,
                QStringLiteral("Le résultat de cette leçon n'a pas été enregistré : votre compte a été "
                               "supprimé pendant la leçon.") +
                    kFinLigne + QStringLiteral("Prévenez votre enseignant."));
            return false;
        }
        case plateforme::AjoutLigne::Echec:
            // A failed append falls through to the general message below.
            break;
        }
    } else if (AjouteLigneFichier(fichier, ligne)) {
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
    // A line ending with " : " lists no error, and an empty NomFichier means nobody is signed in;
    // either way nothing is written and nothing is reported.
    if (ligne.endsWith(QStringLiteral(" : ")) || G().Fiche.NomFichier.isEmpty()) {
        return;
    }
    QString uneLigne = ligne;
    // Line breaks become spaces so each record stays on one line of the file.
    uneLigne.replace(kFinLigne, QStringLiteral(" "));
    AjouteAuxResultats(FichierCollecteur(), uneLigne);
}
