/*
 * Turns life and push-notification moments into analytics events. Each sender hands Send a header
 * with the event name, in some cases with a gid and a sum, and a field list that mixes named
 * values with shared catalogue entries. Who opened a friend dialog and how a remote push started
 * the session are not parameters: they are read from Box(), so they must be set before the sender
 * runs. Local pushes carry just an index, which GetLocalNotiPushID turns into a readable ID.
 */
#include <cctype>

#include "analytics/events/Catalogue.h"

namespace hm {

using namespace catalogue;

// clang-format off
namespace {

Fields Friends(int count, int available) {
    return {{"NUMBER_OF_FRIENDS_TO_SEND", count}, {"NUMBER_OF_FRIENDS_AVAILABLE_TO_SEND", available}};
}

Fields PushPayload(const std::map<std::string, std::string>& dict) {
    Fields fields;
    for (const auto& entry : dict) {
        std::string key = "PUSH_JSON_PARAM_" + entry.first;
        // The parameter is unsigned char because toupper is undefined for negative values other
        // than EOF. Payload keys that differ only in case, such as "id" and "ID", both become
        // PUSH_JSON_PARAM_ID, and both are appended.
        std::ranges::transform(key, key.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        fields.emplace_back(key, entry.second);
    }
    return fields;
}

}  // namespace

void AppEventManager::SendAppEventLifeConsumed(PlayerAction playerAction, int gid) {
    // A consumed life counts as -1 in the sum, while a purchase counts the lives gained.
    Send({.name = "LIFE_CONSUMED_M", .gid = gid, .sum = -1}, {
        {"PLAYER_ACTION", Readable(playerAction)},
        LEVEL_NUMBER, STAGE_NUMBER, PLAYER_UID, kTimeStamp, PLAYER_TOTAL_PURCHASE_COUNT,
    });
}

void AppEventManager::SendAppEventLifePurchased(int getLife, int userCoinBefore, int price, int lastPlayedLevel) {
    Send({.name = "LIFE_PURCHASED_M", .gid = lastPlayedLevel, .sum = getLife}, {
        {"HOW_MANY_LIVES", getLife},
        {"PRICE_IN_COIN", price},
        TriState("DID_CLEAR_LAST_PLAYED_LEVEL", Box().didClearLastPlayedLevel),
        STAGE_NUMBER_LAST_PLAYED, LEVEL_NUMBER_LAST_PLAYED, CoinsBefore(userCoinBefore), PLAYER_LIFE_REMAINS,
        PLAYER_DAYS_SINCE_INSTALL, kHighestPlayable, kSpending, PLAYER_UID, kTimeStamp,
    });
}

void AppEventManager::SendAppEventLifeNoMoreLives(int lastPlayedLevel) {
    Send({.name = "LIFE_NO_MORE_LIVES_M", .gid = lastPlayedLevel}, {
        PLAYER_UID, kSpending, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE, PLAYER_DAYS_SINCE_LAST_LOGIN,
        kHighestPlayable, STAGE_NUMBER_LAST_PLAYED, LEVEL_NUMBER_LAST_PLAYED,
        {"COUNT_FAIL_STREAK", Box().countFailStreak},
        kSession,
    });
}

void AppEventManager::SendAppEventLifeRequestToFriends(int requestCount, int requestAvailableCount, int isAll,
                                                       bool isManualSelect) {
    // When isAll is -1 the manual-selection field reads N/A and isManualSelect is ignored.
    Send({.name = "LIFE_REQUEST_SENT_M", .sum = requestCount}, {
        PLAYER_DAYS_SINCE_INSTALL, WHERE, PLAYER_STAGE_HIGHEST_PLAYABLE, SESSION_COUNT_PLAY, DID_PLAYER_EVER_PAY,
        kTimeStamp, PLAYER_UID,
        {"ACCESSED_BY", Readable(Box().askLifeAccessedBy)},
        TriState("IS_ALL_OPTION_SELECTED", isAll),
        {"DID_SELECTED_FRIENDS_MANUALY", isAll == -1 ? "N/A" : GetYesOrNo(isManualSelect)},
        Friends(requestCount, requestAvailableCount),
    });
}

void AppEventManager::SendAppEventLifeSendSent(int sentCount, int sentAvailableCount, int isCheckAll) {
    // Manual selection has no parameter of its own here. It is derived as the opposite of
    // isCheckAll: 0 picks YES, 1 picks NO, and -1 lies outside the list and gives N/A.
    Send({.name = "LIFE_SEND_SENT_M", .sum = sentCount}, {
        PLAYER_DAYS_SINCE_INSTALL, PLAYER_STAGE_HIGHEST_PLAYABLE, DID_PLAYER_EVER_PAY, kTimeStamp, PLAYER_UID,
        {"ACCESSED_BY", Readable(Box().sendLifeAccessedBy)},
        TriState("IS_ALL_OPTION_SELECTED", isCheckAll),
        {"DID_SELECTED_FRIENDS_MANUALY", Pick(isCheckAll, {"YES", "NO"}, "N/A")},
        Friends(sentCount, sentAvailableCount),
    });
}

void AppEventManager::SendAppEventPushRemoteNoti(const std::string& pushId, const std::string& title,
                                                 const std::string& message,
                                                 const std::map<std::string, std::string>& dict) {
    // Built up front, but added to the event only when the push resumed a session.
    const Fields player = {
        kHighestPlayable, DID_PLAYER_EVER_PAY, kSpending, PLAYER_UID, PLAYER_LOGGED_IN_AS,
        PLAYER_DAYS_SINCE_LAST_PURCHASE,
    };
    Send({.name = "PUSH_NOTI_GLOBAL_OPENED_M"}, {
        {"PUSH_ID", pushId.empty() ? "N/A" : pushId},
        {"PUSH_TITLE", title},
        {"PUSH_MESSAGE", message},
        PushPayload(dict),
        {"SESSION_STARTED_AS", Readable(Box().remotePushAs)},
        When(Box().remotePushAs == SessionStartedAs::Resumed, player),
        PLAYER_DAYS_SINCE_INSTALL, kTimeStamp, PLATFORM, kSinceLastSession,
    });
}

void AppEventManager::SendAppEventPushNoti(int index, const std::string& message) {
    Send({.name = "PUSH_NOTI_LOCAL_OPENED_M"}, {
        {"PUSH_ID", GetLocalNotiPushID(index)},
        {"PUSH_MESSAGE", message},
        kHighestPlayable, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE, kSpending,
        kTimeStamp, PLAYER_UID, PLAYER_LOGGED_IN_AS, PLATFORM, kSinceLastSession,
    });
}

std::string AppEventManager::GetLocalNotiPushID(int index) {
    // Indices 1 to 4 give RETENTION_D00 to RETENTION_D03; 104 to 128 below carry on with D04 to
    // D28.
    if (index >= 1 && index <= 4) return fmt::format("RETENTION_D{:02}", index - 1);
    // 6 and 7 pick from the list, and 8 falls past its end to LIFE_RESTORED_FULL.
    if (index >= 6 && index <= 8) return Pick(index - 6, {"LIFE_RESTORED_1", "LIFE_LEFT_INBOX"}, "LIFE_RESTORED_FULL");
    if (index >= 104 && index <= 128) return fmt::format("RETENTION_D{:02}", index - 100);
    // Integer division groups the remaining indices by hundreds: 200 to 299 is lunch, 300 to 399
    // dinner, 400 to 499 bed time. The two empty entries keep those positions aligned, so 5 or 150
    // yields an empty ID, as does 500.
    return Pick(index / 100, {"", "", "ENGAGEMENT_LUNCH_TIME", "ENGAGEMENT_DINNER_TIME", "ENGAGEMENT_BED_TIME"}, "");
}
// clang-format on

}  // namespace hm
