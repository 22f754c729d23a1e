/*
 * Calls the builders of analytics events directly and checks what reaches a recording sink: the
 * name, the optional sum and the parameters as KEY=value text. The fixture starts an app for each
 * test and shares the player, the event manager and its temporary box with the builders, so a test
 * prepares a state there and then sends. Expect takes the names recorded since they were last
 * taken, so a surplus event fails too. Value bypasses events and asks for a single common
 * parameter. The last test stands apart and follows a stored record through load, change and save.
 */
#include <gmock/gmock.h>

#include "analytics/AnalyticsLocalDataManager.h"
#include "analytics/AppEventCommonParameters.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/Utils.h"
#include "frame/tables/ServerDataTable.h"
#include "platform/data/Strings.h"
#include "platform/storage/Preferences.h"
#include "support/RecordingSink.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using namespace testing;
using enum AppEventCommonParam::ParamType;

// A player at level 13 with 49 coins, on Tuesday 2026-03-10 at noon.
class Events : public Test {
protected:
    Events() {
        // Attached before the first step, the sink would also catch an event sent at start-up, and
        // the first Expect of a test would then fail.
        sink.Attach();
        app.Step();
        player.CurrentLevelNo = 13;
        player.Coin = 49;
    }

    // Gives the value as the sink writes it: text in single quotes, whole numbers bare, fractions
    // with an f, such as 0.3f. Reads the first entry alone and answers "nothing" when the type
    // adds none, which tells a parameter left out from an empty one.
    static std::string Value(AppEventCommonParam::ParamType type) {
        EventParameters parameters;
        AppEventCommonParameters::SetParam(parameters, type);
        return parameters.Entries().empty() ? "nothing" : RecordingSink::Describe(parameters.Entries()[0].second);
    }

    // The one event since the last call has that name, sum and number of parameters, and among them those given.
    void Expect(const char* name, std::optional<float> sum, std::size_t count, std::string_view own) {
        // A wrong name or number of events ends Expect here, before back() could be called on an
        // empty list. Taking the names leaves the events themselves readable.
        ASSERT_THAT(sink.TakeNames(), ElementsAre(name));
        const RecordingSink::Event& event = sink.events.back();
        // No sum and a sum of 0 are different expectations.
        EXPECT_EQ(event.sum, sum) << name;
        EXPECT_THAT(event.parameters, SizeIs(count)) << name;
        // Each piece has to equal a whole parameter, so none may contain the separator. Parameters
        // that are not listed are covered by the count alone.
        for (const std::string_view parameter : Strings::Split(own, '|')) {
            EXPECT_THAT(event.parameters, Contains(std::string(parameter))) << name;
        }
    }

    // The order of declaration matters: the references are bound, and m_TempBox is dereferenced,
    // after the app has been constructed.
    RecordingSink sink;
    TestApp app;
    AppEventManager& events = AppEventManager::Instance();
    PlayerDataManager& player = PlayerDataManager::Instance();
    AppEventTempBox& box = *AppEventManager::m_TempBox;
};

