/*
 * Asks before deleting a file and reports through the returned Suppression which of four outcomes
 * happened, so callers can tell an absent file or a refusal from a removal that failed.
 */
#include "core/SuppressionFichier.h"

#include "regles/Globales.h"
#include "regles/Script.h"

#include <QDir>
#include <QFileInfo>

Suppression SupprimeApresQuestion(const QString& chemin, const QString& titreFenetre) {
    // A folder or a missing path is Absent, and no question is shown.
    if (!QFileInfo(chemin).isFile()) {
        return Suppression::Absent;
    }
    if (LesMessages().Affiche(IconeMessage::Question, titreFenetre,
                              QStringLiteral("On supprime définitivement le fichier ?"),
                              BoutonsMessage::OuiNon) != Reponse::Oui) {
        return Suppression::Refusee;
    }
    if (!QFile::remove(chemin)) {
        LesMessages().Affiche(IconeMessage::Erreur, titreFenetre,
                              QStringLiteral("Le fichier n'a pas pu être supprimé :") + kFinLigne +
                                  QDir::toNativeSeparators(chemin));
        return Suppression::Echec;
    }
    return Suppression::Faite;
}
