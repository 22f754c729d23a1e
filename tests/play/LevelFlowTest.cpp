/*
 * Follows a level from its first swap through win, loss, continue or quit to the next scene, and
 * checks the rewards, the failure streak and the analytics events on the way. The fixture builds
 * the level, makes the swap and waits for popups and scenes, while it collects event names as an
 * analytics sink. Most checks come after such a wait, because results are paid and shown over many
 * frames.
 */
#include <gmock/gmock.h>

#include "analytics/AppEventManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/tables/ServerDataTable.h"
#include "platform/storage/Preferences.h"
#include "support/Level.h"
#include "support/Pointer.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

using testing::Contains;

// A level whose first swap collects three red chips, with plain chips to spare that never match.
class LevelFlow : public testing::Test, AnalyticsSink {
protected:
    // Can be called again within a test: emplace destroys the earlier level before it builds the
    // new one. The sink is attached again each time.
    void Enter(const LevelOptions& options) {
        level.emplace(Drawing{"N2 N3 N4 N5 N6 N2 N3 N4", "0", "N1 N1 N2 N1"}, options);
        AppEventManager::AttachSink(this);
    }

    void PlayTheSwap(const LevelOptions& options) {
        Enter(options);
        level->Swap({3, 0}, {2, 0});
    }

    // Runs on for 2.5 seconds after the popup has come to the top, before the test presses
    // anything in it.
    void Await(PopupType popup) {
        level->driver.RunUntil([=] { return Top() == popup; }, "a popup", 60);
        level->app.Run(2.5);
    }

    // The first second matters when a level follows a level: the old scene is already of the
    // wanted type, and without the delay the wait would end at once.
    void AwaitScene(SceneType scene) {
        const auto& scenes = SceneControlManager::Instance();
        level->app.Run(1);
        level->driver.RunUntil([&] { return scenes.CurrentSceneType == scene && !scenes.IsLoadingScene; }, "a scene");
    }

    void PressBack() {
        level->app.device.TapKey(Key::Escape);
        level->app.Step(3);
    }

    // With a single move nothing is left for the end bonus, so the reward popup follows the win
    // directly. Back closes it and brings the clear popup.
    void WinUpToTheClearPopup(int number) {
        PlayTheSwap({.goals = "N1:3", .moves = 1, .number = number});
        Await(PopupType::PopupRewardItems);
        PressBack();
        Await(PopupType::PopupGameClearNew);
    }

    static PopupType Top() { return PopupManager::Instance().CurrentPopupType; }
    static void Confirm() { PopupManager::Instance().CurrentPopup->OnEventOK(); }
    static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
    static int Count(ChipType type) {
        return int(std::ranges::count(BoardManager::main->GetChips(), type, &Chip::chipType));
    }

    std::vector<std::string> events;
    // Declared after the events so that it is destroyed first; an event sent while the level goes
    // down still finds the list.
    std::optional<Level> level;

private:
    void Receive(std::string_view name, std::optional<float>, const EventParameters&) override {
        events.emplace_back(name);
    }
};

TEST_F(LevelFlow, AWinTurnsMovesIntoSpecialsAndThenPaysAndAdvances) {
    PlayTheSwap({.goals = "N1:3", .moves = 5, .inLobby = [] { Player().lastLevelStreakFailCount = 2; }});
    const int coins = Player().Coin;
    // The swap leaves four moves, and each turns one chip into a special.
    ASSERT_TRUE(level->app.RunUntil([&] { return level->game().moveCount == 0; }));
    EXPECT_EQ((std::array{Count(ChipType::HBomb), Count(ChipType::VBomb), Count(ChipType::SimpleBomb)}),
              (std::array{2, 1, 1}));
    // 60 for the match, 4000 for each of the three goal pieces and 3000 for each of the four
    // moves: 24,060.
    EXPECT_EQ(level->Score(), 60 + 3 * 4000 + 4 * 3000);

    Await(PopupType::PopupRewardItems);
    level->game().SkipGameEndBonus();  // too late: it must not pay twice
    EXPECT_EQ(Count(ChipType::HBomb), 0);
    EXPECT_EQ(Player().Coin, coins + 50);
    EXPECT_EQ(Player().CurrentLevelNo, 2);
    EXPECT_EQ(Preferences::GetInt("lastLevelStreakFailCount", -1), 0);
    EXPECT_EQ(level->game().StarPoint, 3);
}

