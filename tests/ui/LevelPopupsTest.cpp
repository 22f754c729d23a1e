/*
 * Takes the popups around a level through their timing, prices, videos and results. LevelPopups
 * adds the shared steps to InterfaceTest: Enter puts a drawn board in the place of level 1 and
 * goes there from the lobby, and Lose plays its single move to reach the game over popup. Some
 * popups are instead opened straight from the lobby with made-up data. What follows is read from
 * the popup stack, the player's coins, the move count and the sounds and events recorded by the
 * test device.
 */
#include <gmock/gmock.h>

#include "frame/SceneControlManager.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Image.h"
#include "support/InterfaceTest.h"
#include "support/Level.h"
#include "ui/popups/PopupRewardItems.h"
#include "ui/popups/level/PopupGameClearNew.h"

namespace hm {
namespace {

class LevelPopups : public InterfaceTest {
protected:
    void Enter(const LevelOptions& options) {
        tour.Lobby();
        // The tutorial flag and the record both have to be in place before the level is entered,
        // which takes its board from this shared table under key 1.
        Preferences::SetBool("LevelTutorial_1", true);
        (*MapData::dicServerGameData)[1] = RecordOf({"N2 N3 N4 N5", "0", "N1 N1 N2 N1", "0", "N5 N5 N2 N5"}, options);
        tour.Enter(1);
    }

    // Three of ten red chips are collected, and the blue goal is still whole.
    void Lose() {
        // With a single move, the swap in the middle row collects three N1 and uses up the level.
        Enter({.goals = "N1:10,N5:3", .moves = 1});
        tour.AwaitFirstTurn();
        tour.Drag({3, 2}, {2, 2});
        tour.Await(PopupType::PopupGameOver, 1.5);
    }

    // The frames on either side let the video open after the click and let its reward reach the
    // game after the end.
    void WatchVideo(std::string_view button) {
        tour.Click(button);
        app.Step(2);
        app.device.ads.WatchToTheEnd();
        app.Step(3);
    }

    // Counts from the moment of the call until no popup at all is open, so a caller adds the time
    // that has already passed.
    double SecondsUntilTheMessageCloses() {
        const double start = Time::Now();
        tour.RunUntil([] { return !Popups().IsOpenPopupNow(); }, "the message to close");
        return Time::Now() - start;
    }

