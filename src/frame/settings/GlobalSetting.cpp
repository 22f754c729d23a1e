/*
 * Loads the app's version from a shipped JSON record and derives its other forms from that one
 * string. LoadConfigData replaces ConfigData as a whole or not at all, so its fields agree with
 * one another. VersionLabel reads the result, so it shows the default version until the load has
 * run.
 */
#include "frame/settings/GlobalSetting.h"

#include <climits>

#include "analytics/services/BuildNumber.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/scene/Log.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/Resources.h"

namespace hm {
namespace {

constexpr std::int64_t kMajorWeight = 100'000;
constexpr std::int64_t kMinorWeight = 100;

// "1.4.12" gives the content version "1.4", the code 100000 and the number 100000 + 400 + 12 =
// 100412. Parts after the third are not checked, but stay in AppVersion.
std::optional<ConfigJson> FromVersion(const std::string& version) {
    const auto parts = Strings::Split(version, '.');
    if (parts.size() < 3) return std::nullopt;
    const int major = Strings::ToInt(parts[0]).value_or(-1);
    const int minor = Strings::ToInt(parts[1]).value_or(-1);
    const int patch = Strings::ToInt(parts[2]).value_or(-1);
    // The 64-bit weights keep the sum from overflowing: a major of 30000 gives 3000000000, which
    // is above INT_MAX and is refused below. A part that is not a number counts as -1 and is
    // refused too.
    const std::int64_t number = major * kMajorWeight + minor * kMinorWeight + patch;
    if (major < 0 || minor < 0 || patch < 0 || number > INT_MAX) return std::nullopt;
    return ConfigJson{fmt::format("{}.{}", parts[0], parts[1]), version, int(major * kMajorWeight), int(number)};
}

}  // namespace

void from_json(const nlohmann::json& json, ConfigJson& record) {
    Json::ReadField(json, "AppVersion", record.AppVersion);
}

void GlobalSetting::LoadConfigData() {
    const auto text = Resources::Read("config.json.android");
    if (!text) return;
    const auto record = Json::ReadRecord<ConfigJson>(*text);
    if (const auto config = record ? FromVersion(record->AppVersion) : std::nullopt) {
        ConfigData = *config;
    } else {
        Log::Error("The app version is not major.minor.patch: {}", Strings::Trim(*text));
    }
}

std::string GlobalSetting::VersionLabel() {
    return fmt::format("Ver : {}-{}.{}", ConfigData->AppVersion, BuildNumber::GetJenkinsBuildVersion(),
                       BuildNumber::GetGitLashHash());
}

SystemLanguage GlobalSetting::GetSystemLanguage() { return SystemServices::Current().Info().language; }

}  // namespace hm
