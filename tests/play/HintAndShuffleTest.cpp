/*
 * Checks what happens while a board waits for the player: the hint, the search for moves that it
 * shares with the shuffle, and the shuffle of a board without a move. The later tests follow a
 * shuffle that cannot help into the game over window and look at what is on sale there. Popups and
 * the player's profile are singletons, so a profile is set in the lobby, before the level starts.
 */
#include <gmock/gmock.h>

#include "autoplay/Widgets.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Text.h"
#include "support/Level.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/level/PopupGameOver.h"

namespace hm {
namespace {

PopupManager& Popups() { return PopupManager::Instance(); }
PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

// Takes a running tween as the sign of a hinted chip, so the board must be at rest when it is
// called. Each chip adds its x and y as two digits and a space: "30 " is x 3, y 0. The order is
// that of GetChips.
std::string HintedCells(const Level& level) {
    std::string cells;
    for (const Chip* chip : level.board().GetChips()) {
        if (Tweens::IsTweening(chip->gameObject()))
            cells += fmt::format("{}{} ", chip->GetSlot()->x, chip->GetSlot()->y);
    }
    return cells;
}

TEST(Hint, ShowsOnceAfterFiveAndAHalfSecondsOfRest) {
    Level level({"N1 N1 N2 N1 N3"});
    // This swap makes no match, so the chips go back. The hint expected below, 00 10 30, belongs
    // to the board as drawn, and the wait counts from this failed try.
    level.Swap({3, 0}, {4, 0});
    level.app.Run(5.2);
    EXPECT_EQ(HintedCells(level), "");
    level.app.Run(0.5);
    EXPECT_EQ(HintedCells(level), "00 10 30 ");
    // Long enough for another wait of five and a half seconds to pass, so a hint that repeated
    // itself would have been able to start again.
    level.app.Run(6);
    EXPECT_EQ(HintedCells(level), "");
}

TEST(Hint, PrefersARainbowThenAnotherSpecialThenTheWorthiestMove) {
    // The last row drawn is y 0. In the first case the N1 at 23 drops into the gap and makes five
    // in a row. In the second, four N3 that would leave a special go before the swap of the two
    // line bombs; in the third, that swap goes before a match of three, even one with area bombs
    // in it.
    const std::pair<Drawing, const char*> cases[] = {
        {{"0 0 N1 0 0 0 0", "N1 N1 N2 N1 N1 0 0", "0 0 0 0 0 0 N3", "0 0 0 0 N3 N3 N4 N3"}, "02 12 23 32 42 "},
        {{"0 0 0 0 0 N3", "N1H N2V 0 N3 N3 N4 N3"}, "30 40 51 60 "},
        {{"N1H N2V 0 N3B N3B N4 N3"}, "00 10 "},
    };
    for (const auto& [rows, hinted] : cases) {
        Level level(rows);
        level.game().ShowHint();
        EXPECT_EQ(HintedCells(level), hinted);
    }
}

TEST(Moves, AreNotFoundThroughWallsBlocksOrTunnels) {
    // The first row has one move: swapping its first two chips gives N2 N1 N1 N1. The next three
    // rows bar that same swap with a wall, a jail and a tunnel. The last has no three of a colour,
    // but two specials side by side count as a move.
    const std::pair<const char*, std::size_t> cases[] = {
        {"N1 N2 N1 N1", 1}, {"N1:WV N2 N1 N1", 0}, {"N1:O1 N2 N1 N1", 0}, {"N1:TN1 N2 N1 N1", 0}, {"N1H N1V", 1}};
    for (const auto& [row, moves] : cases) {
        const Level level({row});
        EXPECT_EQ(GameMain::FindMoves().size(), moves) << row;
    }
}

TEST(Shuffle, ADeadBoardGetsAMoveAndNoMatchWhileSpecialsAndJailsStay) {
    Level level({"N1 N2 N3 N4", "N3 N4 N1 N2", "N1 N2 N3 N4", "N3B N4:O1 N1 N2"}, {.shuffles = true});
    ASSERT_TRUE(level.app.RunUntil([&] { return level.game().shuffleOccurredCount == 1; }, 5));
    level.Settle();
    EXPECT_FALSE(GameMain::FindMoves().empty());
    EXPECT_EQ(level.Score(), 0);
    // The shuffle may deal the plain chips anew, but the area bomb and the jailed chip must keep
    // their cells.
    EXPECT_THAT(level.Rows().back(), testing::StartsWith("N3B N4:O1"));
    // A shuffle costs no move.
    EXPECT_EQ(level.game().moveCount, 30);
}

TEST(Shuffle, TheBoosterMixesEvenABoardThatHasMoves) {
    // The bottom row already holds a move, so a search for dead boards would leave this one alone;
    // the change has to come from the booster.
    Level level({"N1 N2 N3 N4", "N3 N4 N1 N2", "N1 N2 N1 N1"});
    const Drawing before = level.Rows();
    level.game().StartRoutine(level.game().ShuffleBooster());
    level.app.Run(1);
    level.Settle();
    EXPECT_NE(level.Rows(), before);
    EXPECT_FALSE(GameMain::FindMoves().empty());
}

TEST(Shuffle, AStartPieceThatArrivesMeanwhileWaitsAndDoesNotLoseTheLevel) {
    Level level({"N1 N2 N3 N4", "N3 N4 N1 N2", "N1 N2 N3 N4", "N3 N4 N1 N2"},
                {.shuffles = true, .start = LevelOptions::Start::Built});
    GameMain& game = level.game();
    // Play stops while the shuffle is under way, which is the moment the start piece has to
    // arrive.
    ASSERT_TRUE(level.app.RunUntil([&] { return !game.isPlaying; }, 5));
    game.StartRoutine(game.playWithBuffItems(GameMain::Buff::SimpleBomb));
    level.app.Run(3);
    EXPECT_FALSE(game.isGameResult);
    EXPECT_EQ(std::ranges::count(level.board().GetChips(), ChipType::SimpleBomb, &Chip::chipType), 1);
}

TEST(Shuffle, TwoSpecialsSideBySideAreAMove) {
    // No colour occurs twice here, so the pair of specials is the one thing that keeps the board
    // from being shuffled.
    Level level({"N1H N2B N3 N4"}, {.shuffles = true});
    level.app.Run(3);
    EXPECT_TRUE(level.game().isPlaying);
    EXPECT_EQ(level.game().shuffleOccurredCount, 0);
}

TEST(Shuffle, AWinningSwapIsNeverFollowedByOneHoweverEarlyItComes) {
    // Shifts the swap by one frame at a time across the first 15 frames of play, to meet a check
    // for dead boards at different points. After the win a lone N2 is left, which no shuffle could
    // give a move.
    for (int frames = 0; frames < 15; ++frames) {
        Level level({"N1 N1 N2 N1"}, {.goals = "N1:3", .shuffles = true, .start = LevelOptions::Start::Built});
        GameMain& game = level.game();
        ASSERT_TRUE(level.app.RunUntil([&] { return game.isPlaying && game.CanIWait(); }));
        level.app.Step(frames);
        level.driver.Drag({3, 0}, {2, 0});
        level.app.Run(8);
        EXPECT_NE(game.failReason, GameFailResultReason::ShuffleLimit) << frames;
    }
}

// More moves would not help such a board, so none are sold, neither here nor in a second offer.
TEST(Shuffle, ABoardThatCanHaveNoMoveIsLostWithItsChipsBackInTheirCellsAndNoContinueOnSale) {
    // Four colours with one chip each cannot make a match in any order. The loss has to come out
    // the same from the automatic shuffle and from the booster, so the automatic one is off in the
    // booster's round.
    for (const bool byBooster : {false, true}) {
        SCOPED_TRACE(byBooster);
        Level level({"N1 N2 N3 N4"}, {.shuffles = !byBooster, .inLobby = [] { Player().SetCoin(900); }});
        if (byBooster) level.game().StartRoutine(level.game().ShuffleBooster());
        ASSERT_TRUE(level.app.RunUntil([] { return Popups().CurrentPopupType == PopupType::PopupGameOver; }));
        EXPECT_EQ(level.game().failReason, GameFailResultReason::ShuffleLimit);
        for (const Chip* chip : level.board().GetChips()) {
            EXPECT_LT(Length(chip->transform().Position() - chip->GetSlot()->transform().Position()), 1e-5f);
        }

        level.app.Run(2.5);
        auto& popup = dynamic_cast<PopupGameOver&>(*Popups().CurrentPopup);
        EXPECT_FALSE(FindWidget("PopupGameOver/Continue") || FindWidget("PopupGameOver/ContinueByAd"));
        EXPECT_THAT(popup.TextMessage->text, testing::HasSubstr("shuffled"));
        // Both handlers are called directly, though their buttons are absent, to prove that they
        // refuse by themselves. The 900 coins are the full price of a continue, so a sale would
        // show in the balance.
        popup.OnEventOK();
        popup.OnPressAD();
        level.app.Step(3);
        EXPECT_EQ(Player().Coin, 900);
        EXPECT_EQ(level.game().moveCount, 30);
        EXPECT_TRUE(level.game().isGameResult);

        level.app.device.Tap(ClickPoint(RequireWidget("PopupGameOver/GiveUp")));
        level.app.Step(3);
        // Giving up must lead to the lobby without the second offer on the way.
        EXPECT_NE(Popups().CurrentPopupType, PopupType::PopupGameOverAdView);
        EXPECT_TRUE(
            level.app.RunUntil([] { return SceneControlManager::Instance().CurrentSceneType == SceneType::Lobby; }, 5));
    }
}

// From the third failure in a row, help specials land on the dead board before the window opens. More moves are on
// sale exactly when they have given it a move, and play then goes on from that board.
TEST(Shuffle, ALossWithoutAMoveSellsAContinueOnlyWhenTheHelpHasGivenTheBoardOne) {
    enum class Continue { NotOnSale, ForCoins, ByTheSecondChancesVideo };
    // The failures are those before this loss, which adds one. The specials are counted on the
    // board once the window is open.
    struct Case {
        Drawing rows;
        int earlierFailures;
        Continue offer;
        long specials;
    };
    // One earlier failure makes this the second, which brings no help. Two bring two area bombs,
    // and five bring two line bombs as well, so four specials. Help alone does not open the sale:
    // the specials must also lie next to each other.
    const Case cases[] = {
        {{"N1 N2 N3 N4"}, 1, Continue::NotOnSale, 0},
        {{"N1 N2"}, 2, Continue::ForCoins, 2},  // two area bombs side by side
        {{"N1 N2 N3 N4"}, 5, Continue::ByTheSecondChancesVideo, 4},
        {{"N1 0 N2 0 N3"}, 2, Continue::NotOnSale, 2},  // the bombs stand apart
        {{"N1 0 N2 0 N3 0 N4"}, 5, Continue::NotOnSale, 4},
    };
    for (const auto& [rows, earlierFailures, offer, specials] : cases) {
        SCOPED_TRACE(fmt::format("{} after {}", rows[0], earlierFailures));
        const auto setProfile = [failures = earlierFailures] {
            Player().SetCoin(900);
            Player().lastLevelStreakFailCount = failures;
        };
        Level level(rows, {.shuffles = true, .inLobby = setProfile});
        GameMain& game = level.game();
        ASSERT_TRUE(level.app.RunUntil([] { return Popups().CurrentPopupType == PopupType::PopupGameOver; }));
        level.app.Run(2.5);
        const auto countSpecials = [&] {
            return std::ranges::count_if(level.board().GetChips(),
                                         [](const Chip* chip) { return chip->chipType != ChipType::SimpleChip; });
        };
        EXPECT_EQ(countSpecials(), specials);
        auto& popup = dynamic_cast<PopupGameOver&>(*Popups().CurrentPopup);
        EXPECT_EQ(popup.TextTitle->text, "Stuck!");
        // The window has two forms: both continue buttons without GiveUp, or GiveUp alone with the
        // text about shuffling.
        const bool sold = offer != Continue::NotOnSale;
        EXPECT_EQ(FindWidget("PopupGameOver/Continue") != nullptr, sold);
        EXPECT_EQ(FindWidget("PopupGameOver/ContinueByAd") != nullptr, sold);
        EXPECT_EQ(FindWidget("PopupGameOver/GiveUp") != nullptr, !sold);
        EXPECT_EQ(popup.TextMessage->text.find("shuffled") != std::string::npos, !sold);

        if (offer == Continue::NotOnSale) {
            popup.OnEventOK();
            popup.OnPressAD();
            level.app.Step(3);
            EXPECT_EQ(Player().Coin, 900);
            EXPECT_TRUE(game.isGameResult);
            level.app.device.Tap(ClickPoint(RequireWidget("PopupGameOver/GiveUp")));
            level.app.Step(3);
            EXPECT_NE(Popups().CurrentPopupType, PopupType::PopupGameOverAdView);
            continue;
        }
        if (offer == Continue::ForCoins) {
            level.app.device.Tap(ClickPoint(RequireWidget("PopupGameOver/Continue")));
        } else {
            // Closing the first offer opens the second one, where the video is watched.
            level.app.device.Tap(ClickPoint(RequireWidget("PopupGameOver/Close")));
            ASSERT_TRUE(
                level.app.RunUntil([] { return Popups().CurrentPopupType == PopupType::PopupGameOverAdView; }, 2));
            level.app.Run(2.5);
            level.app.device.Tap(ClickPoint(RequireWidget("PopupGameOverAdView/ContinueByAd")));
            level.app.Step(2);
            level.app.device.ads.WatchToTheEnd();
        }
        level.app.Run(4);
        EXPECT_EQ(Popups().CurrentPopupType, PopupType::PopupNone);
        // Coins add five moves to the 30 left, the video of the second offer three.
        EXPECT_EQ(game.moveCount, offer == Continue::ForCoins ? 35 : 33);
        EXPECT_EQ(Player().Coin, offer == Continue::ForCoins ? 0 : 900);
        EXPECT_TRUE(game.isPlaying && !game.isGameResult);
        // The specials are still there, so play resumes on the same board without a new deal.
        EXPECT_EQ(countSpecials(), specials);
    }
}

}  // namespace
}  // namespace hm
