/*
 * Restores the stored counters when the manager starts and passes finished events to the attached
 * sink. SendAppEvent either drops an event or adds the client version and delivers it; with no
 * sink attached, nothing leaves. The text helpers are static and turn enumerator names into the
 * wording of the reports.
 */
#include "analytics/AppEventManager.h"

#include <algorithm>

#include "economy/profile/LocalDataString.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/Utils.h"
#include "frame/settings/GlobalSetting.h"
#include "platform/data/Strings.h"
#include "platform/scene/EnumNames.h"
#include "platform/storage/Preferences.h"

namespace hm {
namespace {

// Nobody comes by this many of one booster honestly.
constexpr int kCheaterBoosterCount = 1000;

// A borrowed pointer that nothing here deletes, so the sink must outlive its use.
PerLaunch<AnalyticsSink*> attachedSink;

int Stored(StringIndex key, int fallback = 0) { return Preferences::GetInt(LocalDataString::GetString(key), fallback); }

}  // namespace

void AppEventManager::AttachSink(AnalyticsSink* sink) { attachedSink = sink; }

// Not left to the start step: an event may be built in the very frame in which the manager is made.
void AppEventManager::Awake() {
    MonoSingleton::Awake();
    startTimeAfterLogin = Utils::ConvertToTimestamp(DateTime::UtcNow());

    AppEventTempBox& box = *m_TempBox;
    // The flags are stored as integers, and only exactly 1 reads as true.
    box.IsFirstLevelFail = Preferences::GetInt("FirstLevelFail") == 1;
    box.IsFirstLifeZero = Preferences::GetInt("FirstLifeZero") == 1;
    box.countFailStreak = Preferences::GetInt("CountFailStreak");
    box.DungeonOpenCount = Stored(StringIndex::OCCDungeonOpenCount);
    box.FirstGetTokenTime = Stored(StringIndex::OCCFirstGetTokenTime);
    box.TokenCountSwitch = Stored(StringIndex::OCCTokenCountSwitch) == 1;
    // The one counter that starts at 1 when nothing is stored; the others start at 0.
    box.LevelCountForTokenTime = Stored(StringIndex::OCCLevelCountForTokenTime, 1);
    box.DungeonLevelPlayCount = Stored(StringIndex::OCCDungeonLevelPlayCount);
    box.DungeonLevelFailCount = Stored(StringIndex::OCCDungeonLevelFailCount);
    box.MidRewardCountInDungeon = Stored(StringIndex::OCCMidRewardCountInDungeon);
    box.MidRewardCountInEvent = Stored(StringIndex::OCCMidRewardCountInEvent);
    box.MidRewardFailedCount = Stored(StringIndex::OCCMidRewardFailedCount);
}

void AppEventManager::SendAppEvent(std::string_view appEventName, std::optional<float> valueToSum,
                                   std::optional<EventParameters> parameters) {
    // An absent parameter set is dropped, but one that is present and empty still goes out.
    if (isCheater || !parameters || *GlobalSetting::IsMapTool || !*attachedSink) return;
    parameters->Set("VERSION_MOBILE_CLIENT", GlobalSetting::ConfigData->AppContentVersion);
    Guarded(typeid(AnalyticsSink), [&] { (*attachedSink)->Receive(appEventName, valueToSum, *parameters); });
}

void AppEventManager::CheckCheater() {
    // Assigned afresh on each call, so the flag clears again once every count is below the limit:
    // 999 passes, 1000 does not.
    isCheater = std::ranges::any_of(PlayerDataManager::Instance().BoosterCount,
                                    [](int count) { return count >= kCheaterBoosterCount; });
}

std::string AppEventManager::GetLogTypeString(std::string_view enumString) {
    if (enumString == "NULL" || enumString == "NULL_") return "N/A";
    std::string text = Strings::ReplaceAll(enumString, "_", " ");
    // Underscores must already be spaces here, because the patterns include the spaces around the
    // letter.
    for (const auto& [letter, sign] : {std::pair{" x ", ":"}, {" y ", "-"}, {" z ", "+"}}) {
        text = Strings::ReplaceAll(text, letter, sign);
    }
    // Compares the untouched name, since text has already been rewritten.
    if (enumString == EnumName(FacebookLoginFromWhere::Auto_Popup__x__Cleared_Level_)) {
        // The LL makes the subtraction 64 bits wide, so it cannot overflow an int.
        text += std::to_string(PlayerDataManager::Instance().CurrentLevelNo - 1LL);
    }
    return text;
}

std::string AppEventManager::GetLevelPlayType(int gid) {
    return GetLogTypeString(EnumName(gid > 0 ? LevelPlayType::Normal : LevelPlayType::NULL_));
}

}  // namespace hm
