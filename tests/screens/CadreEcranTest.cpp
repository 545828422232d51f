// The frame's geometry without a window, and the on-screen keyboard on its own.
#include "screens/CadreEcran.h"
#include "regles/DispositionClavier.h"
#include "screens/ClavierEcran.h"
#include "tests/support/AfficheQt.h"
#include "tests/support/Environnement.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class CadreEcran : public TestQuillane {};

// When not full screen, the window is 1024x576 whatever the screen. In full screen, a 4:3 screen
// such as 1024x768 keeps its width, and the height is 1024 * 9 / 16 = 576.
TEST_F(CadreEcran, TailleDeLaFenetre) {
    struct Cas {
        QSize ecran;
        bool plein;
        QSize attendue;
    };
    const Cas cas[] = {
        {{1920, 1080}, false, {1024, 576}},
        // 4:3: the whole width, the height from the ratio.
        {{1024, 768}, true, {1024, 576}},
        {{1600, 1200}, true, {1600, 900}},
        // 21:9: the whole height, the width from the ratio.
        {{2560, 1080}, true, {1919, 1080}},
        {{3440, 1440}, true, {2559, 1440}},
        {{1920, 1080}, true, {1920, 1080}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TailleFenetreEcran(c.ecran, c.plein), c.attendue)
            << c.ecran.width() << "x" << c.ecran.height();
    }
}

TEST_F(CadreEcran, RangeeDesBoutons) {
    std::array<double, kNombreRoles> largeurs{};
    const auto largeur = [&](RoleBouton role) -> double& { return largeurs[static_cast<std::size_t>(role)]; };
    const auto place = [](const PlacesCadre& p, RoleBouton role) {
        return p.boutons[static_cast<std::size_t>(role)];
    };
    largeur(RoleBouton::Abandonner) = 300; // a long caption
    largeur(RoleBouton::Passer) = 50;
    largeur(RoleBouton::Recommencer) = 90;
    largeur(RoleBouton::Repeter) = 60;
    largeur(RoleBouton::Suite) = 40;
    largeur(RoleBouton::Aide) = 30;
    // The top row is laid out from the right: Abandonner ends at 685 + 300 = 985. Passer ends at
    // 675, 10 before it, Recommencer at 615 and Répéter at 515. Aide starts at 15 on the bottom
    // row, and Suite ends at 945 + 40 = 985.
    PlacesCadre p = DisposeCadre(largeurs, 20);
    EXPECT_EQ(place(p, RoleBouton::Abandonner), QPointF(685, 5));
    EXPECT_EQ(place(p, RoleBouton::Passer), QPointF(625, 5));
    EXPECT_EQ(place(p, RoleBouton::Recommencer), QPointF(525, 5));
    EXPECT_EQ(place(p, RoleBouton::Repeter), QPointF(455, 5));
    EXPECT_EQ(place(p, RoleBouton::Aide), QPointF(15, 475));
    EXPECT_EQ(place(p, RoleBouton::Suite), QPointF(945, 475));
    EXPECT_EQ(p.yLigneConsigne, 30);
    EXPECT_EQ(p.yLigneBasse, 470);
    // A player without Recommencer: Répéter comes next to Passer.
    largeur(RoleBouton::Recommencer) = 0;
    // A width of 0 drops Recommencer from the row, so Répéter ends 10 before Passer: 625 - 10 - 60
    // = 555.
    p = DisposeCadre(largeurs, 20);
    EXPECT_EQ(place(p, RoleBouton::Repeter), QPointF(555, 5));
}

TEST_F(CadreEcran, PoliceDuTexte) {
    struct Cas {
        int fn;
        int fs;
        QString famille;
        double points;
    };
    const Cas cas[] = {
        {0, 0, u"Arial"_s, 8},   {1, 5, u"Times New Roman"_s, 14}, {2, 10, u"Courier New"_s, 24},
        {3, 11, u"Arial"_s, 14}, {-1, -2, u"Arial"_s, 14},
    };
    for (const auto& c : cas) {
        // `fn` chooses the family and `fs` indexes the size table. Out-of-range values fall back
        // to Arial and 14 points, and the size is then multiplied by 1.5.
        const QFont police = PoliceExercice(c.fn, c.fs, true, 1.5);
        EXPECT_EQ(police.family(), c.famille);
        EXPECT_DOUBLE_EQ(police.pointSizeF(), c.points * 1.5);
        EXPECT_TRUE(police.bold());
    }
}

