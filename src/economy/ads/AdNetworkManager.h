#pragma once

#include <memory>

#include "frame/MonoSingleton.h"

namespace hm {

class IAdNetwork;
enum class AdAccessedBy;
enum class AdNetworkState;

/// The one entry for advertisements: rewarded videos, and interstitials under a frequency cap.
class AdNetworkManager final : public MonoSingleton<AdNetworkManager> {
public:
    AdNetworkManager();
    ~AdNetworkManager() override;

    bool NoAds = false;
    int GameClearedCountForAD = 0;  ///< Level clears since the last interstitial or purchase.
    int interstitialCount = 0;

    void AdNetworkInit();

    /// `closeHandler` gets true when the reward is earned, and no call otherwise. When no video is ready, a notice says
    /// so.
    void ShowRewardAVIAd(Callback<bool> closeHandler);
    bool IsRewardVideoReady() const;

    /// Whether the cap let an interstitial through.
    bool ShowInterstitialAdOrRewardAd(AdAccessedBy adAccessedBy, bool force = false);
    /// Past the cap, which it leaves as it is.
    void ShowInterstitalAd();
    void ResetAdTime();
    void SetNoAds();

    void InitBanner() { CreateBanner(); }
    void CreateBanner();
    void ShowBanner();
    void HideBanner();
    void DestoryBanner();

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void HandleShowResult(AdNetworkState result);

    std::unique_ptr<IAdNetwork> adNetwork;
    Callback<bool> eventAdClose;
    bool isInit = false;
    double adCheckTime = 0;
};

}  // namespace hm
