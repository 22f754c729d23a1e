#include "analytics/services/LogReporterToParse.h"

#include "economy/profile/PlayerDataManager.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/settings/KovalGameSettings.h"
#include "platform/data/Json.h"
#include "platform/scene/Log.h"
#include "platform/services/SystemServices.h"

namespace hm {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LogJson, AppName, AppVersion, CCID, Device, DeviceUniqueKey, ExceptionLog, OS, UID,
                                   UserName)

namespace {

// One question mark for each character of valid UTF-8 that is not ASCII.
std::string ToAscii(std::string text) {
    std::erase_if(text, [](unsigned char c) { return (c & 0xC0) == 0x80; });
    std::ranges::replace_if(
        text, [](unsigned char c) { return c >= 0x80; }, '?');
    return text;
}

}  // namespace

LogReporterToParse& LogReporterToParse::instance() {
    return Existing() ? *Existing() : GameObject::Create("LogReport").Add<LogReporterToParse>();
}

void LogReporterToParse::Awake() {
    MonoSingleton::Awake();
    Log::MessageReceived().Add({this, &LogReporterToParse::CaptureLog});
    headers = {{"X-Parse-Application-Id", Settings::Get("parseAppID")},
               {"X-Parse-REST-API-Key", Settings::Get("parseAPIKey")},
               {"Content-Type", "application/json"}};

    const DeviceInfo& device = SystemServices::Current().Info();
    logJson.AppName = KovalGameSettings::ProductName();
    logJson.DeviceUniqueKey = PlayerDataManager::GetDeviceID();
    logJson.Device = device.model + ":" + device.name;
    logJson.OS = device.operatingSystem;
}

void LogReporterToParse::SetUserInfo(std::string UID, std::string userName) {
    logJson.UID = std::move(UID);
    logJson.UserName = std::move(userName);
}

// The log does not tell its listeners of what they log themselves, so a failure in here reports nothing further.
void LogReporterToParse::CaptureLog(const LogEntry& entry) {
    if (entry.type != LogType::Exception) return;
    logJson.AppVersion = GlobalSetting::ConfigData->AppVersion;  // not loaded yet when the reporter wakes
    logJson.ExceptionLog = fmt::format("Exception {}\n{}", entry.message, entry.stackTrace);
    SendDebugToServer();
}

void LogReporterToParse::SendDebugToServer() const {
    Http::Send({"POST", Settings::Get("postURL"), headers, ToAscii(Json::Write(nlohmann::json(logJson)))});
}

}  // namespace hm