TEST_F(CadreEcran, MajPuisAbcSurUnClavierNeuf) {
    ClavierEcran clavier(QSize(660, 175), 18, {.deuxiemeMaj = true});
    clavier.show();
    // A new keyboard shows lower-case AZERTY, and the ABC button offers the alphabetical layout.
    EXPECT_EQ(clavier.Legendes(), kAzertyMinuscules);
    EXPECT_EQ(clavier.BtnABC()->text(), u"abcd"_s);
    QTest::mouseClick(clavier.BtnMaj(), Qt::LeftButton);
    EXPECT_EQ(clavier.Legendes(), kAzertyMajuscules);
    QTest::mouseClick(clavier.BtnABC(), Qt::LeftButton);
    // Switching layout gives lower case again even after Maj. The button now offers "azer", while
    // `TagABC` stays "abcd".
    EXPECT_EQ(clavier.Legendes(), kAbcdMinuscules);
    EXPECT_EQ(clavier.BtnABC()->text(), u"azer"_s);
    EXPECT_EQ(clavier.TagABC(), u"abcd"_s);
    // The second Maj after key 39 toggles the case too.
    QTest::mouseClick(clavier.BtnMaj(1), Qt::LeftButton);
    EXPECT_EQ(clavier.Legendes(), kAbcdMajuscules);
    QTest::mouseClick(clavier.BtnABC(), Qt::LeftButton);
    EXPECT_EQ(clavier.Legendes(), kAzertyMinuscules);
}

TEST_F(CadreEcran, TouchesDuClavier) {
    ClavierEcran clavier(QSize(660, 175), 18);
    clavier.show();
    QSignalSpy caracteres(&clavier, &ClavierEcran::caractere);
    QSignalSpy effacements(&clavier, &ClavierEcran::efface);
    ToucheClavier* e = clavier.Touche(2);
    // Key 2 bears "é", and key 36 is the space, which sends " " and shows its name.
    ASSERT_EQ(e->text(), u"é"_s);
    // Grey while the button is down, white again on release.
    QTest::mousePress(e, Qt::LeftButton);
    EXPECT_EQ(e->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QTest::mouseRelease(e, Qt::LeftButton);
    EXPECT_EQ(e->palette().color(QPalette::Window), QColor(Qt::white));
    QTest::mouseClick(clavier.Touche(36), Qt::LeftButton);
    QTest::mouseClick(clavier.BtnBackspace(), Qt::LeftButton);
    EXPECT_EQ(caracteres.size(), 2);
    EXPECT_EQ(caracteres[0][0].toString(), u"é"_s);
    EXPECT_EQ(caracteres[1][0].toString(), u" "_s);
    EXPECT_EQ(clavier.Touche(36)->accessibleName(), u"espace"_s);
    EXPECT_EQ(clavier.Touche(36)->text(), u"espace"_s) << "the space key shows its name";
    EXPECT_EQ(effacements.size(), 1);
    // Keys never take the keyboard focus.
    EXPECT_EQ(clavier.Touche(0)->focusPolicy(), Qt::NoFocus);

    // Rows of ten, each shifted right by key width / 2.5; the extra keys at their ends.
    const GeometrieClavier g = DisposeClavier(QSizeF(725, 200), {.deuxiemeMaj = true});
    // With a width of 725, `l` = 50, so the first row starts at (725 - 600) / 2 = 62.5. The next
    // row is shifted right by 50 / 2.5 = 20 and down by 0.22 * 200 = 44.
    const double l = 725 / 14.5;
    EXPECT_DOUBLE_EQ(g.touches[0].left(), (725 - 12 * l) / 2);
    EXPECT_DOUBLE_EQ(g.touches[10].left(), g.touches[0].left() + l / 2.5);
    EXPECT_DOUBLE_EQ(g.touches[10].top(), g.touches[0].top() + 0.22 * 200);
    EXPECT_DOUBLE_EQ(g.retourArriere.left(), g.touches[9].right());
    EXPECT_DOUBLE_EQ(g.retourArriere.width(), 1.5 * l);
    EXPECT_DOUBLE_EQ(g.abc.left(), g.touches[19].right());
    EXPECT_DOUBLE_EQ(g.flecheDroite.left(), g.touches[29].right());
    EXPECT_DOUBLE_EQ(g.majuscules[0].right(), g.touches[30].left());
    EXPECT_DOUBLE_EQ(g.flecheGauche.right(), g.touches[20].left()) << "against its row";
    EXPECT_DOUBLE_EQ(g.flecheGauche.top(), g.touches[20].top());
    EXPECT_DOUBLE_EQ(g.majuscules[1].left(), g.touches[39].right());
    for (const QRectF& r : g.touches) {
        EXPECT_TRUE(QRectF(0, 0, 725, 200).contains(r));
    }
    // For 470, the panel's bottom is at 290 + 175 = 465, 5 above 470. Its 660 width is centred
    // with 170 on each side, in a width of 1000.
    EXPECT_EQ(PanneauClavier(470), QRectF(170, 290, 660, 175));
}