// The calls share one player and one box, so values that are not arguments come from there: the 49
// coins, the level 13, and the fail streak of 4 that two of the events repeat.
TEST_F(Events, TheBuildersThatNothingCallsKeepTheirFormat) {
    constexpr std::nullopt_t none = std::nullopt;
    // The label is made from the enumerator: __x__ turns into " : " and a single underscore into a
    // space. The 12 at its end is one below the player's level.
    box.fbLoginWhere = FacebookLoginFromWhere::Auto_Popup__x__Cleared_Level_;
    box.countFailStreak = 4;
    // clang-format off
    events.SendAppEventLoginWithFacebook();
    Expect("LOGGED_IN_WITH_FACEBOOK_ACCOUNT_M", none, 7, "LOGGED_IN_TYPE='Played as Guest'|IS_PLAYER_ACCOUNT_NEW='YES'|"
           "FROM_WHERE='Auto Popup : Cleared Level 12'");
    // Not every enumerator is prettified: this one keeps its underscore in the event.
    events.SendAppEventGetPermissionPublish(GetPermissionActionType::Response_Later);
    Expect("FB_API_POPUP_POSTING_M", -1, 8, "ACTION_TYPE='Response_Later'|TIME_STAMP_DAY='TUE'");
    // The sum is the player's own level, 13, while the argument 9 goes into
    // LEVEL_NUMBER_LAST_PLAYED.
    events.SendAppEventFirstTimeNoMoreLives(9);
    Expect("FIRST_TIME_NO_MORE_LIVES_M", 13, 12, "COUNT_FAIL_STREAK=4|LEVEL_NUMBER_LAST_PLAYED=9");
    // In this label __z_ stands for " +", which an enumerator cannot spell.
    events.SendAppEventFreeMovePackPurchased(9, 5, 70, FreeMovePackPurchasedBy::Free__z_5_Moves_for_First_Time_Failure);
    Expect("FREE_MOVE_PACK_PURCHASED_M", none, 15, "PURCHASED_BY='Free +5 Moves for First Time Failure'|"
           "NUMBER_OF_MOVES_GIVEN=5|PLAYER_COIN_BALANCE_BEFORE_EVENT=70|LEVEL_PLAY_TYPE='Normal'");
    events.SendAppEventLifeEarned(2, ItemEarnedBy::Timed_Replenish__x__While_Gone);
    Expect("LIFE_EARNED_M", 2, 7, "EARNED_BY='Timed Replenish : While Gone'|HOW_MANY_LIVES=2");
    // The flag becomes both the sum and a word: false gives 0 and 'BAD' here, true gives 1 and
    // 'YES' in the next event.
    events.SendAppEventLevelRatingAnswer(9, false, 3);
    Expect("LEVEL_RATING_ANSWER_M", 0, 7, "HOW_MANY_STARS=3|WHAT_BUTTON_CLICKED='BAD'|LEVEL_NUMBER=9");
    events.SendAppEventLevelRatingConversionRate(9, true, 3);
    Expect("LEVEL_RATING_CONVERSION_RATE_M", 1, 7, "DID_PLAYER_RESPOND='YES'");
    // The coin balance is not passed in; 49 is read from the player. In the conversion event
    // below, 70 is an argument.
    events.SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup::Regual_Coin_Store, 2, 0.5f, 12);
    Expect("PURCHASE_FUNNEL_BUTTON_CLICKED_M_1", none, 14, "TYPE_OF_POPUP='Regual Coin Store'|POSITION_IN_THE_LIST=2|"
           "PRICE_IN_DOLLAR=0.5f|TIME_ELAPSED_SINCE_LAST_STEP_IN_SEC=12|PLAYER_COIN_BALANCE_BEFORE_EVENT=49");
    events.SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup::Others, 2, 0.5f, 12);
    Expect("PURCHASE_FUNNEL_CANCELED_M_1", none, 14, "TYPE_OF_POPUP='Others'");
    // The same last argument, 12, is reported here as time since the popup opened, not since the
    // last step. Reaching Purchased makes the sum 1.
    events.SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup::Others, PurchaseReachedStep::Purchased, 70, 2,
                                                    0.5f, 12);
    Expect("PURCHASE_FUNNEL_CONVERSION_RATE_M_1", 1, 15, "PURCHASE_STEP_REACHED='3. Purchased'|"
           "TIME_ELAPSED_SINCE_POPUP_OPENED=12");
    events.SendAppEventAdWatchingFunnel(AdCompletedStepReached::Popup_Opened, 8, 0, 70, AdRewardType::Help, 1,
                                        AdAccessedBy::AD_Help_Popup);
    Expect("REWARD_AD_CONVERSION_RATE_M_7", 0, 19, "SHOWN_TO_WHOM='ETC'|AD_REWARD_TYPE_SPECIFIC='None'|"
           "AD_COMPLETED_STEP_REACHED='1. Popup Opened'|DID_PLAYER_EVER_WATCH_AD='NO'");
    events.SendAppEventRandomBoxResult(2, 9, true, 70, ServerItemIndex::BoosterRainbow, 3, false);
    Expect("RANDOMBOX_CONVERSION_M", 1, 10, "REWARD_TYPE='BoosterRainbow'|REWARD_TYPE_SPECIFIC='Candy Pack +3'");
    events.SendAppEventRandomBoxClosedByX();
    Expect("RANDOMBOX_CLOSED_BY_X", none, 7, "PLATFORM='Mobile Android'|SESSION_TIME_IN_MINUTES=0");
    events.SendAppEventSeansonSpinEventCollected("Spring", 9, 0, 2, "30% SALE");
    Expect("COMMONEVENT_SPIN_COLLECTED", none, 11, "COMMONEVENT_SPIN_TYPE='50 Coin Under Spin'|SPIN_TYPE='Free'|"
           "COMMONEVEBT_SPIN_REWARD_TYPE='30% SALE'");
    // A consumed life has the sum -1, where earned and purchased lives count upwards.
    events.SendAppEventLifeConsumed(PlayerAction::Player_Did_Quit, 9);
    Expect("LIFE_CONSUMED_M", -1, 6, "PLAYER_ACTION='Player Did Quit'|LEVEL_NUMBER=9");
    events.SendAppEventLifePurchased(5, 70, 60, 9);
    Expect("LIFE_PURCHASED_M", 5, 13, "PRICE_IN_COIN=60|DID_CLEAR_LAST_PLAYED_LEVEL='N/A'|LEVEL_NUMBER_LAST_PLAYED=9");
    events.SendAppEventLifeNoMoreLives(9);
    Expect("LIFE_NO_MORE_LIVES_M", none, 13, "COUNT_FAIL_STREAK=4|PLAYER_DAYS_SINCE_LAST_PURCHASE=-1");
    // One argument answers two questions. With -1 both are 'N/A'; with 0, as in the next event,
    // the all option is 'NO' and the manual selection therefore 'YES'.
    events.SendAppEventLifeRequestToFriends(3, 8, -1, true);
    Expect("LIFE_REQUEST_SENT_M", 3, 12, "IS_ALL_OPTION_SELECTED='N/A'|DID_SELECTED_FRIENDS_MANUALY='N/A'|"
           "NUMBER_OF_FRIENDS_AVAILABLE_TO_SEND=8");
    events.SendAppEventLifeSendSent(3, 8, 0);
    Expect("LIFE_SEND_SENT_M", 3, 10, "IS_ALL_OPTION_SELECTED='NO'|DID_SELECTED_FRIENDS_MANUALY='YES'");
    // An empty id is reported as 'N/A'. Each extra pair gets a parameter of its own, with its key
    // in capitals behind a fixed prefix.
    events.SendAppEventPushRemoteNoti("", "Hello", "Come back", {{"Campaign", "spring"}});
    Expect("PUSH_NOTI_GLOBAL_OPENED_M", none, 12, "PUSH_ID='N/A'|PUSH_JSON_PARAM_CAMPAIGN='spring'|"
           "SESSION_STARTED_AS='Relaunched'");
    // Numbers above 100 carry the day: 105 is day 5, written with two digits.
    events.SendAppEventPushNoti(105, "Come back");
    Expect("PUSH_NOTI_LOCAL_OPENED_M", none, 14, "PUSH_ID='RETENTION_D05'");
    events.SendAppEventMISCWorldMapObjectClicked(2, "Boat");
    Expect("MISC_WORLD_MAP_OBJECT_CLICKED_M", none, 7, "EPISODE_NUMBER=2|OBJECT_NUMBER='Boat'");
    events.SendAppEventMISCUseIOSShortcutItemMenu(3);
    Expect("MISC_IOS_SHORTCUT_MENU_START_M", none, 6, "SHORT_CUT_MENU_NAME='Star Ranking'");
    events.SendAppEventMISCExceptionMascotsTreeTutorial();
    Expect("MISC_TREE_TUTORIAL_PROBLEM_M", none, 7, "PLAYER_RESOURCE_REMAINS_WATER=0");
    events.SendAppEventMISCUpdatePopup(true);
    Expect("MISC_UPDATE_POPUP_M", 1, 6, "IS_FORCED_UPDATE='NO'|DID_PUSH_UPDATE_BUTTON='YES'");
    // The index is sent as text, so it is expected in quotes, unlike other numbers.
    events.SendAppEventMISCUnexpectedRewardItem(77, ItemEarnedBy::CS_Reward);
    Expect("MISC_UNEXPECTED_REWARD_M", none, 8, "WHAT_FEATURE='CS_Reward'|INDEX='77'|SPECIFIC_APP_VERSION='1.0.0'");
    events.SendAppEventMISCOfflinePlayOccured(6);
    Expect("MISC_OFFLINE_PLAY_OCCURED_M", 6, 5, "HOW_MANY_PLAYS_OFFINE=6");
    // False counts as a click here and gives the sum 1; in the update slide event that follows,
    // false gives 0.
    events.SendAppEventTarnwickCrossPromotionConversionRate(false, "Lobby");
    Expect("CROSS_PROMOTION_CONVERSION_RATE_M", 1, 11, "CROSSPROMOTION_STEP_REACHED='2.Clicked Download Button'");
    events.SendAppEventMISCUpdateSlideConversionRate(false, "2.0.0");
    Expect("MISC_UPDATE_SLIDE_CONVERSION_RATE_M", 0, 7, "UPDATED_COMPLETED_STEP_REACHED='1. Update Slide Shown'");
    events.SendAppEventMISCTryToQuitByBackButton();
    Expect("MISC_TRY_TO_QUIT_BY_BACK_BUTTON_M", none, 11, "PLAYER_HOURS_SINCE_LAST_SESSION_END=-1");
    events.SendAppEventMISCPlayerRespondToQuitPopup("Back Button");
    Expect("MISC_PLAYER_RESPOND_TO_QUIT_POPUP_M", 1, 12, "PLAYER_RESPONSE='Back Button'");
    events.SendAppEventBlockFestivalVoteConversionRate(false, "Pebbleton");
    Expect("BLOCK_FESTIVAL_VOTE_CONVERSION_RATE", 0, 10, "CROSSPROMOTION_STEP_REACHED='Popup Closed'");
    events.SendAppEventBlockFestivalDownloadConversionRate(true, "Pebbleton");
    Expect("BLOCK_FESTIVAL_VOTE_CONVERSION_RATE", 1, 10, "CROSSPROMOTION_STEP_REACHED='Vote : Pebbleton'");
    events.SendAppEventAgeGateStart();
    Expect("PLAYER_AGE_GATE_START", none, 7, "DEVICE_MODEL='Headless'|VERSION_MOBILE_CLIENT='1.0.0'");
    // An age above 100 is reported as 100.
    events.SendAppEventAgeGateResponse(150);
    Expect("PLAYER_AGE", none, 8, "PLAYER_AGE=100");
    // clang-format on
}

