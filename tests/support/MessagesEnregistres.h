#pragma once

#include "core/Messages.h"

#include <QList>
#include <deque>

// Records every message the program would show and answers its questions from a script
// (Oui when the script is empty).
class MessagesEnregistres final : public Messages {
public:
    struct Message {
        IconeMessage icone;
        QString titre;
        QString texte;
        BoutonsMessage boutons;
    };

    Reponse Affiche(IconeMessage icone, const QString& titre, const QString& texte,
                    BoutonsMessage boutons) override {
        messages.append({icone, titre, texte, boutons});
        if (boutons == BoutonsMessage::Ok) {
            return Reponse::Ok;
        }
        if (reponses.empty()) {
            return Reponse::Oui;
        }
        const Reponse r = reponses.front();
        reponses.pop_front();
        return r;
    }

    QList<Message> messages;
    std::deque<Reponse> reponses;
};
