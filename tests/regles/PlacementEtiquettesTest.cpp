// "Choose a label, then click a place", as the screens that place labels share it.
#include "regles/PlacementEtiquettes.h"

#include "tests/support/AfficheQt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The pool as a pupil sees it: visible labels, the chosen one starred.
QStringList Reserve(const PlacementEtiquettes& p) {
    QStringList vues;
    for (const auto& e : p.Etiquettes()) {
        if (e.visible) {
            vues.append(e.choisie ? u'*' + e.legende : e.legende);
        }
    }
    return vues;
}
} // namespace

TEST(PlacementEtiquettes, ChoisirPlacerReprendre) {
    PlacementEtiquettes p;
    p.Remplit({u"le"_s, u"la"_s, u"le"_s, u" les "_s});
    EXPECT_TRUE(Reserve(p).isEmpty()) << "out of sight until the screen starts";
    EXPECT_FALSE(p.Choisit(0));
    p.MontreTout();
    EXPECT_EQ(Reserve(p), (QStringList{u"le"_s, u"la"_s, u"le"_s, u" les "_s}));

    EXPECT_TRUE(p.Place(true).isEmpty()) << "nothing chosen, nothing placed";
    EXPECT_TRUE(p.Choisit(0));
    EXPECT_EQ(p.Choisie(), 0);
    // Placing with semblable chooses the other "le" at once.
    EXPECT_EQ(p.Place(true), u"le"_s);
    EXPECT_EQ(Reserve(p), (QStringList{u"la"_s, u"*le"_s, u" les "_s}));
    EXPECT_EQ(p.Place(false), u"le"_s);
    EXPECT_EQ(Reserve(p), (QStringList{u"la"_s, u" les "_s}));
    EXPECT_EQ(p.Choisie(), -1);
    EXPECT_FALSE(p.Choisit(2)) << "a placed label cannot be chosen";

    // Taken back: the first placed label of that caption, outer spaces ignored; nothing chosen.
    p.Choisit(1);
    p.Reprend(u"le"_s);
    EXPECT_EQ(Reserve(p), (QStringList{u"le"_s, u"la"_s, u" les "_s}));
    p.Choisit(3);
    EXPECT_EQ(p.Place(false), u" les "_s);
    p.Reprend(u"les"_s);
    EXPECT_EQ(Reserve(p), (QStringList{u"le"_s, u"la"_s, u" les "_s}));
    p.Reprend(u"inconnu"_s);
    EXPECT_EQ(Reserve(p).size(), 3);

    EXPECT_FALSE(p.Choisit(-1));
    EXPECT_FALSE(p.Choisit(9));
    p.CacheTout();
    EXPECT_TRUE(Reserve(p).isEmpty());
    EXPECT_EQ(p.Choisie(), -1);
}