// Each call has arguments, or a state of the box, for which no event is due. One check at the end
// covers them all, so a failure shows the name of the event that slipped through.
TEST_F(Events, SomeBuildersSendNothing) {
    events.SendAppEventGetPermissionFriendList(GetPermissionActionType::Impression);
    events.SendAppEventCreateSpecialBlock(1, true);
    events.SendAppEventPreBoosterBuyAndStock();
    events.SendAppEventGameComplete(1, 0, 0, false, false, true, false, 0, 0, 0, 0, 0, 0, 0, 0, 3);
    // The item 3 has a label and is sent, as the test above shows; 4 has none.
    events.SendAppEventMISCUseIOSShortcutItemMenu(4);
    events.SendAppEventMISCUnMatchedMove(GameFailResultReason::Clear, 1);
    events.SendAppEventPopupLevelCleared();
    // Ten minutes, and a start that lies five seconds ahead of the clock, are both no time to
    // report. The start must still be moved to now, or the next scene would be charged with it.
    // The exact comparison needs a clock that stands still between steps.
    for (const double seconds : {600, -5}) {
        box.dateTimeSpendStart = DateTime::Now().AddSeconds(-seconds);
        events.SendAppEventTimeSpent(SceneType::Game, 1);
        EXPECT_EQ(box.dateTimeSpendStart, DateTime::Now());
    }
    EXPECT_THAT(sink.TakeNames(), IsEmpty());
}

