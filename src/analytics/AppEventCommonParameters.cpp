/*
 * Turns parameter types into the values that an analytics event carries. The setters ask one of
 * two ValueOf overloads, which read the player's profile, the session's counters, the settings and
 * the clock at the moment of the call, and store the answer under the enumerator's own name. A
 * type without a case gives no value, and its key is then not written. The name and duration
 * helpers at the end serve the two switches as well, and answer with a fixed text or a negative
 * marker where there is nothing to report.
 */
#include "analytics/AppEventCommonParameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "analytics/AppEventManager.h"
#include "analytics/services/BuildNumber.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/Utils.h"
#include "frame/helpers/Saturated.h"
#include "frame/helpers/TextHelpers.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/tables/ServerDataTable.h"
#include "level/MapData.h"
#include "platform/data/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/EnumNames.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/Preferences.h"

namespace hm::AppEventCommonParameters {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 24 * kSecondsPerHour;

// What is reported in place of a span of time.
constexpr int kNever = -1;
// Real spans are zero or more, so negative numbers are free to act as markers. The two for a
// moment later than the clock differ, which tells hours from days in the report.
constexpr int kHoursInFuture = -100;
constexpr int kDaysInFuture = -101;

// Each culture's abbreviated day names from Sunday on, as it writes them; the report upper-cases them. A language
// without a row is reported in English.
struct CultureDays {
    SystemLanguage language;
    std::array<std::string_view, 7> names;
};
// clang-format off
constexpr std::array kCultureDays{
    CultureDays{SystemLanguage::English,            {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
    CultureDays{SystemLanguage::Korean,             {"일", "월", "화", "수", "목", "금", "토"}},
    CultureDays{SystemLanguage::Japanese,           {"日", "月", "火", "水", "木", "金", "土"}},
    CultureDays{SystemLanguage::French,             {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."}},
    CultureDays{SystemLanguage::Italian,            {"dom", "lun", "mar", "mer", "gio", "ven", "sab"}},
    CultureDays{SystemLanguage::German,             {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."}},
    CultureDays{SystemLanguage::Spanish,            {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"}},
    CultureDays{SystemLanguage::Russian,            {"вс", "пн", "вт", "ср", "чт", "пт", "сб"}},
    CultureDays{SystemLanguage::Indonesian,         {"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"}},
    CultureDays{SystemLanguage::Portuguese,         {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "sáb."}},
    CultureDays{SystemLanguage::Arabic,             {"الأحد", "الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت"}},
    CultureDays{SystemLanguage::ChineseSimplified,  {"周日", "周一", "周二", "周三", "周四", "周五", "周六"}},
    CultureDays{SystemLanguage::ChineseTraditional, {"週日", "週一", "週二", "週三", "週四", "週五", "週六"}},
    CultureDays{SystemLanguage::Thai,               {"อา.", "จ.", "อ.", "พ.", "พฤ.", "ศ.", "ส."}},
    CultureDays{SystemLanguage::Finnish,            {"su", "ma", "ti", "ke", "to", "pe", "la"}},
    CultureDays{SystemLanguage::Dutch,              {"zo", "ma", "di", "wo", "do", "vr", "za"}},
    CultureDays{SystemLanguage::Turkish,            {"Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"}},
    CultureDays{SystemLanguage::Vietnamese,         {"CN", "Th 2", "Th 3", "Th 4", "Th 5", "Th 6", "Th 7"}},
    CultureDays{SystemLanguage::Ukrainian,          {"нд", "пн", "вт", "ср", "чт", "пт", "сб"}},
    CultureDays{SystemLanguage::Polish,             {"niedz.", "pon.", "wt.", "śr.", "czw.", "pt.", "sob."}},
};
// clang-format on

// The names of an enumeration's first members, in their order.
constexpr std::array kPlatformNames{"N/A",           "Mobile Android",  "Mobile iOS",
                                    "Mobile Amazon", "Mobile OneStore", "Facebook Canvas"};
constexpr std::array kCoinCategoryNames{"N/A",         "In-Game Item",          "Life",        "Move+",
                                        "Daily Spin",  "Play Bonus Game",       "Event Popup", "Automatic Popup",
                                        "Pre Booster", "Daily Bonus Level Game"};
// The position is the enumerator's value. NONE at index 6 has to keep its place, or Move+5 and
// Move+1 would slide onto other members.
constexpr std::array kBoosterNames{"Magic Hammer",
                                   "HV Bomb",
                                   "Rainbow",
                                   "Pre Booster : Move+3",
                                   "Pre Booster : 4x1block+2",
                                   "Pre Booster : 3X3block+2",
                                   "NONE",
                                   "Move+5",
                                   "Move+1"};
constexpr std::array kItemNames{"Feature : Coin Spin", "Coin",
                                "Magic Hammer",        "Horizontal Bomb",
                                "Candy Pack",          "ETC",
                                "Vertical Bomb",       "PreBooster PlusMove",
                                "PreBooster 4x1 Pack", "PreBooster 3x3 Pack"};

template <class Enum>
std::string NameIn(std::span<const char* const> names, Enum member, const char* otherwise) {
    // The cast turns a negative member into a huge index, so one comparison covers both ends. With
    // six platform names, member 6 and member -1 both get the fallback.
    return std::size_t(member) < names.size() ? names[std::size_t(member)] : otherwise;
}

template <class Enum>
std::string NameOrNumber(Enum member) {
    // A value that has no enumerator name is reported as its digits, so it can still be told apart
    // from others.
    return EnumName(member).empty() ? std::to_string(int(member)) : std::string(EnumName(member));
}

const PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
const AppEventTempBox& Box() { return *AppEventManager::m_TempBox; }
std::string OrNotAvailable(const std::string& text) { return text.empty() ? "N/A" : text; }

std::string TodaysName() {
    SystemLanguage language = GlobalSetting::GetSystemLanguage();
    if (language == SystemLanguage::Chinese) language = SystemLanguage::ChineseSimplified;  // its default script
    const auto culture = std::ranges::find(kCultureDays, language, &CultureDays::language);
    // The fallback is the first row, so English has to stay at the front of the table.
    const CultureDays& days = culture == kCultureDays.end() ? kCultureDays.front() : *culture;
    return Strings::ToUpper(days.names.at(std::size_t(DateTime::Now().DayOfWeek())));
}

// Counts the midnights between two moments, not spans of 24 hours: 23:00 to 01:00 is 1, and 00:10
// to 23:50 of one day is 0. A start later than the end also gives 0, so callers that must report a
// future moment test for it first.
int CalendarDays(DateTime from, DateTime to) { return from < to ? int((to.Date() - from.Date()) / kSecondsPerDay) : 0; }

int HighestPlayableLevel() {
    const int level = Player().CurrentLevelNo;
    // At the last level the result goes one past it: with 500 levels, 500 becomes 501, so the
    // tests on a level's number below treat level 500 as cleared. The sum is made in double, where
    // it cannot overflow an int.
    return level == *ServerDataTable::MAX_LEVEL ? Saturated(level + 1.0) : level;
}

EventValue AveragePrice() {
    // Guards the division below. The result here is the int alternative of the value, while a real
    // average is a float.
    if (Player().PayCount < 1) return 0;
    // Rounded to one decimal: 10 dollars over 3 purchases is 3.33, scaled to 33.3, rounded to 33
    // and reported as 3.3.
    return float(std::round(double(Player().PayTotalDollar / float(Player().PayCount)) * 10) / 10);
}

int DaysSinceLastLogin() {
    // Tested before the first install, so a last login ahead of the clock is reported as such even
    // then. Without this test CalendarDays would give 0, which reads as today.
    if (DateTime::Now() < Player().lastLoginDateTime) return kDaysInFuture;
    return Player().IsFirstAppInstall ? kNever : GetDurationLocalDays(Player().lastLoginDateTime);
}

std::string DateOfInstall() {
    const DateTime date = Utils::UnixTimeStampToDateTime(Preferences::GetInt("WDate"));
    // The zero padding keeps the text at eight digits, so that sorting it as text sorts it by
    // date.
    return fmt::format("{:04}{:02}{:02}", date.Year(), date.Month(), date.Day());
}

// Rounded up to tens.
int SessionSeconds() {
    const double now = Utils::ConvertToTimestamp(DateTime::UtcNow());
    // 41 seconds make 4.1 tens, raised to 5 and reported as 50, while exactly 40 stays 40.
    return Saturated(std::ceil((now - AppEventManager::Instance().startTimeAfterLogin) / 10) * 10);
}

// Empty when the stored text is not a date, which both callers below report as kNever.
std::optional<DateTime> SessionEnd() { return DateTime::Parse(PlayerDataManager::GetSessionEndDateTimeString()); }

int HoursSinceSessionEnd() {
    const auto end = SessionEnd();
    if (!end) return kNever;
    const int hours = Saturated((DateTime::Now() - *end) / kSecondsPerHour);
    // One hour into the future would be -1 and pass for kNever, so negative hours get a marker of
    // their own.
    return hours < 0 ? kHoursInFuture : hours;
}

int DaysSinceSessionEnd() {
    const auto end = SessionEnd();
    if (!end) return kNever;
    // Compares the moments, not the days, so an end later today already counts as the future.
    return DateTime::Now() < *end ? kDaysInFuture : GetDurationLocalDays(*end);
}

std::optional<EventValue> ValueOf(ParamType type) {
    using enum ParamType;
    // The type of each returned expression picks the alternative that the sink receives: int,
    // float or string. Changing a field from int to float therefore changes the reported value's
    // type too.
    switch (type) {
        case TIME_STAMP_DAY: return TodaysName();
        case TIME_STAMP_TIME_IN_A_DAY:
            // The integer division drops the rest of the half hour: minute 47 becomes 1 * 30 = 30,
            // and minute 29 becomes 0.
            return fmt::format("{:02}:{:02}", DateTime::Now().Hour(), DateTime::Now().Minute() / 30 * 30);
        case PLATFORM: return GetPlatformName();
        case PLAYER_ITEM_REMAINS_MAGICHAMMER: return Player().BoosterCount[BoosterType::Hammer];
        case PLAYER_ITEM_REMAINS_CANDYBOMB: return Player().BoosterCount[BoosterType::Rainbow];
        case PLAYER_TOTAL_SPENT_IN_DOLLAR: return Player().PayTotalDollar;
        case PLAYER_TOTAL_PURCHASE_COUNT: return Player().PayCount;
        case PLAYER_AVERAGE_PRICE_PER_PURCHASE: return AveragePrice();
        case PLAYER_DAYS_SINCE_INSTALL: return GetDurationAfterAccountCreated();
        case PLAYER_DAYS_SINCE_LAST_PURCHASE:
            // Without a purchase there is no time to count from, so the stored stamp is not looked
            // at.
            return Player().PayCount == 0 ? kNever : GetDurationDays(Player().LastPayUnixTimeStamp);
        case PLAYER_DAYS_SINCE_LAST_LOGIN: return DaysSinceLastLogin();
        case PLAYER_DATE_OF_INSTALL: return DateOfInstall();
        case PLAYER_LEVEL_HIGHEST_PLAYABLE: return HighestPlayableLevel();
        case DID_PLAYER_EVER_PAY: return GetYesOrNo(Player().IsPayUser());
        case IS_FIRST_SESSION: return GetYesOrNo(Player().IsFirstSession);
        case SESSION_TIME_IN_SECONDS: return SessionSeconds();
        // Divides the seconds already rounded up to tens: 55 seconds count as 60 and so as one
        // full minute.
        case SESSION_TIME_IN_MINUTES: return SessionSeconds() / 60;
        case SESSION_COUNT_PLAY: return Box().sessionGamePlayCount;
        case SESSION_COUNT_CLEAR: return Box().sessionGameClearCount;
        case SESSION_COUNT_FAIL: return Box().sessionGameFailCount;
        case SESSION_SPENT_COIN: return Box().TotalSpentCoin;
        case SESSION_SPENT_INGAME_ITEMS: return Box().TotalSpendInGameItemsCount;
        // A square screen counts as portrait.
        case ORIENTATION: return Screen::Resolution().x > Screen::Resolution().y ? "Landscape" : "Portrait";
        case NEEDED_COINS_FOR_WHAT: return GetCoinCategroyString(Box().coinCategory);
        case WHERE: return GetWhereSceneType(SceneControlManager::Instance().CurrentSceneType);
        case OS_VERSION: return SystemServices::Current().Info().operatingSystem;
        case DEVICE_MODEL: return SystemServices::Current().Info().model;
        case SCREEN_RESOLUTION: return fmt::format("{}x{}", Screen::Resolution().x, Screen::Resolution().y);
        case PLAYER_HOURS_SINCE_LAST_SESSION_END: return HoursSinceSessionEnd();
        case PLAYER_DAYS_SINCE_LAST_SESSION_END: return DaysSinceSessionEnd();
        case VERSION_MOBILE_CLIENT:
            return GlobalSetting::ConfigData->AppVersion + "." + BuildNumber::GetJenkinsBuildVersion();
        case PREVIOUSLY_CLEARED_COUNT: return Box().prevGameClearCount;
        case PREVIOUSLY_FAIL_COUNT: return Box().prevGameFailCount;
        // Rests on the same empty name that the next case reports as N/A, so the two agree.
        case IS_ORGANIC_PRESUMABLY: return GetYesOrNo(adNetworkName->empty());
        case AD_NETWORK: return OrNotAvailable(*adNetworkName);
        case AD_CAMPAIGN_NAME: return OrNotAvailable(*adCampaignName);
        // Reads the balance as it is now, so it is the balance before the event only if the
        // parameter is set before the coins change.
        case PLAYER_COIN_BALANCE_BEFORE_EVENT: return Player().Coin;
        case DYNAMIC_BALANCING: return "NORMAL";
        case NUMBER_OF_ITEMS_USED: return int(Box().listUsedBoosterOrder.size());
        case DEVICE_ID: return PlayerDataManager::GetDeviceID();
        // These are written as a plain 0, so their keys stay in the event, unlike the types that
        // fall to the default.
        case PLAYER_LIFE_REMAINS:
        case PLAYER_NUMBER_OF_GAME_FRIENDS:
        case PLAYER_WATER_REMAINS_BEFORE_EVENT:
        case PLAYER_STARCANDY_REMAINS_BEFORE_EVNET:
        case PLAYER_RESOURCE_REMAINS_WATER:
        case PLAYER_RESOURCE_REMAINS_STARCANDY: return 0;
        default: return std::nullopt;
    }
}

std::optional<EventValue> ValueOf(ParamTypeIncGID type, int gid) {
    using enum ParamTypeIncGID;
    switch (type) {
        case LEVEL_NUMBER:
        case LEVEL_NUMBER_LAST_PLAYED: return gid;
        case LEVEL_GAME_MODE: return NameOrNumber(MapData::GetGoalTarget(gid));
        case LEVEL_PLAY_TYPE: return AppEventManager::GetLevelPlayType(gid);
        // The highest playable level is the one not yet cleared. With 12 as that level, 12 gives
        // YES here and NO in the next case, and 11 the reverse.
        case IS_FIRST_CLEAR: return GetYesOrNo(gid == HighestPlayableLevel());
        // A gid of -1 stands for no level and has to be caught first, since it is less than any
        // playable level and would give YES.
        case IS_THIS_LEVEL_EVER_CLEARED: return gid == -1 ? "N/A" : GetYesOrNo(gid < HighestPlayableLevel());
        default: return std::nullopt;
    }
}

}  // namespace

void SetParam(EventParameters& dicParam, ParamType paramType) {
    // Without a value the parameters stay as they were, including an earlier value under the same
    // key.
    if (auto value = ValueOf(paramType)) dicParam.Set(EnumName(paramType), std::move(*value));
}

void SetParamIncGID(EventParameters& dicParam, ParamTypeIncGID paramType, int gid) {
    if (auto value = ValueOf(paramType, gid)) dicParam.Set(EnumName(paramType), std::move(*value));
}

// The plain parameters go in before those of the level, and that is the order of new keys in the
// event. A type listed twice is worked out twice, and the later value replaces the earlier one in
// its place.
void SetCommonParamList(EventParameters& dicParam, std::span<const ParamType> paramList,
                        std::span<const ParamTypeIncGID> paramGidList, int gid) {
    for (const ParamType type : paramList) SetParam(dicParam, type);
    for (const ParamTypeIncGID type : paramGidList) SetParamIncGID(dicParam, type, gid);
}

// Gives kNever without a stored creation time and 0 on the day of creation. From the next calendar
// day on it counts spans of 24 hours begun since then, not midnights: 2 hours across midnight give
// 0.08 + 1, cut to 1, and 30 hours give 1.25 + 1, cut to 2.
int GetDurationAfterAccountCreated() {
    const int stored = Preferences::GetInt("WDate");
    if (stored <= 0) return kNever;
    const DateTime created = ConvertFormat::UnixTimeStampToDateTime(stored);
    return IsDifferentDay(created) ? int((DateTime::Now() - created) / kSecondsPerDay + 1) : 0;
}

int GetDurationDays(int oldUnixTimeStamp) {
    // Measured against the UTC clock, while GetDurationLocalDays uses the local one, so the two
    // can turn to a new day at different hours.
    return CalendarDays(Utils::UnixTimeStampToDateTime(oldUnixTimeStamp), DateTime::UtcNow());
}
int GetDurationLocalDays(DateTime oldDateTime) { return CalendarDays(oldDateTime, DateTime::Now()); }
// False for a moment in the future too, since its count of days is 0.
bool IsDifferentDay(DateTime oldDateTime) { return GetDurationLocalDays(oldDateTime) > 0; }

std::string GetPlatformName() { return NameIn(kPlatformNames, *GlobalSetting::storeMarket, "N/A"); }
std::string GetCoinCategroyString(CoinCategory category) { return NameIn(kCoinCategoryNames, category, "N/A"); }
std::string GetBoosterName(BoosterType boosterType) { return NameIn(kBoosterNames, boosterType, "NONE"); }
std::string GerServerItemNameForAppEvent(ServerItemIndex itemIndex) { return NameIn(kItemNames, itemIndex, "ETC"); }
std::string GetServerItemIndexName(ServerItemIndex itemIndex) { return NameOrNumber(itemIndex); }
std::string GetYesOrNo(bool value) { return value ? "YES" : "NO"; }

std::string GetWhereSceneType(SceneType sceneType) {
    if (sceneType == SceneType::Lobby) return "Lobby";
    return sceneType == SceneType::Game ? "In-game" : "Etc";
}

std::string GetServerItemRewardType(ServerItemIndex itemIndex, bool forStepSpin) {
    std::string name = GerServerItemNameForAppEvent(itemIndex);
    // The display name comes back in two cases only: ETC, which also covers members beyond the
    // table, and None in a step spin. Other items are reported by their enumerator's name, or by
    // their number if they have none.
    if (name == "ETC" || (itemIndex == ServerItemIndex::None && forStepSpin)) return name;
    return GetServerItemIndexName(itemIndex);
}

// The buff time has no effect on the text; the result is the same as that of V2.
std::string GetServerItemRewardTypeSpecific(ServerItemIndex itemIndex, int rewardCount, int /*buffTime*/) {
    return GetServerItemRewardTypeSpecificV2(itemIndex, rewardCount);
}

std::string GetServerItemRewardTypeSpecificV2(ServerItemIndex itemIndex, int rewardCount) {
    // The plus sign is part of the text, not of the number: 50 of the item at index 1 gives "Coin
    // +50", and a negative count would show both signs.
    return fmt::format("{} +{}", GerServerItemNameForAppEvent(itemIndex), rewardCount);
}

}  // namespace hm::AppEventCommonParameters
