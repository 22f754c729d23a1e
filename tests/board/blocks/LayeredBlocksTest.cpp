/*
 * Checks the blocks that go in layers or hold something: what may hit them, how many layers a hit
 * takes and what it does to the goals. Two tests set the kinds side by side; the others draw a
 * small board, hit it and read blocks, chips and goal counters. Going takes time, so HitAndWait
 * lets a second pass and the board settle before the next look.
 */
#include <gmock/gmock.h>

#include "board/blocks/goals/GoalBlocks.h"
#include "board/blocks/layered/Crunky.h"
#include "board/blocks/layered/Dig.h"
#include "board/blocks/layered/SpriteDrink.h"
#include "support/Level.h"

namespace hm {
namespace {

using Goal = CollectBlockType;

// Long enough for any block to finish going.
constexpr double kAWhile = 1;

void HitAndWait(Level& level, int x, int y, const CrushHit& hit = {}) {
    level.Crush(x, y, hit);
    level.app.Run(kAWhile);
    level.Settle();
}

TEST(BlockCatalogue, EachKindSaysWhatMayReachIt) {
    // Hammer, line cross, and a match beside it.
    const std::pair<const char*, const char*> cases[] = {
        {"R:O1", "HL-"},     {"O3.2", "H-N"},     {"O2.1", "HLN"},   {"O5", "---"},
        {"O4", "HL-"},       {"O7", "HL-"},       {"O6", "H--"},     {"O8.H1", "H-N"},
        {"O9", "H--"},       {"O10", "HL-"},      {"O12", "HLN"},    {"O11.1.H1", "HLN"},
        {"O13.1:12", "-LN"}, {"R:YARN.1", "H-N"}, {"R:YARN", "---"}, {"R:YARN.1", "H-N"},
    };
    Drawing column(2);
    // Drawings start at the top, so the first eight cases go into the second string, y = 0, and
    // index 9 stands at (1, 1).
    for (std::size_t i = 0; i < std::size(cases); ++i) column[1 - i / 8] += std::string(cases[i].first) + " ";
    Level level(column);

    for (int i = 0; const auto& [code, expected] : cases) {
        const BlockInterface* block = level.BlockAt(i % 8, i / 8);
        ASSERT_TRUE(block) << code;
        const std::string reach = {block->EnableBoosterHammer() ? 'H' : '-',
                                   block->EnableBoosterCandyPack() ? 'L' : '-',
                                   block->CanBeCrushedByNearSlot() ? 'N' : '-'};
        EXPECT_EQ(reach, expected) << code;
        EXPECT_FALSE(block->slot->gravity) << code;
        ++i;
    }
}

TEST(BlockCatalogue, EveryKindWithAPlacementStandsAsThatKind) {
    // The drawing stays empty and the edit puts kind i on the i-th position, so that the loop
    // below can tell the kind from the position.
    Level level(Drawing(9, "E E E E E E E E E"), {.start = LevelOptions::Start::GoalMessage, .edit = [](MapData& data) {
                                                      for (int i = 0; i < kBlockTypeCount; ++i)
                                                          data.listBoardData.blocks[kAllBoardPositions[i]] =
                                                              IBlockType(i);
                                                  }});
    std::vector<int> unplaced;
    for (int i = 0; i < kBlockTypeCount; ++i) {
        const BlockInterface* block = level.BlockAt(kAllBoardPositions[i].x, kAllBoardPositions[i].y);
        if (!block) unplaced.push_back(i);
        if (block && IBlockType(i) != IBlockType::NumberChocolate) {
            EXPECT_EQ(block->blockType, IBlockType(i));
        }
    }
    EXPECT_THAT(unplaced, testing::ElementsAre(0, 2, 12, 13, 14, 19, 20, 37, 41));
    EXPECT_FALSE(level.SlotAt(4, 2).canBeCrush || level.SlotAt(4, 2).canBeControl) << "the blank";
}

TEST(BlockCatalogue, InertBlocksOutlastHitsAndTheHammer) {
    Level level({"O5:B2 N1H:O10 O12 O13.1:2"}, {.goals = "O5:1"});
    for (int x = 0; x < 4; ++x) level.Crush(x, 0);
    level.UseBooster(BoosterType::Hammer, {1, 0});
    EXPECT_EQ(level.Rows(), Drawing{"O5 O10 O12 O13.1"});
    EXPECT_EQ(level.board().remainRescueFriendInBoard, 1);
    EXPECT_FALSE(level.SlotAt(0, 0).IsExistRockCandy());
    EXPECT_FALSE(level.ChipAt(1, 0)) << "no special is buried where nothing could fire it";
}

TEST(Crunky, LosesOneLayerToAMatchHoweverManyCellsTouchIt) {
    Level level({"N1 N4   0", "N1 O2.2 0", "N2 N1   N1", "N1 0    0"}, {.goals = "O2:2"});
    // N1 moves up to (0, 1) and completes a column and a row at once. Two of the matched cells,
    // (0, 2) and (1, 1), touch the block, yet it goes only from 2 to 1.
    level.Swap({0, 0}, {0, 1});
    EXPECT_EQ(level.BlockAt<Crunky>(1, 2)->level, 1);
    EXPECT_EQ(level.Needed(Goal::Crunky), 2);

    level.Crush(1, 2);
    EXPECT_FALSE(level.BlockAt(1, 2));
    EXPECT_EQ(level.Needed(Goal::Crunky), 1);
    EXPECT_TRUE(level.SlotAt(1, 2).gravity);
}

TEST(ChocolateJail, BreaksInAMatchOfItsChipWhichThenFalls) {
    Level level({"0     0      N1", "N1:O1 N1:DDL N2", "E     0      0"}, {.goals = "O1:2"});
    // DDL keeps the middle N1 from sliding into the free cell (0, 0). The hit reaches the jail
    // only from beside it, which does not open it.
    level.Crush(1, 1, {.radius = true, .includeCrushChip = false});
    EXPECT_EQ(level.CodeAt(0, 1), "N1:O1");

    // The N1 coming down completes the row. The match takes the jail and spares its chip, which
    // then drops to (0, 0).
    level.Swap({2, 2}, {2, 1});
    level.app.Run(kAWhile);
    EXPECT_EQ(level.CodeAt(0, 0), "N1");
    EXPECT_EQ(level.Needed(Goal::ChocolateJail), 1);
}

TEST(SpriteDrink, OnlyTheFirstHitOfAnEventCountsAndOnlyInItsColour) {
    Level level({"O11.2.H3"}, {.goals = "O11:2"});
    const SpriteDrink& drink = *level.BlockAt<SpriteDrink>(0, 0);
    level.UseBooster(BoosterType::Hammer, {0, 0});
    level.Crush(0, 0, {.fromCrushId = 4});
    // This has the right colour, id 1, but the Crush before it has already used up the event.
    level.board().SlotCrush(0, 0, {.fromCrushId = 1});
    EXPECT_EQ(drink.Level, 3);

    // A hit of another colour counts when its subId fits. The layers go from 3 to 2 here, to 1 by
    // CrushByForce and to 0 by the last hit.
    level.Crush(0, 0, {.fromCrushId = 4, .subId = 1});
    EXPECT_EQ(level.CodeAt(0, 0), "O11.2.H2");
    level.BlockAt<SpriteDrink>(0, 0)->CrushByForce();
    level.Crush(0, 0, {.fromCrushId = 1});
    EXPECT_EQ(level.CodeAt(0, 0), "E");
    EXPECT_EQ(level.Needed(Goal::CarbonatedDrink), 1);
}

TEST(NumberChocolate, EachOpensWhenTheOneBeforeItIsCrushed) {
    Level level({"O13.3:2 O13.5:1 O13.1:3"}, {.goals = "O13:3"});
    // Number 1 is open from the start and is a plain chip of id 4, from the 5 in its code.
    EXPECT_TRUE(level.BlockAt(0, 0) && !level.BlockAt(1, 0));
    EXPECT_EQ(level.ChipAt(1, 0)->id, 4);

    HitAndWait(level, 1, 0);
    EXPECT_TRUE(!level.BlockAt(0, 0) && level.BlockAt(2, 0));
    EXPECT_EQ(level.ChipAt(0, 0)->id, 2);
    EXPECT_EQ(level.Needed(Goal::NumberChocolate), 2);
}

TEST(Dig, ItsLastLayerReleasesItsPieceOrItsMoves) {
    Level level({"O8.H2.C1 O8.G1.T1 O8.S1.T1 O8.B1.T1 O8.H1.B2"}, {.goals = "O8:9,O8.1:9,O8.2:9,O8.3:9"});
    const auto needed = [&] {
        return std::array{level.Needed(Goal::DiggingCandy), level.Needed(Goal::DiggingTreasure_G1),
                          level.Needed(Goal::DiggingTreasure_G2), level.Needed(Goal::DiggingTreasure_G3)};
    };
    // Takes the first of two layers and so releases nothing, while the single layer at x = 2 gives
    // up its piece.
    HitAndWait(level, 0, 0);
    HitAndWait(level, 2, 0);
    EXPECT_EQ(needed(), (std::array{9, 9, 8, 9}));
    for (const int x : {0, 1, 3, 4}) HitAndWait(level, x, 0);
    EXPECT_EQ(needed(), (std::array{8, 8, 8, 8}));
    EXPECT_EQ(level.game().moveCount, 35);
    EXPECT_EQ(level.Rows(), Drawing{"E E E E E"});
}

TEST(Dig, APieceReleasedByTheLastMoveWinsTheLevel) {
    Level level({"O8.H1.C1 0 N1", "N1 N1 N2"}, {.goals = "O8:1", .moves = 1});
    // The match in the bottom row touches the block from below, so the goal is met by the very
    // move that uses up the last one.
    level.Swap({2, 1}, {2, 0});
    EXPECT_TRUE(level.app.RunUntil([&] { return level.game().outOfGame || level.game().waitContinue; }));
    EXPECT_FALSE(level.game().waitContinue);
}

TEST(Dig, BlastsClearADiamondOrAColumn) {
    const auto blast = [](const std::string& code) {
        const std::string row = "O2.1 O2.1 O2.1 O2.1 O2.1";
        // The block stands at (2, 3). The diamond reaches two cells, so y = 1 loses one block and
        // y = 0 none.
        Level level(Drawing{row, row, "O2.1 O2.1 " + code + " O2.1 O2.1", row, row, row});
        level.Crush(2, 3);
        return level.Rows();
    };
    EXPECT_EQ(blast("O8.H1.B1"),
              Level::Tidy({"O2.1 O2.1 E    O2.1 O2.1", "O2.1 E    E    E    O2.1", "E    E    E    E    E",
                           "O2.1 E    E    E    O2.1", "O2.1 O2.1 E    O2.1 O2.1", "O2.1 O2.1 O2.1 O2.1 O2.1"}));
    EXPECT_EQ(blast("O8.H1.B3"), Drawing(6, "O2.1 O2.1 E O2.1 O2.1"));
}

TEST(BuriedFigure, IsFreedWithItsLastCoverAndLeftOutWhenItOverhangs) {
    // RB21 lies under the first two cells. RB12 would need a second row, which this board lacks,
    // so one figure is buried although the goal asks for two.
    Level level({"N2:O1:RB21 O11.1.H1 N3:RB12"}, {.goals = "RB:2", .target = GoalTarget::RescueGingerMan});
    EXPECT_EQ(level.app.TakeLog("overhangs"), 1);
    EXPECT_EQ(level.board().ObjRescueGingerMan.size(), 1u);

    HitAndWait(level, 1, 0, {.fromCrushId = 0});
    // The jail at x = 0 still covers half of the figure.
    EXPECT_EQ(level.board().ObjRescueGingerMan.size(), 1u);
    HitAndWait(level, 0, 0);
    HitAndWait(level, 2, 0);
    EXPECT_EQ(level.Needed(Goal::RescueGingerMan), 1);
}

TEST(GoalBlocks, CountWhenTheyAreCollectedDirectly) {
    Level level({"O5 O12 E"}, {.goals = "O5:2,N0P:2"});
    ConnectionObj& link = level.SlotAt(2, 0).gameObject().AddChild("Link").Add<ConnectionObj>();
    link.slot = level.SlotAt(2, 0);
    link.Initialize();
    link.slot->SetBlock(&link);

    link.Rescue();
    level.BlockAt<RescueFriend>(0, 0)->Rescue();
    level.BlockAt<Pocket>(1, 0)->GoalIn(Side::Right);
    level.Settle();
    // The pocket stays after taking its candy, unlike the friend, whose cell is now empty.
    EXPECT_EQ(level.Rows(), Drawing{"E O12 E"});
    EXPECT_EQ(level.Needed(Goal::RescueFriend), 1);
    EXPECT_EQ(level.Needed(Goal::PocketCandy), 1);
    EXPECT_EQ(level.SlotAt(2, 0).gameObject().GetInChildren<ConnectionObj>(), nullptr);
}

}  // namespace
}  // namespace hm
