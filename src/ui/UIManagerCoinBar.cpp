/*
 * Runs the coin bar: its place among the popups, the way from its button to the coin shop, and the
 * coins that fly into it. OnPopupShopCoin locks the tapped button and opens the shop, waiting for
 * the store first if it is not ready; OffPopupShopCoin unlocks the button. ShowGetCoinEffect
 * starts FlyCoins, which holds input off and launches one FlyCoin routine per coin.
 */
#include "analytics/AppEventManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "economy/store/IAPManager.h"
#include "economy/store/IRVManager.h"
#include "frame/SceneControlManager.h"
#include "frame/sound/SoundSFX.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/widgets/controls/Button.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

constexpr float kDepthOverPopups = 13, kDepthUnderPopups = 1;
constexpr int kWorthOfFlyingCoin = 10, kMostFlyingCoins = 10;
constexpr double kStorePatienceSeconds = 15;

bool IsCoinShop(PopupType type) {
    return type == PopupType::PopupShopCoin || type == PopupType::PopupCoinDoubleShop ||
           type == PopupType::PopupCoinShop2;
}

}  // namespace

GameObject* UIManager::CoinBar() const {
    return CoinCurrencyCamera ? CoinCurrencyCamera->gameObject().Parent() : nullptr;
}

void UIManager::SetCoinCurrencyMenuLayer(bool isPopupOverLayer) {
    // Tests for the bar first, since it is reached through the camera, which may be gone.
    if (!CoinBar() || SceneControlManager::Instance().OldSceneType == SceneType::MapTool) return;
    ObjFreeCoinTag->SetActive(PlayerDataManager::CanRecvFreeCoin());
    CoinBar()->SetActive(true);
    CoinCurrencyCamera->depth = isPopupOverLayer ? kDepthOverPopups : kDepthUnderPopups;
}

void UIManager::HideCoinCurrentMenuLayer() {
    if (CoinBar()) CoinBar()->SetActive(false);
    OffPopupShopCoin();  // a scene change closes the shop without its callback
}

void UIManager::OnPopupShopCoin(Button& addButton) {
    PopupManager& popups = PopupManager::Instance();
    if (IsCoinShop(popups.CurrentPopupType)) return;
    SoundSFX::Play(SFXIndex::ButtonClick);
    if (IRVManager::CurrentNetStatus() == NetStatus::Offline) return popups.OpenConnectionError();

    // Kept so that OffPopupShopCoin can unlock this very button later. The early returns above
    // come before the lock and need no unlocking.
    ButtonAddCoin = addButton;
    addButton.SetInteractable(false);
    if (!IAPManager::Instance().IsStoreInitialized) {
        StartRoutine(WaitForStore());
    } else if (!popups.OpenSeasonalPack()) {
        StarterPackCloseEventAfterShopCoinButtonPress();
    }
}

void UIManager::StarterPackCloseEventAfterShopCoinButtonPress() {
    AppEventManager::m_TempBox->coinCategory = CoinCategory::Null;
    AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::Coin_Store_Popup;
    PopupManager::Instance().OpenCoinShop();
}

Routine UIManager::WaitForStore() {
    ShowLoading();
    co_await NextFrame();

    IAPManager& store = IAPManager::Instance();
    if (!store.Initializing) store.Initialize();
    // Ends when the store is done or after 15 seconds, whichever is first. On a timeout
    // IsStoreInitialized decides below between the shop and the error.
    for (double waited = 0; store.Initializing && waited < kStorePatienceSeconds; waited += Time::Delta()) {
        co_await NextFrame();
    }

    HideLoading();
    if (store.IsStoreInitialized && !store.IsStoreInitFailed) {
        StarterPackCloseEventAfterShopCoinButtonPress();
    } else {
        // No shop opens on this path, so the button has to be unlocked here.
        OffPopupShopCoin();
        PopupManager::Instance().OpenConnectionError();
    }
}

void UIManager::OffPopupShopCoin() {
    if (ButtonAddCoin) ButtonAddCoin->SetInteractable(true);
}

void UIManager::ShowGetCoinEffect(GameObject& parentTransform, Vec2 offset, Action callBack, int getCoin) {
    // With no coins the callback runs at once, and neither the input nor the bar is touched.
    if (getCoin == 0) return callBack();
    StartRoutine(FlyCoins(parentTransform, offset, std::move(callBack), getCoin));
}

// The back key can close the coins' source, and hide the bar, while they fly.
Routine UIManager::FlyCoins(Ref<GameObject> parent, Vec2 offset, Action callBack, int getCoin) {
    DisableEventSystem();
    SetCoinCurrencyMenuLayer(true);
    // One coin flies for every 10 won, within 1 to 10: a gain of 5 shows one, 35 shows three and
    // 500 shows ten.
    for (int left = std::clamp(getCoin / kWorthOfFlyingCoin, 1, kMostFlyingCoins); left > 0; --left) {
        if (parent) StartRoutine(FlyCoin(parent, offset));
        co_await Seconds(0.05);
    }
    // The callback does not wait for every coin. Ten launches take 0.5 seconds, so it comes at
    // about 1.1 seconds, just after the first coin lands, while the last is still in flight.
    co_await Seconds(0.6);

    EnableEventSystem();
    // SetCoinCurrencyMenuLayer also shows the bar, so a bar hidden in the meantime must be left
    // alone.
    if (CoinBar()->ActiveSelf()) SetCoinCurrencyMenuLayer(PopupManager::Instance().IsOpenPopupNow());
    callBack();
}

Routine UIManager::FlyCoin(Ref<GameObject> parent, Vec2 offset) {
    constexpr float kFlightSeconds = 1;
    // The start point is worked out before the wait, so the source may vanish during the flight.
    const Vec3 source = parent->transform().TransformPoint(Vec3(offset, 0));
    GameObject& addButton = CoinBar()->GetInChildren<Button>(true)->gameObject();
    const Ref<GameObject> coin = Instantiate(FlyingCoinTemplate, &addButton);
    // The source is seen by the popup camera and the coin by the bar's, so the point is converted
    // to keep the coin over its source on screen.
    coin->transform().SetPosition(PopupManager::Instance().PopupCamera->WorldToWorldOf(*CoinCurrencyCamera, source));

    SoundSFX::Play(SFXIndex::GetCoinStart);
    // The coin is a child of the button, which makes the landing point a local position.
    Tweens::LocalMove(*coin, Vec3(kCoinLanding, 0), kFlightSeconds).SetEase(Ease::OutQuart);
    co_await Seconds(kFlightSeconds);

    coin->Destroy();
    SoundSFX::Play(SFXIndex::GetCoinEnd);
    holdOnUpdateCoin = false;
}

}  // namespace hm
