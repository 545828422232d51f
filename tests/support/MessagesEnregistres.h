#pragma once

#include "regles/Messages.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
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

    // An input box records its question among the messages (no buttons: BoutonsMessage::Ok) and
    // answers the next scripted text; an unscripted one fails the test and is cancelled ("").
    QString Demande(const QString& titre, const QString& question, const QString& depart) override {
        messages.append({IconeMessage::Question, titre, question, BoutonsMessage::Ok});
        departsDemandes.append(depart);
        if (saisies.empty()) {
            ADD_FAILURE() << "saisie sans réponse prévue : " << question.toStdString();
            return {};
        }
        const QString texte = saisies.front();
        saisies.pop_front();
        return texte;
    }

    QList<Message> messages;
    std::deque<Reponse> reponses;
    std::deque<QString> saisies;
    QStringList departsDemandes;
};
