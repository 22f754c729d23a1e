#pragma once

#include "platform/services/SystemServices.h"

namespace hm {

/// The desktop's answers to what a phone's operating system is asked.
class DesktopSystem : public SystemServices {
public:
    /// An empty `languageCode` means the language of the environment.
    explicit DesktopSystem(std::string_view languageCode);

    const DeviceInfo& Info() const override { return info_; }
    PluginValue CallPlugin(const PluginCall& call) override;
    /// The game's window stands for the activity.
    PluginValue CurrentActivity() override { return PluginObject{"window"}; }

private:
    void OpenWebPage(const std::string& url) override;

    DeviceInfo info_;
};

}  // namespace hm
