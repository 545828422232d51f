/*
 * Helpers the two document readers share: the window's size and scale, the place of the "Suite"
 * caption, and what Enter and Escape do. DisposeFenetreDocument has to run before PlaceSuite,
 * because PlaceSuite places the caption with the scale that DisposeFenetreDocument returns.
 */
#include "documents/FenetreDocument.h"

#include "core/Controles.h"
#include "core/EtiquetteCliquable.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {
constexpr double kTailleBoutons = 14;
}

Echelle DisposeFenetreDocument(QWidget& fenetre, bool pleinEcran) {
    QSize taille = kTailleEcran;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // Without a primary screen the window keeps the standard size, even when full screen is asked.
    if (pleinEcran && ecran != nullptr) {
        taille = TaillePleinEcran(ecran->geometry().size(), 1, 1);
    }
    fenetre.setFixedSize(taille);
    if (pleinEcran && ecran != nullptr) {
        fenetre.move(ecran->geometry().center() - fenetre.rect().center());
    }
    return Echelle(taille, kLargeurCanevas, kHauteurCanevas, kTailleEcran.height());
}

void PlaceSuite(EtiquetteCliquable& suite, const Echelle& echelle) {
    suite.setFont(Police(QStringLiteral("Arial"), echelle.Police(kTailleBoutons)));
    // The caption is sized to its text first; its width and height are then turned back into
    // canvas units to put its right and bottom edges at 985 and 495.
    suite.AjusteATexte();
    suite.move(echelle.X(985 - echelle.UnitesX(suite.width())),
               echelle.Y(495 - echelle.UnitesY(suite.height())));
}

bool ToucheDocument(QDialog& fenetre, const QKeyEvent& evenement) {
    switch (evenement.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        fenetre.accept();
        return true;
    case Qt::Key_Escape:
        // Reporting the key as handled keeps QDialog from rejecting the dialog on Escape.
        return true;
    default:
        return false;
    }
}
