#pragma once

#include "tests/support/Fichiers.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <vector>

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

// One entry of an archive written byte by byte, as tools of other systems write them: the name's
// bytes as given, the host that made it, the UTF-8 mark (bit 11) or not, the data stored as is.
// `donneesDe` >= 0 makes the entry point at the data of that earlier entry, as archives made to
// unpack to far more than they weigh do.
struct EntreeOctets {
    QByteArray nom;
    QByteArray contenu;
    quint8 systeme = 3; // Unix
    bool utf8 = false;
    int donneesDe = -1;
    qint64 tailleDeclaree = -1; // the size it claims once unpacked, when it lies
};

inline quint32 Crc32(const QByteArray& octets) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : octets) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

inline QByteArray ArchiveOctetParOctet(const std::vector<EntreeOctets>& entrees) {
    const auto ajoute = [](QByteArray& octets, quint64 valeur, int taille) {
        for (int i = 0; i < taille; ++i) {
            octets.append(static_cast<char>((valeur >> (8 * i)) & 0xFF));
        }
    };
    QByteArray archive;
    QByteArray repertoire;
    std::vector<quint32> positions;
    for (const auto& e : entrees) {
        const quint16 drapeaux = e.utf8 ? 0x0800 : 0;
        const QByteArray& contenu =
            e.donneesDe >= 0 ? entrees[static_cast<std::size_t>(e.donneesDe)].contenu : e.contenu;
        const quint32 crc = Crc32(contenu);
        const auto declaree = static_cast<quint64>(e.tailleDeclaree >= 0 ? e.tailleDeclaree : contenu.size());
        quint32 position = static_cast<quint32>(archive.size());
        if (e.donneesDe >= 0) {
            position = positions[static_cast<std::size_t>(e.donneesDe)];
        } else {
            archive.append("PK\x03\x04", 4);
            ajoute(archive, 10, 2); // version needed
            ajoute(archive, drapeaux, 2);
            ajoute(archive, 0, 2); // stored
            ajoute(archive, 0, 4); // time and date
            ajoute(archive, crc, 4);
            ajoute(archive, static_cast<quint64>(contenu.size()), 4);
            ajoute(archive, declaree, 4);
            ajoute(archive, static_cast<quint64>(e.nom.size()), 2);
            ajoute(archive, 0, 2);
            archive.append(e.nom).append(contenu);
        }
        positions.push_back(position);
        repertoire.append("PK\x01\x02", 4);
        ajoute(repertoire, static_cast<quint64>(e.systeme) << 8 | 20, 2); // version made by
        ajoute(repertoire, 10, 2);
        ajoute(repertoire, drapeaux, 2);
        ajoute(repertoire, 0, 2);
        ajoute(repertoire, 0, 4);
        ajoute(repertoire, crc, 4);
        ajoute(repertoire, static_cast<quint64>(contenu.size()), 4);
        ajoute(repertoire, declaree, 4);
        ajoute(repertoire, static_cast<quint64>(e.nom.size()), 2);
        ajoute(repertoire, 0, 2); // extra
        ajoute(repertoire, 0, 2); // comment
        ajoute(repertoire, 0, 2); // disk
        ajoute(repertoire, 0, 2); // internal attributes
        ajoute(repertoire, e.systeme == 3 ? 0100644u << 16 : 0x20u, 4);
        ajoute(repertoire, position, 4);
        repertoire.append(e.nom);
    }
    const auto debutRepertoire = static_cast<quint64>(archive.size());
    archive.append(repertoire);
    archive.append("PK\x05\x06", 4);
    ajoute(archive, 0, 4);
    ajoute(archive, entrees.size(), 2);
    ajoute(archive, entrees.size(), 2);
    ajoute(archive, static_cast<quint64>(repertoire.size()), 4);
    ajoute(archive, debutRepertoire, 4);
    ajoute(archive, 0, 2);
    return archive;
}
