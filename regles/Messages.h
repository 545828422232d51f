#pragma once

#include <QString>

// Every message box and Oui/Non question of the program goes through this interface, so that tests
// can read what would have been shown and answer from a script.
enum class IconeMessage { Aucune, Information, Attention, Erreur, Question };
enum class BoutonsMessage { Ok, OuiNon, OuiNonAnnuler };
enum class Reponse { Ok, Oui, Non, Annuler };

class Messages {
public:
    virtual ~Messages() = default;
    virtual Reponse Affiche(IconeMessage icone, const QString& titre, const QString& texte,
                            BoutonsMessage boutons = BoutonsMessage::Ok) = 0;
    // A line typed in an input box (question, then a field holding depart, Ok and Annuler): the
    // text typed, or "" when cancelled. Nobody to answer: "".
    virtual QString Demande(const QString& /*titre*/, const QString& /*question*/,
                            const QString& /*depart*/ = {}) {
        return {};
    }
};

// Nobody to answer (rules run without windows, before start-up has installed the real boxes): the
// message goes to the log, a question is answered Non (or Annuler), so nothing acts on its own.
class MessagesSansPersonne final : public Messages {
public:
    Reponse Affiche(IconeMessage icone, const QString& titre, const QString& texte,
                    BoutonsMessage boutons) override;
};
