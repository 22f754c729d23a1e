#pragma once

namespace hm {

enum class AdNetworkState { None, Closed, Failed, Rewarded };

/// What the advertisement facade needs of one network.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void Init() = 0;
    virtual void CreateBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual bool IsRewardedVideoReady() const = 0;

    /// How a rewarded video has ended since the last call, if one has.
    virtual AdNetworkState UpdateCheckState() = 0;
};

}  // namespace hm
