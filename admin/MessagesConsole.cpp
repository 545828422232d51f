/*
 * Answers library message boxes without a display: the text, with "\r\n" turned into "\n", goes to
 * the error output. Each set of buttons gets its most cautious answer.
 */
#include "admin/MessagesConsole.h"

Reponse MessagesConsole::Affiche(IconeMessage /*icone*/, const QString& /*titre*/, const QString& texte,
                                 BoutonsMessage boutons) {
    QString ligne = texte;
    ligne.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    console_.erreurs << ligne << u'\n';
    console_.erreurs.flush();
    switch (boutons) {
    case BoutonsMessage::Ok:
        return Reponse::Ok;
    case BoutonsMessage::OuiNon:
        return Reponse::Non;
    case BoutonsMessage::OuiNonAnnuler:
        return Reponse::Annuler;
    }
    return Reponse::Non;
}
