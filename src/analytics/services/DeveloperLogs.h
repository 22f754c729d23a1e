#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/scene/Component.h"

namespace hm {

class Text;

/// Log lines in a colour tag. A context object adds its name.
namespace DebugColor {

void LogGreen(std::string_view message = {}, const GameObject* context = nullptr);
void LogBlue(std::string_view message = {}, const GameObject* context = nullptr);
void LogPurple(std::string_view message = {}, const GameObject* context = nullptr);

}  // namespace DebugColor

/// The log, for code that has an object to name beside its message.
namespace Debug {

#ifdef NDEBUG
inline constexpr bool isDebugBuild = false;
#else
inline constexpr bool isDebugBuild = true;
#endif

void Log(std::string_view message, const GameObject* context = nullptr);
template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
}
void LogWarning(std::string_view message, const GameObject* context = nullptr);
void LogError(std::string_view message, const GameObject* context = nullptr);
/// There is no scene view to draw in or to pause, so these three write what they were given.
void DrawLine(Vec3 start, Vec3 end);
void DrawRay(Vec3 start, Vec3 direction);
void Break();
/// Throws when the condition is false.
void Assert(bool condition);
inline void Assert(bool /*condition*/, std::string_view /*message*/) {}

}  // namespace Debug

/// A log panel with a button for the team's messenger, to which nothing is connected.
class QVLogSendToJandi final : public Component {
public:
    static std::string url();

    Ref<Text> LogString;

    void OnPressSendToJandi() {}
};

namespace FtpUploader {

/// Starts storing the local file in the folder `initialPath` of the server, and returns. A file that cannot be read or
/// a malformed server name throws; a failed transfer is logged.
void Upload(const std::string& filename, const std::string& server, const std::string& username,
            const std::string& password, const std::string& initialPath);

}  // namespace FtpUploader
}  // namespace hm
