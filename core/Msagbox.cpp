/*
 * Asks a Oui/Non question in a fixed-size box and passes the answer through G().ChaineEchange.
 * Confirme writes "1" there for full screen, and the box reads this value to choose its size.
 * Confirme then runs the box modally, reads "1" as Oui and clears the string. The two captions,
 * the O and N keys and closing the box each write the answer before the dialog ends.
 */
#include "core/Msagbox.h"

#include "core/EtiquetteCliquable.h"
#include "core/FenetreModale.h"
#include "core/GroupeSurvol.h"
#include "regles/Echelle.h"
#include "regles/Globales.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace {
// A quarter of 1024 by 576, that is 256 by 144 pixels. It is both the windowed size and the height
// the scaling is based on.
constexpr QSize kTailleBase{1024 / 4, 576 / 4};
}

Msagbox::Msagbox(const QString& question, QWidget* parent)
    : QDialog(parent), question_(question),
      // French puts a space before "?": a no-break one, so that "?" never starts a line alone.
      texte_(new QLabel(QString(question).replace(QStringLiteral(" ?"), QStringLiteral("\u00A0?")), this)),
      oui_(new EtiquetteCliquable(QStringLiteral("Oui"), this)),
      non_(new EtiquetteCliquable(QStringLiteral("Non"), this)) {
    setObjectName(QStringLiteral("Msagbox"));
    texte_->setObjectName(QStringLiteral("Etiq_texte"));
    oui_->setObjectName(QStringLiteral("Btn_Oui"));
    non_->setObjectName(QStringLiteral("Btn_Non"));
    setWindowTitle(G().reglages.TitreApplication);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xF0, 0xFF, 0xFF));
    setPalette(fond);
    setAutoFillBackground(true);

    QSize taille = kTailleBase;
    // Only "1", as written by Confirme before the box is built, selects the full-screen size.
    if (G().ChaineEchange == QStringLiteral("1")) {
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
            taille = TaillePleinEcran(ecran->geometry().size(), 4, 4);
        }
    }
    setFixedSize(taille);

    const Echelle echelle(taille, 1000, 500, kTailleBase.height());
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(echelle.Police(14));
    for (QLabel* etiquette : {static_cast<QLabel*>(oui_), static_cast<QLabel*>(non_), texte_}) {
        etiquette->setFont(police);
    }
    // The captions are fitted to their text after the font is set, because their sizes feed the
    // layout below.
    oui_->AjusteATexte();
    non_->AjusteATexte();
    texte_->setAlignment(Qt::AlignCenter);
    texte_->setWordWrap(true);
    const double hauteurOui = echelle.UnitesY(oui_->height());
    const double largeurOui = echelle.UnitesX(oui_->width());
    const double largeurNon = echelle.UnitesX(non_->width());
    texte_->setGeometry(echelle.Rect(15, 35, 970, 455 - hauteurOui));
    const double haut = 500 - hauteurOui - 45;
    // Centres the pair of captions. With Oui 100 and Non 120 units wide, gauche is (1000 - 420) /
    // 2 = 290, and Non starts at 290 + 100 + 150 = 540.
    const double gauche = (1000 - largeurOui - largeurNon - 200) / 2;
    oui_->move(echelle.X(gauche), echelle.Y(haut));
    non_->move(echelle.X(gauche + largeurOui + 150), echelle.Y(haut));

    connect(oui_, &EtiquetteCliquable::clique, this, [this] { Repond(true); });
    connect(non_, &EtiquetteCliquable::clique, this, [this] { Repond(false); });
    auto* survol = new GroupeSurvol(*this);
    survol->Ajoute(oui_);
    survol->Ajoute(non_);
}

void Msagbox::keyPressEvent(QKeyEvent* evenement) {
    // O and N answer directly. Other keys keep the dialog's usual handling, which for Escape ends
    // in reject.
    if (evenement->key() == Qt::Key_O) {
        Repond(true);
    } else if (evenement->key() == Qt::Key_N) {
        Repond(false);
    } else {
        QDialog::keyPressEvent(evenement);
    }
}

void Msagbox::reject() {
    // Closing the box without choosing answers Non: a closed question must never act.
    G().ChaineEchange = QStringLiteral("0");
    QDialog::reject();
}

void Msagbox::Repond(bool oui) {
    G().ChaineEchange = oui ? QStringLiteral("1") : QStringLiteral("0");
    accept();
}

QString QuestionConfirmation(Confirmation type) {
    switch (type) {
    case Confirmation::Recommencer:
        return QStringLiteral("On recommence cet exercice ?");
    case Confirmation::Passer:
        return QStringLiteral("On passe cet écran ?");
    case Confirmation::Abandonner:
        break;
    }
    return QStringLiteral("On revient à l'accueil ?");
}

bool Confirme(Confirmation type, bool pleinEcran) {
    G().ChaineEchange = pleinEcran ? QStringLiteral("1") : QStringLiteral("0");
    Msagbox boite(QuestionConfirmation(type));
    OuvreModal(boite);
    const bool oui = G().ChaineEchange == QStringLiteral("1");
    // The string is cleared so that a later reader does not see this answer.
    G().ChaineEchange.clear();
    return oui;
}
