#include "analytics/services/AndroidNativeUtils.h"

#include "platform/services/SystemServices.h"

namespace hm {
namespace {

constexpr const char* kToastClass = "com.tarnwick.androidutils.Util";
constexpr const char* kRotationLockClass = "com.tarnwick.androidutils.RotationLock";

template <class Result = std::monostate>
Result Call(const char* className, const char* method, std::vector<PluginValue> arguments = {}) {
    SystemServices& system = SystemServices::Current();
    if (system.Info().platform != RuntimePlatform::Android) return {};
    const PluginValue answer = system.CallPlugin({className, method, std::move(arguments)});
    const Result* result = std::get_if<Result>(&answer);
    return result ? *result : Result();
}

}  // namespace

namespace AndroidNativeUtils {

void CheckFBPushOpen() { Call(CLASS_NAME, "ResumeEvent"); }
void SendToFacebookPushToken(const std::string& token) { Call(CLASS_NAME, "SendToFacebookPushToken", {token}); }
void ShowToast(const std::string& message) { Call(kToastClass, "showToast", {message}); }
int GetMediaVolume() { return Call<int>(CLASS_NAME, "getMediaVolume"); }
std::string GetPackageName() { return Call<std::string>(CLASS_NAME, "GetPackageName"); }
void SetTextToClipboard(const std::string& text) { Call(CLASS_NAME, "SetTextToClipboard", {text}); }

}  // namespace AndroidNativeUtils

bool AndroidRotationLockUtil::AllowAutorotation() { return Call<int>(kRotationLockClass, "GetAutorotateSetting") != 0; }

}  // namespace hm
