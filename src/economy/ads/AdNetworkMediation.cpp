/*
 * Connects the advertising service's events to the state that the manager polls. Init starts the
 * service, and its completion event adds the listeners and requests the first video and
 * interstitial. Event handlers set flags, which UpdateCheckState reads and clears on the manager's
 * next poll, so results reach the game from there. Failed loads are tried again after growing
 * delays.
 */
#include "economy/ads/AdNetworkMediation.h"

#include <stdexcept>

#include "platform/storage/Settings.h"

namespace hm {
namespace {

// Caps the delay at 1 << 6 = 64 seconds.
constexpr int kMostDoublings = 6;

}  // namespace

void AdNetworkMediation::Init() {
    AdService& network = AdService::Current();
    network.UseClientSideCallbacks();
    network.AdvertiserId();
    network.ValidateIntegration();
    // Added before Initialize, so that the completion is heard however soon it comes.
    network.initialized.Add({host_, [this] { SdkInitializationCompletedEvent(); }});
    network.Initialize(Settings::Get("AppKey"));
}

void AdNetworkMediation::SdkInitializationCompletedEvent() {
    InitializeRewardedAds();
    InitializeInterstitialAds();
}

void AdNetworkMediation::InitializeRewardedAds() {
    Listen(AdKind::Rewarded, AdEvent::Opened, &AdNetworkMediation::OnRewardedAdLoadedEvent);
    Listen(AdKind::Rewarded, AdEvent::Closed, &AdNetworkMediation::OnRewardedAdHiddenEvent);
    Listen(AdKind::Rewarded, AdEvent::Rewarded, &AdNetworkMediation::OnRewardedAdReceivedRewardEvent);
    Listen(AdKind::Rewarded, AdEvent::ShowFailed, &AdNetworkMediation::OnRewardedAdFailedToDisplayEvent);
    Listen(AdKind::Rewarded, AdEvent::LoadFailed, &AdNetworkMediation::OnRewardedAdLoadFailedEvent);
    RequestRewardedVideo();
}

void AdNetworkMediation::InitializeInterstitialAds() {
    Listen(AdKind::Interstitial, AdEvent::Loaded, &AdNetworkMediation::OnInterstitialLoadedEvent);
    Listen(AdKind::Interstitial, AdEvent::LoadFailed, &AdNetworkMediation::OnInterstitialLoadFailedEvent);
    Listen(AdKind::Interstitial, AdEvent::ShowFailed, &AdNetworkMediation::OnInterstitialAdFailedToDisplayEvent);
    Listen(AdKind::Interstitial, AdEvent::Closed, &AdNetworkMediation::OnInterstitialHiddenEvent);
    RequestInterstitial();
}

void AdNetworkMediation::Listen(AdKind kind, AdEvent event, void (AdNetworkMediation::*handler)()) {
    // One signal carries the events of both kinds, so each listener is called for all of them and
    // lets through its own pair of kind and event.
    const auto filter = [this, kind, event, handler](AdKind heardKind, AdEvent heardEvent) {
        if (heardKind == kind && heardEvent == event) (this->*handler)();
    };
    AdService::Current().happened.Add({host_, filter});
}

void AdNetworkMediation::OnRewardedAdHiddenEvent() {
    readyRewardedVideoClosed = true;
    RequestRewardedVideo();
}

void AdNetworkMediation::OnRewardedAdLoadFailedEvent() {
    // A failed load counts as closed too, so the manager's next poll takes down a loading screen.
    readyRewardedVideoClosed = true;
    BackOff(rewardedRetryAttempt, AdKind::Rewarded);
}

AdNetworkState AdNetworkMediation::UpdateCheckState() {
    // Each exchange reads a flag and clears it, so one closing is reported once. A reward is
    // looked at only when the closed flag is set; until then it waits in its own flag.
    if (!std::exchange(readyRewardedVideoClosed, false)) return AdNetworkState::None;
    // While a retry is waiting, a request here would cut its delay short.
    if (!rewardedRetryAttempt.pending.IsRunning()) RequestRewardedVideo();
    return std::exchange(readyRewardedVideoReward, false) ? AdNetworkState::Rewarded : AdNetworkState::Closed;
}

// Waits 2, 4, 8, 16, 32 and then 64 seconds as failures follow one another. A failure during a
// wait is ignored: it neither starts a second routine nor raises the attempt.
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
    // When nothing is ready this call shows nothing and only loads, so the advertisement can
    // appear at the next call at the earliest.
    network.IsReady(kind) ? network.Show(kind) : network.Load(kind);
}

void AdNetworkMediation::RefuseBanner() { throw std::logic_error("Banner advertisements are not implemented"); }

}  // namespace hm
