/*
 * Boosters are used on small boards written as text, one code for each cell, and the tests compare
 * the row that is left, the boosters still held and the moves. The first tests aim boosters during
 * play through the level's driver. Those built on PreBoosterTest press the buttons of the goal
 * message instead, where boosters are bought and chosen, and let the level start spend them.
 */
#include <gtest/gtest.h>

#include "economy/profile/PlayerDataManager.h"
#include "support/Level.h"
#include "support/Pointer.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

// Gives a reference into the player's profile, so that a test can set the count as well as read
// it.
int& Held(BoosterType type) { return PlayerDataManager::Instance().BoosterCount[type]; }

TEST(Boosters, EachActsOnEachKindOfTarget) {
    struct Case {
        BoosterType type;
        const char *target, *rowAfter;
        // False where the hammer finds nothing to act on and the booster must be kept. An
        // unchanged target alone does not mean that: O11.1.H1 stays as it is, yet the hammer is
        // spent.
        bool isSpent = true;
    };
    // The target stands in column 0, before N2 N1 N2. The hammer touches its target alone, unless
    // that sets off more, as N3H clears the row. The HVBomb sweeps the row, and the rainbow takes
    // the target and both N2 but leaves the single N1.
    const Case cases[] = {
        {BoosterType::Hammer, "N3", "E N2 N1 N2"},
        {BoosterType::Hammer, "N3H", "E E E E"},
        {BoosterType::Hammer, "N3:O1", "N3 N2 N1 N2"},
        {BoosterType::Hammer, "O2.2", "O2.1 N2 N1 N2"},
        {BoosterType::Hammer, "O11.1.H1", "O11.1.H1 N2 N1 N2"},
        {BoosterType::Hammer, "E", "E N2 N1 N2", false},
        {BoosterType::Hammer, "N0D", "N0D N2 N1 N2", false},
        {BoosterType::Hammer, "O5", "O5 N2 N1 N2", false},
        {BoosterType::HVBomb, "N3", "E E E E"},
        {BoosterType::HVBomb, "E", "E E E E"},
        {BoosterType::HVBomb, "N0W", "E E E E"},
        {BoosterType::HVBomb, "N0D", "N0D E E E"},
        {BoosterType::HVBomb, "O5", "O5 E E E"},
        {BoosterType::Rainbow, "N3", "E E N1 E"},
        {BoosterType::Rainbow, "E", "E E N1 E"},
        {BoosterType::Rainbow, "N0D", "N0D E N1 E"},
        {BoosterType::Rainbow, "N3:O1", "N3 E N1 E"},
        {BoosterType::Rainbow, "O2.3", "O2.1 E N1 E"},  // hit by the booster, and again from beside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("booster {} on {}", int(c.type), c.target));
        Level level(Drawing{fmt::format("{} N2 N1 N2", c.target)});
        // UseBooster supplies the booster it uses, so starting from zero, 0 afterwards means spent
        // and 1 means kept.
        Held(c.type) = 0;
        level.UseBooster(c.type, {0, 0});
        level.app.Run(1);
        EXPECT_EQ(level.Rows()[0], c.rowAfter);
        EXPECT_EQ(Held(c.type), c.isSpent ? 0 : 1);
        // Using a booster never costs a move, whether or not it is spent.
        EXPECT_EQ(level.game().moveCount, 30);
    }
}

TEST(Boosters, TheRainbowRefusesACellThatAllowsNoCrushAndGoesOnAiming) {
    Level level({"N1 N2 N2 N3"});
    level.SlotAt(0, 0).canBeCrush = false;
    Held(BoosterType::Rainbow) = 1;
    level.driver.AimBooster(BoosterType::Rainbow, {0, 0});
    EXPECT_NE(SceneRoot().Find("Eff_Itemuse_fail"), nullptr);
    // A plain tap without aiming again: it works only if the refusal left the rainbow armed. It
    // then takes the N3 and both N2, and only now is the booster spent.
    level.driver.Tap({3, 0});
    level.Settle();
    EXPECT_EQ(level.Rows()[0], "N1 E E E");
    EXPECT_EQ(Held(BoosterType::Rainbow), 0);
}

TEST(Boosters, TheHammerKillsSlimesAndBagsAndMakesABottleSpray) {
    Level level({"O9 0 O6 0 O3.1 0 N2 N3"});
    for (const int x : {0, 2, 4}) level.UseBooster(BoosterType::Hammer, {x, 0});
    // The hammer must no longer be usable on what it has already dealt with in columns 0 and 2.
    // The third target shows its effect elsewhere, by turning the chips in columns 6 and 7 into
    // N1.
    EXPECT_FALSE(level.BlockAt(0, 0)->EnableBoosterHammer());
    EXPECT_FALSE(level.BlockAt(2, 0)->EnableBoosterHammer());
    EXPECT_EQ(level.CodeAt(6, 0) + level.CodeAt(7, 0), "N1N1");
}

