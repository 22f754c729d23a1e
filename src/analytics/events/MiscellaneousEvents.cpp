/*
 * Reports events that belong to no larger feature: map clicks, shortcuts, update prompts,
 * promotions, the quit popup and the age gate. Field groups needed by several senders are kept as
 * local constants or, for the two quit events, in Leaver(), so that related events stay
 * comparable. Several senders reduce a yes-or-no outcome to a sum of 1 or 0, which makes the total
 * of the sums a count of conversions. Most only read state, but the update popup sender also
 * clears a flag in Box().
 */
#include "analytics/events/Catalogue.h"
#include "frame/settings/GlobalSetting.h"

namespace hm {

using namespace catalogue;

// clang-format off
namespace {

// Upper limit for a reported age; larger answers are reported as this value.
constexpr int kOldestAge = 100;

constexpr std::array kActivity{SESSION_TIME_IN_SECONDS, SESSION_COUNT_PLAY, SESSION_COUNT_FAIL, PLAYER_LIFE_REMAINS};
constexpr std::array kAgeGate{DEVICE_MODEL, DID_PLAYER_EVER_PAY, IS_FIRST_SESSION, PLAYER_LEVEL_HIGHEST_PLAYABLE,
                              OS_VERSION, PLATFORM};

// A function rather than a constant array, so the list is assembled anew for both the quit attempt
// and the response to the popup.
Fields Leaver() {
    return {
        PLAYER_UID, PLAYER_LOGGED_IN_AS, PLAYER_DAYS_SINCE_INSTALL, PLAYER_HOURS_SINCE_LAST_SESSION_END,
        kHighestPlayable, DID_PLAYER_EVER_PAY, kSpending, SESSION_TIME_IN_MINUTES, SESSION_COUNT_PLAY, kTimeStamp,
    };
}

}  // namespace

void AppEventManager::SendAppEventMISCWorldMapObjectClicked(int episodeNo, const std::string& clickedObjectName) {
    Send({.name = "MISC_WORLD_MAP_OBJECT_CLICKED_M"}, {
        PLAYER_UID, PLAYER_STAGE_HIGHEST_PLAYABLE,
        {"EPISODE_NUMBER", episodeNo},
        {"OBJECT_NUMBER", clickedObjectName},
        kActivity,
    });
}

void AppEventManager::SendAppEventMISCUseIOSShortcutItemMenu(int shortCutIndex) {
    // Position 0 is a null placeholder, so shortcuts count from 1: 1 is "Play Now" and 3 is "Star
    // Ranking". Index 0 and anything outside the list give null, and no event is sent.
    const char* name = Pick(shortCutIndex, {nullptr, "Play Now", "Message Center", "Star Ranking"}, nullptr);
    if (!name) return;
    Send({.name = "MISC_IOS_SHORTCUT_MENU_START_M"}, {
        PLAYER_UID, PLAYER_STAGE_HIGHEST_PLAYABLE, kActivity,
        {"SHORT_CUT_MENU_NAME", name},
    });
}

void AppEventManager::SendAppEventMISCExceptionMascotsTreeTutorial() {
    Send({.name = "MISC_TREE_TUTORIAL_PROBLEM_M"}, {
        PLAYER_UID, PLAYER_DAYS_SINCE_INSTALL, PLAYER_COIN_BALANCE_BEFORE_EVENT, kHighestPlayable, SESSION_COUNT_PLAY,
        PLAYER_RESOURCE_REMAINS_WATER, PLAYER_RESOURCE_REMAINS_STARCANDY,
    });
}

void AppEventManager::SendAppEventMISCUpdatePopup(bool DidPushUpdateButton) {
    // The bool becomes the sum: 1 if the button was pushed, 0 if the popup was dismissed without
    // it.
    Send({.name = "MISC_UPDATE_POPUP_M", .sum = DidPushUpdateButton}, {
        PLAYER_LOGGED_IN_AS, kTimeStamp, PLATFORM,
        Flag("IS_FORCED_UPDATE", Box().forceUpdate),
        Flag("DID_PUSH_UPDATE_BUTTON", DidPushUpdateButton),
    });
    // Cleared as part of reporting, so a caller that still needs to know whether the popup was
    // open must read the flag before this call.
    Box().isOpenedUpdatePopup = false;
}

void AppEventManager::SendAppEventMISCUnexpectedRewardItem(int rewardItemIndex, ItemEarnedBy earnedBy) {
    // ConfigData is dereferenced while the fields are built, so the configuration must be in place
    // before this is called. The item index is sent as text, not as a number.
    Send({.name = "MISC_UNEXPECTED_REWARD_M"}, {
        PLAYER_UID, PLAYER_DAYS_SINCE_INSTALL, PLAYER_LOGGED_IN_AS, kHighestPlayable, DID_PLAYER_EVER_PAY, PLATFORM,
        {"WHAT_FEATURE", MemberName(earnedBy)},
        {"INDEX", std::to_string(rewardItemIndex)},
        {"SPECIFIC_APP_VERSION", GlobalSetting::ConfigData->AppVersion},
    });
}

void AppEventManager::SendAppEventMISCOfflinePlayOccured(int playOfflineCount) {
    Send({.name = "MISC_OFFLINE_PLAY_OCCURED_M", .sum = playOfflineCount}, {
        PLAYER_LOGGED_IN_AS, kHighestPlayable, DID_PLAYER_EVER_PAY, PLAYER_UID, PLATFORM,
        {"HOW_MANY_PLAYS_OFFINE", playOfflineCount},
    });
}

void AppEventManager::SendAppEventTarnwickCrossPromotionConversionRate(bool isClose, const std::string& accessBy) {
    // isClose is inverted for the sum: closing the popup counts 0, and going on to the download
    // counts 1.
    Send({.name = "CROSS_PROMOTION_CONVERSION_RATE_M", .sum = !isClose}, {
        PLAYER_UID, DID_PLAYER_EVER_PAY, SESSION_COUNT_PLAY, PLAYER_DAYS_SINCE_INSTALL, kHighestPlayable,
        kSinceLastSession, PLATFORM, PLAYER_LOGGED_IN_AS, PLAYER_COIN_BALANCE_BEFORE_EVENT,
        {"ACCESSED_BY", accessBy},
        {"CROSSPROMOTION_STEP_REACHED", isClose ? "1. Popup Opened" : "2.Clicked Download Button"},
    });
}

void AppEventManager::SendAppEventMISCUpdateSlideConversionRate(bool DidUpdate, const std::string& storeVersion) {
    // Showing the slide and pushing its button share one event name; the sum and the numbered step
    // tell them apart.
    Send({.name = "MISC_UPDATE_SLIDE_CONVERSION_RATE_M", .sum = DidUpdate}, {
        PLAYER_UID, PLAYER_DAYS_SINCE_INSTALL, kHighestPlayable, PLATFORM, PLAYER_LOGGED_IN_AS, DID_PLAYER_EVER_PAY,
        {"UPDATED_COMPLETED_STEP_REACHED", DidUpdate ? "2. Push Update Button" : "1. Update Slide Shown"},
        {"VERSION_MOBILE_LATEST", storeVersion},
    });
}

void AppEventManager::SendAppEventMISCTryToQuitByBackButton() {
    Send({"MISC_TRY_TO_QUIT_BY_BACK_BUTTON_M"}, Leaver());
}

void AppEventManager::SendAppEventMISCPlayerRespondToQuitPopup(const std::string& respond) {
    // "Quit" and "Back Button" both count as leaving and give a sum of 1. The comparison is exact,
    // so any other wording, even "quit", gives 0; the response itself is still sent as received.
    Send({.name = "MISC_PLAYER_RESPOND_TO_QUIT_POPUP_M", .sum = respond == "Quit" || respond == "Back Button"}, {
        Leaver(),
        {"PLAYER_RESPONSE", respond},
    });
}

void AppEventManager::SendAppEventBlockFestivalVoteConversionRate(bool voted, const std::string& targetGameName) {
    // The game's name is reported only for a vote; otherwise the step is "Popup Closed" and
    // targetGameName goes unused.
    Send({.name = "BLOCK_FESTIVAL_VOTE_CONVERSION_RATE", .sum = voted}, {
        DID_PLAYER_EVER_PAY, SESSION_COUNT_PLAY, PLAYER_DAYS_SINCE_INSTALL, PLAYER_LEVEL_HIGHEST_PLAYABLE,
        kSinceLastSession, PLATFORM, PLAYER_COIN_BALANCE_BEFORE_EVENT,
        {"CROSSPROMOTION_STEP_REACHED", voted ? "Vote : " + targetGameName : "Popup Closed"},
    });
}

void AppEventManager::SendAppEventBlockFestivalDownloadConversionRate(bool downloaded,
                                                                      const std::string& targetGameName) {
    SendAppEventBlockFestivalVoteConversionRate(downloaded, targetGameName);
}

void AppEventManager::SendAppEventAgeGateStart() {
    Send({.name = "PLAYER_AGE_GATE_START"}, {kAgeGate});
}

void AppEventManager::SendAppEventAgeGateResponse(int age) {
    // An age outside 0 to 100 is moved to the nearest limit rather than dropped: 130 is sent as
    // 100 and -5 as 0.
    Send({.name = "PLAYER_AGE"}, {kAgeGate, {"PLAYER_AGE", std::clamp(age, 0, kOldestAge)}});
}
// clang-format on

}  // namespace hm
