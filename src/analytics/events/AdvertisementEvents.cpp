/*
 * Reports rewarded and interstitial advertisements. Each method lays out one event as a table and
 * passes it to Send, which flattens the nested runs in the order written. The helpers at the top
 * supply the runs that several events share, so a change to one of them alters every event that
 * lists it. None of these events sets a level, so gid keeps its default of -1.
 */
#include "analytics/events/Catalogue.h"
#include "platform/storage/Preferences.h"

namespace hm {

using namespace catalogue;

// clang-format off
namespace {

Fields Viewer() {
    return {
        PLAYER_UID, DID_PLAYER_EVER_PAY, SESSION_COUNT_PLAY, PLAYER_DAYS_SINCE_INSTALL, kTimeStamp, kHighestPlayable,
        kSinceLastSession, WHERE,
    };
}

// Gives the general and the specific text for a reward. The count enters the text for lives, keys
// and coins, so Coin with 50 gives "Coin +50"; the other cases have fixed texts and ignore it.
std::pair<const char*, std::string> RewardTexts(AdRewardType type, int count) {
    using enum AdRewardType;
    switch (type) {
        case Life:
        case MessageLife: return {"Life", fmt::format("Life +{}", count)};
        case BonusLevelKey: return {"BounsKey", fmt::format("BounsKey +{}", count)};
        case Coin: return {"Coin", fmt::format("Coin +{}", count)};
        case ViralTime: return {"Time", "Time -10:00 "};
        case OneCoin: return {"OneCoinRetry", "OneCoinRetry"};
        case Help: return {"None", "None"};
        case Star: return {"Star, Cookie", "Star +1, Cookie +10"};
        case SpecificTime: return {"Time", "Time +5:00:00"};
        // Types without a case of their own, such as Package, end here with an empty specific
        // text.
        default: return {"Etc", ""};
    }
}

Fields Reward(AdRewardType type, int count) {
    const auto [general, specific] = RewardTexts(type, count);
    return {{"AD_REWARD_TYPE", general}, {"AD_REWARD_TYPE_SPECIFIC", specific}};
}

Field ShownToWhom(AdRewardType type) {
    using enum AdRewardType;
    // For other types When returns an empty run, so the key is left out of the event altogether
    // and not sent with a blank value.
    return When(type == Package || type == OneCoin || type == Help, {{"SHOWN_TO_WHOM", "ETC"}});
}

// The stored flag is read each time an event is built, so the answer depends on whether it is
// saved before or after the call.
Field EverWatched() { return Flag("DID_PLAYER_EVER_WATCH_AD", Preferences::GetBool("DID_PLAYER_EVER_WATCH_AD")); }

}  // namespace

// The caller passes no balance here, so the coins come from the common parameter and not from
// CoinsBefore.
void AppEventManager::SendAppEventAdCompleteSimple(AdAccessedBy adAccessedBy) {
    Send({.name = "REWARD_AD_WATCHING_COMPLETED_SIMPLE"}, {
        Viewer(), PLAYER_COIN_BALANCE_BEFORE_EVENT, PLATFORM, PLAYER_LOGGED_IN_AS,
        {"ACCESSED_BY", Readable(adAccessedBy)},
    });
}

// The life count is accepted but not reported; the coin balance is reported just as the caller
// gives it.
void AppEventManager::SendAppEventAdCompleted(int /*beforeLife*/, int beforeCoin, AdRewardType adRewardType,
                                              int rewardCount, AdAccessedBy adAccessedBy) {
    Send({.name = "REWARD_AD_WATCHING_COMPLETED_M_7"}, {
        Viewer(), PLATFORM, PLAYER_LOGGED_IN_AS, CoinsBefore(beforeCoin), ShownToWhom(adRewardType),
        {"ACCESSED_BY", Readable(adAccessedBy)},
        EverWatched(),
        Reward(adRewardType, rewardCount),
    });
}

void AppEventManager::SendAppEventAdWatchingFunnel(AdCompletedStepReached step, int popupOpenDurationTimeSec,
                                                   int /*beforeLife*/, int beforeCoin, AdRewardType adRewardType,
                                                   int rewardCount, AdAccessedBy adAccessedBy) {
    // The sum is 1 for the Completed step and 0 for the others, so its average over the events is
    // the share that reached completion.
    Send({.name = "REWARD_AD_CONVERSION_RATE_M_7", .sum = step == AdCompletedStepReached::Completed}, {
        Viewer(), PLATFORM, PLAYER_LOGGED_IN_AS, ShownToWhom(adRewardType), CoinsBefore(beforeCoin),
        {"TIME_ELAPSED_SINCE_POPUP_OPENED", popupOpenDurationTimeSec},
        EverWatched(),
        {"ACCESSED_BY", Readable(adAccessedBy)},
        Reward(adRewardType, rewardCount),
        {"AD_COMPLETED_STEP_REACHED", fmt::format("{}. {}", int(step), Readable(step))},
    });
}

void AppEventManager::SendAppEventShowIntetstitialAD(AdAccessedBy adAccessedBy) {
    Send({.name = "INTERSTITIAL_AD_WATCHING_M"}, {
        Viewer(), PLATFORM, PLAYER_LOGGED_IN_AS,
        {"ACCESSED_BY", Readable(adAccessedBy)},
    });
}
// clang-format on

}  // namespace hm
