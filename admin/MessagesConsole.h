#pragma once

#include "admin/Console.h"
#include "regles/Messages.h"

// The message boxes of the libraries, for a program without a display: the text goes to the error
// output, and a question is answered Non (or Annuler), so that nothing is done that was not asked.
class MessagesConsole final : public Messages {
public:
    explicit MessagesConsole(Console& console) : console_(console) {}
    Reponse Affiche(IconeMessage icone, const QString& titre, const QString& texte,
                    BoutonsMessage boutons) override;

private:
    Console& console_;
};