// The session start judges the player, and its verdict holds for the events after it: at 1000
// rainbows neither it nor the coin event is sent, at 999 both are. The third round shows that the
// silence is lifted again.
TEST_F(Events, ACheaterIsSilencedFromOneSessionStartToAnother) {
    for (const auto& [rainbows, sent] : {std::pair{999, 2u}, {1000, 0u}, {999, 2u}}) {
        player.BoosterCount[BoosterType::Rainbow] = rainbows;
        events.SendAppEventPlayerSessionStart(1, SessionStartedAs::Resumed);
        events.SendAppEventCoinConsumed(10, -1, 49, 39, CoinCategory::Move, "Moves", 6);
        EXPECT_THAT(sink.TakeNames(), SizeIs(sent));
    }
    // Three times 10 coins: the silenced round is still added up, as only the sending is held
    // back.
    EXPECT_EQ(Value(SESSION_SPENT_COIN), "30");
}

TEST_F(Events, BoostersAreReportedInTheOrderOfTheirUse) {
    for (const BoosterType booster : {BoosterType::Hammer, BoosterType::Rainbow}) {
        // The booster joins the list before its event is sent. With two entries the event reports
        // one item already used, so it leaves out the booster in hand and names the one before it.
        // The targets left, 3 and 4, are added up to 7.
        box.listUsedBoosterOrder.push_back(booster);
        events.SendAppEventInGameItemUsed(13, 300, 2, booster, 20, 5, std::array{3, 4});
    }
    EXPECT_THAT(sink.events.back().parameters,
                IsSupersetOf({"ITEM_TYPE='Rainbow'", "NUMBER_OF_ITEMS_ALREADY_USED=1",
                              "ITEM_TYPE_USED_RIGHT_BEFORE='Hammer'", "LEVEL_OBJECTIVE_LEFT=7"}));
    // 59.5 seconds have to round up to 60. The clear event also has its own label for the hammer,
    // and fills unused places with 'NONE'.
    box.dateTimeGameStart = DateTime::Now().AddSeconds(-59.5);
    events.SendAppEventLevelClear(13, 2, 5000, 1);
    EXPECT_THAT(sink.events.back().parameters,
                IsSupersetOf({"ITEM_TYPE_USED_1='Magic Hammer'", "ITEM_TYPE_USED_2='Rainbow'",
                              "ITEM_TYPE_USED_5='NONE'", "PLAYTIME_IN_SECONDS=60"}));
}

