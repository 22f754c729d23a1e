/*
 * Reports the start of a level and its outcome, together with the first failure and the first time
 * that lives run out. Methods combine the caller's result with the state of the finished game in
 * Box(), such as its start time, used boosters and earlier record. That state must still describe
 * this game when the calls are made, so it may be reset or overwritten only afterwards. Shared
 * helpers keep the common parts of the cleared and failed events alike.
 */
#include <cmath>

#include "analytics/events/Catalogue.h"
#include "platform/storage/Preferences.h"

namespace hm {

using namespace catalogue;

// clang-format off
namespace {

constexpr std::size_t kItemsReported = 5;
// Stands in for the share of goals met when a level has none. With left between 0 and the total
// that share lies from 0 to 1, so 100 stays distinct from it.
constexpr float kSumWithoutGoals = 100;

constexpr std::array kPlayerAtEnd{BUFFS_APPLIED, PLAYER_LIFE_REMAINS, PLAYER_UID, TIME_STAMP_DAY,
                                  TIME_STAMP_TIME_IN_A_DAY};

Field PlayTime() {
    // The time is rounded to whole seconds, and a clock set back during play gives 0 instead of a
    // negative value.
    return {"PLAYTIME_IN_SECONDS", std::max(0, Saturated(std::round(DateTime::Now() - Box().dateTimeGameStart)))};
}

// 0 gives "N/A", 1 gives "YES", and any other value, including -1, gives "NO".
Field AreaTutorial() { return {"AREA_TUTORIAL", Pick(Box().didAreaTutorialPlay, {"N/A", "YES"}, "NO")}; }

// The stars and score are those of this game, while the earlier play count and stars come from
// Box() and must not have been updated with this result yet.
Fields Result(int stars, int score) {
    return {
        {"GAME_RESULT_NUMBER_OF_STARS", stars},
        {"GAME_RESULT_SCORE", score},
        {"PREVIOUSLY_PLAYED_COUNT", Box().prevGamePlayCount},
        PREVIOUSLY_FAIL_COUNT,
        {"PREVIOUS_RECORD_NUMBER_OF_STARS", Box().prevGameStar},
    };
}

// Always gives the same five item keys, in order of use. With two boosters used, ITEM_TYPE_USED_3
// to ITEM_TYPE_USED_5 carry the name of NONE; a sixth booster gets no key of its own.
Fields ItemsUsed() {
    const std::vector<BoosterType>& used = Box().listUsedBoosterOrder;
    Fields fields{NUMBER_OF_ITEMS_USED};
    for (std::size_t i = 0; i < kItemsReported; ++i) {
        const BoosterType booster = i < used.size() ? used.at(i) : BoosterType::NONE;
        fields.emplace_back(fmt::format("ITEM_TYPE_USED_{}", i + 1), GetBoosterName(booster));
    }
    return fields;
}

}  // namespace

// The earlier record comes from the arguments here, whereas the events for a cleared level read it
// from Box().
void AppEventManager::SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount,
                                             int prevStar, int prevHighScore) {
    Send({.name = "LEVEL_STARTED_M", .gid = gid}, {
        STAGE_NUMBER, LEVEL_NUMBER, LEVEL_GAME_MODE, LEVEL_PLAY_TYPE, PLATFORM,
        {"PREVIOUSLY_PLAYED_COUNT", prevPlayCount},
        {"PREVIOUSLY_CLEARED_COUNT", prevClearCount},
        {"PREVIOUSLY_FAIL_COUNT", prevFailCount},
        {"PREVIOUS_RECORD_NUMBER_OF_STARS", prevStar},
        {"PREVIOUS_RECORD_HIGH_SCORE", prevHighScore},
        PLAYER_LIFE_REMAINS, PLAYER_UID, PLAYER_DAYS_SINCE_INSTALL, BUFFS_APPLIED, kTimeStamp,
        PLAYER_COIN_BALANCE_BEFORE_EVENT,
    });
}

void AppEventManager::SendAppEventLevelClear(int gid, int getStarCount, int getScore, int remainMoveCount) {
    Send({.name = "LEVEL_CLEARED_M", .gid = gid, .sum = getStarCount}, {
        STAGE_NUMBER, LEVEL_NUMBER, LEVEL_GAME_MODE, IS_FIRST_CLEAR, LEVEL_PLAY_TYPE, Result(getStarCount, getScore),
        PlayTime(),
        {"NUMBER_OF_MOVES_LEFT", remainMoveCount},
        ItemsUsed(), kPlayerAtEnd, AreaTutorial(),
    });
}

