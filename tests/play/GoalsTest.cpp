/*
 * Plays small drawn boards and reads how many goal pieces are still needed after a match, a made
 * special or a freed figure. A piece that flies to its goal counts when it lands, so the tests
 * wait for the count to fall.
 */
#include <gtest/gtest.h>

#include "platform/scene/Time.h"
#include "support/Level.h"

namespace hm {
namespace {

using enum CollectBlockType;

TEST(Goals, PiecesOfOneMatchLandApartAndOnlyAsManyFlyAsAreNeeded) {
    // Three reds match but two are needed, so two fly.
    Level level({"N1", "N1", "N2 N1"}, {.goals = "N1:2,N5:1"});
    level.driver.Drag({1, 0}, {0, 0});
    ASSERT_TRUE(level.app.RunUntil([&] { return level.Score() > 0; }));
    EXPECT_EQ(level.game().throwingCollectItemCount, 2);
    EXPECT_EQ(level.Needed(NormalRed), 2);

    ASSERT_TRUE(level.app.RunUntil([&] { return level.Needed(NormalRed) == 1; }));
    const double firstLanding = Time::Now();
    ASSERT_TRUE(level.app.RunUntil([&] { return level.Needed(NormalRed) == 0; }));
    EXPECT_NEAR(Time::Now() - firstLanding, 0.2, 0.08);
    EXPECT_EQ(level.Score(), 60 + 2 * 4000);
}

TEST(Goals, WhileTheLastPiecesFlyNoSwapIsTakenAndTheLastMoveStillWins) {
    for (const int moves : {1, 5}) {
        Level level({"N1 N1 N2 N1 0 N3 N3 N4 N3"}, {.goals = "N1:3", .moves = moves});
        // The longer interval keeps pieces in the air when the second drag, which would match N3,
        // arrives.
        level.game().throwingIntervalTime = 2;
        level.driver.Drag({3, 0}, {2, 0});
        level.app.Run(2);
        level.driver.Drag({8, 0}, {7, 0});
        level.app.Run(1);
        EXPECT_FALSE(level.game().isGameResult);
        ASSERT_TRUE(level.app.RunUntil([&] { return level.game().isBonusTime; }));
        EXPECT_EQ(level.game().remainMoveCount, moves - 1);
    }
}

TEST(Goals, MakingASpecialCountsEvenWhenItHasNoFlyingEffect) {
    Level level({"0 0 N1", "N1 N1 N2 N1"}, {.goals = "N0V:2,N0H:2,N0L:2"});
    level.Swap({2, 1}, {2, 0});
    // The swap has already taken N0V from 2 to 1.
    level.game().DecreaseCollectMakeSpecialBlock(MakeCandyChip, Vec3(0), 0);
    EXPECT_EQ(level.Needed(MakeVBomb), 1);
    EXPECT_EQ(level.Needed(MakeHBomb), 2);
    EXPECT_EQ(level.Needed(MakeCandyChip), 1);
}

TEST(Goals, AFigureIsFreedOnceWhenItsLastCoverGoes) {
    // The figure spans two covered cells: the second crush frees it, and the extra check must not
    // count it again.
    Level level({"N1:RB21:B1 N2:B1 N3"}, {.goals = "RB:2", .target = GoalTarget::RescueGingerMan});
    level.Crush(1, 0);
    level.app.Run(3);
    EXPECT_EQ(level.Needed(RescueGingerMan), 2);
    level.Crush(0, 0);
    level.game().CheckRescueGingerMan(0, 0);
    level.app.Run(3);
    EXPECT_EQ(level.Needed(RescueGingerMan), 1);
}

}  // namespace
}  // namespace hm
