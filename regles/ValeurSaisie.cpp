/*
 * Checks a typed value before it is written as a key's value. ErreurValeurSaisie runs its tests in
 * a fixed order and returns the first failure's message. Its last test is
 * CaractereNonEnregistrable, which round-trips each character through Windows-1252.
 */
#include "regles/ValeurSaisie.h"

#include "regles/Codec1252.h"

#include <QRegularExpression>

QString CaractereNonEnregistrable(const QString& texte, bool lignes) {
    for (qsizetype k = 0; k < texte.size(); ++k) {
        // A high surrogate with a character after it is taken as a pair; at the very end of the
        // text it is taken alone.
        const qsizetype longueur = texte.at(k).isHighSurrogate() && k + 1 < texte.size() ? 2 : 1;
        const QString caractere = texte.mid(k, longueur);
        const QChar c = texte.at(k);
        const bool permis = c == u'\t' || (lignes && (c == u'\r' || c == u'\n'));
        // A character passes only if converting it to Windows-1252 and back returns it unchanged;
        // otherwise it is the one reported.
        if ((c.unicode() < 0x20 && !permis) || DepuisCp1252(VersCp1252(caractere)) != caractere) {
            return caractere;
        }
        // Skips the second half of a pair.
        k += longueur - 1;
    }
    return {};
}

QString ErreurValeurSaisie(const QString& texte, const QString& champ, FormeValeur forme) {
    // "|" is tested first, so a text with both "|" and a line break reports the "|".
    if (texte.contains(u'|')) {
        return QStringLiteral("Le caractère | ne peut pas figurer dans ") + champ + u'.';
    }
    // Keys are read wherever they stand: any of them, or a text shaped like one, would be found inside
    // the value.
    static const QRegularExpression cle(QStringLiteral("\\[[A-Za-z0-9_]+\\]"));
    // Only the first key-shaped text is quoted: "voir [IDA] ici" reports "[IDA]".
    const QRegularExpressionMatch trouve = cle.match(texte);
    if (trouve.hasMatch()) {
        return QStringLiteral("« ") + trouve.captured() + QStringLiteral(" » ne peut pas figurer dans ") +
               champ +
               QStringLiteral(" : le programme le lirait comme une clé. Mettez ce mot entre parenthèses.");
    }
    const bool lignes = forme == FormeValeur::PlusieursLignes;
    if (!lignes && (texte.contains(u'\r') || texte.contains(u'\n'))) {
        return QStringLiteral("Un retour à la ligne ne peut pas figurer dans ") + champ + u'.';
    }
    const QString caractere = CaractereNonEnregistrable(texte, lignes);
    if (!caractere.isEmpty()) {
        return QStringLiteral("Le caractère « ") + caractere +
               QStringLiteral(" » ne peut pas être enregistré dans ") + champ + u'.';
    }
    return {};
}

QString ChampDuLibelle(const QString& libelle) {
    QString nom = libelle;
    nom.remove(u'&');
    // "&Titre :" becomes "Titre :", then loses the colon and is trimmed again to "Titre".
    nom = nom.trimmed();
    if (nom.endsWith(u':')) {
        nom.chop(1);
    }
    return QStringLiteral("le champ « ") + nom.trimmed() + QStringLiteral(" »");
}
