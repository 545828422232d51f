/*
 * Checks that ApresPremierePeinture calls back nothing before the window shows, then exactly once
 * after the window is first exposed.
 */
#include "core/ApresAffichage.h"

#include "tests/support/Environnement.h"

#include <QTest>
#include <QWidget>

class ApresAffichage : public TestQuillane {};

TEST_F(ApresAffichage, UneFoisApresLaPremierePeinture) {
    QWidget fenetre;
    QList<bool> visibleAuLancement;
    ApresPremierePeinture(fenetre, [&] { visibleAuLancement.append(fenetre.isVisible()); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(visibleAuLancement.isEmpty()); // nothing before the window shows
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QTRY_COMPARE(visibleAuLancement.size(), 1);
    // A later repaint, hide and show, plus a 50 ms wait, must add no second call.
    fenetre.repaint();
    fenetre.hide();
    fenetre.show();
    QTest::qWait(50);
    EXPECT_EQ(visibleAuLancement, QList<bool>{true});
}
