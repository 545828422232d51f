/*
 * Implements the rich-text editor's undo naming and context menu. HistoriqueAnnulation keeps pairs
 * of undo count and kind in rising order of count. Undo and redo lookups compare the current count
 * against those pairs.
 */
#include "regles/EditionRTF.h"

#include <utility>

QString NomDuGenre(GenreAnnulation genre) {
    switch (genre) {
    case GenreAnnulation::Saisir:
        return QStringLiteral("saisir");
    case GenreAnnulation::Supprimer:
        return QStringLiteral("supprimer");
    case GenreAnnulation::Deplacer:
        return QStringLiteral("déplacer");
    case GenreAnnulation::Couper:
        return QStringLiteral("couper");
    case GenreAnnulation::Coller:
        return QStringLiteral("coller");
    case GenreAnnulation::Inconnu:
        break;
    }
    return QStringLiteral("dernière opération");
}

void HistoriqueAnnulation::Ajoute(int annulables, GenreAnnulation genre) {
    // Steps at or beyond the new count can no longer be redone. With steps at 2, 3 and 5, adding
    // at 3 leaves 2 then the new 3.
    while (!etapes_.isEmpty() && etapes_.last().first >= annulables) {
        etapes_.removeLast();
    }
    etapes_.append({annulables, genre});
}

GenreAnnulation HistoriqueAnnulation::AAnnuler(int annulables) const {
    for (auto it = etapes_.crbegin(); it != etapes_.crend(); ++it) {
        if (it->first <= annulables) {
            // The last step at or below the count names the undo only when its count matches. With
            // steps at 2 and 5, count 4 gives Inconnu.
            return it->first == annulables ? it->second : GenreAnnulation::Inconnu;
        }
    }
    return GenreAnnulation::Inconnu;
}

GenreAnnulation HistoriqueAnnulation::ARefaire(int annulables) const {
    for (const auto& [fin, genre] : etapes_) {
        // The first step above the count is the one a redo reaches. With steps at 2 and 5, count 2
        // gives the kind of the step at 5.
        if (fin > annulables) {
            return genre;
        }
    }
    return GenreAnnulation::Inconnu;
}

QList<ElementMenu> MenuDuTexte(const EtatTexte& etat) {
    // Only an enabled entry names its kind, so a disabled one reads just "Défaire" or "Refaire".
    const auto avecGenre = [](const QString& action, bool actif, GenreAnnulation genre) {
        return ElementMenu{actif ? action + QStringLiteral(" (") + NomDuGenre(genre) + u')' : action, actif};
    };
    return {
        avecGenre(QStringLiteral("Défaire"), etat.peutDefaire, etat.aDefaire),
        avecGenre(QStringLiteral("Refaire"), etat.peutRefaire, etat.aRefaire),
        {},
        {QStringLiteral("Couper"), etat.selection},
        {QStringLiteral("Copier"), etat.selection},
        {QStringLiteral("Coller"), etat.collable},
        {QStringLiteral("Supprimer"), etat.selection},
        {},
        {QStringLiteral("Sélectionner tout"), etat.texte},
    };
}
