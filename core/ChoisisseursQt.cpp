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

QString ChoisitDossier(const QString& titre, const QString& depart) {
    return G().services.choisisseurs->ChoisitDossier(titre, depart);
}
