/*
 * Checks the blocks that act of themselves when a turn ends. The tests draw a row or a small
 * board, hit blocks with Crush or a booster, end the turn and compare Rows or a count with what
 * should stand there. Stuns, deaths and rests carry over from turn to turn, so the order of hits
 * and turns within a test matters.
 */
#include <gmock/gmock.h>

#include "board/blocks/acting/CandyFactory.h"
#include "board/blocks/acting/GreenSlime.h"
#include "board/blocks/acting/PastryBag.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Level.h"

namespace hm {
namespace {

using Pose = StunnableBlock::Pose;

// Matches plain text, so ":O1" counts the jails in the top row, whatever chip they hold.
int CountInRow(const Level& level, std::string_view text) {
    const std::string row = level.Rows().front();
    int count = 0;
    for (auto at = row.find(text); at != row.npos; at = row.find(text, at + 1)) ++count;
    return count;
}

// Fails unless the block is seen, and in that pose alone.
void ExpectPose(const StunnableBlock& block, Pose pose) {
    for (const auto& look : block.poses) EXPECT_EQ(look->ActiveInHierarchy(), look == block.poses[pose]) << pose;
    EXPECT_TRUE(block.poses[pose]->GetInChildren<SpriteRenderer>()->IsActiveAndEnabled());
}

TEST(Crow, TwoThatWantOneChipDoNotBothGetIt) {
    Level level({"O4 N1 O4 O2.1"}, {.goals = "O4:2"});
    level.PassTurn();
    // The left crow has changed places with N1, and the gravity of the cells follows: the one it
    // left lets chips fall again, the one it took does not.
    EXPECT_EQ(level.Rows(), Drawing{"N1 O4 O4 O2.1"});
    EXPECT_TRUE(level.SlotAt(0, 0).gravity && !level.SlotAt(1, 0).gravity);

    level.Crush(1, 0);
    level.app.Run(3);
    EXPECT_EQ(level.Rows(), Drawing{"N1 E O4 O2.1"});
    EXPECT_EQ(level.Needed(CollectBlockType::Crow), 1);
}

TEST(MagicalCrow, EatsASpecialWithoutFiringItAndOtherwiseHops) {
    Level level({"N1 O7 N2H N3"});
    level.PassTurn();
    // N1 and N3 lie in the line of N2H, so their survival shows that it did not fire.
    EXPECT_EQ(level.Rows(), Drawing{"N1 O7 E N3"});
    level.PassTurn();
    EXPECT_EQ(level.Rows(), Drawing{"O7 N1 E N3"});
}

TEST(MagicalCrow, StillGetsAPreyThatAPlainCrowHasMoved) {
    Level level({"O7 N2B O4"});
    level.PassTurn();
    EXPECT_EQ(level.Rows(), Drawing{"O7 O4 E"});
}

TEST(GreenSlime, SpreadsEachTurnUnlessItLostAChildOrWasStunned) {
    Level level({"O9 N1 N2 N3 N4"});
    const auto& slime = *level.BlockAt<GreenSlimeParent>(0, 0);
    const auto childrenAfterTurn = [&] {
        level.app.Run(1);
        level.PassTurn();
        return level.board().slotGroup->GetAllInChildren<GreenSlimeChild>().size();
    };
    EXPECT_EQ(childrenAfterTurn(), 2u) << "one at the level's start, one now";

    // Hits the neighbours of x = 3 but not that cell, and so the child at x = 2.
    level.Crush(3, 0, {.radius = true, .includeCrushChip = false});
    EXPECT_EQ(childrenAfterTurn(), 1u);
    EXPECT_EQ(level.CodeAt(2, 0), "N2");
    EXPECT_EQ(childrenAfterTurn(), 2u);

    level.Crush(0, 0);
    EXPECT_EQ(childrenAfterTurn(), 2u);
    ExpectPose(slime, Pose::kStunned);
    // This hit meets the stunned slime and does not prolong its sleep, so it breeds in this turn.
    level.Crush(0, 0);
    EXPECT_EQ(childrenAfterTurn(), 3u) << "a sleeper ignores hits";

    level.UseBooster(BoosterType::Hammer, {0, 0});
    EXPECT_EQ(childrenAfterTurn(), 3u);
    ExpectPose(slime, Pose::kDead);
    EXPECT_FALSE(slime.EnableBoosterHammer());
}

TEST(GreenSlime, OneWithoutRoomDoesNotFreeTheBoardWhileAnotherBreeds) {
    Level level({"O9 N1 N2 0 O9"});
    // The slime at x = 4 has a hole beside it and cannot breed. Play may resume only after the
    // other's child has been born.
    level.game().TurnEnd();
    ASSERT_TRUE(level.app.RunUntil([&] { return level.game().isTurnResultEnd; }));
    EXPECT_FALSE(level.game().isPlaying);
    ASSERT_TRUE(level.app.RunUntil([&] { return level.game().isPlaying; }));
    EXPECT_TRUE(level.BlockAt<GreenSlimeChild>(2, 0));
}

TEST(GreenSlime, ANewbornChildOverASpecialDoesNotHoldUpTheEndBonus) {
    // The slime's one neighbour is N1H, so the child born at the start covers it.
    Level level({"O9 N1H"}, {.goals = "O2:1"});
    level.game().DecreaseCollect(CollectBlockType::Crunky, true);
    EXPECT_TRUE(level.app.RunUntil([&] { return level.game().outOfGame; }));
}

TEST(PastryBag, ThrowsAfterItsRestSkipsATurnWhenStunnedAndStopsWhenCrushed) {
    Level level({"O6:O6.1.1 N1 N2 N3 N4:G N1H N2:TN1"});
    const auto& bag = *level.BlockAt<PastryBag>(0, 0);
    std::vector<int> jails;
    const auto passTurns = [&](int turns) {
        for (; turns > 0; --turns) {
            level.PassTurn();
            jails.push_back(CountInRow(level, ":O1"));
        }
    };
    passTurns(3);
    level.Crush(0, 0);
    passTurns(1);
    ExpectPose(bag, Pose::kStunned);
    passTurns(5);
    // Throws fall in turns 2, 5 and 7. The stun costs turn 4, and after turn 7 no chip is left
    // that may be jailed: the generator's cell, the special and the tunnel are passed over.
    EXPECT_THAT(jails, testing::ElementsAre(0, 1, 1, 1, 2, 2, 3, 3, 3));
    EXPECT_EQ(level.Rows(), Drawing{"O6 N1:O1 N2:O1 N3:O1 N4 N1H N2"});
    ExpectPose(bag, Pose::kIdle);

    level.UseBooster(BoosterType::Hammer, {0, 0});
    level.Crush(1, 0);
    passTurns(4);
    EXPECT_EQ(jails.back(), 2);
    ExpectPose(bag, Pose::kDead);
}

TEST(PastryBag, RestsInATurnInWhichAJailWasBroken) {
    Level level({"O6 N1:O1 N2"});
    level.Crush(1, 0);
    level.app.Run(1);
    level.PassTurn();
    EXPECT_EQ(CountInRow(level, ":O1"), 0);
    level.PassTurn();
    EXPECT_EQ(CountInRow(level, ":O1"), 1);
}

// Chips kept apart by holes, so that jam makes no match.
const Drawing kPantry = {"N1 0 N2 0 N3 0 N4 0 N1", "0", "N2 0 N3 0 N4 0 N1 0 N2", "0", "O3.6 0 N1:SAFE 0 N2H 0 N3:O1"};

int CountPurple(const Level& level) { return int(std::ranges::count(level.board().GetChips(), 5, &Chip::id)); }

TEST(JamBottle, FillsInThreeEventsAndSpraysAtTheTurnsEnd) {
    Level level(kPantry);
    for (int hit = 0; hit < 2; ++hit) {
        level.Crush(0, 0);
        // This hit belongs to the event that Crush has begun and does not count, so the bottle
        // stands at two after four hits.
        level.board().SlotCrush(0, 0, {});
    }
    level.PassTurn();
    EXPECT_EQ(CountPurple(level), 0);

    for (int hit = 0; hit < 2; ++hit) level.Crush(0, 0);
    level.app.Run(3);
    EXPECT_EQ(CountPurple(level), 0);
    level.PassTurn();
    EXPECT_EQ(CountPurple(level), 3);
    EXPECT_EQ(level.BlockAt<CandyFactory>(0, 0)->needCreateCandyCount, 3);
}

TEST(JamBottle, TheHammerSpraysTwiceAsMuchAndOnlyOnLoosePlainChips) {
    Level level(kPantry);
    level.UseBooster(BoosterType::Hammer, {0, 0});
    EXPECT_EQ(CountPurple(level), 6);
    level.UseBooster(BoosterType::Hammer, {0, 0});
    // Ten chips are loose and plain. The first use takes six, so four are left for the second.
    EXPECT_EQ(CountPurple(level), 10);
    EXPECT_EQ(level.Rows().back(), "O3.6 0 N1 0 N2H 0 N3:O1");
}

}  // namespace
}  // namespace hm
