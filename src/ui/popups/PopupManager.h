#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/MonoSingleton.h"
#include "ui/popups/Popup.h"

namespace hm {

class Button;
class Camera;
class PopupCommon;
class PopupList;

struct PopupOptions {
    bool enableBackCloseButton = false;  ///< A tap on the blocker closes it.
    Action actionCloseEvent{};
    Action actionEvent{};  ///< OK.
    Action actionNegativeEvent{};
    bool holdEventOK = false;
    bool holdEventNegative = false;
    bool isReserve = false;           ///< Has no effect.
    bool enableOverlapPopup = false;  ///< The blocker also covers the popups beneath.
    bool disableBackKey = false;
    bool enableBlocking = true;
};

/// The stack of open windows, and the blocker that keeps taps from what lies behind them.
///
///     popups.Open<PopupBoosterShop>(PopupType::PopupBoosterShop, {.enableBackCloseButton = true});
class PopupManager final : public MonoSingleton<PopupManager> {
public:
    /// Null when the kind has no template. When the kind is on top already, that popup, unchanged.
    Popup* Open(PopupType type, const PopupOptions& options = {});
    template <class T>
    T* Open(PopupType type, const PopupOptions& options = {}) {
        return dynamic_cast<T*>(Open(type, options));
    }
    /// A titled message or question; always with the blocker, and never held open.
    PopupCommon* OpenCommonPopup(PopupType type, std::string_view title, std::string_view message,
                                 PopupOptions options = {});
    /// The notice that the network or the store cannot be reached.
    void OpenConnectionError();

    /// Closes the top popup.
    void Close();
    /// Closes that popup, wherever it lies in the stack.
    void Close(Popup& popup);
    void CloseAllPopup(bool UseCloseEvent = false);

    bool IsOpenPopupNow() const { return !listOpenedPopupObject.empty(); }
    bool IsOpendPopupObject(PopupType type) const;

    /// A tap on the blocker, or on a popup's own cover over it. It counts only where the top popup allows it.
    void OnTapOutside();
    void OnPressBlocker();
    void EnableBackCloseEvent() { blockerCloses_ = true; }
    void DisableBackCloseEvent() { blockerCloses_ = false; }
    void OnOffBackBlocker(bool isOn);
    Transform& GetBackBlockingTransform() const { return ObjBackBlocking->transform(); }

    /// For a player who lacks coins: a seasonal pack when one is due, else the coin shop.
    void OpenPopupShopCoin();
    void StarterPackCloseEventAfterShopCoinButtonPress(bool overlap = false);
    /// Whether the seasonal roulette on top answered with a pack of its own.
    bool OpenSeasonalPack();
    /// The coin shop that this player gets.
    void OpenCoinShop(bool overlap = false);

    Ref<Popup> CurrentPopup;
    PopupType CurrentPopupType = PopupType::PopupNone;

    std::string PopupListTemplate;
    Ref<GameObject> ParentPopupGroup;
    Ref<Camera> PopupCamera;
    Ref<GameObject> ObjBackBlocking;
    Ref<Button> EventTriggerBackBlocking;

protected:
    void Awake() override;
    void Start() override;

private:
    Popup* Create(PopupType type);
    void FollowTop();

    Ref<PopupList> m_PopupList;
    std::vector<Ref<Popup>> listOpenedPopupObject;
    bool blockerCloses_ = false;
};

}  // namespace hm