    static SceneType Scene() { return SceneControlManager::Instance().CurrentSceneType; }
};

TEST_F(LevelPopups, TheGoalMessageLeavesByItselfAndIgnoresTapsWhileItSlides) {
    Enter({.goals = "N1:10,N5:3"});
    app.Run(1.5);
    EXPECT_EQ(RequireWidget("View/Goals").ChildCount(), 2);
    PressBack();
    // The 1.6 s are the run of 1.5 s and the key press. Had the press been taken, the sum would
    // fall short of 4.4 s.
    EXPECT_NEAR(1.6 + SecondsUntilTheMessageCloses(), 4.4, 0.2);
}

TEST_F(LevelPopups, AVideoSendsTheRestingGoalMessageOnAndAddsThreeMoves) {
    Enter({.goals = "N1:10", .moves = 20});
    app.Run(2.4);
    WatchVideo("MovesByAd");
    EXPECT_NEAR(SecondsUntilTheMessageCloses(), 1, 0.15);
    // Left alone, the message would have gone after about 4.4 s. Waiting past that shows that its
    // own timer does not slide it out a second time.
    app.Run(3);
    EXPECT_EQ(TimesPlayed(SFXIndex::SlidePopupHide), 1);
    EXPECT_EQ(TextAt("Moves"), "23");
}

TEST_F(LevelPopups, TheGoalMessageWaitsUnderTheSettingsAndThenStartsTheLevel) {
    Enter({.goals = "N1:10"});
    tour.Click("Settings");
    // Well past the 4.4 s after which the message leaves by itself, so the settings above must be
    // holding it back.
    app.Run(8);
    EXPECT_EQ(Top(), PopupType::PopupSetting);
    EXPECT_TRUE(Popups().IsOpendPopupObject(PopupType::PopupGameMessageStart));

    app.device.Tap({8, 480});  // beside the settings, where the message's clear surround still lies
    app.Step(3);
    // The rest makes sense only once the settings are closed, so a failure ends the case here.
    ASSERT_NE(Top(), PopupType::PopupSetting);
    tour.Settle();
    EXPECT_FALSE(Popups().IsOpenPopupNow());
    // Three N1 go, and 10 becomes 7, which shows that the board takes input again.
    tour.Drag({3, 2}, {2, 2});
    tour.Settle();
    EXPECT_EQ(TextAt("Goals/Count"), "7");
}

TEST_F(LevelPopups, GameOverListsWhatIsLeftAndContinuesOnlyForTheFullPrice) {
    Lose();
    EXPECT_EQ(TextAt("PopupGameOver/Ribbon"), "Out of moves");
    EXPECT_EQ(RequireWidget("View/Goals").Child(0).GetInChildren<Text>()->text, "<color=#ff0000ff>7 </color>/10");

    // One coin short of the price opens the shop and takes nothing. The Back key then returns to
    // the game over popup.
    Player().SetCoin(899);
    tour.Click("Continue");
    EXPECT_EQ(Top(), PopupType::PopupShopCoin);
    EXPECT_EQ(Player().Coin, 899);

    PressBack();
    Player().SetCoin(900);
    tour.Click("Continue");
    EXPECT_EQ(Player().Coin, 0);
    // Coins buy five moves, where a video gives three.
    EXPECT_EQ(GameMain::main->moveCount, 5);
    EXPECT_FALSE(Popups().IsOpenPopupNow() || FindWidget("AddCoins"));
}

TEST_F(LevelPopups, GivingUpGetsOneSecondChanceAndEndsTheLevelOnce) {
    Lose();
    PressBack();
    // The first press only leads on to the offer of a video. The second turns that down and leaves
    // for the lobby.
    EXPECT_EQ(Top(), PopupType::PopupGameOverAdView);
    PressBack();
    app.Run(3);
    EXPECT_EQ(Scene(), SceneType::Lobby);
    // Two popups were dismissed, yet the failure is reported once.
    EXPECT_EQ(std::ranges::count(analytics.TakeNames(), "LEVEL_FAILED_M"), 1);
}

TEST_F(LevelPopups, APayingPlayerGetsNoSecondChance) {
    Lose();
    // Set after the loss and still respected, so it counts when the popup is left. One press now
    // leads to the lobby.
    Player().PayCount = 1;
    PressBack();
    app.Run(3);
    EXPECT_EQ(Scene(), SceneType::Lobby);
}

TEST_F(LevelPopups, OnlyAVideoWatchedToItsEndContinuesTheLevel) {
    Lose();
    tour.Click("ContinueByAd");
    // Leaving early grants nothing but does not use up the offer: the same button works
    // afterwards.
    app.device.ads.LeaveEarly();
    app.Run(2);
    EXPECT_EQ(Top(), PopupType::PopupGameOver);

    WatchVideo("ContinueByAd");
    EXPECT_FALSE(Popups().IsOpenPopupNow());
    EXPECT_EQ(GameMain::main->moveCount, 3);
    EXPECT_TRUE(GameMain::main->alredyGetMoveByAD);
}

TEST_F(LevelPopups, TheClearPopupCountsUpAndAwardsItsStars) {
    tour.Lobby();
    auto* popup = Popups().Open<PopupGameClearNew>(PopupType::PopupGameClearNew);
    popup->SetPopupLevelSuccess(123456, 7, 2);
    app.Run(2.5);
    EXPECT_EQ(popup->TextLevel->text, "Level 7");
    EXPECT_EQ(popup->TextScore->text, "123,456");
    // The stars are counted from 0, so with two earned, entry 1 is lit and entry 2 stays off.
    EXPECT_TRUE(popup->ObjsStar[1]->Get<Image>()->IsActiveAndEnabled());
    EXPECT_FALSE(popup->ObjsStar[2]->ActiveSelf());
    EXPECT_EQ(TimesPlayed(SFXIndex::GameClearPopupStar2), 1);

    WatchVideo("NextByAd");
    EXPECT_TRUE(*GameMain::rewardMove3ByADStart);
    EXPECT_EQ(AppEventManager::m_TempBox->stageClearedPopupClosedAction, StageClearPopupClosedAction::Next);
}

TEST_F(LevelPopups, ClosingTheClearPopupInMidCountStopsItsSound) {
    tour.Lobby();
    Popups().Open<PopupGameClearNew>(PopupType::PopupGameClearNew)->SetPopupLevelSuccess(123456, 7, 2);
    app.Run(0.2);
    const auto& played = app.device.audio.played;
    // A clip's position in the list of played sounds serves as its voice number.
    const int voice =
        int(std::ranges::find(played, SoundSFX::ClipName(SFXIndex::GameClearPopupScoreCountLoop)) - played.begin());
    // The sound must be running at this point, or its silence after the close would prove nothing.
    ASSERT_TRUE(app.device.audio.IsPlaying(voice));
    PressBack();
    EXPECT_FALSE(app.device.audio.IsPlaying(voice));
}

TEST_F(LevelPopups, DoublingARewardGrantsItOnceMoreAndShowsItAgainWithoutTheOffer) {
    tour.Lobby();
    int closed = 0;
    Popups()
        .Open<PopupRewardItems>(PopupType::PopupRewardItems, {.actionCloseEvent = [&] { ++closed; }})
        ->SetData(ServerItemIndex::Coin, 50, true);
    // The Claim button arrives about two seconds in: not yet at 1.9 s, but there at 2.1 s.
    app.Run(1.9);
    EXPECT_FALSE(FindWidget("Claim"));
    app.Run(0.2);
    EXPECT_TRUE(FindWidget("Claim"));

    WatchVideo("Double");
    // The sum is 50 and not 100, because showing the popup grants nothing and doubling adds one
    // share.
    EXPECT_EQ(Player().Coin, 50);
    EXPECT_EQ(TextAt("PopupRewardItems/Count"), "x 50");
    EXPECT_FALSE(FindWidget("Double"));
    app.Run(1);
    tour.Click("Claim");
    // The reward was shown twice, but the callback runs once, at the final close.
    EXPECT_EQ(closed, 1);
}

}  // namespace

}  // namespace hm
