/*
 * Plays a new player's first two days through the game's own scenes and popups, and checks which
 * analytics events come out, in which order and with which values. One test runs four parts in a
 * row, and each part needs the level, coins, counters and clock that the one before has left.
 * After each stretch of play ExpectEvents takes all new names, so nothing may come too much or too
 * little; ExpectLast then looks closer at single events.
 */
#include <gmock/gmock.h>

#include "economy/profile/PlayerDataManager.h"
#include "economy/shops/ItemsShopCoin.h"
#include "economy/shops/PopupShopCoin.h"
#include "frame/SceneControlManager.h"
#include "platform/data/Strings.h"
#include "support/Level.h"
#include "support/Pointer.h"
#include "support/RecordingSink.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

using namespace testing;

// A new player's first two days, from Tuesday 2026-03-10 at noon. In both levels one swap collects three red chips.
class ScriptedRun : public Test {
protected:
    // The sink is attached again after each relaunch and before Boot, so that events sent while
    // booting are seen, such as the daily status on the second day. The two levels are put in
    // after booting and so replace whatever was loaded. They share one board and differ in the
    // goal, 3 or 12 chips.
    void Launch() {
        app.Relaunch();
        sink.Attach();
        driver.Boot();
        const Drawing board{"N2 N3 N4 N5 N6 N2 N3 N4", "0", "N1 N1 N2 N1"};
        (*MapData::dicServerGameData)[1] = RecordOf(board, {.goals = "N1:3", .moves = 1, .number = 1});
        (*MapData::dicServerGameData)[2] = RecordOf(board, {.goals = "N1:12", .moves = 1, .number = 2});
    }

    void AwaitFirstTurn() {
        // main is null until the level exists, so it may not be touched before this wait is over.
        driver.RunUntil([] { return GameMain::main && !SceneControlManager::Instance().IsLoadingScene; }, "the level");
        GameMain::main->shuffleOrder = INT_MAX / 2;
        driver.AwaitFirstTurn();
    }

    void Swap(BoardPosition from, BoardPosition to) {
        driver.Drag(from, to);
        // Waits until the board is at rest, so that the next gesture or check does not meet
        // falling chips.
        driver.Settle();
    }

    // Goes on for 2.5 seconds after the popup has become the current one, and only then fetches
    // it, so that callers press buttons on a popup that has had time to open.
    Popup& Await(PopupType popup) {
        driver.RunUntil([popup] { return PopupManager::Instance().CurrentPopupType == popup; }, "a popup", 60);
        app.Run(2.5);
        return *PopupManager::Instance().CurrentPopup;
    }

    void Pause(double minutes) {
        app.device.Send({DeviceEvent::Type::Pause});
        app.Step();
        // The clock moves between pause and resume, with a step after each, so the game meets the
        // whole absence when it resumes.
        app.device.SetLocalNow(DateTime::Now().AddMinutes(minutes));
        app.device.Send({DeviceEvent::Type::Resume});
        app.Step();
    }

    // The events since the last call, in order.
    void ExpectEvents(const std::vector<std::string>& names) { EXPECT_EQ(sink.TakeNames(), names); }

    void ExpectLast(const char* name, std::optional<float> sum, std::string_view parameters) {
        // Finds the last event of that name even after ExpectEvents has taken the names.
        // Parameters that are not listed go unchecked.
        EXPECT_EQ(sink.Last(name).sum, sum) << name;
        for (const std::string_view parameter : Strings::Split(parameters, '|')) {
            EXPECT_THAT(sink.Last(name).parameters, Contains(std::string(parameter))) << name;
        }
    }

    void WinTheFirstLevel();
    void ContinueAndLoseTheSecond();
    void BuyCoinsAndWatchAnAdvertisement();
    void ComeBackLater();

    RecordingSink sink;
    TestApp app;
    LevelDriver driver{app.device};
};