TEST_F(Events, CommonParametersRoundAndCountDaysTheirOwnWay) {
    EXPECT_EQ(Value(PLAYER_UID), "nothing");
    // Without a payment the average is 0, and nothing is divided by the count of zero.
    EXPECT_EQ(Value(PLAYER_AVERAGE_PRICE_PER_PURCHASE), "0");
    EXPECT_EQ(Value(PLAYER_DATE_OF_INSTALL), "'19700101'");
    // 0.5 dollars over 2 payments is 0.25, expected as 0.3. A float holds 0.25 exactly, so
    // formatting that rounds halves to even would print 0.2 instead.
    player.PayCount = 2;
    player.PayTotalDollar = 0.5f;
    EXPECT_EQ(Value(PLAYER_AVERAGE_PRICE_PER_PURCHASE), "0.3f");
    // The player's level and the table's maximum are both 13, and the answer is one past them. The
    // overflow test shows that at INT_MAX there is no such step.
    ServerDataTable::MAX_LEVEL = 13;
    EXPECT_EQ(Value(PLAYER_LEVEL_HIGHEST_PLAYABLE), "14");
    // 61 seconds after noon are reported as 70: rounded up to tens, not to the nearest ten.
    app.device.SetLocalNow({2026, 3, 10, 12, 1, 1});
    EXPECT_EQ(Value(SESSION_TIME_IN_SECONDS), "70");

    // The time of day is cut down to the half hour, so 00:59 becomes 00:30.
    app.device.SetLocalNow({2026, 3, 11, 0, 59});
    EXPECT_EQ(Value(TIME_STAMP_TIME_IN_A_DAY), "'00:30'");
    // At 00:59, an end at 23:00 is 1 whole hour and 1 calendar day ago, though less than a day has
    // passed. An end ahead of the clock gives -101 days at once, but hours change to -100 only
    // from a whole hour on: 31 minutes ahead is still 0, 61 minutes is not. Text that is no date
    // gives -1 for both.
    const std::array<const char*, 3> sessionEnds[] = {{"2026-03-10T23:00:00", "1", "1"},
                                                      {"2026-03-11T00:01:00", "0", "0"},
                                                      {"2026-03-11T01:30:00", "0", "-101"},
                                                      {"2026-03-11T02:00:00", "-100", "-101"},
                                                      {"last week", "-1", "-1"}};
    for (const auto& [end, hours, days] : sessionEnds) {
        Preferences::SetString("SessionEndDateTime", end);
        EXPECT_EQ(Value(PLAYER_HOURS_SINCE_LAST_SESSION_END), hours) << end;
        EXPECT_EQ(Value(PLAYER_DAYS_SINCE_LAST_SESSION_END), days) << end;
    }
}