TEST(Boosters, ASecondPressOrTheBackKeyCancelsTheAim) {
    for (const bool byKey : {false, true}) {
        Level level({"N1 N2"});
        Held(BoosterType::Hammer) = 1;
        level.driver.PressBoosterButton(BoosterType::Hammer);
        byKey ? level.app.device.TapKey(Key::Escape) : level.driver.PressBoosterButton(BoosterType::Hammer);
        level.app.Run(1);
        // A popup left open by the back key would catch the tap below, and the count would then
        // stay at 1 for the wrong reason.
        PopupManager::Instance().CloseAllPopup();
        level.driver.Tap({0, 0});
        level.Settle();
        EXPECT_EQ(Held(BoosterType::Hammer), 1);

        // Aiming anew must still work, so the cancel may not leave the button or the board
        // blocked.
        level.driver.AimBooster(BoosterType::Hammer, {0, 0});
        level.Settle();
        EXPECT_EQ(level.Rows()[0], "E N2");
    }
}

TEST(Boosters, WithNoneLeftTheButtonOpensTheShop) {
    Level level({"N1 N2"});
    Held(BoosterType::HVBomb) = 0;
    level.driver.PressBoosterButton(BoosterType::HVBomb);
    EXPECT_EQ(PopupManager::Instance().CurrentPopupType, PopupType::PopupBoosterShop);
}

// The goal message rests in view, and the player has no booster for the level start.
struct PreBoosterTest : testing::Test {
    PreBoosterTest() { level.app.Run(2.3); }

    int Count(ChipType type) const { return int(std::ranges::count(level.board().GetChips(), type, &Chip::chipType)); }

    // The counts are emptied in the lobby, before the level and its goal message are built.
    Level level{{"N1 N2 N3 N4 N5 N6:O1"}, {.start = LevelOptions::Start::GoalMessage, .inLobby = [] {
                                               PlayerDataManager::Instance().BoosterCount = {};
                                           }}};
    // Declared after the level because members are initialised in that order, and the app has to
    // exist first.
    PlayerDataManager& player = PlayerDataManager::Instance();
};

TEST_F(PreBoosterTest, APressBuysAndChoosesAndTheLevelStartSpendsIt) {
    player.SetCoin(900);
    for (const char* button : {"BoosterMoves", "BoosterLineH", "BoosterBomb"}) Click(level.app, button);
    EXPECT_EQ(player.Coin, 0);
    level.driver.AwaitFirstTurn();

    // The usual 30 moves and 3 more.
    EXPECT_EQ(level.game().moveCount, 33);
    // Four of the five plain chips become bombs: one of each line kind from "BoosterLineH" and two
    // from "BoosterBomb". The covered N6:O1 must never be picked, as the next check shows.
    EXPECT_EQ((std::array{Count(ChipType::HBomb), Count(ChipType::VBomb), Count(ChipType::SimpleBomb)}),
              (std::array{1, 1, 2}));
    EXPECT_EQ(level.CodeAt(5, 0), "N6:O1");
    EXPECT_EQ(Held(BoosterType::PrePlusMove) + Held(BoosterType::PreHBomb) + Held(BoosterType::PreSimpleBomb), 0);
}

TEST_F(PreBoosterTest, ASecondPressKeepsTheBoosterAndTooFewCoinsOpenTheShop) {
    player.SetCoin(599);
    Click(level.app, "BoosterLineH");
    // The first press paid 300 of the 599 coins and chose the booster. This one only takes the
    // choice back: it refunds nothing, and the booster stays in the player's hands for later.
    Click(level.app, "BoosterLineH");
    // The 299 coins left are too few, so another popup takes the place of the goal message. It has
    // to be closed before the level can start.
    Click(level.app, "BoosterBomb");
    EXPECT_NE(PopupManager::Instance().CurrentPopupType, PopupType::PopupGameMessageStart);
    PopupManager::Instance().Close();
    level.driver.AwaitFirstTurn();

    // With nothing chosen, the level starts without a bomb and the bought booster is not spent.
    EXPECT_EQ(Count(ChipType::SimpleChip), 6);
    EXPECT_EQ(Held(BoosterType::PreHBomb), 1);
    EXPECT_EQ(player.Coin, 299);
}

}  // namespace
}  // namespace hm
