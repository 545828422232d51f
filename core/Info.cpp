/*
 * Builds the start notice dialog: a read-only text, a checkbox that deletes the notice's file, and
 * an OK button. AfficheInfoSiPresente reads the file from the resources folder and shows it
 * modally, but only when the file exists.
 */
#include "core/Info.h"

#include "core/FenetreModale.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Info::Info(const QString& texte, const QString& fichier, QWidget* parent)
    : QDialog(parent), texte_(new QPlainTextEdit(this)),
      coche_(new QCheckBox(QStringLiteral("Ne plus afficher (cettre info sera effacée du disque)"), this)),
      ok_(new QPushButton(QStringLiteral("&ok"), this)) {
    setObjectName(QStringLiteral("info"));
    texte_->setObjectName(QStringLiteral("etiq_texte"));
    coche_->setObjectName(QStringLiteral("Check1"));
    ok_->setObjectName(QStringLiteral("Btn_Ok"));
    setWindowTitle(G().reglages.TitreApplication);
    texte_->setReadOnly(true);
    texte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texte_->setPlainText(texte);
    ok_->setDefault(true);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(texte_);
    disposition->addWidget(coche_);
    disposition->addWidget(ok_, 0, Qt::AlignRight);
    resize(560, 400);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(coche_, &QCheckBox::toggled, this, [this, fichier](bool coche) {
        // The file is removed as soon as the box is ticked, not when OK is pressed. Hiding the
        // checkbox then makes the choice final, and focus moves to OK so that Enter closes the
        // dialog.
        if (coche) {
            QFile::remove(fichier);
            coche_->hide();
            ok_->setFocus();
        }
    });
}

void AfficheInfoSiPresente() {
    const QString fichier = G().dossiers.Ressources + QStringLiteral("info.txt");
    if (!FichierExiste(fichier)) {
        return;
    }
    QString texte = DepuisUneLigne(LitFichier(fichier));
    // Turns the program's stored line ends into the newlines the text view expects.
    texte.replace(kFinLigne, QStringLiteral("\n"));
    Info fenetre(texte, fichier);
    OuvreModal(fenetre);
}
