#pragma once

#include "frame/settings/ConfigJson.h"
#include "platform/scene/PerLaunch.h"
#include "platform/services/SystemLanguage.h"

namespace hm {

enum class StoreMarket { Unknown, GooglePlay, AppStore, AmazonStore, OneStore, Canvas };

struct GlobalSetting {
    static constexpr int FPS = 50;      ///< While things move.
    static constexpr int LOW_FPS = 30;  ///< Once a turn or a sequence has settled.

    static inline PerLaunch<ConfigJson> ConfigData;
    static inline PerLaunch<StoreMarket> storeMarket{StoreMarket::GooglePlay};

    /// The level editor may set it to keep its plays out of the analytics.
    static inline PerLaunch<bool> IsMapTool;

    /// Reads the shipped version record. Without a usable one the defaults stay.
    static void LoadConfigData();
    /// The app's version with the build's number and revision, as the player is shown it.
    static std::string VersionLabel();
    static SystemLanguage GetSystemLanguage();
};

}  // namespace hm
