#include "documents/PlacementTXT.h"

#include <algorithm>
#include <cmath>

namespace {

// The whole part toward zero; the margin keeps 40.0 from coming back as 39.999... after a round
// trip through pixels.
int PartieEntiere(double valeur) {
    constexpr double kMarge = 1e-6;
    return static_cast<int>(std::trunc(valeur + (valeur < 0 ? -kMarge : kMarge)));
}

int Millemes(double pixels, double cote) {
    return cote > 0 ? PartieEntiere(pixels / cote * 1000.0) : 0;
}

} // namespace

QRectF CadreDocumentTXT(double hauteurConsigne, double hauteurBoutons) {
    return {5, 5 + hauteurConsigne + 5, 990, 500 - hauteurConsigne - hauteurBoutons - 20};
}

BoiteMillemes MillemesDeLaBoite(const QSizeF& cadre, const QRectF& boite) {
    return {Millemes(boite.x(), cadre.width()), Millemes(boite.y(), cadre.height()),
            Millemes(boite.width(), cadre.width()), Millemes(boite.height(), cadre.height())};
}

QRectF BoiteImageAjustee(const QSizeF& cadre, const QSizeF& image) {
    if (image.width() <= cadre.width() && image.height() <= cadre.height()) {
        return {QPointF(0, 0), image};
    }
    if (image.height() <= 0) {
        return {QPointF(0, 0), cadre};
    }
    // Against the frame's own shape: a fixed ratio would let a picture a little wider than the frame
    // but below that ratio overflow it.
    const double rapport = image.width() / image.height();
    if (cadre.height() <= 0 || rapport > cadre.width() / cadre.height()) {
        const double hauteur = std::trunc(cadre.width() / rapport);
        return {0, std::trunc((cadre.height() - hauteur) / 2), cadre.width(), hauteur};
    }
    const double largeur = std::trunc(cadre.height() * rapport);
    return {std::trunc((cadre.width() - largeur) / 2), 0, largeur, cadre.height()};
}

QRectF BoiteDeplacee(const QRectF& boite, QPointF mouvement) {
    return boite.translated(mouvement);
}

QRectF BoiteRetaillee(const QRectF& boite, QPointF mouvement) {
    // A box shrunk to nothing could no longer be caught by the mouse to grow it again.
    static constexpr double kCoteMinimal = 8;
    const auto cote = [](double avant, double delta) {
        return std::max(std::min(avant, kCoteMinimal), avant + delta);
    };
    return {boite.topLeft(), QSizeF(cote(boite.width(), mouvement.x()), cote(boite.height(), mouvement.y()))};
}

QString TexteCoordonnees(const QRectF& boite) {
    return QString::number(PartieEntiere(boite.y())) + u' ' + QString::number(PartieEntiere(boite.x()));
}

QString DescriptionCoordonnees(const QRectF& boite) {
    return QStringLiteral("À %1 pixels du haut du cadre et %2 de sa gauche, %3 de large et %4 de haut")
        .arg(PartieEntiere(boite.y()))
        .arg(PartieEntiere(boite.x()))
        .arg(PartieEntiere(boite.width()))
        .arg(PartieEntiere(boite.height()));
}