TEST_F(Events, TheDayIsNamedInTheLanguageOfThePlayerInCapitals) {
    using enum SystemLanguage;
    // The 11th is a Wednesday, the 14th a Saturday, the 15th a Sunday and the 16th a Monday. An
    // unknown language falls back to English. Capitals have to work beyond ASCII, as in MIÉ, ŚR.
    // and ÇAR.
    const std::tuple<SystemLanguage, int, const char*> cases[] = {
        {English, 11, "WED"},  {Unknown, 11, "WED"},   {Russian, 11, "СР"},   {Spanish, 11, "MIÉ"},
        {Polish, 11, "ŚR."},   {Turkish, 11, "ÇAR"},   {Japanese, 11, "水"},  {Chinese, 11, "周三"},
        {Arabic, 14, "السبت"}, {Vietnamese, 15, "CN"}, {Ukrainian, 15, "НД"}, {Thai, 16, "จ."}};
    for (const auto& [language, day, name] : cases) {
        app.device.system.info.language = language;
        app.device.SetLocalNow({2026, 3, day, 12});
        EXPECT_EQ(Value(TIME_STAMP_DAY), fmt::format("'{}'", name)) << int(language) << " on the " << day;
    }
}

TEST_F(Events, LoyaltyIsAdvertisementsADayOrMinusDaysToAnAdvertisement) {
    // 10 advertisements in 5 days are 2 a day. 3 in 7 days are fewer than one a day, so the result
    // is minus the days for each, 7 / 3 cut to 2. Exactly one a day takes the negative side as -1.
    // Days without any advertisement give -1000, and a first day without one gives 0.
    const std::array<int, 3> cases[] = {{0, 0, 0}, {0, 5, -1000}, {10, 5, 2}, {3, 7, -2}, {7, 7, -1}};
    for (const auto& [ads, days, loyalty] : cases) {
        player.adsCount = ads;
        // The extra hour makes seven days into six days and 23 hours, which must still count as
        // seven. Counting whole elapsed days would find six, and 7 advertisements would then be
        // more than one a day.
        Preferences::SetInt("WDate", Utils::ConvertToTimestamp(DateTime::UtcNow().AddDays(-days).AddHours(1)));
        events.SendAppEventPlayerSessionStart(0, SessionStartedAs::First_Launch);
        EXPECT_THAT(sink.events.back().parameters, Contains(fmt::format("ADS_LOYALTY={}", loyalty)))
            << ads << " " << days;
    }
}

