#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/PerLaunch.h"

namespace hm {

struct HttpResponse;

/// Reads the version on the game's store page, and opens the update banner when it is newer. Failures are silent.
class MarketVersionChecker : public Component {
public:
    enum class VersionState { None, OldVersion, EqualMarketVersion };

    static constexpr const char* AndroidRegex = "Current Version</div><span[^>]*?><div><span[^>]*?>(.*?)</span></div>";
    static constexpr const char* iOSRegex = R"re("version":"(.*?)")re";

    static inline PerLaunch<std::string> appBundleId;
    static inline PerLaunch<std::string> currentVersion;

    VersionState CurrentVersionState = VersionState::None;

    static std::string iOSUrl();

    void Initialize();
    std::optional<std::string> GetStoreVersion() const;

private:
    void ReadStorePage(const HttpResponse& page);
    void versionReady(std::string version);
    void UpdateVersionState();

    std::string storeVersion;
    bool storeVersionReady = false;
};

}  // namespace hm
