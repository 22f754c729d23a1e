/*
 * Forwards calls to static names in the Android plug-in through one helper, Call, which checks the
 * platform and unpacks the typed answer. Elsewhere the callers get a default value instead.
 */
#include "analytics/services/AndroidNativeUtils.h"

#include "platform/services/SystemServices.h"

namespace hm {
namespace {

constexpr const char* kToastClass = "com.tarnwick.androidutils.Util";
constexpr const char* kRotationLockClass = "com.tarnwick.androidutils.RotationLock";

bool OnAndroid() { return SystemServices::Current().Info().platform == RuntimePlatform::Android; }

template <class Result = std::monostate>
Result Call(const char* className, const char* method, std::vector<PluginValue> arguments = {}) {
    // Off Android the result is value-initialised: 0 for int, an empty string for text.
    if (!OnAndroid()) return {};
    const PluginValue answer = SystemServices::Current().CallPlugin({className, method, std::move(arguments)});
    // An answer of another type than Result also becomes the default, so a volume of 0 can mean
    // silence or no usable answer.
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

namespace AndroidRotationLockUtil {

bool AllowAutorotation() { return Call<int>(kRotationLockClass, "GetAutorotateSetting", {GetCurrentActivity()}) != 0; }
// Needs its own platform check: AllowAutorotation evaluates this argument before Call gets to test
// the platform.
PluginValue GetCurrentActivity() { return OnAndroid() ? SystemServices::Current().CurrentActivity() : PluginValue(); }

}  // namespace AndroidRotationLockUtil

}  // namespace hm
