/*
 * Asks the save and abandon questions shared by the editors through LesMessages boxes titled with
 * the editor's caption, and works out the file name a save writes under.
 */
#include "regles/QuestionsEdition.h"

#include "regles/EditionExercice.h"
#include "regles/Globales.h"
#include "regles/Script.h"

Reponse DemandeRemplacement(const QString& titre) {
    return LesMessages().Affiche(IconeMessage::Question, titre,
                                 QStringLiteral("Enregistrement : ") + kFinLigne +
                                     QStringLiteral("OUI - On remplace le fichier existant ?") + kFinLigne +
                                     QStringLiteral("NON - Un dérivé sera créé avec un nom de fichier "
                                                    "différent."),
                                 BoutonsMessage::OuiNonAnnuler);
}

bool AbandonConfirme(const QString& titre, const QString& quoi) {
    return LesMessages().Affiche(IconeMessage::Question, titre,
                                 QStringLiteral("Voulez-vous abandonner ") + quoi +
                                     QStringLiteral(" sans sauver les modifications ?"),
                                 BoutonsMessage::OuiNon) == Reponse::Oui;
}

QString NomDEnregistrement(const QString& dossier, const QString& prefixe, const QString& nomActuel,
                           bool remplacable, const QString& titre, const QString& quoi) {
    // The replace question is asked only for a file that already has a name and may be replaced;
    // otherwise a new name is made straight away.
    if (!nomActuel.isEmpty() && remplacable) {
        const Reponse reponse = DemandeRemplacement(titre);
        if (reponse == Reponse::Oui) {
            return nomActuel;
        }
        // Any answer other than Oui or Non, such as Annuler, gives an empty name and nothing is
        // saved.
        if (reponse != Reponse::Non) {
            return {};
        }
    }
    // The new name is built from the folder, the prefix, the author code and the current time; an
    // empty result means no free name, and the author is told.
    const QString nom = NomNouvelExercice(dossier, prefixe, G().Fiche.CodeAuteur, LHorloge().Maintenant());
    if (nom.isEmpty()) {
        LesMessages().Affiche(IconeMessage::Erreur, titre,
                              QStringLiteral("Aucun nom de fichier libre n'a été trouvé pour %1 aujourd'hui. "
                                             "Il n'a pas été enregistré.")
                                  .arg(quoi));
    }
    return nom;
}
