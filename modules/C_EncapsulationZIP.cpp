#include "modules/C_EncapsulationZIP.h"

#include "platform/ccZip.h"
#include "regles/NomSimple.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace {

// The folder parts and file name under which an entry may land; nothing when the name is refused.
// Archives made on Windows may separate folders with "\".
QStringList PartiesSures(const QString& nom) {
    if (nom.startsWith(u'/') || nom.startsWith(u'\\')) {
        return {};
    }
    QString chemin = nom;
    chemin.replace(u'\\', u'/');
    QStringList parties;
    for (const auto& partie : chemin.split(u'/', Qt::SkipEmptyParts)) {
        if (partie == u".") {
            continue;
        }
        if (!EstNomSimple(partie)) {
            return {};
        }
        parties.append(partie);
    }
    return parties;
}

// Creates the subfolders one level at a time and never goes through a link: one left in the folder
// could lead outside it.
bool CreeSousDossiers(QString& chemin, const QStringList& parties) {
    for (const auto& partie : parties) {
        chemin += u'/' + partie;
        const QFileInfo info(chemin);
        if (info.isSymLink()) {
            return false;
        }
        if (!info.isDir() && !QDir().mkdir(chemin)) {
            return false;
        }
    }
    return true;
}

} // namespace

void VideDossier(const QString& dossier) {
    if (dossier.isEmpty()) {
        return;
    }
    QDir d(dossier);
    for (const auto& nom : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        d.remove(nom);
    }
}

bool DecompresseModule(const QString& dossier, const QString& archive) {
    if (dossier.isEmpty()) {
        return false;
    }
    VideDossier(dossier);
    QDir().mkpath(dossier);
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    plateforme::ccZip zip(archive);
    if (racine.isEmpty() || !zip.Ouvre()) {
        return false;
    }
    bool complet = true;
    for (const auto& entree : zip.Entrees()) {
        QStringList parties = PartiesSures(entree.nom);
        if (parties.isEmpty() || entree.lien || entree.chiffree) {
            complet = false;
            continue;
        }
        const QString nomFichier = entree.dossier ? QString() : parties.takeLast();
        QString cible = racine;
        if (!CreeSousDossiers(cible, parties)) {
            complet = false;
            continue;
        }
        if (!nomFichier.isEmpty() && !zip.Extrait(entree, cible + u'/' + nomFichier)) {
            complet = false;
        }
    }
    return complet;
}

bool CompresseDossier(const QString& dossier, const QString& archive) {
    if (dossier.isEmpty()) {
        return false;
    }
    QList<plateforme::FichierAPaquer> fichiers;
    QSet<QString> noms;
    QStringList aVisiter{dossier};
    constexpr auto ordre = QDir::Name | QDir::IgnoreCase;
    // Breadth first, so that the folder's own files win over files of the same name deeper down.
    while (!aVisiter.isEmpty()) {
        const QDir d(aVisiter.takeFirst());
        for (const auto& f : d.entryInfoList(QDir::Files | QDir::Hidden, ordre)) {
            if (!noms.contains(f.fileName())) {
                noms.insert(f.fileName());
                fichiers.append({f.fileName(), f.filePath()});
            }
        }
        // Links to folders are not followed: one could lead back up and never end.
        for (const auto& s :
             d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, ordre)) {
            aVisiter.append(s.filePath());
        }
    }
    return plateforme::ccZip(archive).Ecrit(fichiers, kNiveauCompression);
}
