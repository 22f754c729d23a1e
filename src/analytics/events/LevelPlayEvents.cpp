/*
 * Reports what happens around playing a level: time spent, unmatched moves, shuffles, pre-boosters
 * and ratings. The methods describe an event as a table, and the helpers at the top hold the runs
 * that several tables share. Much of the input is kept in Box(), which other code has to fill
 * before these calls. Some methods return without sending when there is nothing worth reporting.
 */
#include "analytics/events/Catalogue.h"

namespace hm {

using namespace catalogue;

// clang-format off
namespace {

// A longer stay is taken for a game left lying about.
constexpr int kLongestSecondsSpent = 599;

// Goes into both pre-booster events, so the two stay comparable by player.
constexpr std::array kPreBoosterPlayer{PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL, DID_PLAYER_EVER_PAY,
                                       PLAYER_TOTAL_SPENT_IN_DOLLAR};

// Holds parameters that depend on the level, so an event using this run needs a real gid.
Fields LevelEnd() {
    return {
        BUFFS_APPLIED, PLAYER_UID, kTimeStamp, STAGE_NUMBER, LEVEL_NUMBER, LEVEL_PLAY_TYPE, LEVEL_GAME_MODE,
        IS_THIS_LEVEL_EVER_CLEARED,
    };
}

Fields Rater() {
    return {
        PLAYER_UID, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL, PREVIOUSLY_FAIL_COUNT, STAGE_NUMBER, LEVEL_NUMBER,
    };
}

// Quitting by the button is tested first and kept apart from losing; every remaining reason except
// Clear counts as "Failed".
const char* FinishedAs(GameFailResultReason reason) {
    if (reason == GameFailResultReason::UserManualQuitButton) return "Dropped";
    return reason == GameFailResultReason::Clear ? "Cleared" : "Failed";
}

}  // namespace

// Reports the time since the previous call and starts the next interval, so it should be called at
// each change of scene with the scene that is being left.
void AppEventManager::SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid) {
    const DateTime now = DateTime::Now();
    // The start is moved to now even when the check below drops the interval. After a dropped stay
    // of 700 seconds, the next stay of 30 is thus reported as 30 and not 730.
    const int seconds = Saturated(now - std::exchange(Box().dateTimeSpendStart, now));
    // Negative values arise when the clock is set back. Stays of 0 and 599 seconds are sent, and
    // 600 is dropped.
    if (seconds < 0 || seconds > kLongestSecondsSpent) return;
    Send({.name = "TIME_SPENT_M_2", .gid = gid, .sum = seconds}, {
        {"TIME_SPENT_IN_SECOND", seconds},
        {"WHERE", GetWhereSceneType(sceneTypeWhere)},
        ORIENTATION, STAGE_NUMBER, LEVEL_NUMBER, LEVEL_PLAY_TYPE, PLAYER_UID, DID_PLAYER_EVER_PAY,
        PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE, PLAYER_DAYS_SINCE_LAST_LOGIN, PLATFORM,
    });
}

void AppEventManager::SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid) {
    const int count = Box().GameUnMatchedMoveBlockCount;
    // A level without unmatched moves sends no event, so an average of the sum covers just the
    // levels that had some. The counter is not cleared here.
    if (count == 0) return;
    Send({.name = "MISC_PERFORM_UNMATCHED_MOVE_M", .gid = gid, .sum = count}, {
        {"HOW_MANY_TIMES", count},
        {"FINISHED_LEVEL_AS", FinishedAs(resultReason)},
        PLAYER_UID, STAGE_NUMBER, LEVEL_NUMBER, PLAYER_DAYS_SINCE_INSTALL, kHighestPlayable,
        {"USED_HOW_MANY_MOVES", Box().UsedMoveCount},
        PLAYER_DAYS_SINCE_LAST_LOGIN, kSpending,
    });
}

// Unlike the unmatched moves, a shuffleCount of 0 is still sent.
void AppEventManager::SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount) {
    Send({.name = "MISC_SHUFFLE_OCCURRED_M", .gid = gid, .sum = shuffleCount}, {
        LevelEnd(),
        {"HOW_MANY_TIMES", shuffleCount},
        Flag("DID_CLEAR", isClearStage),
        NUMBER_OF_ITEMS_USED,
    });
}

