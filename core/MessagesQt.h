#pragma once

#include "regles/Messages.h"

// The real implementation: standard message boxes with French button captions.
class MessagesQt final : public Messages {
public:
    Reponse Affiche(IconeMessage icone, const QString& titre, const QString& texte,
                    BoutonsMessage boutons) override;
    QString Demande(const QString& titre, const QString& question, const QString& depart) override;
};
