/*
 * Checks boards whose cells move: rails that carry their load one cell on after a turn, and
 * sections that slide or turn at the start and again after a turn with a crush inside them. The
 * tests compare the whole board, since walls, sources and neighbour links have to fit the new
 * places too.
 */
#include <gtest/gtest.h>

#include "autoplay/RandomLevel.h"
#include "board/blocks/acting/PastryBag.h"
#include "support/Level.h"

namespace hm {
namespace {

// Makes a crush count as part of a turn, which a bare Crush does not. The chip itself stays, so
// the rows afterwards show the movement alone.
void CrushInTurn(Level& level, int x, int y) {
    level.game().TurnStart();
    level.Crush(x, y, {.includeCrushChip = false});
    level.game().TurnEnd();
    level.Settle();
}

TEST(Rail, CarriesChipsAndBlocksOneCellOnAndThroughItsPortal) {
    // The first two digits after RAIL name the next cell: 0 leads to 1, 1 to 2, and 2 back to 0.
    Level level({"N1:RAIL1001 O2.1:RAIL2001 N2:RAIL0001"});
    const Chip* last = level.ChipAt(2, 0);
    level.game().TurnEnd();
    ASSERT_TRUE(level.app.RunUntil([&] { return level.ChipAt(0, 0) == last; }));
    // The cell owns the chip before the ride is over: it is still more than 50 units to the left,
    // coming in from the portal.
    EXPECT_LT(last->transform().Position().x, level.SlotAt(0, 0).transform().Position().x - 50);
    level.Settle();
    EXPECT_EQ(level.Rows(), Drawing{"N2 N1 O2.1"});
    EXPECT_TRUE(level.SlotAt(1, 0).gravity && !level.SlotAt(2, 0).gravity);

    level.UseBooster(BoosterType::Hammer, {0, 0});
    // The hammer empties cell 0, and the rail then moves on once more, taking the gap along.
    EXPECT_EQ(level.Rows(), Drawing{"O2.1 E N1"});
}

TEST(Rail, AJailTakesItsChipAlongAndLeavesItsOldCellFree) {
    Level level({"N1:O1:RAIL11:DDL N2:RAIL01:DDL", "E 0"});
    level.PassTurn();
    // N2 rides into the cell the jail has left and falls through to the free one below, which a
    // jail left behind would prevent.
    EXPECT_EQ(level.Rows(), Level::Tidy({"E N1:O1", "N2 0"}));
}

// The bag stands off its cell's centre; the last ride goes through the portal.
TEST(Rail, APastryBagKeepsItsStandOnEveryRide) {
    Level level({"O6:RAIL10 N1:RAIL20 N2:RAIL00"});
    const auto* bag = level.BlockAt<hm::PastryBag>(0, 0);
    for (int ride = 0; ride <= 4; ++ride) {
        if (ride > 0) level.PassTurn();
        // The same bag must turn up in cells 0, 1, 2, 0 and 1.
        ASSERT_EQ(level.BlockAt<hm::PastryBag>(ride % 3, 0), bag) << ride;
        const Vec3 stand = bag->transform().Position() - level.SlotAt(ride % 3, 0).transform().Position();
        EXPECT_NEAR(stand.x, hm::PastryBag::PosOffset.x, 1e-4) << ride;
        EXPECT_NEAR(stand.y, hm::PastryBag::PosOffset.y, 1e-4) << ride;
    }
}

TEST(Rail, OneThatDoesNotCloseStandsStill) {
    // The first rail has no piece on its third cell, the second returns to its middle, and the
    // third leads off the board.
    for (const char* rail :
         {"N1:RAIL10 N2:RAIL20 N3", "N1:RAIL10 N2:RAIL20 N3:RAIL10", "N1:RAIL10 N2:RAIL20 N3:RAIL99"}) {
        Level level({rail});
        level.PassTurn();
        EXPECT_EQ(level.Rows(), Drawing{"N1 N2 N3"}) << rail;
        EXPECT_EQ(level.app.TakeLog("does not close"), 1) << rail;
    }
}

TEST(MovingSection, MovesAtTheStartAndAfterACrushInsideWithItsSourceAndWall) {
    Level level({"N1:G:WV N2 0 N3"}, {.drop = "00=N5", .edit = [](MapData& data) {
                                          data.listBoardData.AddMovingSlot(0, 0, MovingDirection::Right, 2, 1, 1);
                                      }});
    EXPECT_EQ(level.Rows(), Drawing{"0 N1 N2 N3"});
    // The links between neighbours are rebuilt after the slide: cell 2 now touches cell 3, while
    // the wall still parts it from cell 1.
    EXPECT_EQ(level.SlotAt(2, 0)[Side::Right], &level.SlotAt(3, 0));
    EXPECT_EQ(level.SlotAt(2, 0)[Side::Left], nullptr);

    // A crush outside the section does not move it. The next one, outside a turn, only makes the
    // source drop N5 in its new place.
    CrushInTurn(level, 3, 0);
    level.Crush(1, 0);
    EXPECT_EQ(level.Rows(), Drawing{"0 N5 N2 N3"});
    CrushInTurn(level, 2, 0);
    EXPECT_EQ(level.Rows(), Drawing{"N5 N2 0 N3"});
}

TEST(MovingSection, ASwapThroughTheWallThatItBroughtAlongIsNoMove) {
    const auto slideRight = [](MapData& data) {
        data.listBoardData.AddMovingSlot(0, 0, MovingDirection::Right, 2, 1, 1);
    };
    Level level({"N1:WV N2 0 N1 N1"}, {.edit = slideRight});
    ASSERT_EQ(level.Rows(), Drawing{"0 N1 N2 N1 N1"});
    // Swapping cells 1 and 2 would line up three N1, but the wall now stands between them.
    EXPECT_TRUE(GameMain::FindMoves().empty());
}

TEST(RotatingSection, TurnsAQuarterAroundACornerOrACell) {
    {
        Level level({"N1:DDL N2:DDL", "0 O2.1"},
                    {.edit = [](MapData& data) { data.listBoardData.AddRotationSlot(true, 1, 1, 2, true); }});
        EXPECT_EQ(level.Rows(), Level::Tidy({"0 N1", "O2.1 N2"}));
        // The block changes its cell but stays upright.
        EXPECT_EQ(level.BlockAt(0, 0)->transform().Angle(), 0);
    }
    Level level({"N1:G N2 N3", "N4 N5 N6", "N3 N1 N2"}, {.drop = "02=N6", .edit = [](MapData& data) {
                                                             data.listBoardData.AddRotationSlot(false, 1, 1, 3, false);
                                                         }});
    level.PassTurn();
    EXPECT_EQ(level.Rows(), Level::Tidy({"N3 N6 N2", "N2 N5 N1", "N1 N4 N3"}));
    // The source stays at the top left while the chips turn, so the crush below is refilled there
    // with N6 before the next quarter turn.
    EXPECT_TRUE(level.SlotAt(0, 2).generator && !level.SlotAt(0, 0).generator);

    level.Crush(0, 2);
    CrushInTurn(level, 1, 1);
    EXPECT_EQ(level.Rows(), Level::Tidy({"N2 N1 N3", "N6 N5 N4", "N6 N2 N1"}));
}

TEST(Sections, ThoseWithoutRoomStandStill) {
    // The first would slide onto a cell in use, the second off the board, and the third needs
    // three rows where there is one.
    Level level({"N1 N2 N3"}, {.edit = [](MapData& data) {
                    data.listBoardData.AddMovingSlot(0, 0, MovingDirection::Right, 1, 1, 1);
                    data.listBoardData.AddMovingSlot(2, 0, MovingDirection::Down, 1, 1, 1);
                    data.listBoardData.AddRotationSlot(false, 1, 0, 3, true);
                }});
    EXPECT_EQ(level.Rows(), Drawing{"N1 N2 N3"});
    EXPECT_EQ(level.app.TakeLog("no room"), 3);
}

TEST(MixedBoards, ComeToRestWhateverStandsOnThem) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const PlayResult result = PlayRandomLevel(seed);
        // The seed in the message tells which board to play again.
        EXPECT_EQ(result.reason, "") << "seed " << seed;
    }
}

}  // namespace
}  // namespace hm
