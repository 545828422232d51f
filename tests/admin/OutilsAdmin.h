#pragma once

#include "admin/CommandesAdmin.h"
#include "regles/Codec1252.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QTextStream>

// What the technician's program said: its exit status, its standard and error outputs.
struct SortieAdmin {
    int code = -1;
    QString sortie;
    QString erreurs;
};

inline SortieAdmin LanceAdmin(const QStringList& arguments, bool terminal = false) {
    SortieAdmin resultat;
    QTextStream sortie(&resultat.sortie);
    QTextStream erreurs(&resultat.erreurs);
    Console console{sortie, erreurs, terminal};
    resultat.code = ExecuteAdmin(arguments, QStringLiteral(QUILLANE_PROGRAMME_DIR), console);
    sortie.flush();
    erreurs.flush();
    return resultat;
}

inline QString CoursDeDemonstration() {
    return QStringLiteral(QUILLANE_PROGRAMME_DIR "/Bases/BAS_DEM_FRANCAIS");
}

// A copy of a folder and its subfolders.
inline bool CopieArbre(const QString& source, const QString& cible) {
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString copie = QDir(cible).filePath(QDir(source).relativeFilePath(chemin));
        if (!QDir().mkpath(QFileInfo(copie).path()) || !QFile::copy(chemin, copie)) {
            return false;
        }
    }
    return true;
}

// Lines of a file in Windows-1252 with CR LF.
inline bool EcritLignes(const QString& chemin, const QStringList& lignes) {
    return EcritOctets(chemin, VersCp1252(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}
