#pragma once

#include <QString>

#include <algorithm>

// A file name read from outside (a file's content, an archive, an index) may name a file of the
// folder it belongs to and nothing else: no folder part, no drive, not "." or "..".
inline bool EstNomSimple(const QString& nom) {
    if (nom.isEmpty() || nom == u"." || nom == u".." || nom.contains(u'/') || nom.contains(u'\\')) {
        return false;
    }
    const bool lecteur = nom.size() >= 2 && nom[1] == u':' && nom[0].unicode() < 128 && nom[0].isLetter();
    return !lecteur;
}

// The folder of a file: its path up to the last separator ("/" or "\"), which it keeps; "" when the
// path has none.
inline QString DossierDuFichier(const QString& chemin) {
    return chemin.left(std::max(chemin.lastIndexOf(u'/'), chemin.lastIndexOf(u'\\')) + 1);
}
