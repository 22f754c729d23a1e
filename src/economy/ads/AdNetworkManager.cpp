/*
 * Decides when advertisements may run and turns the network's results into rewards. Update polls
 * the network each frame, and HandleShowResult takes the loading screen down and calls the handler
 * that ShowRewardAVIAd stored. Interstitials pass a cap made of a count of clears and a time,
 * which ResetAdTime starts anew together. AdNetworkInit must run first: until then there is no
 * network object, and the calls that need one do nothing.
 */
#include "economy/ads/AdNetworkManager.h"

#include "analytics/AppEventManager.h"
#include "economy/ads/AdNetworkMediation.h"
#include "frame/tables/ServerDataTable.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr const char* kNoAdsKey = "NoAds";

}  // namespace

AdNetworkManager::AdNetworkManager() = default;
// Defined here, where the network's type is complete; the header only declares it, and a
// `unique_ptr` cannot delete an incomplete type.
AdNetworkManager::~AdNetworkManager() = default;

void AdNetworkManager::AdNetworkInit() {
    isInit = true;
    adCheckTime = Time::RealtimeSinceStartup();
    NoAds = Preferences::GetBool(kNoAdsKey);
    // Made even when advertisements are off, so the pointer is valid after this call; only the
    // start of the service is skipped.
    adNetwork = std::make_unique<AdNetworkMediation>(*this);
    if (!NoAds) adNetwork->Init();
}

void AdNetworkManager::Update() {
    if (isInit && !NoAds) HandleShowResult(adNetwork->UpdateCheckState());
}

void AdNetworkManager::HandleShowResult(AdNetworkState result) {
    if (result != AdNetworkState::Closed && result != AdNetworkState::Rewarded) return;
    UIManager::Instance().HideLoading();
    // A video closed without a reward ends here: the loading screen is gone, but the handler is
    // not called.
    if (result != AdNetworkState::Rewarded) return;
    AppEventManager::Instance().SendAttributionEventRewardADCompleted(AdPlacement::GameClear);
    eventAdClose(true);
}

void AdNetworkManager::ShowRewardAVIAd(Callback<bool> closeHandler) {
    eventAdClose = std::move(closeHandler);
    if (IsRewardVideoReady()) {
        UIManager::Instance().ShowLoading();
        AppEventManager::Instance().SendAttributionEventRewardADInitiated(AdPlacement::GameClear);
        adNetwork->ShowRewardedVideo();
        return;
    }
    PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonInfo, Localized("POPUP_UI_NOTICE_TITLE"),
                                             Localized("POPUP_AVI_AD_DISABLED"), {.enableBackCloseButton = true});
    // Asks for a video now, so that a later press may find one ready.
    if (adNetwork) adNetwork->RequestRewardedVideo();
}

bool AdNetworkManager::IsRewardVideoReady() const { return adNetwork && adNetwork->IsRewardedVideoReady(); }

bool AdNetworkManager::ShowInterstitialAdOrRewardAd(AdAccessedBy, bool force) {
    const ServerDataTable& options = ServerDataTable::Instance();
    // Either limit is enough. `force` passes over both of them but not over `NoAds`.
    const bool due = GameClearedCountForAD >= options.InterstitalGameClearCount ||
                     Time::RealtimeSinceStartup() - adCheckTime >= options.InterstitialGamePlayTime;
    if (NoAds || !(due || force)) return false;
    ResetAdTime();
    ShowInterstitalAd();
    return true;
}

void AdNetworkManager::ShowInterstitalAd() {
    if (adNetwork && !NoAds) adNetwork->ShowInterstitial();
}

void AdNetworkManager::ResetAdTime() {
    adCheckTime = Time::RealtimeSinceStartup();
    GameClearedCountForAD = 0;
}

void AdNetworkManager::SetNoAds() {
    NoAds = true;
    Preferences::SetBool(kNoAdsKey, true);
}

void AdNetworkManager::CreateBanner() {
    if (adNetwork && !NoAds) adNetwork->CreateBanner();
}

void AdNetworkManager::ShowBanner() {
    if (adNetwork && !NoAds) adNetwork->ShowBanner();
}

// Does not test `NoAds`, unlike showing, so a banner that is already up can still be taken down
// after advertisements are switched off.
void AdNetworkManager::HideBanner() {
    if (adNetwork) adNetwork->HideBanner();
}

void AdNetworkManager::DestoryBanner() {
    if (adNetwork) adNetwork->DestroyBanner();
}

void AdNetworkManager::OnApplicationPause(bool paused) { AdService::Current().NotifyPause(paused); }

}  // namespace hm
