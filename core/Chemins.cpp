/*
 * Converts between stored paths (with "\" and the placeholders) and native folders, and builds
 * folder chains. CheminReel only substitutes placeholders; CheminNatif adds separator cleanup on
 * top of it; FormeStockee goes the other way, putting back the first placeholder whose folder
 * starts the path. CreeDossier splits off a root it never creates, then creates each missing level
 * in turn.
 */
#include "core/Chemins.h"

#include "platform/Systeme.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Keeps a one-character path, so "/" stays "/" while "C:/App//" becomes "C:/App".
QString SansSeparateurFinal(QString dossier) {
    while (dossier.size() > 1 && (dossier.endsWith(u'/') || dossier.endsWith(u'\\'))) {
        dossier.chop(1);
    }
    return dossier;
}

// Replaces a leading folder (compared as a whole folder, not a partial name) by a placeholder.
bool RemplaceDebut(QString& chemin, const QString& dossier, const QString& remplacement) {
    // The separator is added so "C:/App" cannot match "C:/Application/x"; the empty test is needed
    // because every path starts with an empty base.
    const QString base = AvecSeparateur(QDir::fromNativeSeparators(dossier));
    if (dossier.isEmpty() || !chemin.startsWith(base)) {
        return false;
    }
    // The separator at the end of base is replaced too, which is why the {App} and {Mes Documents}
    // replacements carry their own "/".
    chemin = remplacement + chemin.mid(base.size());
    return true;
}

} // namespace

QString AvecSeparateur(const QString& dossier) {
    // An empty folder stays empty rather than becoming a root separator.
    if (dossier.isEmpty() || dossier.endsWith(u'/') || dossier.endsWith(u'\\')) {
        return dossier;
    }
    return dossier + QDir::separator();
}

QString CheminReel(const QString& stocke) {
    QString chemin = stocke;
    // {App} goes in without its final separator because the stored form follows it with one, while
    // {Temp} is followed directly by a name and so keeps its separator.
    chemin.replace(QStringLiteral("{App}"), SansSeparateurFinal(G().dossiers.Application));
    chemin.replace(QStringLiteral("{Mes Documents}"), plateforme::DossierDocuments());
    chemin.replace(QStringLiteral("{Temp}"), AvecSeparateur(plateforme::DossierTemporaire()));
    return chemin;
}

QString CheminNatif(const QString& stocke) {
    QString chemin = CheminReel(stocke);
    chemin.replace(u'\\', u'/');
    // A UNC path keeps its two leading separators; elsewhere doubled ones are noise.
    const bool reseau = chemin.startsWith(QStringLiteral("//"));
    // The search starts at index 1 so a leading "//" alone does not loop; replace still collapses
    // it, hence the restore below: "//srv//share" gives "/srv/share", then "//srv/share".
    while (chemin.indexOf(QStringLiteral("//"), 1) > 0) {
        chemin.replace(QStringLiteral("//"), QStringLiteral("/"));
    }
    if (reseau && !chemin.startsWith(QStringLiteral("//"))) {
        chemin.prepend(u'/');
    }
    return QDir::toNativeSeparators(chemin);
}

QString FormeStockee(const QString& natif) {
    QString chemin = AvecSeparateur(QDir::fromNativeSeparators(natif));
    // The || chain stops at the first match, so a path under the application folder is never given
    // another placeholder.
    RemplaceDebut(chemin, SansSeparateurFinal(G().dossiers.Application), QStringLiteral("{App}/")) ||
        RemplaceDebut(chemin, plateforme::DossierDocuments(), QStringLiteral("{Mes Documents}/")) ||
        RemplaceDebut(chemin, plateforme::DossierTemporaire(), QStringLiteral("{Temp}"));
    chemin.replace(u'/', u'\\');
    // Only a path without a final "\" gets one.
    return chemin.endsWith(u'\\') ? chemin : chemin + u'\\';
}

bool EstDossier(const QString& chemin) {
    return !chemin.isEmpty() && QFileInfo(chemin).isDir();
}

bool CreeDossier(const QString& chemin) {
    const QString propre = QDir::fromNativeSeparators(chemin);
    QString racine;
    QString reste;
    if (propre.startsWith(QStringLiteral("//"))) {
        // "//server/share/": neither the server nor the share can be made by the program.
        const qsizetype serveur = propre.indexOf(u'/', 2);
        const qsizetype partage = serveur < 0 ? -1 : propre.indexOf(u'/', serveur + 1);
        racine = partage < 0 ? AvecSeparateur(propre) : propre.left(partage + 1);
        reste = partage < 0 ? QString() : propre.mid(partage + 1);
    } else if (propre.startsWith(u'/')) {
        racine = QStringLiteral("/");
        reste = propre.mid(1);
    } else {
        // Any other path takes its first three characters as its root, as in "C:/".
        racine = propre.left(3);
        reste = propre.mid(3);
    }
    for (const auto& partie : reste.split(u'/')) {
        // Empty parts from doubled or final separators are skipped.
        if (partie.isEmpty()) {
            continue;
        }
        const QString dossier = racine + partie;
        QString erreur;
        // Folders that already exist are passed over; after a failure, the levels already made
        // stay on disk.
        if (!EstDossier(dossier) && !plateforme::CreeUnDossier(dossier, erreur)) {
            LesMessages().Affiche(
                IconeMessage::Attention, QStringLiteral("Problème !"),
                QStringLiteral("Une erreur est survenue lors de la tentative de création de :") + kFinLigne +
                    QDir::toNativeSeparators(chemin) + kFinLigne + erreur);
            return false;
        }
        racine = dossier + u'/';
    }
    return true;
}
