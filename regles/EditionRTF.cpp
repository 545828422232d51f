#include "regles/EditionRTF.h"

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
    genres_.resize(qMax(annulables - 1, 0), GenreAnnulation::Inconnu);
    genres_.append(genre);
}

GenreAnnulation HistoriqueAnnulation::AAnnuler(int annulables) const {
    return genres_.value(annulables - 1, GenreAnnulation::Inconnu);
}

GenreAnnulation HistoriqueAnnulation::ARefaire(int annulables) const {
    return genres_.value(annulables, GenreAnnulation::Inconnu);
}

QList<ElementMenu> MenuDuTexte(const EtatTexte& etat) {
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
