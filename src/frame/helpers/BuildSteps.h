#pragma once

#include <string>
#include <string_view>

// For a build machine; the game runs no commands.
namespace hm {

namespace Command {

/// What the system's command interpreter prints for the command; "" when it fails.
std::string ExecuteCommand(const std::string& command);
/// The text as one word of a command, whatever it holds.
std::string Quote(std::string_view text);

}  // namespace Command

/// A step that runs before a build.
class PreBuildProcess {
public:
    virtual ~PreBuildProcess() = default;
    virtual void Excute() = 0;
};

/// Arranges the plug-in folders of a second advertisement kit.
class SecondAdKitPreBuildProcess final : public PreBuildProcess {
public:
    void Excute() override {}

    static void RemovePluginFolder(const std::string& folder);
    static void MovePluginFolder(const std::string& from, const std::string& to);
};

}  // namespace hm
