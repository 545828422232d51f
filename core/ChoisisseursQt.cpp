/*
 * Implements each chooser with a Qt dialog owned by the window that asked. The file, colour and
 * font dialogs open through OuvreModal, and the folder dialog through Qt's static call. A
 * cancelled dialog gives an empty result, -1 or nullopt. The titles go to the function given at
 * construction. The free ChoisitDossier goes through the chooser set in G().services, so it
 * reaches whichever implementation is installed there.
 */
#include "core/ChoisisseursQt.h"

#include "core/CmDialog.h"
#include "core/DialoguePolice.h"
#include "core/FenetreModale.h"
#include "regles/Globales.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// The window the dialog belongs to: the modal window that asked, or the active one.
QWidget* Proprietaire() {
    QWidget* modale = QApplication::activeModalWidget();
    // With no modal window open, the active window owns the dialog; that can be null, which leaves
    // the dialog without a parent.
    return modale != nullptr ? modale : QApplication::activeWindow();
}

// A spin box is read by the caption that leads to it, but the field inside it, which holds the
// keyboard, has none of its own: it is given the box's.
void NommeChampsDesCompteurs(QWidget& fenetre) {
    for (auto* compteur : fenetre.findChildren<QAbstractSpinBox*>()) {
        // The box's accessible name is copied to every line edit inside it.
        const QString nom = QAccessible::queryAccessibleInterface(compteur)->text(QAccessible::Name);
        for (auto* champ : compteur->findChildren<QLineEdit*>()) {
            champ->setAccessibleName(nom);
        }
    }
}

} // namespace

QString ChoisisseursQt::ChoisitDossier(const QString& titre, const QString& depart) {
    // Cancelling returns an empty string, passed straight back as "".
    const QString choix =
        QFileDialog::getExistingDirectory(nullptr, titre, depart, QFileDialog::ShowDirsOnly);
    if (choix.isEmpty()) {
        return {};
    }
    // cleanPath removes "." and ".." parts and any final separator before the result is made
    // native.
    const QString propre = QDir::cleanPath(choix);
    return QDir::toNativeSeparators(propre);
}

QString ChoisisseursQt::ChoisitTitre(const QString& motif) {
    // When no title chooser was given, every title request answers "".
    return titres_ ? titres_(motif) : QString();
}

QString FiltreQt(const FiltreFichier& filtre) {
    QStringList motifs;
    // Example: {"Images", "*.bmp; ;*.*"} gives "Images (*.bmp *)". Empty and blank patterns are
    // dropped, and "*.*" becomes "*" because Qt's "*.*" only matches names that hold a dot.
    for (const QString& motif : filtre.motifs.split(u';', Qt::SkipEmptyParts)) {
        const QString propre = motif.trimmed();
        if (!propre.isEmpty()) {
            motifs.append(propre == u"*.*" ? QStringLiteral("*") : propre);
        }
    }
    return filtre.description + QStringLiteral(" (") + motifs.join(u' ') + u')';
}

FichierChoisi ChoisisseursQt::ChoisitFichier(const QList<FiltreFichier>& filtres, const QString& dossier) {
    QFileDialog dialogue(Proprietaire(), QStringLiteral("Ouvrir"), dossier);
    dialogue.setObjectName(QStringLiteral("DialogueOuvrir"));
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    // The descriptions already name their patterns.
    dialogue.setOptions(QFileDialog::HideNameFilterDetails | QFileDialog::DontUseNativeDialog);
    QStringList noms;
    for (const FiltreFichier& filtre : filtres) {
        noms.append(FiltreQt(filtre));
    }
    dialogue.setNameFilters(noms);
    if (OuvreModal(dialogue) != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return {};
    }
    const QFileInfo fichier(dialogue.selectedFiles().constFirst());
    // Anything that is not an existing regular file counts as cancelled.
    if (!fichier.isFile()) {
        return {};
    }
    // With the details hidden, some versions of Qt give back the description alone.
    const QString filtreChoisi = dialogue.selectedNameFilter();
    // filtre is the 1-based position of the chosen filter; it stays 0 when neither the full line
    // nor the description matches, and the loop stops at the first match.
    int filtre = 0;
    for (qsizetype i = 0; i < filtres.size() && filtre == 0; ++i) {
        if (noms[i] == filtreChoisi || filtres[i].description == filtreChoisi) {
            filtre = static_cast<int>(i) + 1;
        }
    }
    return {QDir::toNativeSeparators(fichier.absoluteFilePath()), fichier.fileName(), filtre};
}

int ChoisisseursQt::ChoisitCouleur(int depart) {
    // These custom colours are set for every colour dialog, each time one opens.
    for (int i = 0; i < static_cast<int>(kCouleursClassiques.size()); ++i) {
        QColorDialog::setCustomColor(i, QColor::fromRgb(kCouleursClassiques[static_cast<std::size_t>(i)]));
    }
    // A negative start (such as the -1 of a cancel) starts on black.
    QColorDialog dialogue(QColor::fromRgb(static_cast<QRgb>(std::max(depart, 0))), Proprietaire());
    dialogue.setObjectName(QStringLiteral("DialogueCouleur"));
    dialogue.setWindowTitle(QStringLiteral("Couleur"));
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    NommeChampsDesCompteurs(dialogue);
    if (OuvreModal(dialogue) != QDialog::Accepted) {
        return -1;
    }
    // The mask drops the alpha byte, leaving 0xRRGGBB.
    return static_cast<int>(dialogue.selectedColor().rgb() & 0xFFFFFFU);
}

std::optional<FormatCaracteres> ChoisisseursQt::ChoisitPolice(const FormatCaracteres& depart) {
    DialoguePolice dialogue(depart, Proprietaire());
    if (OuvreModal(dialogue) != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialogue.Format();
}

QString ChoisitDossier(const QString& titre, const QString& depart) {
    return G().services.choisisseurs->ChoisitDossier(titre, depart);
}
