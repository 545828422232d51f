#include "regles/EditionTrous.h"

TexteSelectionne Encadre(const QString& texte, int debut, int longueur) {
    debut = qBound(0, debut, static_cast<int>(texte.size()));
    longueur = qBound(0, longueur, static_cast<int>(texte.size()) - debut);
    if (longueur == 0) {
        return {QString(texte).insert(debut, QStringLiteral("{}")), debut + 1, 0};
    }
    int fin = debut + longueur; // after the last selected character
    if (texte[debut] == u' ' && longueur > 1) {
        ++debut;
    }
    if (texte[fin - 1] == u' ' && fin - 1 > debut) {
        --fin;
    }
    QString resultat = texte;
    resultat.insert(fin, u'}');
    resultat.insert(debut, u'{');
    return {resultat, debut, fin - debut + 2};
}

TexteSelectionne DesencadreSelection(const QString& texte, int debut, int longueur) {
    debut = qBound(0, debut, static_cast<int>(texte.size()));
    longueur = qBound(0, longueur, static_cast<int>(texte.size()) - debut);
    if (longueur == 0) {
        return {texte, debut, 0};
    }
    QString selection = texte.mid(debut, longueur);
    selection.remove(u'}').remove(u'{');
    QString resultat = texte;
    resultat.replace(debut, longueur, selection);
    return {resultat, debut, static_cast<int>(selection.size())};
}

QString DesencadreTout(const QString& texte) {
    return QString(texte).remove(u'{').remove(u'}');
}

namespace {

struct RegleOption {
    QList<int> exclues;
    const char16_t* libelle; // nullptr: the [INTRUS] label stays
};

RegleOption Regle(int option) {
    switch (option) {
    case kGlisser:
        return {{kSequentielles, kTolMajuscules, kTolAccents}, u"Intrus séparés par / :"};
    case kSequentielles:
        return {{kGlisser, kTolMajuscules, kTolAccents}, u"Eléments dans l'ordre séparés par / :"};
    case kAutocorrection:
        return {{kTolMajuscules, kTolAccents}, nullptr};
    case kTolMajuscules:
    case kTolAccents:
        return {{kGlisser, kSequentielles, kAutocorrection}, nullptr};
    default:
        return {{}, nullptr};
    }
}

} // namespace

EtatOptionsTrous ChangeOptionTrous(QList<bool> cochees, int option, bool cochee) {
    EtatOptionsTrous etat;
    if (option < 0 || option >= kNombreOptionsTrous || cochees.size() != kNombreOptionsTrous) {
        etat.cochees = cochees;
        return etat;
    }
    cochees[option] = cochee;
    // Ticking or clearing alike clears the excluded options: the rules are not applied in turn,
    // since clearing never needs to clear anything more.
    const RegleOption regle = Regle(option);
    for (const int exclue : regle.exclues) {
        cochees[exclue] = false;
    }
    etat.cochees = cochees;
    if (regle.libelle != nullptr) {
        etat.libelleIntrus = QString::fromUtf16(regle.libelle);
    }
    return etat;
}

QString LibelleIntrus(const QList<bool>& cochees) {
    if (cochees.size() == kNombreOptionsTrous && cochees[kSequentielles]) {
        return QString::fromUtf16(Regle(kSequentielles).libelle);
    }
    if (cochees.size() == kNombreOptionsTrous && cochees[kGlisser]) {
        return QString::fromUtf16(Regle(kGlisser).libelle);
    }
    return QStringLiteral("Non pris en compte :");
}
