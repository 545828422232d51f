#pragma once

#include "tests/support/Fichiers.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Every file under the folder (links and hidden files included) by its path relative to the folder.
inline QMap<QString, QByteArray> ContenuDossier(const QString& racine) {
    QMap<QString, QByteArray> contenu;
    QDirIterator it(racine, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        contenu.insert(QDir(racine).relativeFilePath(chemin), LitOctets(chemin));
    }
    return contenu;
}

// Writes each file (relative path, bytes), creating its folders.
inline void EcritArbre(const QString& racine, const QMap<QString, QByteArray>& fichiers) {
    for (auto it = fichiers.begin(); it != fichiers.end(); ++it) {
        const QString chemin = QDir(racine).filePath(it.key());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).path()));
        ASSERT_TRUE(EcritOctets(chemin, it.value()));
    }
}

struct SortieProgramme {
    int code = -1;
    QByteArray texte;
};

// Runs one of the standard archive tools; the setup script installs them.
inline SortieProgramme Lance(const QString& programme, const QStringList& arguments,
                             const QString& dossierTravail = {}) {
    const QString executable = QStandardPaths::findExecutable(programme);
    if (executable.isEmpty()) {
        ADD_FAILURE() << programme.toStdString() << " absent : scripts/installe-dependances.sh l'installe";
        return {};
    }
    QProcess processus;
    processus.setWorkingDirectory(dossierTravail);
    processus.start(executable, arguments);
    processus.closeWriteChannel();
    if (!processus.waitForFinished(60000) || processus.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {processus.exitCode(), processus.readAllStandardOutput()};
}
