/*
 * Plain structs copy advertisement identifiers out of Settings through their default member
 * initializers, so the lookups run whenever an object is created without values of its own, and a
 * setting changed later does not reach objects that already exist.
 */
#pragma once

#include <string>

#include "platform/storage/Settings.h"

// The identifiers of three networks that the game does not use.
namespace hm {

struct AdNetworkWithAppId {
    std::string appId = Settings::Get("AdAppId");
    std::string bannerUnitId = Settings::Get("AdAppBannerUnitId");
    std::string interstitialUnitId = Settings::Get("AdAppInterstitialUnitId");
    std::string rewardedUnitId = Settings::Get("AdAppRewardedUnitId");
};

struct AdNetworkWithSdkKey {
    std::string sdkKey = Settings::Get("AdSdkKey");
    std::string bannerUnitId = Settings::Get("AdSdkBannerUnitId");
    std::string interstitialUnitId = Settings::Get("AdSdkInterstitialUnitId");
    std::string rewardedUnitId = Settings::Get("AdSdkRewardedUnitId");
};

struct AdNetworkWithGameId {
    std::string gameId = Settings::Get("AdGameId");
};

}  // namespace hm
