/*
 * Plays swaps, taps and drags on small drawn boards through the game's pointer input, then
 * compares the settled cells, the move counter and the score with what is expected. The fixture
 * forces swaps to stay, so its tests can read the direction and timing of the input from the
 * board. The later tests build their own levels without that setting. Where a call does not
 * settle, a swap is left under way so that the next line can interfere with it.
 */
#include <gmock/gmock.h>

#include <glm/common.hpp>

#include "analytics/AppEventManager.h"
#include "board/blocks/goals/FruitsBox.h"
#include "frame/sound/SoundSFX.h"
#include "platform/scene/Templates.h"
#include "play/AnimationAssistant.h"
#include "play/ControlAssistant.h"
#include "support/Level.h"
#include "support/Pointer.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

// Any swap of the middle chip stays, so the board shows which one was made.
struct SwapInput : testing::Test {
    // The level member is built before this body runs, so the game has already booted when its
    // assistant is touched.
    SwapInput() { AnimationAssistant::main->forceSwap = true; }

    void DragBy(Vec2 move) {
        Drag(level.app, middle, middle + move, 1);
        level.Settle();
    }

    Level level{{"N6 N2 N6", "N5 N1 N3", "N6 N4 N6"}};
    const Vec2 middle = glm::floor(LevelDriver::ScreenPoint({1, 1}));
};

TEST_F(SwapInput, ADragOfThirtyPixelsSwapsTowardsTheNearestSide) {
    // The drags build on one another, since each finds the board that the last one left. Length
    // decides whether to swap and the longer axis decides where: (-28, 29) is about 40 pixels long
    // though neither part reaches 30, and it goes up because 29 exceeds 28. The tie (25, -25) goes
    // down, to N4.
    const std::pair<Vec2, const char*> drags[] = {
        {{29, 0}, "N1"}, {{30, 0}, "N3"}, {{-28, 29}, "N2"}, {{-29, -28}, "N5"}, {{25, -25}, "N4"}};
    for (const auto& [move, comesToTheMiddle] : drags) {
        DragBy(move);
        EXPECT_EQ(level.CodeAt(1, 1), comesToTheMiddle) << move.x << "," << move.y;
    }
    // Four of the five drags swapped, and 30 - 4 = 26.
    EXPECT_EQ(level.game().moveCount, 26);
}

TEST_F(SwapInput, TwoTapsSwapNeighboursButTheSelectionLastsOnlyASecond) {
    level.driver.Tap({1, 1});
    // Outlasts the selection; had it held, the next tap would have swapped the middle chip with
    // N3.
    level.app.Run(1.1);
    level.driver.Tap({2, 1});
    level.driver.Tap({0, 1});  // no neighbour of the last one, so it is selected instead
    EXPECT_FALSE(AnimationAssistant::main->Swaping());
    level.driver.Tap({1, 1});
    level.Settle();
    EXPECT_EQ(level.Rows()[1], "N1 N5 N3");
}

TEST_F(SwapInput, NothingIsSwappedBehindAPopupOrWhileTheTurnLasts) {
    PopupManager::Instance().Open(PopupType::PopupSetting);
    DragBy({40, 0});
    EXPECT_EQ(level.CodeAt(1, 1), "N1");

    PopupManager::Instance().CloseAllPopup();
    level.driver.Drag({1, 1}, {2, 1});
    // The drag above has not settled, so this swap is refused: N6 and N5 keep their places in the
    // left column.
    level.Swap({0, 0}, {0, 1});
    EXPECT_EQ(level.Rows(), Level::Tidy({"N6 N2 N6", "N5 N3 N1", "N6 N4 N6"}));
}

TEST(Swap, WithoutAMatchItGoesBackAndCostsNoMove) {
    Level level({"N1 N2 N3"});
    level.Swap({0, 0}, {1, 0});
    EXPECT_EQ(level.Rows()[0], "N1 N2 N3");
    EXPECT_EQ(level.game().moveCount, 30);
    EXPECT_EQ(AppEventManager::m_TempBox->GameUnMatchedMoveBlockCount, 1);
    EXPECT_THAT(level.app.device.audio.played, testing::Contains(SoundSFX::ClipName(SFXIndex::BlockMismatch)));
}

TEST(Swap, NeitherAWallNorAJailLetsAChipThrough) {
    // Had a swap gone through, N1 would have lined up with the last two chips and scored.
    for (const char* row : {"N1:WV N2 N1 N1", "N1:O1 N2 N1 N1", "N1 N2:O1 N1 N1"}) {
        Level level({row});
        level.Swap({0, 0}, {1, 0});
        level.app.Run(1);
        EXPECT_EQ(level.Score(), 0) << row;
        EXPECT_EQ(level.ChipAt(0, 0)->transform().Angle(), 0) << "the refusal shake ends upright";
    }
}

TEST(Swap, ARainbowTakesItsPartnersColourWhicheverIsDragged) {
    for (const int dragged : {0, 1}) {
        Level level({"N0W N2 N1 N2 N1 N1"});
        // The partner is N2 from either side, so both N2 go with the rainbow.
        level.Swap({dragged, 0}, {1 - dragged, 0});
        EXPECT_EQ(level.Rows()[0], "E E N1 E N1 N1");
    }
}

TEST(Swap, AChipThatVanishesOnTheWayEndsTheSwapAndFreesTheBoard) {
    Level level({"N1 N2 N1 N1"});
    level.driver.Drag({0, 0}, {1, 0});
    // The partner disappears in mid-swap. Completed, the swap would have lined up N1 in cells 1 to
    // 3.
    level.ChipAt(1, 0)->HideChip(false);
    level.Settle();
    EXPECT_EQ(level.Rows()[0], "N1 E N1 N1");
    EXPECT_EQ(level.game().moveCount, 30);
    EXPECT_FALSE(AnimationAssistant::main->Swaping());
}

TEST(FruitsBoxDrag, ClearsTheBoxAndAChainOfOneColourAsFarAsItWasNotTakenBack) {
    Level level({"E N1 N1 N2", "0 0 N1 N1:O1"});
    auto& box = *Instantiate<FruitsBox>("FruitsBox", &level.SlotAt(0, 1).gameObject());
    box.slot = level.SlotAt(0, 1);
    box.slot->SetBlock(&box);
    box.gameObject().GetOrAdd<FruitsBoxDragEnable>();
    for (Chip* chip : level.board().GetChips()) chip->gameObject().Add<FruitsBoxDragEnable>();
    ControlAssistant::main->inputEvent = &ControlAssistant::DecktopUpdate;

    level.app.device.PressPointer(LevelDriver::ScreenPoint({0, 1}));
    // Stepping back from (2, 0) to (2, 1) takes the chip at (2, 0) off the chain again, and N2 at
    // (3, 1) has another colour. So the box and two chips go, for a single move.
    for (const BoardPosition cell : {BoardPosition{0, 1}, {1, 1}, {2, 1}, {2, 0}, {2, 1}, {3, 1}}) {
        level.app.device.MovePointer(LevelDriver::ScreenPoint(cell));
        level.app.Step(2);
    }
    level.app.device.ReleasePointer(LevelDriver::ScreenPoint({3, 1}));
    level.Settle();

    EXPECT_EQ(level.BlockAt(0, 1), nullptr);
    EXPECT_EQ(level.Rows(), Level::Tidy({"E E E N2", "0 0 N1 N1:O1"}));
    EXPECT_EQ(level.game().moveCount, 29);
}

}  // namespace
}  // namespace hm