void ScriptedRun::WinTheFirstLevel() {
    driver.Enter(1);
    AwaitFirstTurn();
    // The level has one move, and the next swap still wins it, so a swap without a match costs
    // none. It is reported once the level is over, with the sum 1.
    Swap({0, 2}, {1, 2});  // makes no match
    // Turns the bottom row N1 N1 N2 N1 into N1 N1 N1 N2, which is the whole goal of three.
    Swap({3, 0}, {2, 0});
    Await(PopupType::PopupRewardItems).OnEventClose();
    ExpectEvents({"LEVEL_STARTED_M", "TIME_SPENT_M_2", "LEVEL_CLEARED_M", "LEVEL_CLEAR_SCORE_M",
                  "MISC_PERFORM_UNMATCHED_MOVE_M", "MISC_SHUFFLE_OCCURRED_M"});
    // The one event compared in full, order of parameters included. Its version is 4.2, though the
    // configuration says 4.2.1.
    EXPECT_THAT(sink.Last("LEVEL_STARTED_M").parameters,
                ElementsAre("LEVEL_NUMBER=1", "LEVEL_GAME_MODE='Score'", "LEVEL_PLAY_TYPE='Normal'",
                            "PLATFORM='Mobile Android'", "PREVIOUSLY_PLAYED_COUNT=0", "PREVIOUSLY_CLEARED_COUNT=0",
                            "PREVIOUSLY_FAIL_COUNT=0", "PREVIOUS_RECORD_NUMBER_OF_STARS=0",
                            "PREVIOUS_RECORD_HIGH_SCORE=0", "PLAYER_LIFE_REMAINS=0", "PLAYER_DAYS_SINCE_INSTALL=-1",
                            "TIME_STAMP_DAY='TUE'", "TIME_STAMP_TIME_IN_A_DAY='12:00'",
                            "PLAYER_COIN_BALANCE_BEFORE_EVENT=1000", "VERSION_MOBILE_CLIENT='4.2'"));
    ExpectLast("LEVEL_CLEAR_SCORE_M", 60 + 3 * 4000,
               "IS_FIRST_CLEAR='YES'|IS_HIGH_SCORE='N/A'|NUMBER_OF_MOVES_LEFT=0|ITEM_TYPE_USED_1='NONE'");
    ExpectLast("MISC_PERFORM_UNMATCHED_MOVE_M", 1,
               "FINISHED_LEVEL_AS='Cleared'|USED_HOW_MANY_MOVES=1|PLAYER_DAYS_SINCE_LAST_LOGIN=-1");

    Await(PopupType::PopupGameClearNew).OnEventOK();
    app.Run(1);
    AwaitFirstTurn();
    ExpectEvents({"LEVEL_STARTED_M", "POPUP_LEVEL_CLEARED", "TIME_SPENT_M_2"});
    ExpectLast("POPUP_LEVEL_CLEARED", 0, "PLAYER_ACTION='Next'");
    // 1050 is the 1000 set at the start and 50 from the first win, for which the lists above hold
    // no event of their own.
    ExpectLast("LEVEL_STARTED_M", std::nullopt, "LEVEL_NUMBER=2|PLAYER_COIN_BALANCE_BEFORE_EVENT=1050");
}

void ScriptedRun::ContinueAndLoseTheSecond() {
    // Takes 3 of the 12 chips with the only move, so 9 are left and the game is over. Accepting
    // the offer costs 900 of the 1050 coins and leaves 150.
    Swap({3, 0}, {2, 0});
    Await(PopupType::PopupGameOver).OnEventOK();
    ExpectEvents({"MOVE_PACK_PURCHASED_M", "COIN_CONSUMED_M", "ITEM_INGAME_USED_M"});
    ExpectLast("MOVE_PACK_PURCHASED_M", 900,
               "SPECIFIC_TYPE='5 Moves for 900 Coins'|PURCHASE_COUNT_INCLUDING_THIS=1|LEVEL_OBJECTIVE_LEFT=9|"
               "COUNT_ALREADY_SPENT_INGAME_ITEM=0|THROUGH_WHERE='Game Over Screen - Only 1 left'");
    ExpectLast("COIN_CONSUMED_M", 900,
               "SPECIFIC_TYPE='Move+ Pack : 5 Moves (6)'|CATEGORY='Move+'|WHERE='In-game'|"
               "PLAYER_COIN_BALANCE_AFTER_EVENT=150|SESSION_COUNT_PLAY=2|SESSION_COUNT_CLEAR=1");

    app.Run(2);
    // Ends the five bought turns directly, without a swap, so the 9 chips stay and the level is
    // lost.
    for (int move = 0; move < 5; ++move) {
        GameMain::main->TurnEnd();
        driver.Settle();
    }
    Await(PopupType::PopupGameOver).OnEventClose();
    Await(PopupType::PopupGameOverAdView).OnEventClose();
    app.Run(5);
    ExpectEvents({"LEVEL_FAILED_M", "MISC_SHUFFLE_OCCURRED_M", "FIRST_TIME_LEVEL_FAILED_M"});
    // The sum is the part of the goal that was reached: 3 of 12 chips. The bought moves count as
    // the one item used.
    ExpectLast("LEVEL_FAILED_M", 0.25f, "LEVEL_OBJECTIVE_LEFT=9|NUMBER_OF_ITEMS_USED=1|DID_PLAYER_QUIT='NO'");
    ExpectLast("FIRST_TIME_LEVEL_FAILED_M", 2, "IS_FIRST_SESSION='YES'|PLAYER_LEVEL_HIGHEST_PLAYABLE=2");
}

