/*
 * Plays small boards drawn as text to check blocks that hang together: what a hit takes along with
 * the block it lands on, and what stays. A drawing's last string is row y = 0. The tests hit
 * cells, let app time pass for the unravelling, then count what is left or read a survivor's
 * fields.
 */
#include <gtest/gtest.h>

#include "board/blocks/links/Ribbon.h"
#include "board/blocks/links/Yarn.h"
#include "board/spawn/BoardPools.h"
#include "board/spawn/SpawnStringEffect.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "support/Level.h"

namespace hm {
namespace {

constexpr double kUnravelSeconds = 4;

int BlocksLeft(const Level& level) {
    return int(std::ranges::count_if(kAllBoardPositions,
                                     [&](BoardPosition at) { return level.board().GetBlock(at.x, at.y); }));
}

// Seven blocks stand at first. The button at (0, 0) breaks on its second hit and takes the pieces
// at (0, 1) and (1, 0) along, and the button at (0, 2), whose only run is then gone. The three
// from (2, 0) to (4, 0) remain.
TEST(Yarn, ABrokenButtonUnravelsAllItsRunsAndTakesAButtonThatHasNoOther) {
    Level level({"E:YARN.3 0      0        0      0", "E:YARN   0      0        0      0",
                 "E:YARN.2 E:YARN E:YARN.2 E:YARN E:YARN.1"});
    level.Crush(1, 0);
    level.Crush(0, 0);
    level.app.Run(1);
    EXPECT_EQ(level.BlockAt<Yarn>(0, 0)->dicClothButton.count(1), 1u);
    level.board().SlotCrush(0, 0, {});  // in the same event
    level.app.Run(kUnravelSeconds);

    EXPECT_EQ(BlocksLeft(level), 3);
    const Yarn& survivor = *level.BlockAt<Yarn>(2, 0);
    EXPECT_EQ(survivor.clothButtonLevel, 2);
    EXPECT_EQ(survivor.dicYarnImg.size(), 1u);
}

TEST(Yarn, AButtonShowsItsRemainingLevelASecondAfterTheHitWithOrWithoutAnEffect) {
    for (const bool hasEffect : {false, true}) {
        Level level({"E:YARN.2 E:YARN.1"});
        if (hasEffect) {
            Templates::Register("ButtonFlyOff", [](GameObject&) {});
            GameEffectPool().AddTemplate("ButtonFlyOff");
            SpawnStringEffect::Supply(SpawnStringEffectType::RemoveClothButtonHP2, "ButtonFlyOff");
        }
        level.game().EventCounter();
        level.board().SlotCrush(0, 0, {});
        const Yarn& button = *level.BlockAt<Yarn>(0, 0);
        EXPECT_EQ(button.clothButtonLevel, 1);
        // The level drops at once but dicClothButton lags: it is still empty at 0.9 s and holds
        // the entry for level 1 by 1.1 s.
        level.app.Run(0.9);
        EXPECT_TRUE(button.dicClothButton.empty()) << hasEffect;
        level.app.Run(0.2);
        EXPECT_EQ(button.dicClothButton.count(1), 1u) << hasEffect;
    }
}

TEST(Yarn, ARunCutAtBothEndsLeavesNothing) {
    for (const char* run : {"E:YARN.1 E:YARN.1", "E:YARN.1 E:YARN E:YARN.1", "E:YARN.1 E:YARN E:YARN E:YARN.1"}) {
        Level level({run});
        for (int x = 0; x < kBoardWidth; ++x) level.board().SlotCrush(x, 0, {});
        level.app.Run(kUnravelSeconds);
        EXPECT_EQ(BlocksLeft(level), 0) << run;
    }
}

TEST(Yarn, AFallThatLeavesNoMoveAfterTheTurnIsOverBringsAShuffle) {
    Level level({"N1       N1       N2 N1", "E:YARN.1 E:YARN.1 0  0"}, {.shuffles = true});
    // Until now N2 could change places with the last N1 to line up three. The fall lowers the two
    // left N1 by a row and undoes that move.
    level.Crush(0, 0);
    EXPECT_TRUE(level.app.RunUntil([&] { return !level.game().isPlaying; }, 2 * kUnravelSeconds));
}

TEST(Yarn, NeedsAButtonAtBothEnds) {
    Level level({"E:YARN.1 E:YARN E:YARN 0 E:YARN.1"});
    EXPECT_EQ(BlocksLeft(level), 0);
}

TEST(Ribbon, RollsUpOnceItsLastKnotIsGone) {
    const std::vector<BoardPosition> ring = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
    for (const bool isClosed : {false, true}) {
        Level level({"E E E", "E E E"});
        std::vector<Ref<Ribbon>> pieces;
        for (const BoardPosition at : ring) {
            Slot& cell = level.SlotAt(at.x, at.y);
            Ribbon& piece = cell.gameObject().AddChild("Ribbon").Add<Ribbon>();
            piece.slot = cell;
            piece.Initialize("H");
            cell.SetBlock(&piece);
            pieces.emplace_back(piece);
        }
        // Piece 0 is linked back to piece 5 in the closed ring only, as (0 + 6 - 1) % 6 is 5.
        for (std::size_t i = isClosed ? 0 : 1; i < pieces.size(); ++i) {
            pieces[i]->prevRibbon = pieces[(i + pieces.size() - 1) % pieces.size()];
            pieces[i]->prevRibbon->nextRibbon = pieces[i];
        }
        pieces[1]->CreateKnot(1, "H");
        pieces[4]->CreateKnot(2, "H");

        // Piece 0 has no knot, piece 1 loses its single level and piece 4 goes from 2 to 1, so all
        // six stay. The later hit at (1, 1) is on piece 4 again.
        for (const int hit : {0, 1, 4}) level.Crush(ring[hit].x, ring[hit].y);
        level.app.Run(kUnravelSeconds);
        EXPECT_EQ(BlocksLeft(level), 6);
        level.Crush(1, 1);
        level.app.Run(kUnravelSeconds);
        EXPECT_EQ(BlocksLeft(level), 0) << isClosed;
    }
}

}  // namespace
}  // namespace hm
