/*
 * Checks three widget helpers on real Qt widgets: styling a label from a font record, selecting a
 * row in a list within its bounds, and cutting accessible item names at a bar.
 */
#include "core/Controles.h"

#include "tests/support/Environnement.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

using Controles = TestQuillane;

// The record reads as family index, size index, bold flag and colour, and the returned string
// describes what was applied: size index 5 gives 14 points and the bold flag adds "Gras".
TEST_F(Controles, AppliquePolice) {
    QLabel etiquette;
    etiquette.setStyleSheet(QString());
    EXPECT_EQ(AppliquePolice(etiquette, {0, 5, true, QColor(Qt::red)}), u"Arial 14 Gras"_s);
    EXPECT_EQ(etiquette.font().family(), u"Arial"_s);
    EXPECT_EQ(etiquette.font().pointSize(), 14);
    EXPECT_TRUE(etiquette.font().bold());
    EXPECT_EQ(etiquette.palette().color(QPalette::WindowText), QColor(Qt::red));
    // An invalid QColor leaves the palette as it was, so the earlier red stays; size index 0 gives
    // 8 points and, without bold, no suffix.
    EXPECT_EQ(AppliquePolice(etiquette, {1, 0, false, QColor()}), u"Times New Roman 8"_s);
    EXPECT_EQ(etiquette.palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(Controles, SelectionBornee) {
    QListWidget vue;
    // On an empty list nothing can be selected and the row stays -1.
    SelectionBornee(vue, 2);
    EXPECT_EQ(vue.currentRow(), -1);
    vue.addItems({u"a"_s, u"b"_s, u"c"_s});
    // Past the end, row 7 of three items is clamped to the last row, 2.
    SelectionBornee(vue, 7);
    EXPECT_EQ(vue.currentRow(), 2);
    SelectionBornee(vue, 1);
    EXPECT_EQ(vue.currentRow(), 1);
}

// A screen reader says a lesson's title, not the padding and the file name that follow it.
TEST_F(Controles, NomsAccessiblesAvantBarre) {
    QListWidget vue;
    vue.addItems({u"Leçon 1 - Les homophones          |MOD_DEM_01.zip"_s, u"Sans barre"_s});
    NomsAccessiblesAvantBarre(vue);
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(&vue);
    ASSERT_EQ(liste->childCount(), 2);
    EXPECT_EQ(liste->child(0)->text(QAccessible::Name), u"Leçon 1 - Les homophones"_s);
    EXPECT_EQ(liste->child(1)->text(QAccessible::Name), u"Sans barre"_s);
}
