#pragma once

#include "regles/Messages.h"

#include <gtest/gtest.h>

#include <QList>
#include <deque>

// Records every message the program would show and answers its questions from a script. A
// question the test did not script fails the test (and is answered Non, which acts on nothing).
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
            ADD_FAILURE() << "question sans réponse prévue : " << texte.toStdString();
            return Reponse::Non;
        }
        const Reponse r = reponses.front();
        reponses.pop_front();
        return r;
    }

    QList<Message> messages;
    std::deque<Reponse> reponses;
};