TEST_F(LevelFlow, TheEndBonusEndsWhenMovesAreLeftButNoChipToTurn) {
    PlayTheSwap({.goals = "N1:3", .moves = 25});
    Await(PopupType::PopupRewardItems);
    // The board has 12 chips and the match takes three, so nine of the 24 moves find a chip to
    // turn and 15 stay over.
    EXPECT_EQ(level->game().moveCount, 24 - 9);
}

TEST_F(LevelFlow, SkippingTheEndBonusPaysForEveryMoveLeftAtTheWin) {
    PlayTheSwap({.goals = "N1:3", .moves = 8});
    const int coins = Player().Coin;
    // The win leaves seven moves, and at five the bonus has already spent two. The skip still adds
    // 7 times 10,000 to the score read here.
    ASSERT_TRUE(level->app.RunUntil([&] { return level->game().moveCount == 5; }));
    const int score = level->Score();
    Click(level->app, *CPanelGameUI::Instance().ObjTouchToSkipEndBonusTime);
    EXPECT_EQ(level->Score(), score + 70'000);
    EXPECT_EQ(Top(), PopupType::PopupRewardItems);

    PressBack();
    Await(PopupType::PopupGameClearNew);
    PressBack();
    AwaitScene(SceneType::Lobby);
    // The reward is paid once, although the bonus was cut short.
    EXPECT_EQ(Player().Coin, coins + 50);
}

TEST_F(LevelFlow, NextStartsTheFollowingLevel) {
    WinUpToTheClearPopup(1);
    Confirm();
    AwaitScene(SceneType::Game);
    level->driver.AwaitFirstTurn();
    EXPECT_EQ(MapData::main->gid, 2);
    EXPECT_EQ(level->Score(), 0);
    EXPECT_EQ(level->game().moveCount, MapData::main->moveCount);
    EXPECT_THAT(events, Contains("LEVEL_STARTED_M"));
}

TEST_F(LevelFlow, TheOldBoardKeepsItsCellsAndColoursWhileItFadesOutForTheNextLevel) {
    level.emplace(Drawing{"R:G"});
    // The profile moves on to level 2 while the board of the level just played is still on show,
    // as it is after a win.
    Player().CurrentLevelNo = 2;
    level->game().OpenPopupGameResult();
    level->ChipAt(0, 0)->HideChip(false);
    level->app.Step(2);
    EXPECT_EQ(level->board().GetChips().size(), 1u);
}

TEST_F(LevelFlow, NextAsksForARatingAboveLevelThirtyAndLeavesAfterTheLastLevel) {
    WinUpToTheClearPopup(31);
    // The limit is set after the win and just before the button is pressed. With 40 there is a
    // level to go on to, so the rating question comes; with 31 this was the last one.
    ServerDataTable::MAX_LEVEL = 40;
    Confirm();
    EXPECT_EQ(Top(), PopupType::PopupCommonYesNo);
    EXPECT_EQ(Preferences::GetInt("Rating"), 1);

    WinUpToTheClearPopup(31);
    ServerDataTable::MAX_LEVEL = 31;
    Confirm();
    AwaitScene(SceneType::Lobby);
}

TEST_F(LevelFlow, ALossThatIsAcceptedReturnsToTheLobby) {
    // The swap collects reds while the goal asks for N5, so the only move is spent without
    // progress.
    PlayTheSwap({.goals = "N5:4", .moves = 1, .inLobby = [] { Player().PayCount = 1; }});
    Await(PopupType::PopupGameOver);
    EXPECT_EQ(level->game().failReason, GameFailResultReason::ScoreNoStar);
    PressBack();
    AwaitScene(SceneType::Lobby);
    EXPECT_EQ(Player().CurrentLevelNo, 1);
    EXPECT_EQ(Preferences::GetInt("lastLevelStreakFailCount"), 1);
    EXPECT_THAT(events, Contains("LEVEL_FAILED_M").Times(1));
}

TEST_F(LevelFlow, AContinueGivesFiveMovesAndKeepsScoreAndGoals) {
    // Three of the four reds are collected before the loss. The 900 coins pay for exactly one
    // continue.
    PlayTheSwap({.goals = "N1:4", .moves = 1, .inLobby = [] { Player().SetCoin(900); }});
    Await(PopupType::PopupGameOver);
    Confirm();
    level->app.Run(1);
    EXPECT_EQ(Player().Coin, 0);
    EXPECT_EQ(level->game().moveCount, 5);
    EXPECT_EQ(level->Needed(CollectBlockType::NormalRed), 1);

    for (int turn = 0; turn < 5; ++turn) level->PassTurn();
    Await(PopupType::PopupGameOver);
    // The loss that was continued counts too, so the second one makes two.
    EXPECT_EQ(Player().lastLevelStreakFailCount, 2);
}

TEST_F(LevelFlow, ARunOfFailuresOnTheFrontierLevelEarnsHelp) {
    struct Case {
        int earlierFailures, frontier, areaBombs, lineBombs, rainbows;
    };
    // The loss in the test adds one to the earlier failures. Help starts with the third in a row,
    // grows with the sixth, and the eleventh adds a rainbow that the twelfth does not have. With
    // the frontier at 2, level 1 is an old level and gets nothing.
    for (const Case c :
         {Case{1, 1, 0, 0, 0}, {2, 1, 2, 0, 0}, {5, 1, 2, 2, 0}, {5, 2, 0, 0, 0}, {10, 1, 2, 2, 1}, {11, 1, 2, 2, 0}}) {
        SCOPED_TRACE(c.earlierFailures);
        const auto setProfile = [c] {
            Player().lastLevelStreakFailCount = c.earlierFailures;
            Player().CurrentLevelNo = c.frontier;
        };
        Enter({.moves = 1, .inLobby = setProfile});
        level->PassTurn();
        Await(PopupType::PopupGameOver);
        EXPECT_EQ(Count(ChipType::SimpleBomb), c.areaBombs);
        EXPECT_EQ(Count(ChipType::HBomb) + Count(ChipType::VBomb), c.lineBombs);
        EXPECT_EQ(Count(ChipType::RainbowBomb), c.rainbows);
    }
}

TEST_F(LevelFlow, QuittingInMidTurnCountsAsAFailureAndTheNextLevelStartsClean) {
    Enter({.goals = "N1:9"});
    // Drag does not wait for the board, so the quit a quarter of a second later comes in the
    // middle of the turn.
    level->driver.Drag({3, 0}, {2, 0});
    level->app.Run(0.25);
    level->game().OnPressButtonExit();
    AwaitScene(SceneType::Lobby);
    EXPECT_THAT(events, testing::IsSupersetOf({"LEVEL_STARTED_M", "LEVEL_FAILED_M"}));
    // The quit is reported as a failed level but does not lengthen the streak.
    EXPECT_EQ(Player().lastLevelStreakFailCount, 0);

    level->driver.Enter(1);
    level->driver.AwaitFirstTurn();
    EXPECT_EQ(level->Rows().back(), "N1 N1 N2 N1");
}

TEST_F(LevelFlow, TheTutorialPageOpensOnlyAtALevelsFirstStart) {
    Enter({.tutorial = true, .inLobby = [] { ServerDataTable::Instance().TutorialOpenLevel[0] = 1; }});
    EXPECT_EQ(Top(), PopupType::PopupLiteTutorial);
    // The retry starts the same level a second time, now without the page.
    level->game().OnEventGameRetry();
    AwaitScene(SceneType::Game);
    level->app.Run(6);
    EXPECT_EQ(Top(), PopupType::PopupNone);
}

TEST_F(LevelFlow, OnlyATurnThatEndsOnFiveMovesShowsTheWarning) {
    Enter({.moves = 7});
    std::vector<bool> warned;
    for (int turn = 0; turn < 3; ++turn) {
        level->game().TurnEnd();
        // False after a full second without the animation. The three turns end on 6, 5 and 4
        // moves.
        warned.push_back(level->app.RunUntil([] { return GameMain::main->animate > 0; }, 1));
        level->Settle();
    }
    EXPECT_THAT(warned, testing::ElementsAre(false, true, false));
}

}  // namespace
}  // namespace hm
