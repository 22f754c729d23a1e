#include "economy/ads/AdNetworkMediation.h"

#include <stdexcept>

#include "platform/storage/Settings.h"

namespace hm {
namespace {

constexpr int kMostDoublings = 6;

}  // namespace

void AdNetworkMediation::Init() {
    AdService& network = AdService::Current();
    network.UseClientSideCallbacks();
    network.AdvertiserId();
    network.ValidateIntegration();
    network.initialized.Add({host_, [this] { SdkInitializationCompletedEvent(); }});
    network.Initialize(Settings::Get("AppKey"));
}

void AdNetworkMediation::SdkInitializationCompletedEvent() {
    InitializeRewardedAds();
    InitializeInterstitialAds();
}

void AdNetworkMediation::InitializeRewardedAds() {
    const auto listen = [this](AdKind kind, AdEvent event) {
        if (kind == AdKind::Rewarded) OnRewardedAdEvent(event);
    };
    AdService::Current().happened.Add({host_, listen});
    RequestRewardedVideo();
}

void AdNetworkMediation::InitializeInterstitialAds() {
    const auto listen = [this](AdKind kind, AdEvent event) {
        if (kind == AdKind::Interstitial) OnInterstitialEvent(event);
    };
    AdService::Current().happened.Add({host_, listen});
    RequestInterstitial();
}

void AdNetworkMediation::OnRewardedAdEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Opened: rewardedRetryAttempt.attempt = 0; return;
        case AdEvent::Rewarded: readyRewardedVideoReward = true; break;
        case AdEvent::LoadFailed: BackOff(rewardedRetryAttempt, AdKind::Rewarded); break;
        case AdEvent::Closed:
        case AdEvent::ShowFailed: RequestRewardedVideo(); break;
        default: return;
    }
    readyRewardedVideoClosed = true;
}

void AdNetworkMediation::OnInterstitialEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: interstitialRetryAttempt.attempt = 0; break;
        case AdEvent::LoadFailed: BackOff(interstitialRetryAttempt, AdKind::Interstitial); break;
        case AdEvent::Closed:
        case AdEvent::ShowFailed: RequestInterstitial(); break;
        default: break;
    }
}

AdNetworkState AdNetworkMediation::UpdateCheckState() {
    if (!std::exchange(readyRewardedVideoClosed, false)) return AdNetworkState::None;
    if (!rewardedRetryAttempt.pending.IsRunning()) RequestRewardedVideo();
    return std::exchange(readyRewardedVideoReward, false) ? AdNetworkState::Rewarded : AdNetworkState::Closed;
}

void AdNetworkMediation::BackOff(Retry& retry, AdKind kind) {
    if (retry.pending.IsRunning()) return;
    retry.attempt = std::min(retry.attempt + 1, kMostDoublings);
    retry.pending = host_.StartRoutine(WaitForRequest(float(1 << retry.attempt), kind));
}

Routine AdNetworkMediation::WaitForRequest(float delay, AdKind kind) {
    co_await Seconds(delay);
    AdService::Current().Load(kind);
}

void AdNetworkMediation::ShowOrRequest(AdKind kind) {
    AdService& network = AdService::Current();
    network.IsReady(kind) ? network.Show(kind) : network.Load(kind);
}

void AdNetworkMediation::RefuseBanner() { throw std::logic_error("Banner advertisements are not implemented"); }

}  // namespace hm
