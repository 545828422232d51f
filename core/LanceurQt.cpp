/*
 * Opens files and starts programs with Qt, and builds the messages shown when opening fails.
 * Lance, LanceFichierEcrit and AfficheAide all go through the launcher held in G().services. That
 * launcher, which can be replaced, decides the outcome rather than LanceurQt directly.
 */
#include "core/LanceurQt.h"

#include "regles/Globales.h"
#include "regles/Script.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

EchecLancement LanceurQt::Ouvre(const QString& chemin) {
    const QFileInfo info(chemin);
    // The folder is checked before the file, so a missing folder reports CheminNonTrouve rather
    // than FichierNonTrouve.
    if (!info.dir().exists()) {
        return EchecLancement::CheminNonTrouve;
    }
    if (!info.exists()) {
        return EchecLancement::FichierNonTrouve;
    }
    if (!info.isReadable()) {
        return EchecLancement::AccesRefuse;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()))) {
        // openUrl gives no reason for a failure, so a missing suffix is taken as the cause and
        // anything else becomes Autre.
        return info.suffix().isEmpty() ? EchecLancement::SansAssociation : EchecLancement::Autre;
    }
    return EchecLancement::Aucun;
}

bool LanceurQt::Demarre(const QString& programme) {
    // The program is started with no arguments, and its working folder is its own folder.
    return QProcess::startDetached(programme, {}, QFileInfo(programme).absolutePath());
}

QString MessageEchecLancement(EchecLancement echec) {
    switch (echec) {
    case EchecLancement::FichierNonTrouve:
        return QStringLiteral("Fichier non trouvé");
    case EchecLancement::CheminNonTrouve:
        return QStringLiteral("Chemin non trouvé");
    case EchecLancement::AccesRefuse:
        return QStringLiteral("Accès refusé ou opération interrompue");
    case EchecLancement::SansAssociation:
        return QStringLiteral("Pas d'extension de fichier ou d'association");
    case EchecLancement::Aucun:
    // The anonymous Ouvre never shows Aucun, and Autre shares the generic text.
    case EchecLancement::Autre:
        break;
    }
    return QStringLiteral("Une erreur est survenue");
}

namespace {

void Ouvre(const QString& chemin, bool montreEmplacement) {
    const EchecLancement echec = G().services.lanceur->Ouvre(chemin);
    if (echec == EchecLancement::Aucun) {
        return;
    }
    QString texte = MessageEchecLancement(echec);
    // This is set only for files the program wrote; it appends the path with native separators so
    // the user can find the file.
    if (montreEmplacement) {
        texte += kFinLigne + QStringLiteral("Le fichier a été écrit ici :") + kFinLigne +
                 QDir::toNativeSeparators(chemin);
    }
    LesMessages().Affiche(IconeMessage::Attention,
                          G().reglages.TitreApplication + QStringLiteral(" - Problème"), texte);
}

} // namespace

void Lance(const QString& chemin) {
    Ouvre(chemin, false);
}

void LanceFichierEcrit(const QString& chemin) {
    Ouvre(chemin, true);
}

void AfficheAide(const QString& cle) {
    const QString texte = DepuisUneLigne(
        LitCleFichier(u'[' + cle + u']', G().dossiers.Ressources + QStringLiteral("aides.txt")));
    const QString page = G().dossiers.Sorties + QStringLiteral("aide.txt");
    EcritFichier(page, texte);
    // The page is opened through Lance, so a failure message does not include the help file's
    // location.
    Lance(page);
}
