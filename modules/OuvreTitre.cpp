/*
 * Dialog for choosing a course file by its title. Remplit fills the list from LitTitres for the
 * current course and pattern. The selection enables Ok and Supprimer. Valide stores the chosen
 * file name and accepts. Supprime deletes a module archive after a question and removes its row.
 * Imprime writes the display parts to the output folder and opens the file. Row i of the list
 * always matches titres_.lignes[i]; Valide and Supprime rely on that.
 */
#include "modules/OuvreTitre.h"

#include "core/Controles.h"
#include "core/FenetreModale.h"
#include "core/LanceurQt.h"
#include "core/SuppressionFichier.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

OuvreTitre::OuvreTitre(const QString& motif, QWidget* parent) : QDialog(parent), motif_(motif) {
    setObjectName(QStringLiteral("OuvreTitre"));
    setWindowTitle(G().reglages.TitreApplication + QStringLiteral(" - Ouvrir"));

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste_titres"));
    // A fixed-width font makes the padded display parts line up in columns.
    liste_->setFont(Police(QStringLiteral("Courier New"), 10));
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setAccessibleName(QStringLiteral("Titres"));
    liste_->setAccessibleDescription(QStringLiteral("Flèches ou premières lettres du titre pour choisir, Tab "
                                                    "jusqu'au bouton Ok puis Espace pour ouvrir"));

    // These buttons are not auto-default, so focusing one does not take Enter away from Annuler.
    const auto bouton = [this](const QString& texte, const char* nom) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setAutoDefault(false);
        return b;
    };
    ok_ = bouton(QStringLiteral("Ok"), "Btn_Ok");
    supprimer_ = bouton(QStringLiteral("&Supprimer"), "Btn_Supprimer");
    // Created in the order of the row, which is the order of Tab.
    imprimer_ = bouton(QStringLiteral("Imprimer"), "Btn_Imprimer");
    annuler_ = bouton(QStringLiteral("Annuler"), "Btn_Annuler");
    // Enter cancels, wherever the focus is: only Space (or a click) acts on another button.
    annuler_->setDefault(true);
    annuler_->setAutoDefault(true);
    commentaire_ = new QLabel(this);
    commentaire_->setObjectName(QStringLiteral("EtiqCommentaire"));
    commentaire_->setStyleSheet(QStringLiteral("color: #FF0000;"));
    commentaire_->setWordWrap(true);

    connect(ok_, &QPushButton::clicked, this, &OuvreTitre::Valide);
    connect(supprimer_, &QPushButton::clicked, this, &OuvreTitre::Supprime);
    connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
    connect(imprimer_, &QPushButton::clicked, this, &OuvreTitre::Imprime);
    connect(liste_, &QListWidget::itemSelectionChanged, this, &OuvreTitre::MetAJourBoutons);
    // A double click acts as Ok.
    connect(liste_, &QListWidget::itemDoubleClicked, this, &OuvreTitre::Valide);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(ok_);
    boutons->addWidget(supprimer_);
    boutons->addStretch();
    boutons->addWidget(imprimer_);
    boutons->addWidget(annuler_);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(liste_, 1);
    disposition->addLayout(boutons);
    disposition->addWidget(commentaire_);

    Remplit();
    // Wide enough for the display part, within the screen.
    const int largeur = liste_->fontMetrics().horizontalAdvance(QString(titres_.largeur, u'M')) +
                        liste_->verticalScrollBar()->sizeHint().width() + 4 * liste_->frameWidth();
    liste_->setMinimumWidth(std::min(largeur, 1000));
    liste_->setFocus();
}

void OuvreTitre::Remplit() {
    liste_->clear();
    // The list and titres_ are rebuilt together so their rows stay aligned.
    titres_ = LitTitres(G().CoursCourant, motif_);
    for (const LigneTitre& ligne : std::as_const(titres_.lignes)) {
        auto* element = new QListWidgetItem(ligne.affichage, liste_);
        element->setToolTip(ligne.titre);
        // Screen readers get the text without the padding spaces.
        element->setData(Qt::AccessibleTextRole, ligne.affichage.trimmed());
    }
    // No line chosen, nor made current by the focus: the first arrow chooses the first line.
    liste_->setCurrentIndex(QModelIndex());
    // Deleting is for modules only: in a list of screens or documents it would find nothing to delete.
    supprimer_->setVisible(titres_.modules);
    MetAJourBoutons();
}

int OuvreTitre::LigneChoisie() const {
    const QList<QListWidgetItem*> choisies = liste_->selectedItems();
    // With single selection there is at most one chosen row; -1 means none.
    return choisies.isEmpty() ? -1 : liste_->row(choisies.constFirst());
}

void OuvreTitre::MetAJourBoutons() {
    const bool choisie = LigneChoisie() >= 0;
    ok_->setEnabled(choisie);
    supprimer_->setEnabled(choisie);
}

void OuvreTitre::Valide() {
    const int ligne = LigneChoisie();
    if (ligne < 0) {
        return;
    }
    // The row number indexes titres_.lignes directly, since both hold the same rows.
    choisi_ = titres_.lignes[ligne].fichier;
    accept();
}

void OuvreTitre::Supprime() {
    const int ligne = LigneChoisie();
    // Also refused outside a module list, where Supprimer is hidden.
    if (ligne < 0 || !titres_.modules) {
        return;
    }
    const QString chemin =
        QDir(G().CoursCourant).filePath(QStringLiteral("mod/") + titres_.lignes[ligne].fichier);
    const Suppression suppression = SupprimeApresQuestion(chemin, windowTitle());
    // On refusal or failure, nothing changes and no note is shown.
    if (suppression == Suppression::Refusee || suppression == Suppression::Echec) {
        return;
    }
    // Only a deletion that was done removes the row. Any other result keeps the row but still
    // shows the reindexing note.
    if (suppression == Suppression::Faite) {
        titres_.lignes.removeAt(ligne);
        // takeItem only detaches the item, so it is deleted here. Removing it from both lists
        // keeps row i matching line i.
        delete liste_->takeItem(ligne);
        SelectionBornee(*liste_, ligne);
    }
    // The lesson index still names the module until the course is reindexed.
    commentaire_->setText(
        QStringLiteral("Il faudra réindexer le cours pour actualiser l'index des modules."));
    liste_->setFocus();
}

void OuvreTitre::Imprime() {
    if (titres_.lignes.isEmpty()) {
        return;
    }
    // The folder and the file name are joined without a separator, so Sorties must already end
    // with one.
    const QString chemin = G().dossiers.Sorties + kNomListeImprimee;
    if (!EcritListeTitres(chemin, titres_.lignes)) {
        LesMessages().Affiche(IconeMessage::Erreur, windowTitle(),
                              QStringLiteral("La liste des titres n'a pas pu être écrite dans :") +
                                  kFinLigne + chemin);
        return;
    }
    Lance(chemin);
}

QString OuvreTitreModal(const QString& motif) {
    // The parent is the active modal dialog when there is one, so the chooser opens above it;
    // otherwise it is the active window.
    QWidget* modale = QApplication::activeModalWidget();
    OuvreTitre fenetre(motif, modale != nullptr ? modale : QApplication::activeWindow());
    OuvreModal(fenetre);
    // Empty unless Valide ran before the dialog closed.
    return fenetre.Choisi();
}
