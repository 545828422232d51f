#include "core/ChoisisseursQt.h"

#include "regles/Globales.h"

#include <QDir>
#include <QFileDialog>

QString ChoisisseursQt::ChoisitDossier(const QString& titre, const QString& depart) {
    const QString choix =
        QFileDialog::getExistingDirectory(nullptr, titre, depart, QFileDialog::ShowDirsOnly);
    if (choix.isEmpty()) {
        return {};
    }
    const QString propre = QDir::cleanPath(choix);
    return QDir::toNativeSeparators(propre);
}

QString ChoisisseursQt::ChoisitFichier(const QString& titre, const QString& filtre, const QString& depart) {
    // The dialog itself keeps to existing files.
    const QString choix = QFileDialog::getOpenFileName(nullptr, titre, depart, filtre);
    return choix.isEmpty() ? QString() : QDir::toNativeSeparators(QDir::cleanPath(choix));
}

QString ChoisisseursQt::ChoisitTitre(const QString& /*motif*/) {
    return {};
}

QString ChoisitDossier(const QString& titre, const QString& depart) {
    return G().services.choisisseurs->ChoisitDossier(titre, depart);
}

QString ChoisitFichier(const QString& titre, const QString& filtre, const QString& depart) {
    return G().services.choisisseurs->ChoisitFichier(titre, filtre, depart);
}

QString ChoisitTitre(const QString& motif) {
    return G().services.choisisseurs->ChoisitTitre(motif);
}