void ScriptedRun::BuyCoinsAndWatchAnAdvertisement() {
    Click(app, "AddCoins");
    auto& shop = dynamic_cast<PopupShopCoin&>(Await(PopupType::PopupShopCoin));
    // With the 2.5 seconds in Await the popup has been open for 12.5 when the button is pressed,
    // and the event says 12.
    app.Run(10);
    shop.shopCoinBehavior[0]->OnPressPurchaseButton();
    // The purchase waits for the store's answer; without it none of the purchase events would
    // follow.
    app.device.store.Approve();
    app.Run(5);
    ExpectEvents({"PURCHASE_FUNNEL_POPUP_SHOWN_M_1", "COIN_PURCHASED_M", "PURCHASES_M", "COIN_EARNED_M",
                  "FIRST_TIME_PURCHASE_M", "PURCHASE_FUNNEL_CONFIRMED_M_1"});
    ExpectLast("PURCHASES_M", 4.99f,
               "HOW_MANY_COINS=2500|IS_FIRST_TIME_PURCHASE='YES'|WHERE='Lobby'|NEEDED_COINS_FOR_WHAT='N/A'");
    ExpectLast("FIRST_TIME_PURCHASE_M", -1, "LEVEL_NUMBER=-1|PRODUCT_ID_INTERNAL='0'|SESSION_COUNT_FAIL=1");
    ExpectLast("PURCHASE_FUNNEL_CONFIRMED_M_1", std::nullopt,
               "PLAYER_COIN_BALANCE_BEFORE_EVENT=150|TIME_ELAPSED_SINCE_LAST_STEP_IN_SEC=12");

    shop.OnPressDailyFreeCoin();
    // The advertisement has to be up before it can be watched to its end.
    app.Step(2);
    app.device.ads.WatchToTheEnd();
    app.Run(3);
    ExpectEvents({"REWARD_AD_WATCHING_COMPLETED_SIMPLE", "COIN_EARNED_M"});
    ExpectLast("REWARD_AD_WATCHING_COMPLETED_SIMPLE", std::nullopt,
               "ACCESSED_BY='Coin Store Popup'|DID_PLAYER_EVER_PAY='YES'");
    // 150 coins left, 2500 bought and 200 for the advertisement make 2850.
    ExpectLast("COIN_EARNED_M", 200,
               "EARNED_BY='AD Watching Reward'|PLAYER_COIN_BALANCE_AFTER_EVENT=2850|IS_THIS_LEVEL_EVER_CLEARED='N/A'");
}

void ScriptedRun::ComeBackLater() {
    // Nine minutes away continue the session. After 150 minutes a new one starts, and 2.5 hours
    // are reported as 2.
    Pause(9);
    ExpectEvents({});
    Pause(150);
    ExpectEvents({"PLAYER_SESSION_START_M", "SEGMENT_UA_SOURCE_M"});
    ExpectLast("PLAYER_SESSION_START_M", std::nullopt,
               "PLAYER_HOURS_SINCE_LAST_SESSION_END=2|SESSION_STARTED_AS='Resumed'|IS_FIRST_SESSION='NO'|"
               "ADS_LOYALTY=-1000|SCREEN_RESOLUTION='640x960'");

    // A relaunch on the same day sends nothing. The daily status comes with the first launch on
    // the next date, so the clock is set before launching.
    Launch();
    ExpectEvents({});
    app.device.SetLocalNow({2026, 3, 11, 8});
    Launch();
    ExpectEvents({"DAILY_PLAYER_STATUS_M_2"});
    ExpectLast("DAILY_PLAYER_STATUS_M_2", 2850,
               "PLAYER_TOTAL_SPENT_IN_DOLLAR=4.99f|PLAYER_AVERAGE_PRICE_PER_PURCHASE=5f|"
               "PLAYER_DAYS_SINCE_LAST_SESSION_END=1|PLAYER_LEVEL_HIGHEST_PLAYABLE=2");
}

TEST_F(ScriptedRun, ANewPlayersFirstTwoDaysGiveTheirEventsInOrder) {
    // Has to be in place before the launch, which is when the app's version is needed.
    app.device.storage.resources["config.json.android"] = R"({"AppVersion":"4.2.1"})";
    Launch();
    ExpectEvents({});
    // Set after launching, so that every later balance can be worked out from 1000.
    PlayerDataManager::Instance().SetCoin(1000);

    WinTheFirstLevel();
    ContinueAndLoseTheSecond();
    BuyCoinsAndWatchAnAdvertisement();
    ComeBackLater();
}

}  // namespace
}  // namespace hm
