/*
 * Reads a screen's media keys with LitCle and keeps only those with a value, the sounds before the
 * picture.
 */
#include "regles/MediasEcran.h"

#include "regles/Script.h"

QList<MediaNomme> MediasDeLEcran(const QString& texte) {
    QList<MediaNomme> medias;
    const auto ajoute = [&](const char* dossier, const QString& cle) {
        const QString nom = LitCle(cle, texte);
        if (!nom.isEmpty()) {
            medias.append({dossier, cle, nom});
        }
    };
    ajoute("son", QStringLiteral("[SON]"));
    for (int i = 0; i <= 9; ++i) {
        // Key numbers are padded to two digits: i = 3 gives "[SON03]".
        ajoute("son", QStringLiteral("[SON%1]").arg(i, 2, 10, QLatin1Char('0')));
    }
    ajoute("img", QStringLiteral("[IMG]"));
    return medias;
}
