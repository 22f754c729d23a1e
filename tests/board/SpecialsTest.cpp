/*
 * Checks which cells bombs and pairs of bombs hit, in which frame and for what score. Most tests
 * draw a full board, freeze it, set a bomb off by SlotCrush or Swap, and hand the grid from
 * RecordHits to ExpectHits, which compares it with a function of the offset from a centre. The
 * small functions between the tests are those timings, some built from others.
 * ExpectNothingLeftOver then lets four more seconds pass and looks for remains.
 */
#include <gtest/gtest.h>

#include "board/DrawnBoard.h"
#include "board/combinations/BombMixEffect.h"
#include "board/spawn/BoardPools.h"
#include "platform/scene/Pool.h"

namespace hm {
namespace {

constexpr int kNever = DrawnBoard::kNever;

// The frame in which the chip at an offset from the centre is hit.
using Pattern = std::function<int(int dx, int dy)>;

void ExpectHits(const Grid<int>& hits, BoardPosition centre, const Pattern& pattern) {
    // Frames are counted from the centre's own hit. A centre that was not hit prints as a dot and
    // so differs from a pattern that has a number there.
    const int start = hits[centre];
    EXPECT_EQ(Show([&](int x, int y) { return hits(x, y) == kNever ? kNever : hits(x, y) - start; }),
              Show([&](int x, int y) { return pattern(x - centre.x, y - centre.y); }));
}

// For boards without holes only, as a slot is expected in each position.
void ExpectNothingLeftOver(DrawnBoard& level) {
    level.app.Run(4);
    EXPECT_FALSE(level.game().isLockDrop);
    EXPECT_EQ(BlocksPool().Spawned().size(), level.board().GetChips().size());
    EXPECT_TRUE(GameEffectPool().Spawned().empty());
    for (BoardPosition position : kAllBoardPositions) EXPECT_FALSE(level.board().GetSlot(position)->isPausingGravity);
}

// The 12 cells within two steps of the centre go one frame after it. From the corner (0, 0) five
// of them are on the board, hence the score of 5 * 60.
int Diamond(int dx, int dy) { return dx == 0 && dy == 0 ? 0 : std::abs(dx) + std::abs(dy) <= 2 ? 1 : kNever; }
int Row(int dx, int dy) { return dy != 0 ? kNever : dx == 0 ? 0 : 8 + 2 * std::abs(dx); }
int Column(int dx, int dy) { return Row(dy, dx); }

TEST(Specials, EachBombHitsItsCellsInItsOwnTime) {
    const struct {
        const char* code;
        BoardPosition at;
        Pattern pattern;
        int score;
    } cases[] = {
        {"N1B", {4, 4}, Diamond, 12 * 60},
        {"N1B", {0, 0}, Diamond, 5 * 60},
        {"N1H", {2, 5}, Row, 8 * 60},
        {"N1V", {8, 1}, Column, 8 * 60},
    };
    for (const auto& bomb : cases) {
        SCOPED_TRACE(bomb.code);
        DrawnBoard level(FullBoard({{bomb.at, bomb.code}}));
        level.Freeze();
        const auto fire = [&] { level.board().SlotCrush(bomb.at.x, bomb.at.y, {}); };
        ExpectHits(level.RecordHits(fire), bomb.at, bomb.pattern);
        EXPECT_EQ(level.game().score, bomb.score);
        ExpectNothingLeftOver(level);
    }
}

TEST(Specials, ALineBombReachedAlongItsLineFiresAcrossIt) {
    DrawnBoard level(FullBoard({{{1, 4}, "N1H"}, {{3, 4}, "N2H"}}));
    level.Freeze();
    // The second bomb is reached in frame 8 + 2 * 2 = 12 and fires up and down, so the cell above
    // it goes in frame 12 + 10 = 22.
    level.board().SlotCrush(1, 4, {});
    ExpectHits(level.RecordHits(), {1, 4},
               [](int dx, int dy) { return dx == 2 && dy != 0 ? Row(2, 0) + Column(0, dy) : Row(dx, dy); });
}

TEST(Specials, JellySpreadsOutwardsFromTheFirstPaintedCell) {
    DrawnBoard level({"N3 N4 N1H N3 N4:J N5 N6"}, {.goals = "J:6", .target = GoalTarget::Jelly});
    level.board().SlotCrush(2, 0, {});
    level.Rest();
    // The blast runs both ways from x = 2 but paints only once it has met the jelly at x = 4.
    // Cells 5 and 6 are new, which takes the goal from 6 to 4.
    for (int x = 0; x < 7; ++x) EXPECT_EQ(level.SlotAt(x, 0).IsPaintedJelly, x >= 4) << x;
    EXPECT_EQ(level.Needed(CollectBlockType::Jelly), 4);
    EXPECT_EQ(level.game().countOfEachTargetCountPreValue[CollectBlockType::Jelly], 4);
}

TEST(Specials, ACrushedRainbowTakesTheColourThatHitItOrTheCommonest) {
    // Colour ids start at 0, so id 2 clears the N3. For -1, N1 and N2 tie at two chips each and N1
    // is taken.
    const std::pair<int, const char*> cases[] = {{2, "N2 N1 E N2 E N1"}, {-1, "N2 E E N2 N3 E"}};
    for (const auto& [color, left] : cases) {
        DrawnBoard level({"N2 N1 N0W N2 N3 N1"});
        level.board().SlotCrush(2, 0, {.fromCrushId = color});
        EXPECT_TRUE(level.game().isLockDrop);
        level.Rest();
        EXPECT_EQ(level.Rows().front(), left);
        EXPECT_FALSE(level.game().isLockDrop);
    }
}

TEST(Specials, OnlyASpecialMadeByAMatchIsProtectedWhileTheBoardIsBusy) {
    DrawnBoard level({"E N3 E"});
    BoardManager& board = level.board();
    const Chip& made = *board.GetNewColorVBomb(0, 0, board.GetSlotPosition(0, 0), 0, true);
    const Chip& placed = *board.AddPowerup(2, 0, Powerup::ColorVBomb, 0);
    // Frame 5 falls within the protection, and frame 22, looked at below, after it.
    level.app.Step(5);
    board.SlotCrush(0, 0, {.scoreType = ScoreType::ChipCrushByItemBlock});
    board.SlotCrush(2, 0, {.scoreType = ScoreType::ChipCrushByItemBlock});
    EXPECT_FALSE(made.destroing);
    EXPECT_TRUE(placed.destroing);
    EXPECT_EQ(level.game().score, 60);

    level.app.Step(17);
    EXPECT_FALSE(made.IsMuteki());
}

// In all of these the chip at (3, 4) is dragged onto the one at (4, 4), and both go in frame 0.
bool IsSwapped(int dx, int dy) { return dy == 0 && (dx == 0 || dx == -1); }
// Five by five cells less the two swapped make 23; with the effect's own hit the score is 24 * 60.
int Square(int dx, int dy) { return std::abs(dx) <= 2 && std::abs(dy) <= 2 ? 0 : kNever; }
// One of dx and dy is 0 here, so their sum gives the distance along the arm. The 17 cells of the
// cross less the swapped two leave 15 to score.
int Cross(int dx, int dy) { return dx != 0 && dy != 0 ? kNever : 6 + 2 * std::abs(dx + dy); }
// The three rows advance together, as the frame depends on dx alone. They have 27 cells, less the
// swapped two 25.
int ThreeRows(int dx, int dy) { return std::abs(dy) > 1 ? kNever : 15 + 3 * std::abs(dx); }
int ThreeColumns(int dx, int dy) { return ThreeRows(dy, dx); }
// The corner (0, 0) is hypot(4, 4) = 5.66 away, rounded up to 6, and goes in frame 126 + 30 = 156.
int Rings(int dx, int dy) { return 126 + 5 * int(std::ceil(std::hypot(dx, dy))); }

TEST(Combinations, EachPairOfBombsHitsItsCellsInItsOwnTime) {
    const struct {
        const char *dragged, *other;
        Pattern pattern;
        int score;  // An effect that hits its own cell scores like a chip.
    } cases[] = {
        {"N1B", "N2B", Square, 24 * 60},       {"N1H", "N2H", Cross, 15 * 60},     {"N1V", "N2V", Cross, 15 * 60},
        {"N1H", "N2V", Cross, 15 * 60},        {"N1H", "N2B", ThreeRows, 25 * 60}, {"N1B", "N2H", ThreeRows, 25 * 60},
        {"N1V", "N2B", ThreeColumns, 25 * 60}, {"N0W", "N0W", Rings, 80 * 60},
    };
    for (const auto& pair : cases) {
        SCOPED_TRACE(std::string(pair.dragged) + " + " + pair.other);
        DrawnBoard level(FullBoard({{{3, 4}, pair.dragged}, {{4, 4}, pair.other}}));
        level.Freeze();
        level.ChipAt(3, 4)->Swap(Side::Right);
        ExpectHits(level.RecordHits(), {4, 4},
                   [&](int dx, int dy) { return IsSwapped(dx, dy) ? 0 : pair.pattern(dx, dy); });
        EXPECT_EQ(level.game().score, pair.score);
        ExpectNothingLeftOver(level);
    }
}

TEST(Combinations, ARainbowAndAPlainChipClearThatColour) {
    DrawnBoard level(FullBoard({{{3, 4}, "N0W"}, {{4, 4}, "N1"}, {{0, 0}, "N1"}, {{4, 6}, "N1"}, {{8, 8}, "N2"}}));
    level.Freeze();
    level.ChipAt(3, 4)->Swap(Side::Right);
    const Grid<int> hits = level.RecordHits();

    // 0.1 s of wind-up, a frame for each earlier throw of the three, and the flight.
    EXPECT_NEAR(hits(4, 6) - hits(4, 4), 5 + 1 + 37, 1);
    // A throw has 0, 1 or 2 others before it; 1 with a tolerance of 1 covers them in whatever
    // order they come.
    EXPECT_NEAR(hits(0, 0) - hits(4, 4), 5 + 1 + 48, 1);
    EXPECT_EQ(level.board().GetChips().size(), 81u - 4);
    EXPECT_EQ(level.game().score, 3 * 60);
    ExpectNothingLeftOver(level);
}

TEST(Combinations, ARainbowAndAnAreaBombTurnThatColourIntoBombsAndFireTheOldOnesFirst) {
    DrawnBoard level(FullBoard({{{3, 4}, "N0W"}, {{4, 4}, "N1B"}, {{0, 0}, "N1"}, {{8, 8}, "N2B"}}));
    level.Freeze();
    level.ChipAt(3, 4)->Swap(Side::Right);
    ExpectHits(level.RecordHits(), {4, 4}, [](int dx, int dy) {
        // The N1 at (0, 0) goes at once, as a bomb takes its place. The old N2B goes in frame 20,
        // and the new bomb clears its cells in frame 26.
        if (IsSwapped(dx, dy) || (dx == -4 && dy == -4)) return 0;
        if (Diamond(dx - 4, dy - 4) != kNever) return 20 + Diamond(dx - 4, dy - 4);
        return Diamond(dx + 4, dy + 4) == kNever ? kNever : 26;
    });
    ExpectNothingLeftOver(level);
}

TEST(Combinations, ARainbowAndALineBombMakeLineBombsOfBothKinds) {
    for (const char* partner : {"N1H", "N1V"}) {
        std::map<BoardPosition, std::string> cells{{{3, 4}, partner}, {{4, 4}, "N0W"}};
        // Five columns in two rows make ten N1; the filler has none, so id 0 marks the bombs made
        // from them.
        for (int x = 0; x < 9; x += 2) cells[{x, 0}] = cells[{x, 8}] = "N1";
        DrawnBoard level(FullBoard(cells));
        level.Freeze();
        level.ChipAt(3, 4)->Swap(Side::Right);

        level.app.Step(8 + 10 * 5);
        std::map<ChipType, int> made;
        for (const Chip* chip : level.board().GetChips()) made[chip->chipType] += chip->id == 0;
        EXPECT_EQ(made[ChipType::HBomb] + made[ChipType::VBomb], 10);
        EXPECT_GT(made[ChipType::HBomb] * made[ChipType::VBomb], 0);

        level.Rest();
        for (const Chip* chip : level.board().GetChips()) EXPECT_NE(chip->id, 0);
        ExpectNothingLeftOver(level);
    }
}

TEST(Combinations, TheEffectKeepsItsCellWhileTheOneItCameFromRefills) {
    DrawnBoard level({"N3  N4", "N1H N2B", "N5  N6", "N3  N4"});
    level.ChipAt(0, 2)->Swap(Side::Right);
    ASSERT_TRUE(level.app.RunUntil([&] { return level.SlotAt(1, 2).isPausingGravity; }));
    const Chip* effect = level.ChipAt(1, 2);

    level.app.Step(11);
    EXPECT_TRUE(level.SlotAt(0, 2).isPausingGravity);
    level.app.Step(1);
    EXPECT_FALSE(level.SlotAt(0, 2).isPausingGravity);
    // The board is not frozen, so without its hold the effect would drop into the emptied cell (1,
    // 1) below it.
    level.app.Step(25);
    EXPECT_EQ(level.ChipAt(1, 1), nullptr);
    EXPECT_EQ(level.ChipAt(1, 2), effect);
}

TEST(Combinations, EachEffectResumesItsOwnCells) {
    DrawnBoard level(FullBoard());
    level.Freeze();
    const auto mix = [&](int x, int y) {
        for (int column : {x, x + 1}) level.ChipAt(column, y)->HideChip(false);
        BombMixEffect::Mix(ChipType::SimpleBomb, ChipType::SimpleBomb, level.SlotAt(x, y).slotForChip,
                           level.SlotAt(x + 1, y).slotForChip, 0, 0, Side::Left);
    };
    mix(0, 0);
    level.app.Step(25);
    mix(7, 8);
    // This is 51 frames after the first mix and 26 after the second: the first has let go, and its
    // release must not free the cells of the other.
    level.app.Step(26);
    EXPECT_FALSE(level.SlotAt(0, 0).isPausingGravity);
    EXPECT_TRUE(level.SlotAt(7, 8).isPausingGravity);
    ExpectNothingLeftOver(level);
}

}  // namespace
}  // namespace hm
