#pragma once

#include <string>

#include "platform/services/SystemServices.h"

namespace hm {

/// The bridge to our Android plug-in. On any other platform it does nothing; the plug-in's errors reach the caller.
namespace AndroidNativeUtils {

inline constexpr const char* CLASS_NAME = "com.tarnwick.androidutils.AndroidNativeUtils";

inline void Initialize() {}
void CheckFBPushOpen();
void SendToFacebookPushToken(const std::string& token);
void ShowToast(const std::string& message);
int GetMediaVolume();
std::string GetPackageName();
void SetTextToClipboard(const std::string& text);

}  // namespace AndroidNativeUtils

namespace AndroidRotationLockUtil {

/// Asks the rotation-lock plug-in about the current activity.
bool AllowAutorotation();
PluginValue GetCurrentActivity();

}  // namespace AndroidRotationLockUtil
}  // namespace hm
