#include "regles/QuestionsEdition.h"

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
