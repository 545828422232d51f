/*
 * Builds the shuffled order of a cloze pool's labels and the queue of the sequential mode. The
 * queue is a "|"-terminated string from which PrendElement takes one item at a time, off the
 * front.
 */
#include "regles/EtiquettesTrous.h"

#include "regles/TexteUtil.h"

#include <algorithm>

QList<int> PermutationEtiquettes(qsizetype n) {
    const int nombre = static_cast<int>(std::min(n, kEtiquettesAuPlus));
    QList<int> permutation;
    if (nombre <= 0) {
        return permutation;
    }
    // The shuffle works on two-digit text, hence the cap at kEtiquettesAuPlus; each pair of
    // characters is read back as one index.
    const QString ordre = MelangeBlocs(OrdreAleatoire(nombre - 1, 0), 2);
    permutation.reserve(nombre);
    for (qsizetype k = 0; k + 1 < ordre.size(); k += 2) {
        permutation.append(QStringView(ordre).mid(k, 2).toInt());
    }
    return permutation;
}

QString FileDepuisOrdre(const QString& ordre) {
    QString file = ordre;
    // "le/la/les" becomes "le|la|les|"; "a//b" becomes "a|b|", while "a///b" becomes "a||b|".
    file.replace(u'/', u'|');
    file += u'|';
    // One pass, left to right: "|||" keeps one empty item, as authors have always seen it.
    return file.replace(QStringLiteral("||"), QStringLiteral("|"));
}

QString FileDepuisPool(const QStringList& pool, const QList<int>& permutation) {
    QString file;
    // Every index must lie inside pool; each item gets its own "|" terminator.
    for (const int index : permutation) {
        file += pool[index] + u'|';
    }
    return file;
}

std::optional<QString> PrendElement(QString& file) {
    const qsizetype barre = file.indexOf(u'|');
    // With no "|" left, an unterminated tail stays in the queue.
    if (barre < 0) {
        return std::nullopt;
    }
    QString element = file.left(barre);
    file.remove(0, barre + 1);
    return element;
}
