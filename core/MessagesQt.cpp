/*
 * Shows message boxes and text prompts in French with Qt dialogs. Affiche builds a QMessageBox
 * over the active window and sizes its text with MetEnForme. It then adds the buttons that
 * BoutonsMessage asks for and maps the clicked button back to a Reponse. Demande runs a
 * QInputDialog and returns the text it collects.
 */
#include "core/MessagesQt.h"

#include "core/Controles.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {
// The program's font, and a text wide enough for a short message to stand on one line.
void MetEnForme(QMessageBox& boite, const QString& texte) {
    boite.setFont(Police(QStringLiteral("Arial"), 11));
    // This is Qt's own object name for the message label; if no such label is found, the box keeps
    // Qt's default width.
    auto* etiquette = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (etiquette == nullptr) {
        return;
    }
    const QFontMetrics mesure(boite.font());
    int largeur = 0;
    for (const QString& ligne : texte.split(QStringLiteral("\n"))) {
        largeur = std::max(largeur, mesure.horizontalAdvance(ligne.trimmed()));
    }
    // The width is the widest trimmed line plus 8 pixels, capped at 640. Lines measuring 300 and
    // 700 give 640, so longer lines wrap.
    etiquette->setMinimumWidth(std::min(largeur + 8, 640));
}
} // namespace

Reponse MessagesQt::Affiche(IconeMessage icone, const QString& titre, const QString& texte,
                            BoutonsMessage boutons) {
    QMessageBox boite(QApplication::activeWindow());
    boite.setWindowTitle(titre);
    boite.setText(texte);
    MetEnForme(boite, texte);
    switch (icone) {
    case IconeMessage::Information:
        boite.setIcon(QMessageBox::Information);
        break;
    case IconeMessage::Attention:
        boite.setIcon(QMessageBox::Warning);
        break;
    case IconeMessage::Erreur:
        boite.setIcon(QMessageBox::Critical);
        break;
    case IconeMessage::Question:
        boite.setIcon(QMessageBox::Question);
        break;
    case IconeMessage::Aucune:
        break;
    }
    QPushButton* oui = nullptr;
    QPushButton* non = nullptr;
    QPushButton* annuler = nullptr;
    if (boutons == BoutonsMessage::Ok) {
        boite.setDefaultButton(boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    } else {
        oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
        non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
        if (boutons == BoutonsMessage::OuiNonAnnuler) {
            annuler = boite.addButton(QStringLiteral("&Annuler"), QMessageBox::RejectRole);
        }
        boite.setDefaultButton(oui);
        // Escape, or closing the box, picks Annuler when it is present and Non otherwise.
        boite.setEscapeButton(annuler != nullptr ? annuler : non);
    }
    boite.exec();
    const auto* clique = boite.clickedButton();
    if (boutons == BoutonsMessage::Ok) {
        // With a single OK button, the answer is Ok however the box was closed.
        return Reponse::Ok;
    }
    if (clique == oui) {
        return Reponse::Oui;
    }
    // Without Annuler, any outcome other than Oui counts as Non.
    if (clique == non || annuler == nullptr) {
        return Reponse::Non;
    }
    return Reponse::Annuler;
}

QString MessagesQt::Demande(const QString& titre, const QString& question, const QString& depart) {
    QInputDialog boite(QApplication::activeWindow());
    boite.setWindowTitle(titre);
    boite.setLabelText(question);
    boite.setTextValue(depart);
    boite.setOkButtonText(QStringLiteral("OK"));
    boite.setCancelButtonText(QStringLiteral("Annuler"));
    boite.setFont(Police(QStringLiteral("Arial"), 11));
    if (auto* etiquette = boite.findChild<QLabel*>()) {
        etiquette->setWordWrap(true);
    }
    if (auto* saisie = boite.findChild<QLineEdit*>()) {
        saisie->setAccessibleName(question);
    }
    // A cancelled prompt and an accepted empty entry both return an empty string.
    return boite.exec() == QDialog::Accepted ? boite.textValue() : QString();
}
