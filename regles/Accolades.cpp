/*
 * Wraps part of an editor's text in a group or takes groups apart. Encadre clamps the selection to
 * the text, trims one space at either end and inserts the mark before it and "}" after it.
 * DesencadreSelection strips marks only inside the selection, while DesencadreTout strips them
 * from the whole text. Both rely on SansMarques to do the stripping.
 */
#include "regles/Accolades.h"

namespace {

// Every "}" goes, paired or not, then every occurrence of each mark.
QString SansMarques(QString texte, const QStringList& marques) {
    texte.remove(u'}');
    for (const QString& marque : marques) {
        texte.remove(marque);
    }
    return texte;
}

} // namespace

TexteSelectionne Encadre(const QString& texte, int debut, int longueur, const QString& marque) {
    debut = qBound(0, debut, static_cast<int>(texte.size()));
    longueur = qBound(0, longueur, static_cast<int>(texte.size()) - debut);
    const int taille = static_cast<int>(marque.size());
    if (longueur == 0) {
        // The caret lands between the mark and "}", inside the empty group.
        return {QString(texte).insert(debut, marque + u'}'), debut + taille, 0};
    }
    int fin = debut + longueur; // after the last selected character
    // A single selected space is kept rather than trimmed to nothing.
    if (texte[debut] == u' ' && longueur > 1) {
        ++debut;
    }
    if (texte[fin - 1] == u' ' && fin - 1 > debut) {
        --fin;
    }
    QString resultat = texte;
    // "}" goes in first so that inserting the mark does not shift fin. For "le chat noir" with
    // debut 2 and longueur 6 (" chat "), the text becomes "le {chat} noir" and the selection is 3
    // and 6.
    resultat.insert(fin, u'}');
    resultat.insert(debut, marque);
    return {resultat, debut, fin - debut + taille + 1};
}

TexteSelectionne DesencadreSelection(const QString& texte, int debut, int longueur,
                                     const QStringList& marques) {
    debut = qBound(0, debut, static_cast<int>(texte.size()));
    longueur = qBound(0, longueur, static_cast<int>(texte.size()) - debut);
    if (longueur == 0) {
        return {texte, debut, 0};
    }
    const QString selection = SansMarques(texte.mid(debut, longueur), marques);
    QString resultat = texte;
    resultat.replace(debut, longueur, selection);
    // The selection now covers the stripped text, so it shrinks by the characters removed.
    return {resultat, debut, static_cast<int>(selection.size())};
}

QString DesencadreTout(const QString& texte, const QStringList& marques) {
    return SansMarques(texte, marques);
}
