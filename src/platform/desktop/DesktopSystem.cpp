/*
 * Answers what the game would ask of a phone's operating system. The constructor gathers the
 * device's facts once, from the environment, uname and the machine id. Plug-in calls are matched
 * by class and method name: some return a value, others act through SDL, a toast or the browser,
 * and an unknown one throws.
 */
#include "platform/desktop/DesktopSystem.h"

#include <SDL.h>
#include <openssl/sha.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/net/Http.h"
#include "platform/scene/Log.h"
#include "platform/services/Toast.h"
#include "platform/storage/Settings.h"

namespace hm {
namespace {

constexpr std::string_view kUtilsClass = "com.tarnwick.androidutils.AndroidNativeUtils";
constexpr std::string_view kToastClass = "com.tarnwick.androidutils.Util";
constexpr std::string_view kRotationClass = "com.tarnwick.androidutils.RotationLock";
constexpr std::string_view kAppstoreClass = "com.tarnwick.androidutils.Appstore";
constexpr int kFullMediaVolume = 15;

std::string_view EnvironmentLanguage() {
    // The order is gettext's, so LANGUAGE=de wins over LANG=fr_FR.UTF-8. The value is returned
    // whole, with its encoding, or as a list such as de:en.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "en";
}

// The same for a user on a machine at every launch, without giving the machine's own id away.
std::string UniqueId(std::string_view hostName) {
    std::string machineId;
    // Without that file the machine id stays empty, and the result rests on the host name and the
    // user alone.
    std::ifstream("/etc/machine-id") >> machineId;
    const std::string source = fmt::format("harrowmere/{}/{}/{}", machineId, hostName, getuid());
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(source.data()), source.size(), digest.data());
    std::string id;
    // Half of the 32 bytes at two hex digits each makes an id of 32 characters.
    for (std::size_t i = 0; i < digest.size() / 2; ++i) id += fmt::format("{:02x}", digest[i]);
    return id;
}

// Throws when the call has no first argument or when that argument is not a string. The reference
// is good only while the call lives.
const std::string& TextOf(const PluginCall& call) { return std::get<std::string>(call.arguments.at(0)); }

}  // namespace

DesktopSystem::DesktopSystem(std::string_view languageCode) {
    utsname machine{};
    uname(&machine);
    info_.language = LanguageFromCode(languageCode.empty() ? EnvironmentLanguage() : languageCode);
    info_.model = fmt::format("Desktop {}", machine.machine);
    info_.name = machine.nodename;
    info_.operatingSystem = fmt::format("{} {}", machine.sysname, machine.release);
    // Hashes the name set above, so it has to come after it.
    info_.uniqueId = UniqueId(info_.name);
}

PluginValue DesktopSystem::CallPlugin(const PluginCall& call) {
    const auto is = [&call](std::string_view className, std::string_view method) {
        return call.className == className && call.method == method;
    };
    if (is(kUtilsClass, "getMediaVolume")) return kFullMediaVolume;
    if (is(kUtilsClass, "GetPackageName")) return Settings::Get("BundleName");
    if (is(kRotationClass, "GetAutorotateSetting")) return 0;

    if (is(kUtilsClass, "SetTextToClipboard")) {
        if (SDL_SetClipboardText(TextOf(call).c_str()) != 0) throw std::runtime_error(SDL_GetError());
    } else if (is(kToastClass, "showToast")) {
        Toast::Show(TextOf(call));
    } else if (is(kAppstoreClass, "OpenInAppStore")) {
        const std::string link = TextOf(call), storePages = Settings::Get("AndroidUrl");
        // For a link ending in "details?id=abc" this appends "abc". Without an equals sign, find
        // gives npos, adding one wraps to 0, and the whole link is appended. With no AndroidUrl
        // set, nothing opens.
        if (!storePages.empty()) OpenUrl(storePages + Http::PercentEncode(link.substr(link.find('=') + 1)));
    } else if (!is(kUtilsClass, "ResumeEvent") && !is(kUtilsClass, "SendToFacebookPushToken")) {
        // The two methods named in the condition are accepted and do nothing. Any other name
        // throws, so a call that nobody answers here does not pass unnoticed.
        throw std::runtime_error(fmt::format("No plug-in method {}.{}", call.className, call.method));
    }
    return {};
}

void DesktopSystem::OpenWebPage(const std::string& url) {
    // A browser that will not open is only logged, and the game goes on.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The browser could not be opened: {}", SDL_GetError());
}

}  // namespace hm
