/*
 * Reports who the player is at the start of a session or day, where the install came from, and how
 * Facebook login and permission prompts went. Most values come from the catalogue, Player() and
 * Box() at the time of the call. The session start also derives an advertising score through
 * AdsLoyalty, and the two permission senders share one parameter list.
 */
#include "analytics/events/Catalogue.h"

namespace hm {

using namespace catalogue;

// clang-format off
namespace {

// How many advertisements a day the player watches; when it is less than one, minus the days to an advertisement.
int AdsLoyalty() {
    constexpr int kNeverWatched = -1000;
    const int ads = Player().adsCount;
    const int days = GetDurationAfterAccountCreated();
    // Comes first because days is a divisor below. An account created today therefore scores 0,
    // whatever its advertisement count.
    if (days == 0) return 0;
    // Guards the other division, and gives players without advertisements a strongly negative
    // score.
    if (ads == 0) return kNeverWatched;
    // Integer division drops the remainder: 10 advertisements in 4 days give 2, while 4 in 10 days
    // give -2. The positive branch needs more advertisements than days, so 5 in 5 days give -1.
    return ads > days ? ads / days : -(days / ads);
}

constexpr std::array kPermissionParameters{PLAYER_LEVEL_HIGHEST_PLAYABLE, PLAYER_STAGE_HIGHEST_PLAYABLE,
    DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, PLAYER_UID,
    SESSION_TIME_IN_SECONDS};

}  // namespace

void AppEventManager::SendAppEventDailyPlayerStatus() {
    // The coin balance doubles as the event's sum.
    Send({.name = "DAILY_PLAYER_STATUS_M_2", .sum = Player().Coin}, {
        PLAYER_UID, PLAYER_LOGGED_IN_AS, PLATFORM, PLAYER_COIN_BALANCE_BEFORE_EVENT, kSpending,
        PLAYER_AVERAGE_PRICE_PER_PURCHASE, PLAYER_DAYS_SINCE_LAST_PURCHASE, PLAYER_DAYS_SINCE_INSTALL,
        PLAYER_LEVEL_HIGHEST_PLAYABLE, PLAYER_DATE_OF_INSTALL, PLAYER_STAGE_HIGHEST_PLAYABLE, DID_PLAYER_EVER_PAY,
        PLAYER_ITEM_REMAINS_MAGICHAMMER, PLAYER_ITEM_REMAINS_CANDYCRANE, PLAYER_ITEM_REMAINS_CANDYBOMB,
        PLAYER_NUMBER_OF_GAME_FRIENDS, PLAYER_DAYS_SINCE_LAST_SESSION_END, PLAYER_RESOURCE_REMAINS_WATER,
        PLAYER_RESOURCE_REMAINS_STARCANDY,
    });
}

void AppEventManager::SendAppEventPlayerSessionStart(int durationHour, SessionStartedAs sessionStartedAs) {
    // Runs before the field list is built, so any player state it changes is reflected in this
    // event.
    CheckCheater();
    Send({.name = "PLAYER_SESSION_START_M"}, {
        PLATFORM, OS_VERSION, DEVICE_MODEL, SCREEN_RESOLUTION, PLAYER_UID, PLAYER_LOGGED_IN_AS, kSpending,
        PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE, PLAYER_DAYS_SINCE_LAST_LOGIN, kHighestPlayable,
        IS_FIRST_SESSION, DID_PLAYER_EVER_PAY, kTimeStamp,
        {"IS_PUSH_ALLOWED", "N/A"},
        {"PLAYER_HOURS_SINCE_LAST_SESSION_END", durationHour},
        {"SESSION_STARTED_AS", Readable(sessionStartedAs)},
        {"PLAYER_TOTAL_ADS_COUNT", Player().adsCount},
        {"ADS_LOYALTY", AdsLoyalty()},
    });
}

void AppEventManager::SendAppEventPlayerADSource() {
    Send({.name = "SEGMENT_UA_SOURCE_M"}, {
        IS_ORGANIC_PRESUMABLY, AD_NETWORK, AD_CAMPAIGN_NAME, PLATFORM, PLAYER_UID, PLAYER_LOGGED_IN_AS,
        PLAYER_DATE_OF_INSTALL, DID_PLAYER_EVER_PAY,
    });
}

void AppEventManager::SendAppEventLoginWithFacebook() {
    // The order matters, since loggedInType is used as the position: 0 is "Played as Guest" and 3
    // is "Existing Account". A value outside the list is reported as N/A.
    const auto types = {"Played as Guest", "Never Played Before", "Synced with Other FB ID", "Existing Account"};
    // Both flags test for "not 1", so 0 and any other value that is not 1 report the account as
    // new.
    Send({.name = "LOGGED_IN_WITH_FACEBOOK_ACCOUNT_M"}, {
        {"LOGGED_IN_TYPE", Pick(Box().loggedInType, types, "N/A")},
        Flag("IS_FACEBOOK_ACCOUNT_NEW", Box().isExistFacebookAcount != 1),
        Flag("IS_PLAYER_ACCOUNT_NEW", Box().isExistPlayerAccount != 1),
        {"FROM_WHERE", Readable(Box().fbLoginWhere)},
        kHighestPlayable, DID_PLAYER_EVER_PAY,
    });
}

// Built, but not sent: it has no event name.
void AppEventManager::SendAppEventGetPermissionFriendList(GetPermissionActionType actionType) {
    Collect(-1, {
        {"ACTION_TYPE", MemberName(actionType)},
        {"ACCESSED_BY", MemberName(Box().permissionAccessedBy)},
        kPermissionParameters,
    });
}

void AppEventManager::SendAppEventGetPermissionPublish(GetPermissionActionType actionType) {
    // An impression adds 1 and any other action subtracts 1, so the sums net out impressions
    // against responses.
    Send({.name = "FB_API_POPUP_POSTING_M", .sum = actionType == GetPermissionActionType::Impression ? 1 : -1}, {
        {"ACTION_TYPE", MemberName(actionType)},
        kPermissionParameters,
    });
}
// clang-format on

}  // namespace hm
