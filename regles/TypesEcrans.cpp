/*
 * Looks up a screen kind in kTypesEcrans by exact prefix, by a file name's first four characters,
 * or, for help files, by the first three letters of a document kind.
 */
#include "regles/TypesEcrans.h"

const TypeEcran* TypeDuPrefixe(const QString& prefixe) {
    for (const auto& type : kTypesEcrans) {
        if (VersQString(type.prefixe) == prefixe) {
            return &type;
        }
    }
    return nullptr;
}

const TypeEcran* TypeDuFichier(const QString& nomFichier) {
    return TypeDuPrefixe(nomFichier.left(4));
}

const TypeEcran* TypeDAide(const QString& nomFichier) {
    for (const auto& type : kTypesEcrans) {
        // Only the document rows are tried; their three letters match "TXT" and "TXT_" alike.
        if (type.document && nomFichier.startsWith(VersQString(type.prefixe.substr(0, 3)))) {
            return &type;
        }
    }
    return nullptr;
}
