/*
 * Handles the twice-yearly update reminder and the start of the updater. The reminder date is kept
 * under [NOTIFICATION_MAJ] in a file of the results folder. RappelMiseAJour compares that date
 * with the current moment and writes the next one. EtapesDeSortie asks the user when the reminder
 * is due, and DemarreMiseAJour swaps in a waiting new updater before starting it through the
 * launcher.
 */
#include "core/MiseAJour.h"

#include "regles/Globales.h"
#include "regles/Script.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString kCle = QStringLiteral("[NOTIFICATION_MAJ]");
}

QString FichierRappelMiseAJour() {
    return G().dossiers.Bilans + QStringLiteral("rappel_maj.txt");
}

bool RappelMiseAJour(const QDateTime& maintenant) {
    const QString fichier = FichierRappelMiseAJour();
    const QString texte = LitFichier(fichier);
    const QDate stockee = QDate::fromString(LitCle(kCle, texte).trimmed(), QStringLiteral("dd-MM-yyyy"));
    // An unreadable date counts as none: a new one is stored, nothing is offered.
    if (stockee.isValid() && maintenant <= stockee.startOfDay()) {
        return false;
    }
    const QDate aujourdhui = maintenant.date();
    QDate prochaine;
    // A moment in January or February gives 21 March of the same year, March to August gives 21
    // September, and September to December gives 21 March of the next year.
    if (aujourdhui.month() <= 2) {
        prochaine = QDate(aujourdhui.year(), 3, 21);
    } else if (aujourdhui.month() <= 8) {
        prochaine = QDate(aujourdhui.year(), 9, 21);
    } else {
        prochaine = QDate(aujourdhui.year() + 1, 3, 21);
    }
    const QString date = prochaine.toString(QStringLiteral("dd-MM-yyyy"));
    // An empty file receives just the tag and the date; otherwise EcritCle places the date under
    // the tag in the existing text.
    QString nouveau = texte.isEmpty() ? kCle + date : EcritCle(kCle, texte, date);
    if (nouveau.endsWith(kFinLigne)) {
        nouveau.chop(kFinLigne.size());
    }
    EcritFichier(fichier, nouveau);
    // The file is rewritten in both cases: a missing or unreadable date still stores the next one
    // but reports that nothing is due.
    return stockee.isValid();
}

QString ProgrammeMiseAJour() {
#ifdef Q_OS_WIN
    return G().dossiers.Application + QStringLiteral("MiseAJour.exe");
#else
    return G().dossiers.Application + QStringLiteral("MiseAJour");
#endif
}

QString ProgrammeMiseAJourB() {
#ifdef Q_OS_WIN
    return G().dossiers.Application + QStringLiteral("MiseAJourB.exe");
#else
    return G().dossiers.Application + QStringLiteral("MiseAJourB");
#endif
}

bool DemarreMiseAJour() {
    const QString programme = ProgrammeMiseAJour();
    const QString nouveau = ProgrammeMiseAJourB();
    if (QFileInfo(nouveau).isFile()) {
        // The old updater goes only once the new one is sure to take its place.
        const QString ancien = programme + QStringLiteral(".ancien");
        // A leftover file from an earlier swap is removed so that renaming the old updater aside
        // can succeed.
        QFile::remove(ancien);
        const bool avaitAncien = QFileInfo::exists(programme);
        if (!avaitAncien || QFile::rename(programme, ancien)) {
            if (QFile::rename(nouveau, programme)) {
                QFile::remove(ancien);
            } else if (avaitAncien) {
                QFile::rename(ancien, programme);
            }
        }
    }
    const QFileInfo info(programme);
    if (info.isFile() && G().services.lanceur->Demarre(programme)) {
        return true;
    }
    LesMessages().Affiche(IconeMessage::Attention, G().reglages.TitreApplication,
                          QStringLiteral("Le logiciel de mise à jour n'a pas pu être lancé : le fichier") +
                              kFinLigne + programme + kFinLigne +
                              QStringLiteral("est absent ou ne peut pas être exécuté."));
    return false;
}

void EtapesDeSortie() {
    // Sounds are closed before the reminder is checked, whatever the answer turns out to be.
    LeMedia().FermeTout();
    if (!RappelMiseAJour(LHorloge().Maintenant())) {
        return;
    }
    const auto& titre = G().reglages.TitreApplication;
    const Reponse reponse = LesMessages().Affiche(
        IconeMessage::Question, titre,
        QStringLiteral(
            "Des mises à jour pour le logiciel ou les exercices sont peut-être disponibles. Voulez-vous "
            "lancer le logiciel de mise à jour de l'application?") +
            kFinLigne + kFinLigne +
            QStringLiteral(
                "Ce message de rappel vous est  proposé en mars et en septembre de chaque année.") +
            kFinLigne +
            QStringLiteral(
                "Les nouveautés sont aussi présentées sur le site Internet de l'éditeur du logiciel."),
        BoutonsMessage::OuiNon);
    if (reponse != Reponse::Oui) {
        return;
    }
    DemarreMiseAJour();
}