TEST_F(Events, NoStoredValueOrClockOverflowsABuilder) {
    // Each of these values would overflow an int on the next addition.
    player.CurrentLevelNo = player.LastPayUnixTimeStamp = box.TotalSpentCoin = INT_MAX;
    ServerDataTable::MAX_LEVEL = INT_MAX;
    Preferences::SetInt("WDate", INT_MAX);
    for (const auto& [year, playTime] : {std::pair{1, 0}, {9999, INT_MAX}}) {
        app.device.SetLocalNow({year, 6, 1});
        // The results are dropped: what matters is that every type, Max included, gets through
        // with extreme values and clocks.
        for (int type = 0; type <= int(Max); ++type) Value(AppEventCommonParam::ParamType(type));
        // The category 99 has no enumerator, so the label must cope with it. The spent coins are
        // already at INT_MAX and have to stay there.
        events.SendAppEventCoinConsumed(INT_MAX, 1, 0, 0, CoinCategory(99), "", 0);
        // Play time stops at 0 when the clock is far behind and at INT_MAX when it is far ahead.
        // The two targets are added without wrapping round.
        events.SendAppEventLevelFail(1, 0, 0, 0, std::array{INT_MAX, INT_MAX});
        EXPECT_THAT(sink.events.back().parameters, IsSupersetOf({fmt::format("PLAYTIME_IN_SECONDS={}", playTime),
                                                                 fmt::format("LEVEL_OBJECTIVE_LEFT={}", INT_MAX)}));
    }
    EXPECT_EQ(box.TotalSpentCoin, INT_MAX);
    EXPECT_EQ(Value(PLAYER_LEVEL_HIGHEST_PLAYABLE), std::to_string(INT_MAX));
}

TEST_F(Events, NoticesAndFunnelStepsHaveTheirLabels) {
    const std::pair<int, const char*> notices[] = {{1, "RETENTION_D00"},
                                                   {7, "LIFE_LEFT_INBOX"},
                                                   {128, "RETENTION_D28"},
                                                   {200, "ENGAGEMENT_LUNCH_TIME"},
                                                   {499, "ENGAGEMENT_BED_TIME"}};
    for (const auto& [number, id] : notices) EXPECT_EQ(AppEventManager::GetLocalNotiPushID(number), id);
    // Numbers below, between and beyond the known ones give an empty id. The days have gaps: 105
    // has an id, 103 has none.
    for (const int number : {-250, 0, 5, 9, 103, 129, 199, 500})
        EXPECT_EQ(AppEventManager::GetLocalNotiPushID(number), "");

    // The keys are not the numbers in the labels: step 16 is labelled 13-1 and step 74 is 91.
    // Reports go by the label, so both sides of a pair have to stay as they are.
    EXPECT_THAT(events.initialLaunchFunnel.IntialLaunchFunnel_Steps_Dic,
                IsSupersetOf(std::map<int, std::string>{{0, "01. App Launched"},
                                                        {5, "05-1. Tutorial : Level 1 Finished"},
                                                        {16, "13-1. Magic Hammer Clicked-1"},
                                                        {74, "91. Level Failed"}}));
}

// The text may be a good record, empty, or cut off after its first characters; the last two must
// behave like a record with 0 wins. Each case has an app of its own and stores its text before
// asking for the manager, so the manager starts from that text.
TEST(AnalyticsLocalData, AnUnreadableRecordIsTheDefaultOne) {
    for (const auto& [stored, wins] : {std::pair{R"({"successiveWinCount":4})", 4}, {"", 0}, {"{4", 0}}) {
        TestApp app;
        Preferences::SetString("Analytics", stored);
        auto& manager = AnalyticsLocalDataManager::Instance();
        ++manager.Data.successiveWinCount;
        manager.Save();
        // The text is read back a step after Save, so a write put off until the next frame counts
        // as well.
        app.Step();
        EXPECT_EQ(Preferences::GetString("Analytics"), fmt::format(R"({{"successiveWinCount":{}}})", wins + 1));
    }
}

}  // namespace
}  // namespace hm
