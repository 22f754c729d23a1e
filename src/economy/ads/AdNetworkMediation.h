/*
 * Passes the advertisement facade's calls on to AdService by kind, while the private handlers take
 * the service's events. Loading and readiness are asked of the service each time and not stored
 * here. What stays between events is a count of failed loads for each kind, and two flags that
 * tell how a rewarded video ended. Banner calls all lead to a function that does not return.
 */
#pragma once

#include <string>

#include "economy/ads/IAdNetwork.h"
#include "platform/scene/Component.h"
#include "platform/services/AdService.h"

namespace hm {

/// Keeps one advertisement of each kind loading, and turns the network's events into flags for the facade to poll.
/// A kind that fails to load has one retry pending, after 2, 4, ... 64 seconds.
class AdNetworkMediation final : public IAdNetwork {
public:
    /// `host` owns this adapter and runs its retries.
    explicit AdNetworkMediation(Component& host) : host_(host) {}

    void Init() override;
    void CreateBanner() override { RefuseBanner(); }
    void ShowBanner() override { RefuseBanner(); }
    void HideBanner() override { RefuseBanner(); }
    void DestroyBanner() override { RefuseBanner(); }
    void RequestInterstitial() override { AdService::Current().Load(AdKind::Interstitial); }
    void ShowInterstitial() override { ShowOrRequest(AdKind::Interstitial); }
    bool IsInterstitialReady() const override { return AdService::Current().IsReady(AdKind::Interstitial); }
    void RequestRewardedVideo() override { AdService::Current().Load(AdKind::Rewarded); }
    void ShowRewardedVideo() override { ShowOrRequest(AdKind::Rewarded); }
    bool IsRewardedVideoReady() const override { return AdService::Current().IsReady(AdKind::Rewarded); }
    AdNetworkState UpdateCheckState() override;

private:
    struct Retry {
        int attempt = 0;  ///< Failed loads in a row.
        RoutineHandle pending;
    };

    // Does not return, so neither do the four banner overrides above, and no caller may rely on
    // code after them.
    [[noreturn]] static void RefuseBanner();
    static void ShowOrRequest(AdKind kind);
    static Routine WaitForRequest(float delay, AdKind kind);

    void SdkInitializationCompletedEvent();
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void Listen(AdKind kind, AdEvent event, void (AdNetworkMediation::*handler)());
    void BackOff(Retry& retry, AdKind kind);

    // One good load ends the row of failures, so the next failure waits the shortest delay again.
    void OnRewardedAdLoadedEvent() { rewardedRetryAttempt.attempt = 0; }
    void OnRewardedAdHiddenEvent();
    // Sets the closed flag too, so both stand even when the hidden event has not come yet.
    void OnRewardedAdReceivedRewardEvent() { readyRewardedVideoClosed = readyRewardedVideoReward = true; }
    void OnRewardedAdFailedToDisplayEvent() { OnRewardedAdHiddenEvent(); }
    void OnRewardedAdLoadFailedEvent();

    void OnInterstitialLoadedEvent() { interstitialRetryAttempt.attempt = 0; }
    void OnInterstitialLoadFailedEvent() { BackOff(interstitialRetryAttempt, AdKind::Interstitial); }
    // An interstitial that could not be shown is replaced at once, just like one that was shown
    // and hidden.
    void OnInterstitialAdFailedToDisplayEvent() { RequestInterstitial(); }
    void OnInterstitialHiddenEvent() { RequestInterstitial(); }

    Component& host_;
    Retry rewardedRetryAttempt, interstitialRetryAttempt;
    bool readyRewardedVideoClosed = false;
    bool readyRewardedVideoReward = false;
};

}  // namespace hm
