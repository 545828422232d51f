// Where the boxes of a text-with-image document stand: the page frame, whole thousandths written
// back unchanged and past the frame, a new picture fitted, a box sized never below nothing, and the
// place as the editor shows it.
#include "documents/PlacementTXT.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool operator==(const BoiteMillemes& a, const BoiteMillemes& b) {
    return a.x == b.x && a.y == b.y && a.l == b.l && a.h == b.h;
}

} // namespace

TEST(PlacementTXT, CadreEntreConsigneEtBoutons) {
    EXPECT_EQ(CadreDocumentTXT(20, 25), QRectF(5, 30, 990, 435));
}

TEST(PlacementTXT, MillemesEntiersVersZero) {
    const QSizeF cadre(600, 300);
    const struct {
        QRectF boite;
        BoiteMillemes attendue;
    } cas[] = {
        {QRectF(0, 0, 600, 300), {0, 0, 1000, 1000}},
        {QRectF(59.9, 29.9, 300, 150), {99, 99, 500, 500}},
        // Dragged out of the frame: negative, or above 1000.
        {QRectF(-60, 330, 900, 150), {-100, 1100, 1500, 500}},
        {QRectF(-0.5, -1.9, 0, 0), {0, -6, 0, 0}},
    };
    for (const auto& c : cas) {
        EXPECT_TRUE(MillemesDeLaBoite(cadre, c.boite) == c.attendue) << c.boite.x() << ", " << c.boite.y();
    }
}

TEST(PlacementTXT, MillemesRelusPuisReecritsInchanges) {
    // Frames of no round size, as a scaled window gives them.
    for (const QSizeF cadre : {QSizeF(619.38, 271.3), QSizeF(1013.76, 506.9), QSizeF(333.3, 77.7)}) {
        for (const BoiteMillemes boite : {BoiteMillemes{40, 80, 420, 860}, BoiteMillemes{500, 60, 460, 880},
                                          BoiteMillemes{-137, 1003, 1, 999}, BoiteMillemes{7, 3, 1000, 2}}) {
            const QRectF place = PlaceDansCadre(QRectF(QPointF(0, 0), cadre), boite);
            EXPECT_TRUE(MillemesDeLaBoite(cadre, place) == boite) << cadre.width() << " " << boite.x;
        }
    }
}

TEST(PlacementTXT, ImageAjusteeAuCadre) {
    const QSizeF cadre(250, 150);
    const struct {
        QSizeF image;
        QRectF attendue;
    } cas[] = {
        // Ratio 3, above the frame's: the frame's width, a third of it high, centred vertically.
        {QSizeF(300, 100), QRectF(0, 33, 250, 83)},
        // Fits: its own size at the top left.
        {QSizeF(100, 50), QRectF(0, 0, 100, 50)},
        {QSizeF(250, 150), QRectF(0, 0, 250, 150)},
        // Too high: the frame's height, centred horizontally.
        {QSizeF(200, 300), QRectF(75, 0, 100, 150)},
        // Ratio 1.8, below 1.863 but above the frame's 1.67: the frame's width, so that it stays
        // inside the frame.
        {QSizeF(360, 200), QRectF(0, 6, 250, 138)},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(BoiteImageAjustee(cadre, c.image), c.attendue)
            << c.image.width() << "x" << c.image.height();
    }
}

TEST(PlacementTXT, DeplaceeEtRetaillee) {
    const QRectF boite(10, 20, 30, 40);
    EXPECT_EQ(BoiteDeplacee(boite, QPointF(-15, 5)), QRectF(-5, 25, 30, 40));
    EXPECT_EQ(BoiteRetaillee(boite, QPointF(5, -10)), QRectF(10, 20, 35, 30));
    EXPECT_EQ(BoiteRetaillee(boite, QPointF(-50, -50)), QRectF(10, 20, 8, 8)) << "still big enough to catch";
    EXPECT_EQ(BoiteRetaillee(QRectF(0, 0, 3, 100), QPointF(-1, 2)), QRectF(0, 0, 3, 102))
        << "a stored box smaller than that keeps its size";
}

TEST(PlacementTXT, CoordonneesHautPuisGauche) {
    EXPECT_EQ(TexteCoordonnees(QRectF(40.7, 12.9, 5, 5)), u"12 40"_s);
    EXPECT_EQ(TexteCoordonnees(QRectF(-3.5, -2.2, 5, 5)), u"-2 -3"_s);
    EXPECT_EQ(DescriptionCoordonnees(QRectF(40, 12, 300, 100)),
              u"À 12 pixels du haut du cadre et 40 de sa gauche, 300 de large et 100 de haut"_s);
}
