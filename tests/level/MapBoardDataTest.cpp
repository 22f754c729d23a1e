/*
 * Checks the board model that a level starts from: the first fill, the pools that random chips are
 * drawn from, the generators, and the moving and rotating sections. The fixture holds an app and a
 * default board, which each test edits directly. InitForGamePlay builds the pools from the
 * weights, so it has to run before chips are drawn. Some weights belong to the shared
 * MapData::main and not to the board.
 */
#include "level/MapBoardData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "level/MapData.h"
#include "support/TestApp.h"

namespace hm {
namespace {

class BoardData : public testing::Test {
protected:
    void Fill() {
        board.InitForGamePlay();
        board.FirstChipGeneration();
    }

    std::string CodeAt(int x, int y) const { return board.GetSlotInfoJsonFormat(x, y, GoalTarget::Score); }

    TestApp app;
    MapBoardData board;
};

TEST_F(BoardData, TheFirstFillLeavesNoLineOrSquareEvenAroundFixedChips) {
    for (int round = 0; round < 50; ++round) {
        board = MapBoardData();
        // Three corners of a square have one colour, so the fill must choose another for (8, 8).
        // Chips are numbered from 1 in the level and from 0 in play, which is why the 1 is read as
        // 0 after the fill.
        board.chips(7, 7) = board.chips(8, 7) = board.chips(7, 8) = 1;
        Fill();
        ASSERT_EQ(board.chips(7, 7), 0);
        for (const auto [y, x] : kAllBoardPositions) {
            const auto same = [&, x = x, y = y](int dx, int dy) {
                // The slot is tested first: a neighbour beyond the edge counts as different, and
                // its chip is never read.
                return board.GetSlot(x + dx, y + dy) && board.chips(x + dx, y + dy) == board.chips(x, y);
            };
            // The default weights name only the first four colours, 0 to 3.
            ASSERT_LT(board.chips(x, y), 4);
            ASSERT_FALSE((same(1, 0) && same(2, 0)) || (same(0, 1) && same(0, 2)));
            ASSERT_FALSE(same(1, 0) && same(0, 1) && same(1, 1));
        }
    }
}

TEST_F(BoardData, BlocksDecideWhichCellsGetAChipAndOneColourStillFills) {
    // Only colour 5 can be drawn, so lines can't be avoided, and the fill has to finish all the
    // same.
    board.dropBlockProb = {0, 0, 0, 0, 0, 1};
    board.slots(0, 0) = false;
    board.blocks(1, 0) = IBlockType::PastryBag;
    board.blocks(2, 0) = IBlockType::ChocolateJail;
    board.chips(2, 0) = board.chips(3, 0) = kNoChip;
    board.blocks(4, 0) = board.blocks(5, 0) = IBlockType::NumberChocolate_3;
    board.inOrder(4, 0) = 1;
    board.chips(6, 0) = 9;
    Fill();

    // By column: closed cell, block without a chip, jail that gets a chip although none was set,
    // open cell told to stay empty, numbered block with an order, the same block without one,
    // preset chip 9 left as it is, and an ordinary draw.
    const std::array expected = {kNoChip, kNoChip, 5, kNoChip, 2, kNoChip, 9, 5};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(board.chips(x, 0), expected.at(x)) << x;
    EXPECT_EQ(board.GetRandomChipExceptOneColor(5), 5);
}

TEST_F(BoardData, PoolsFollowTheirWeightsOrFallBackToTheDefaults) {
    board.dropBlockProb = {1, 0, -4, 0, 0, 3};
    MapData::main->dropBringDownProb = {0, -1, 0};
    board.InitForGamePlay();
    // A colour stands in the pool as often as its weight says: once for 0 and three times for 5.
    // Zero and negative weights add nothing.
    EXPECT_EQ(board.dropRandomChipColor, (std::vector{0, 5, 5, 5}));
    EXPECT_EQ(board.GetRandomChipExceptOneColor(5), 0);
    // With no positive weight the defaults apply; the third kind then has 34 entries.
    EXPECT_EQ(std::ranges::count(MapData::main->dropRandomBringDown, 2), 34);

    board.dropBlockProb = {};
    board.InitForGamePlay();
    EXPECT_EQ(std::ranges::count(board.dropRandomChipColor, 3), 25);
}

TEST_F(BoardData, TheEndBonusAddsAMissingColourToThePoolAndTheGenerators) {
    // The pool lacks colour 4, which is N5. The generator at (0, 8) names every colour except N4,
    // so the pool and the generators gain different colours.
    board.dropBlockProb = {1, 1, 1, 1, 0, 1};
    for (const char* code : {"N1", "N2H", "N3", "N5B", "N6"}) {
        board.SetGeneratorSpecialDropBlock({0, 8}, GetGeneratorSpecialBlockIndex(code), code, 1);
    }
    board.SetGeneratorSpecialDropBlock({1, 8}, 0, "N1", -7);
    board.InitForGamePlay();
    board.AddChipTypeInRandomList();
    // The second call must change nothing, as the colours are no longer missing.
    board.AddChipTypeInRandomList();

    // The five entries that the weights gave are joined by 20 of the new colour.
    EXPECT_EQ(board.dropRandomChipColor.size(), 25u);
    EXPECT_EQ(std::ranges::count(board.dropRandomChipColor, 4), 20);
    const auto& generator = board.dicGeneratorSpecialDropBlock.at({1, 8});
    EXPECT_EQ(generator.GetJsonFormat(), "GS|18=N4-30");
    // Draw depends on the total, so the total has to match the entries after the change; the -7 of
    // N1 must not count.
    EXPECT_EQ(generator.SumOfWeights(), generator.totalProb);
    for (int draw = 0; draw < 50; ++draw) ASSERT_EQ(generator.Draw(), &generator.dropBlocks[3]);
}

TEST_F(BoardData, SettingAChipRemovesOnlyABlockThatKeepsNone) {
    board.SetBlock(0, 0, IBlockType::PastryBag);
    board.SetBlock(1, 0, IBlockType::ChocolateJail);
    board.SetChip(0, 0, ChipType::HBomb, 2);
    board.SetChip(1, 0, ChipType::RainbowBomb, 2);
    // This call leaves the cell as it was, so the code below is still N2H.
    board.SetChip(0, 0, ChipType::CrossBomb, 5);
    EXPECT_EQ(CodeAt(0, 0), "N2H");
    // The jail stays because it can hold a chip, and the colour 2 is dropped because N0W has none.
    EXPECT_EQ(CodeAt(1, 0), "N0W:O1");

    EXPECT_THROW(board.SetChip(9, 0, ChipType::Empty, 0), std::out_of_range);
    EXPECT_THROW(board.SetGeneratorDropBlock({0, 0}, 7, "N1"), std::out_of_range);
}

TEST_F(BoardData, ASectionIsTriggeredWhereItStandsNow) {
    board.AddMovingSlot(2, 6, MovingDirection::Right, 2, 3, 3);
    // This second section starts at the same cell and isn't added; the text below lists only the
    // first.
    board.AddMovingSlot(2, 6, MovingDirection::Up, 1, 1, 1);
    board.AddRotationSlot(true, 4, 4, 2, true);
    EXPECT_EQ(board.GetMovingJsonFormat() + " " + board.GetRotaitonJsonFormat(), "2656:23 44:2C");

    const auto triggers = [](auto& section, int x, int y) {
        // Starting a turn clears the trigger of the turn before; without it, one hit would make
        // the later checks true as well.
        section.TurnStartGamePlay();
        section.CheckTriggerCrushSlot(x, y);
        return section.IsTriggerOnGamePlay();
    };
    auto& moving = board.listMovingSlot.front();
    // The section covers x 2 to 3 and y 4 to 6, counted down from its top left cell (2, 6).
    EXPECT_TRUE(triggers(moving, 3, 4));
    EXPECT_FALSE(triggers(moving, 3, 3) || triggers(moving, 4, 5));
    moving.MoveEndGamePlay();
    // After moving three cells to the right it covers x 5 to 6, so its old cells no longer trigger
    // it.
    EXPECT_TRUE(triggers(moving, 6, 5) && !triggers(moving, 3, 4));

    auto& rotating = board.listRotationSlot.front();
    // A section of size 2 at (4, 4) covers x and y from 3 to 4.
    EXPECT_TRUE(triggers(rotating, 3, 3) && triggers(rotating, 4, 4));
    EXPECT_FALSE(triggers(rotating, 5, 4) || triggers(rotating, 4, 5));
}

}  // namespace
}  // namespace hm
