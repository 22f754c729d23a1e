/*
 * Keeps the open popups in a vector whose last entry is the top one. Open and Close change that
 * vector and then call FollowTop, which derives CurrentPopup, CurrentPopupType and the tap rule of
 * the blocker from the last entry. The message and coin shop helpers all end in Open, so the same
 * rules hold for them.
 */
#include "ui/popups/PopupManager.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "economy/prizes/PopupSeasonSpinEventBase.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/controls/Button.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupList.h"
#include "ui/widgets/tweens/UITweenList.h"

namespace hm {

void PopupManager::Awake() {
    // Without this list Create finds no template name, and Open returns null for every kind.
    if (!PopupListTemplate.empty()) m_PopupList = Instantiate<PopupList>(PopupListTemplate, &gameObject());
    if (EventTriggerBackBlocking) EventTriggerBackBlocking->onClick.Add({this, &PopupManager::OnTapOutside});
    MonoSingleton::Awake();
}

void PopupManager::Start() {
    // A popup may have been opened before Start runs, and its blocker must then stay on.
    if (!IsOpenPopupNow()) OnOffBackBlocker(false);
}

Popup* PopupManager::Open(PopupType type, const PopupOptions& options) {
    // Only the top counts: a kind that lies lower in the stack gets a second popup. New options
    // and callbacks are dropped here.
    if (type == CurrentPopupType && CurrentPopup) return CurrentPopup.get();
    Popup* popup = Create(type);
    if (!popup) return nullptr;

    popup->EnableOverlapPopup = options.enableOverlapPopup;
    popup->DisableBackKey = options.disableBackKey;
    popup->enableBackBlockingClose = options.enableBackCloseButton;
    popup->Open(type, options.actionEvent, options.actionNegativeEvent, options.actionCloseEvent, options.holdEventOK,
                options.holdEventNegative);
    // A popup at sibling index 3 sends the blocker to 2, directly beneath it and above the earlier
    // popups.
    if (popup->EnableOverlapPopup) ObjBackBlocking->SetSiblingIndex(popup->gameObject().SiblingIndex() - 1);

    listOpenedPopupObject.emplace_back(popup);
    // FollowTop copies enableBackBlockingClose from the popup, so the options have to be on it by
    // now.
    FollowTop();
    popup->SoundPlayShow();
    // Without enableBlocking the blocker keeps its state, since a popup beneath may still need it.
    if (options.enableBlocking) OnOffBackBlocker(true);
    if (const auto* tweens = popup->Get<UITweenList>()) tweens->PlayTweenListOpen();
    return popup;
}

Popup* PopupManager::Create(PopupType type) {
    const std::string_view name = m_PopupList ? m_PopupList->GetPopup(type) : std::string_view();
    GameObject* object = name.empty() ? nullptr : Instantiate(name, ParentPopupGroup.get());
    if (!object) return nullptr;

    object->SetActive(true);
    Popup* popup = object->Get<Popup>();
    // An object without a Popup component is removed again, so a failed request leaves nothing in
    // the scene.
    if (!popup) object->Destroy();
    return popup;
}

PopupCommon* PopupManager::OpenCommonPopup(PopupType type, std::string_view title, std::string_view message,
                                           PopupOptions options) {
    options.holdEventOK = options.holdEventNegative = options.enableOverlapPopup = false;
    options.enableBlocking = true;
    auto* popup = Open<PopupCommon>(type, options);
    // When the kind is on top already, Open ignores the options, but the new texts still replace
    // the old ones.
    if (popup) popup->SetText(title, message);
    return popup;
}

void PopupManager::OpenConnectionError() {
    OpenCommonPopup(PopupType::PopupCommonInfo, "Error", Localized("CONNECT_LOST_DESC"),
                    {.enableBackCloseButton = true});
}

void PopupManager::Close() {
    if (CurrentPopup) return Close(*CurrentPopup);
    FollowTop();
}

void PopupManager::Close(Popup& popup) {
    // Leaving the stack comes first, so closing a popup a second time ends here, before any sound
    // or Destroy.
    if (std::erase(listOpenedPopupObject, &popup) == 0) return;
    // Undoes the move made in Open: the blocker goes back beneath all its siblings.
    if (popup.EnableOverlapPopup) ObjBackBlocking->SetAsFirstSibling();
    Guarded(typeid(popup), [&popup] { popup.SoundPlayHide(); });
    if (popup.DontDestroy) {
        popup.gameObject().SetActive(false);
    } else {
        popup.gameObject().Destroy();
    }
    FollowTop();
}

void PopupManager::CloseAllPopup(bool UseCloseEvent) {
    // The count is fixed beforehand, so callbacks that keep opening popups cannot prolong this
    // loop. The callback is copied before Close, which may destroy its popup, and runs once that
    // popup is off the stack.
    for (std::size_t left = listOpenedPopupObject.size(); left > 0; --left) {
        const Action onClose = UseCloseEvent && CurrentPopup ? CurrentPopup->eventClose : Action();
        Close();
        onClose();
    }
    while (IsOpenPopupNow()) Close();  // what the callbacks opened
    // With nothing open from the start, this call still switches the blocker off.
    FollowTop();
}

void PopupManager::FollowTop() {
    // Null entries go first, so that back() yields a popup that still exists. If the second of two
    // popups closes, the first becomes current, is shown again and brings its own tap rule; if the
    // first closes, the second stays current and nothing changes.
    std::erase(listOpenedPopupObject, nullptr);
    const Ref<Popup> top = IsOpenPopupNow() ? listOpenedPopupObject.back() : nullptr;
    if (top && top == CurrentPopup) return;  // it may have locked the blocker since it opened

    CurrentPopup = top;
    CurrentPopupType = top ? top->m_PopupType : PopupType::PopupNone;
    if (!top) return OnOffBackBlocker(false);
    top->gameObject().SetActive(true);
    blockerCloses_ = top->enableBackBlockingClose;
}

bool PopupManager::IsOpendPopupObject(PopupType type) const {
    // An entry can turn null between two calls of FollowTop, hence the check.
    return std::ranges::any_of(listOpenedPopupObject,
                               [type](const Ref<Popup>& popup) { return popup && popup->m_PopupType == type; });
}

void PopupManager::OnTapOutside() {
    // A tap must pass two tests: the opener's option here and the template's UseClosingByBlocker
    // in OnPressBlocker. Calling OnPressBlocker directly skips the first.
    if (blockerCloses_) OnPressBlocker();
}

void PopupManager::OnPressBlocker() {
    if (CurrentPopup && CurrentPopup->UseClosingByBlocker) CurrentPopup->OnEventClose();
}

void PopupManager::OnOffBackBlocker(bool isOn) {
    if (ObjBackBlocking) ObjBackBlocking->SetActive(isOn);
}

void PopupManager::OpenPopupShopCoin() {
    if (!OpenSeasonalPack()) StarterPackCloseEventAfterShopCoinButtonPress();
}

bool PopupManager::OpenSeasonalPack() {
    switch (CurrentPopupType) {
        case PopupType::PopupSeansonSpinEventChristmas: return PopupSeasonSpinEventBase::CheckOpenChristmasPackage();
        case PopupType::PopupSeansonSpinEventValentine: return PopupSeasonSpinEventBase::CheckOpenValentinePackage();
        default: return false;
    }
}

void PopupManager::StarterPackCloseEventAfterShopCoinButtonPress(bool overlap) {
    if (PlayerDataManager::Instance().EnabledDoubleShopCoin) {
        AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    }
    OpenCoinShop(overlap);
}

void PopupManager::OpenCoinShop(bool overlap) {
    UIManager& ui = UIManager::Instance();
    const bool doubled = PlayerDataManager::Instance().EnabledDoubleShopCoin;
    const Popup* shop = Open(doubled ? PopupType::PopupCoinDoubleShop : PopupType::PopupShopCoin,
                             {.enableBackCloseButton = true,
                              .actionCloseEvent = {&ui, &UIManager::OffPopupShopCoin},
                              .enableOverlapPopup = overlap});
    // No popup means that its close callback will never run, so the same call is made by hand.
    if (!shop) ui.OffPopupShopCoin();
}

}  // namespace hm
