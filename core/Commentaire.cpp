/*
 * A fixed-size tool window showing a screen's comment in violet, read-only text, with a "Suite"
 * label that closes it. Its data is read from ChaineEchange once, in the constructor, which
 * empties it. Positions and font size come from Echelle, working in 1000 by 150 units across the
 * window.
 */
#include "core/Commentaire.h"

#include "core/EtiquetteCliquable.h"
#include "core/GroupeSurvol.h"
#include "regles/Echelle.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

#include <cmath>

namespace {
// About 164.57 pixels; lround makes the default window 1024 by 165.
constexpr double kHauteurBase = 576 / 3.5;
}

Commentaire::Commentaire(QWidget* parent)
    : QDialog(parent, Qt::Tool), texte_(new QPlainTextEdit(this)),
      suite_(new EtiquetteCliquable(QStringLiteral("Suite"), this)) {
    setObjectName(QStringLiteral("Commentaire"));
    texte_->setObjectName(QStringLiteral("Affiche_Texte"));
    suite_->setObjectName(QStringLiteral("Btn_Suite"));
    setWindowTitle(QStringLiteral("Commentaires"));

    const QString echange = G().ChaineEchange;
    // Emptied at once so the next window that reads ChaineEchange does not find this comment's
    // data.
    G().ChaineEchange.clear();
    // The screen asks for full screen; the installation's setting puts every window full screen.
    const bool enPleinEcran =
        EstActif(LitCle(QStringLiteral("[PLEIN_ECRAN]"), echange)) || G().reglages.PleinEcran;

    QSize taille(1024, static_cast<int>(std::lround(kHauteurBase)));
    if (enPleinEcran) {
        // Without a primary screen, the default size is kept even when full screen is asked for.
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
            taille = TaillePleinEcran(ecran->geometry().size(), 1, 3.5);
        }
    }
    setFixedSize(taille);

    const Echelle echelle(taille, 1000, 150, kHauteurBase);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(echelle.Police(14));
    QFont italique = police;
    italique.setItalic(true);
    suite_->setFont(italique);
    // The label is fitted after its italic font is set, so its size matches the text it draws.
    suite_->AjusteATexte();
    texte_->setFont(police);
    texte_->setReadOnly(true);
    texte_->setAccessibleName(QStringLiteral("Commentaire")); // what a screen reader says before the text
    texte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette violet = texte_->palette();
    violet.setColor(QPalette::Text, QColor(0x80, 0x00, 0x80));
    texte_->setPalette(violet);
    texte_->setPlainText(
        DepuisUneLigne(LitCle(QStringLiteral("[TEXTE]"), echange)).replace(kFinLigne, QStringLiteral("\n")));

    // Example: a label 20 units high goes at 145 - 20 = 125 units down, and the text box is 150 -
    // 20 - 15 = 115 units high, ending 10 units above the label.
    const double hauteurSuite = echelle.UnitesY(suite_->height());
    suite_->move(echelle.X(985 - echelle.UnitesX(suite_->width())), echelle.Y(145 - hauteurSuite));
    texte_->setGeometry(echelle.Rect(10, 5, 980, 150 - hauteurSuite - 15));

    connect(suite_, &EtiquetteCliquable::clique, this, &QDialog::accept);
    (new GroupeSurvol(*this))->Ajoute(suite_);
    suite_->setFocus();
}

void Commentaire::done(int resultat) {
    // The text is emptied however the window closes: through Suite, Escape or closing the window.
    texte_->clear();
    QDialog::done(resultat);
}