void AppEventManager::SendAppEventLevelClearScore(int gid, int getStarCount, int getScore, int remainMoveCount) {
    // This has to be the best score from before this game. A value of 0 means there is nothing to
    // compare with and gives "N/A"; an equal score gives "NO", as would a best already overwritten
    // with getScore.
    const int best = Box().prevGameBestScore;
    Send({.name = "LEVEL_CLEAR_SCORE_M", .gid = gid, .sum = getScore}, {
        STAGE_NUMBER, LEVEL_NUMBER, LEVEL_PLAY_TYPE, LEVEL_GAME_MODE, IS_FIRST_CLEAR, Result(getStarCount, getScore),
        {"IS_HIGH_SCORE", best == 0 ? "N/A" : GetYesOrNo(best < getScore)},
        {"NUMBER_OF_MOVES_LEFT", remainMoveCount},
        ItemsUsed(), kPlayerAtEnd,
    });
}

void AppEventManager::SendAppEventPopupLevelCleared() {
    const StageClearPopupClosedAction action = Box().stageClearedPopupClosedAction;
    // Without a recorded action there is nothing to report, so no event is sent.
    if (action == StageClearPopupClosedAction::None) return;
    // The sum is given as 0 and not left empty. The action's number picks its text, so the list
    // has to follow the enum's order: 1 is "Next" and 3 is "X".
    Send({.name = "POPUP_LEVEL_CLEARED", .sum = 0}, {
        {"PLAYER_ACTION", Pick(int(action), {"", "Next", "Invite", "X"}, "")},
        {"PREVIOUSLY_PLAYED_COUNT", Box().prevGamePlayCount},
    });
}

void AppEventManager::SendAppEventLevelFail(int gid, int /*getStarCount*/, int getScore, int remainMoveCount,
                                            GoalCounts countOfEachTargetRemainCount) {
    const int left = SaturatedSum(countOfEachTargetRemainCount);
    const int total = Box().totalCollectCount;
    // -1 is tested before Pick, which would otherwise treat it as out of range. So -1 gives "YES",
    // 0 gives "NO", and other values give "YES-retry".
    const int quit = Box().didPlayerQuit;
    // The sum is the share of the goals met: 10 left of 40 gives 0.75. The test for a total below
    // 1 prevents a division by zero, and the float casts keep the fraction.
    Send({.name = "LEVEL_FAILED_M", .gid = gid, .sum = total < 1 ? kSumWithoutGoals : 1 - float(left) / float(total)}, {
        STAGE_NUMBER, LEVEL_NUMBER, LEVEL_GAME_MODE, LEVEL_PLAY_TYPE,
        {"LEVEL_OBJECTIVE_LEFT", left},
        NUMBER_OF_ITEMS_USED,
        {"GAME_RESULT_SCORE", getScore},
        PlayTime(),
        {"NUMBER_OF_MOVES_LEFT", remainMoveCount},
        {"DID_PLAYER_QUIT", quit == -1 ? "YES" : Pick(quit, {"NO"}, "YES-retry")},
        AreaTutorial(), kPlayerAtEnd,
    });
}

void AppEventManager::SendAppEventLevelResetWithoutUsingMove(int gid) {
    Send({.name = "LEVEL_RESET_WITHOUT_USING_MOVE_M", .gid = gid}, {
        PLATFORM, PLAYER_LIFE_REMAINS, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL,
        PLAYER_DAYS_SINCE_LAST_SESSION_END, PLAYER_LOGGED_IN_AS, LEVEL_NUMBER, STAGE_NUMBER, LEVEL_GAME_MODE,
        PLAYER_COIN_BALANCE_BEFORE_EVENT,
    });
}

// Does not check that this is the first failure, so the caller has to. The mark is saved in
// Preferences and set in Box() before the event is sent.
void AppEventManager::SendAppEventFirstTimeLevelFailed(int gid) {
    Preferences::SetInt("FirstLevelFail", 1);
    Box().IsFirstLevelFail = true;
    Send({.name = "FIRST_TIME_LEVEL_FAILED_M", .gid = gid, .sum = gid}, {
        PLAYER_LOGGED_IN_AS, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_LOGIN, PLAYER_LEVEL_HIGHEST_PLAYABLE,
        LEVEL_NUMBER, STAGE_NUMBER, DID_PLAYER_EVER_PAY, IS_FIRST_SESSION, SESSION_TIME_IN_SECONDS, SESSION_COUNT_PLAY,
    });
}

void AppEventManager::SendAppEventFirstTimeNoMoreLives(int gid) {
    Preferences::SetInt("FirstLifeZero", 1);
    Box().IsFirstLifeZero = true;
    // The sum is the player's current level number, while gid is passed on for the last-played
    // level and stage.
    Send({.name = "FIRST_TIME_NO_MORE_LIVES_M", .gid = gid, .sum = Player().CurrentLevelNo}, {
        PLAYER_UID, PLAYER_LOGGED_IN_AS, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_LOGIN,
        kHighestPlayable, LEVEL_NUMBER_LAST_PLAYED, STAGE_NUMBER_LAST_PLAYED,
        {"COUNT_FAIL_STREAK", Box().countFailStreak},
        IS_FIRST_SESSION, kSession,
    });
}
// clang-format on

}  // namespace hm
