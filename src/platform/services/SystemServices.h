#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/SystemLanguage.h"

namespace hm {

enum class RuntimePlatform { Android, IPhone, Web, Desktop };

struct DeviceInfo {
    SystemLanguage language = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Android;  ///< The desktop device answers as the phone does.
    bool isMobile = false;                                ///< False where there is a mouse wheel.
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string uniqueId;
    std::string advertisingId;
};

/// A Java object that the platform holds for the game. Only the platform knows what the name stands for.
struct PluginObject {
    std::string name;

    bool operator==(const PluginObject&) const = default;
};

using PluginValue = std::variant<std::monostate, int, std::string, PluginObject>;

/// A static method of a Java plug-in.
struct PluginCall {
    std::string className;
    std::string method;
    std::vector<PluginValue> arguments;

    bool operator==(const PluginCall&) const = default;
};

/// What the operating system does for the game.
class SystemServices {
public:
    /// The running application's.
    static SystemServices& Current();

    virtual ~SystemServices() = default;

    virtual const DeviceInfo& Info() const = 0;

    /// Opens a web page in the browser. An empty address, or one of another kind, opens nothing.
    void OpenUrl(const std::string& url);

    /// Throws when the class or the method does not exist.
    virtual PluginValue CallPlugin(const PluginCall& call) = 0;
    /// The activity that runs the game, for a plug-in method that needs it.
    virtual PluginValue CurrentActivity() = 0;

    /// Both do nothing on a device that has no such thing.
    virtual void Vibrate() {}
    virtual void RunPageScript(const std::string& /*script*/) {}

private:
    virtual void OpenWebPage(const std::string& url) = 0;
};

}  // namespace hm