// Built, but not sent: it has no event name.
void AppEventManager::SendAppEventCreateSpecialBlock(int gid, bool isClearStage) {
    Collect(gid, {LevelEnd(), Flag("DID_CLEAR", isClearStage), NUMBER_OF_ITEMS_USED});
}

void AppEventManager::SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex) {
    // Index 1 gives "2*2 block +2". An index outside 0 to 2, such as -1, gives an empty text, and
    // the event is still sent.
    const char* booster = Pick(boosterTypeIndex, {"+3 MOVE", "2*2 block +2", "3*3 block +2"}, "");
    Send({.name = "PREBOOSTER_USED", .gid = gid}, {
        kPreBoosterPlayer, BUFFS_APPLIED,
        {"BOOSTER_TYPE", booster},
        LEVEL_NUMBER,
    });
}

// The booster is named by the caller's own text, whereas SendAppEventPreBoosterUsed looks it up by
// index.
void AppEventManager::SendAppEventPreBoosterPurchased(int gid, const std::string& boosterType) {
    Send({.name = "PREBOOSTER_PURCHASED", .gid = gid}, {
        kPreBoosterPlayer,
        {"BOOSTER_TYPE", boosterType},
        LEVEL_NUMBER,
    });
}

void AppEventManager::SendAppEventPreBoosterBuyAndStock() {
    // Goes straight to SendAppEvent because there are no parameters to collect; the sum of 1 lets
    // the total serve as a count.
    SendAppEvent("PREBOOSTER_BUY_AND_STOCK", 1, std::nullopt);
}

void AppEventManager::SendAppEventLevelRatingAnswer(int gid, bool isGood, int getStar) {
    // The sum is 1 for a good rating and 0 for a bad one, so its average is the share of good
    // answers.
    Send({.name = "LEVEL_RATING_ANSWER_M", .gid = gid, .sum = isGood}, {
        Rater(),
        {"HOW_MANY_STARS", getStar},
        {"WHAT_BUTTON_CLICKED", isGood ? "GOOD" : "BAD"},
    });
}

void AppEventManager::SendAppEventLevelRatingConversionRate(int gid, bool isRespond, int getStar) {
    // Here the sum marks whether the player answered at all, so its average is the response rate
    // and says nothing about the verdict.
    Send({.name = "LEVEL_RATING_CONVERSION_RATE_M", .gid = gid, .sum = isRespond}, {
        Rater(),
        Flag("DID_PLAYER_RESPOND", isRespond),
        {"HOW_MANY_STARS", getStar},
    });
}

// Built, but not sent: it has no event name.
void AppEventManager::SendAppEventGameComplete(int gid, int initialCoin, int initialMoveCount, bool paidBefore,
                                               bool paidDuring, bool isLevelCleared, bool hadEnteredShop,
                                               int purchaseMoveCoin, int purchaseMoveAD, int iapCount, float iapAmount,
                                               int coinProductPurchaseCount, int usedBoosterCount, int leftMoveCount,
                                               int leftLevelGoalCount, int starCount) {
    // LEVEL_NUMBER is the one entry here that uses gid; the rest come from the arguments or from
    // common parameters that need no level.
    Collect(gid, {
        PLAYER_UID, PLATFORM, VERSION_MOBILE_CLIENT, DEVICE_ID,
        Flag("PAID_BEFORE_LEVEL", paidBefore),
        Flag("PAID_DURING_LEVEL", paidDuring),
        LEVEL_NUMBER,
        {"INITIAL_COIN", initialCoin},
        {"INITIAL_MOVE_COUNT", initialMoveCount},
        Flag("LEVEL_CLEARED", isLevelCleared),
        Flag("SHOP_ENTERED", hadEnteredShop),
        {"PURCHASE_MOVE_COIN", purchaseMoveCoin},
        {"PURCHASE_MOVE_AD", purchaseMoveAD},
        {"IAP_COUNT", iapCount},
        {"IAP_AMOUNT", iapAmount},
        {"COIN_PRODUCT_COUNT", coinProductPurchaseCount},
        {"USED_BOOSTER_COUNT", usedBoosterCount},
        {"LEFT_MOVE_COUNT", leftMoveCount},
        {"LEFT_GOAL_LIST", leftLevelGoalCount},
        {"STAR_COUNT", starCount},
    });
}
// clang-format on

}  // namespace hm
