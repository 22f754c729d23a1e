/*
 * Checks the levels that ship with the game, both as data and in play. The fixture goes to the
 * lobby first, and its tests then read levels by number from the level list. The sharded tests
 * instead start a new app for each level or leave the whole run to Play. CellsOutOfReach works on
 * the live board, following falling chips from the generators and returning the cells they can't
 * reach.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "autoplay/Play.h"
#include "board/BoardManager.h"
#include "board/cells/Slot.h"
#include "editor/LevelChecks.h"
#include "frame/tables/ServerDataTable.h"
#include "level/MapData.h"
#include "screens/Tour.h"
#include "support/TestApp.h"

namespace hm {
namespace {

constexpr int kShippedLevelCount = 180;
// Has to divide the level count evenly, because each shard plays this many levels without checking
// for the end.
constexpr int kLevelsPerShard = 15;

class ShippedLevels : public testing::Test {
protected:
    ShippedLevels() { tour.Lobby(); }

    TestApp app;
    // Declared after app, since it is built from the app's device and members are made in order.
    Tour tour{app.device};
};

TEST_F(ShippedLevels, FillFourEpisodesWithGoalsThatPassTheEditorsCheck) {
    ASSERT_EQ(*ServerDataTable::MAX_LEVEL, kShippedLevelCount);
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        const MapData level(number);
        for (const MapDataCollectBlock& goal : level.collectBlocks) {
            const int onBoard = CountOnBoard(level.listBoardData, goal.GetCollectBlockType()).count;
            // A goal whose pieces are on the board must ask for exactly that many. Zero is allowed
            // too, for goals with nothing counted on the board.
            EXPECT_THAT(onBoard, testing::AnyOf(0, goal.count)) << "level " << number << ", " << goal.blockType;
        }
    }
}

// The cells and what stands in them, whatever the colours, floors and flow.
std::vector<int> LayoutOf(const MapBoardData& board, bool mirrored) {
    std::vector<int> layout;
    for (BoardPosition cell : kAllBoardPositions) {
        // The cells are visited in the same order but read from the other side, x = 0 taking
        // column 8, so mirror images give equal lists.
        if (mirrored) cell.x = kBoardWidth - 1 - cell.x;
        layout.push_back(board.slots[cell] ? int(board.blocks[cell]) : -1);
    }
    return layout;
}

TEST_F(ShippedLevels, NoneIsTheCopyOrMirrorImageOfAnother) {
    std::map<std::vector<int>, int> firstWithLayout;
    for (int number = 1; number <= kShippedLevelCount; ++number) {
        const MapData level(number);
        // The smaller of the two lists is the same for a level and its mirror image, so one lookup
        // finds both kinds of copy.
        const auto layout = std::min(LayoutOf(level.listBoardData, false), LayoutOf(level.listBoardData, true));
        // emplace keeps an existing entry, so on a repeat this yields the number of the earlier
        // level and the message shows both.
        EXPECT_EQ(firstWithLayout.emplace(layout, number).first->second, number);
    }
}

TEST(ShippedTutorials, ThePreparedSwapsMakeTheSpecialsThatTheirPagesTeach) {
    const struct {
        int level;
        SwapMove swap;
        const char* special;
    } cases[] = {{2, {{4, 5}, {4, 4}}, "N3V"}, {3, {{4, 3}, {4, 4}}, "N4B"}, {4, {{4, 6}, {4, 5}}, "N0W"}};
    for (const auto& c : cases) {
        // Plays just the prepared swap; the special it makes must then appear in the text of the
        // final board.
        const PlayResult result = Play({.level = c.level, .moves = std::vector{c.swap}});
        EXPECT_THAT(result.board, testing::HasSubstr(c.special)) << "level " << c.level;
    }
}

bool StandsForTheWholeLevel(const Slot& cell) {
    using enum IBlockType;
    // Cells with these blocks are neither followed nor reported: nothing falls through them, and
    // no chip is expected there.
    static const std::set kLasting = {RescueFriend, PastryBag, GreenSlime, MilkCarton, Pocket};
    const IBlockType block = BoardManager::main->boardData->blocks(cell.x, cell.y);
    return IsCandyFactory(block) || kLasting.contains(block);
}

void FollowFall(const Slot* cell, std::set<const Slot*>& reached) {
    // Inserting the cell before going on ends the recursion at cells already visited, so paths
    // that meet or form a ring can't loop.
    if (!cell || StandsForTheWholeLevel(*cell) || !reached.insert(cell).second) return;
    FollowFall(cell->GetNearSlotDropDown(), reached);
    // A locked cell passes chips straight on but not to the sides.
    if (cell->DropLock) return;
    FollowFall(cell->GetNearSlotDropDownLeft(), reached);
    FollowFall(cell->GetNearSlotDropDownRight(), reached);
}

// The open cells of the live board that stay empty for good once their chip has gone.
std::vector<std::pair<int, int>> CellsOutOfReach() {
    std::set<const Slot*> reached;
    for (const BoardPosition at : kAllBoardPositions) {
        const Slot* cell = BoardManager::main->GetSlot(at);
        // Chips enter the board only at generators, so every path starts at one.
        if (cell && cell->generator) FollowFall(cell, reached);
    }
    std::vector<std::pair<int, int>> missed;
    for (const BoardPosition at : kAllBoardPositions) {
        const Slot* cell = BoardManager::main->GetSlot(at);
        if (cell && !StandsForTheWholeLevel(*cell) && !reached.contains(cell)) missed.emplace_back(at.x, at.y);
    }
    return missed;
}

// The parameter is the first level of the shard.
using ShippedLevelShard = testing::TestWithParam<int>;

TEST_P(ShippedLevelShard, FallingChipsReachEveryOpenCell) {
    for (int number = GetParam(); number < GetParam() + kLevelsPerShard; ++number) {
        // A new app for each level keeps the state of one board out of the next. It must outlive
        // the check, which reads the live board.
        TestApp app;
        Tour(app.device).Playing(number);
        EXPECT_THAT(CellsOutOfReach(), testing::IsEmpty()) << "level " << number;
    }
}

TEST_P(ShippedLevelShard, EachIsPlayedToAResult) {
    for (int number = GetParam(); number < GetParam() + kLevelsPerShard; ++number) {
        const PlayResult result = Play({.level = number});
        // Any other outcome means that the run ended without a result, and its reason is printed.
        EXPECT_THAT(result.outcome, testing::AnyOf(Outcome::Won, Outcome::Lost))
            << "level " << number << ": " << result.reason;
    }
}

// The starts are 1, 16 and so on up to 166; the last shard ends with level 180.
INSTANTIATE_TEST_SUITE_P(From, ShippedLevelShard, testing::Range(1, kShippedLevelCount, kLevelsPerShard),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace hm
