/*
 * Answers system calls from public fields that a test can set, and notes most requests in public
 * lists or a counter instead of carrying them out.
 */
#pragma once

#include <map>

#include "platform/services/SystemServices.h"

namespace hm {

/// Records what the game asks of the operating system.
class HeadlessSystem : public SystemServices {
public:
    DeviceInfo info{.model = "Headless",
                    .name = "headless",
                    .operatingSystem = "Headless OS 1.0",
                    .uniqueId = "0123456789abcdef0123456789abcdef",
                    .advertisingId = "00000000-0000-0000-0000-000000000000"};
    std::vector<std::string> openedUrls;
    std::vector<std::string> pageScripts;
    std::vector<PluginCall> pluginCalls;
    std::map<std::string, PluginValue> pluginResults;  ///< By method.
    PluginValue activity = PluginObject{"activity"};
    int vibrations = 0;

    // Returns a reference to the public field, so a change to `info` shows even to a caller that
    // kept the reference.
    const DeviceInfo& Info() const override { return info; }
    PluginValue CallPlugin(const PluginCall& call) override {
        pluginCalls.push_back(call);
        // A method without a scripted result gets a default `PluginValue`, and the lookup leaves
        // an entry for it in the map.
        return pluginResults[call.method];
    }
    PluginValue CurrentActivity() override { return activity; }
    void Vibrate() override { ++vibrations; }
    void RunPageScript(const std::string& script) override { pageScripts.push_back(script); }

private:
    void OpenWebPage(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace hm
