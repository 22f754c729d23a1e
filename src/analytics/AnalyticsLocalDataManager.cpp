/*
 * Reads the record from the preferences once on waking and writes it back as JSON in the late
 * update, where the flag is cleared as it is tested, so several saves within a frame cost one
 * write.
 */
#include "analytics/AnalyticsLocalDataManager.h"

#include <fmt/core.h>

#include "platform/data/Json.h"
#include "platform/storage/Preferences.h"

namespace hm {

void from_json(const nlohmann::json& json, AnalyticsLocalData& record) {
    Json::ReadField(json, "successiveWinCount", record.successiveWinCount);
}

void AnalyticsLocalDataManager::Awake() {
    MonoSingleton::Awake();
    Data = Json::ReadRecord<AnalyticsLocalData>(Preferences::GetString(PrefsKey)).value_or(AnalyticsLocalData());
}

void AnalyticsLocalDataManager::LateUpdate() {
    if (!std::exchange(dirtyValue, false)) return;
    Preferences::SetString(PrefsKey, fmt::format(R"({{"successiveWinCount":{}}})", Data.successiveWinCount));
}

}  // namespace hm
