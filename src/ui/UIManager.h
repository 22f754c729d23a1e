#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/MonoSingleton.h"
#include "frame/RewardItemData.h"
#include "platform/render/Sprite.h"
#include "platform/scene/DateTime.h"
#include "platform/scene/PerLaunch.h"

namespace hm {

class Button;
class Camera;
class EventSystem;
class MarketVersionChecker;
class UIModalLoading;

/// The root of the interface that outlives every scene: the coin bar, the loading veil, the back key, and the pause
/// and resume of the app.
class UIManager final : public MonoSingleton<UIManager> {
public:
    using EventCancelBooster = Action;

    /// Where flying coins land, counted from the button of the coin bar.
    static constexpr Vec2 kCoinLanding{-118, 4};

    /// While set, the coin label keeps its old number. The first flying coin to land clears it.
    static inline PerLaunch<bool> holdOnUpdateCoin;
    static inline PerLaunch<bool> HasEnteredFreeCoinShop;
    static inline PerLaunch<std::string> AdvertisingID;

    /// This app's page in the store.
    static std::string StoreURL();
    static bool IsNotchScreen() { return false; }

    void ShowLoading();
    void HideLoading();

    /// Shows the coin bar over or under the popups; not in a test play.
    void SetCoinCurrencyMenuLayer(bool isPopupOverLayer);
    void HideCoinCurrentMenuLayer();
    void OnPopupShopCoin(Button& addButton);
    void OffPopupShopCoin();
    void StarterPackCloseEventAfterShopCoinButtonPress();
    /// Coins fly from an object of the popup layer into the coin bar. Input is off until the callback.
    void ShowGetCoinEffect(GameObject& parentTransform, Vec2 offset, Action callBack, int getCoin);

    void CancelBooster() const { eventCancelBooster(); }

    /// A sprite's name; empty for an item without an icon.
    std::string_view GetServerRewardItemTypeSprite(ServerItemIndex item) const;
    std::string_view GetServerRewardItemTypeSprite(int itemIndex) const {
        return GetServerRewardItemTypeSprite(ServerItemIndex(itemIndex));
    }
    std::string_view GetLockSprite() const { return sprLock; }
    std::string_view GetLocalizeFont() const { return FontDefault; }

    void DisableEventSystem();
    void EnableEventSystem();
    void UpdateStoreVersionCheck();

    Event<> eventCancelBooster;
    bool shakeSelectedBooster = false;
    bool IsModalLoading = false;
    bool IsInit = false;
    bool IsAppPause = false;
    Ref<MarketVersionChecker> VersionChecker;

    Ref<UIModalLoading> modalLoading;
    Ref<Camera> CoinCurrencyCamera;  ///< Its parent is the coin bar's root.
    Ref<GameObject> ObjFreeCoinTag;
    Ref<Button> ButtonAddCoin;
    std::string FlyingCoinTemplate;
    std::vector<std::string> SpriteRewardItemType;  ///< From `Coin` on.
    std::string SpriteBoosterMagicHammer, SpriteBoosterHVBomb, SpriteBoosterRainbow, sprLock;
    Sprite spriteBGMaskPortrait;
    std::string FontDefault;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    GameObject* CoinBar() const;
    void OnBackKey();
    void OnResume();
    Routine CheckVersionSoon();
    Routine WaitForStore();
    Routine FlyCoins(Ref<GameObject> parent, Vec2 offset, Action callBack, int getCoin);
    Routine FlyCoin(Ref<GameObject> parent, Vec2 offset);

    DateTime appPauseLastTime;
    Ref<EventSystem> disabledEventSystem_;
};

}  // namespace hm
