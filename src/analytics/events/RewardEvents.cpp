/*
 * Reports what players receive from the daily spin, random boxes and event spins. Item identifiers
 * are translated into reward type names before sending, except for the event spin, whose caller
 * passes the type as text. The daily and event spins also read live player state, so the moment of
 * the call affects what is reported.
 */
#include "analytics/events/Catalogue.h"

namespace hm {

using namespace catalogue;

// clang-format off
namespace {

constexpr double kSecondsPerDay = 86'400;
constexpr int kSeasonSpinCoins = 50;

constexpr std::array kBoxOpener{PLAYER_UID, DID_PLAYER_EVER_PAY, PLATFORM, SESSION_TIME_IN_MINUTES, PLAYER_LOGGED_IN_AS,
                                TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY};

}  // namespace

void AppEventManager::SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, int iid, int /*rewardValue*/,
                                                          bool spinByCoin) {
    // Call this before lastRecvDailyBonusDateTime is moved to the present, or the gap comes out
    // near zero. The division keeps fractions: 129,600 seconds give 1.5 days, and the sum receives
    // that value.
    const double days = (DateTime::Now() - Player().lastRecvDailyBonusDateTime) / kSecondsPerDay;
    Send({.name = "DAILY_SPIN_COLLECTED", .sum = days}, {
        {"DAYS_SINCE_LAST_BONUS_COLLECTED", Saturated(days)},
        {"REWARD_INDEX", spinIndex},
        {"REWARD_TYPE", GetServerItemRewardType(ServerItemIndex(iid), true)},
        kHighestPlayable, DID_PLAYER_EVER_PAY,
        {"ACCESSED_BY", isAutoPopup ? "Automatic Popup" : "Icon in Lobby"},
        PLAYER_DAYS_SINCE_INSTALL, kTimeStamp, PLAYER_UID, PLAYER_COIN_BALANCE_BEFORE_EVENT, SESSION_TIME_IN_SECONDS,
        {"SPIN_TYPE", spinByCoin ? "Coin" : "Free"},
    });
}

void AppEventManager::SendAppEventRandomBoxResult(int howManyBoxesOpened, int /*gid*/, bool /*openByCoin*/,
                                                  int /*ownedCoin*/, ServerItemIndex iid, int rewardValue,
                                                  bool allOpen) {
    // The sum is 1 for exactly two opened boxes; one or three give 0. The unnamed parameters have
    // no effect on the event.
    Send({.name = "RANDOMBOX_CONVERSION_M", .sum = howManyBoxesOpened == 2}, {
        kBoxOpener,
        {"HOW_MANY_BOXES_OPENED", howManyBoxesOpened},
        Flag("USED_ALL_OPEN", allOpen),
        {"REWARD_TYPE", GetServerItemRewardType(iid, true)},
        {"REWARD_TYPE_SPECIFIC", GetServerItemRewardTypeSpecific(iid, rewardValue)},
    });
}

void AppEventManager::SendAppEventRandomBoxClosedByX() {
    Send({.name = "RANDOMBOX_CLOSED_BY_X"}, {kBoxOpener, kHighestPlayable});
}

void AppEventManager::SendAppEventSeansonSpinEventCollected(const std::string& eventName, int gid, int retryCount,
                                                            int spinIndex, const std::string& rewardType) {
    // The balance is compared at the time of the call: 49 coins report "50 Coin Under Spin", 50 or
    // more "50 Coin Up Spin". A retryCount of 0 marks the free spin, and any other count a paid
    // one.
    Send({.name = "COMMONEVENT_SPIN_COLLECTED", .gid = gid}, {
        DID_PLAYER_EVER_PAY, PLATFORM, PLAYER_COIN_BALANCE_BEFORE_EVENT, LEVEL_NUMBER,
        {"COMMONEVENT_SPIN_COUNT", retryCount},
        {"COMMONEVENT_SPIN_TYPE", Player().Coin < kSeasonSpinCoins ? "50 Coin Under Spin" : "50 Coin Up Spin"},
        {"COMMONEVENT_ITEM_INDEX", spinIndex},
        {"COMMONEVENT_NAME", eventName},
        {"SPIN_TYPE", retryCount != 0 ? "Coin" : "Free"},
        {"COMMONEVEBT_SPIN_REWARD_TYPE", rewardType},
    });
}
// clang-format on

}  // namespace hm
