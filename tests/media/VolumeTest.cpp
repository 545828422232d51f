/*
 * RegleVolume sets the left, right or both volumes of a Volumes pair from a channel name and a
 * percent, and returns "Success" or "out of volume".
 */
#include "media/Volume.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Volume, CanalEtBornes) {
    struct Cas {
        QString canal;
        int pourcent;
        QString resultat;
        int gauche;
        int droite;
    };
    // Every case starts from 70 on each channel.
    const Cas cas[] = {
        {u"left"_s, 90, u"Success"_s, 90, 70},      {u"RIGHT"_s, 40, u"Success"_s, 70, 40},
        {u"Left"_s, 0, u"Success"_s, 0, 70},        {u"both"_s, 50, u"Success"_s, 50, 50},
        {QString(), 100, u"Success"_s, 100, 100},   {u"left"_s, 101, u"out of volume"_s, 70, 70},
        {u"all"_s, -1, u"out of volume"_s, 70, 70},
    };
    // Channel names match whatever their letter case. In these cases "both" and an empty name set
    // both channels. A percent of 101 or -1 is rejected and leaves both channels at 70.
    for (const auto& c : cas) {
        Volumes volumes{70, 70};
        EXPECT_EQ(RegleVolume(volumes, c.canal, c.pourcent), c.resultat)
            << c.canal.toStdString() << c.pourcent;
        EXPECT_EQ(volumes.gauche, c.gauche) << c.canal.toStdString() << c.pourcent;
        EXPECT_EQ(volumes.droite, c.droite) << c.canal.toStdString() << c.pourcent;
    }
}
