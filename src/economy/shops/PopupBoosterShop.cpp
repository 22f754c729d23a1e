/*
 * Fills the quick shop for one kind of booster and sells it. `SetPopup()` stores the kind, and
 * `CurrentOffer()` maps it to texts, picture and price both for the display and for the purchase,
 * so the two agree. The coin layer is shown at the start and hidden on closing, which also happens
 * after a successful sale.
 */
#include "economy/shops/PopupBoosterShop.h"

#include "economy/shops/BoosterSale.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/UIManager.h"

namespace hm {

void PopupBoosterShop::Start() {
    Popup::Start();
    UIManager::Instance().SetCoinCurrencyMenuLayer(true);
}

std::optional<PopupBoosterShop::Offer> PopupBoosterShop::CurrentOffer() const {
    switch (boosterType) {
        case BoosterType::Hammer:
            return Offer{"POPUP_BOOSTER_STORE_HAMMER_TITLE", "POPUP_BOOSTER_STORE_HAMMER_DESC", SpriteBoosterHammer,
                         priceHammer};
        case BoosterType::HVBomb:
            return Offer{"POPUP_BOOSTER_STORE_HVBOMB_TITLE", "POPUP_BOOSTER_STORE_HVBOMB_DESC", SpriteBoosterHVBomb,
                         priceHVBomb};
        case BoosterType::Rainbow:
            return Offer{"POPUP_BOOSTER_STORE_RAINBOW_TITLE", "POPUP_BOOSTER_STORE_RAINBOW_DESC", SpriteBoosterRainbow,
                         priceRainbow};
        // Having no offer is what keeps `SetPopup()` from filling the popup and `OnPressBuyItem()`
        // from selling.
        default: return std::nullopt;
    }
}

void PopupBoosterShop::SetPopup(BoosterType type) {
    // Must be set before `CurrentOffer()` is called, which reads the member and not the argument.
    boosterType = type;
    const auto offer = CurrentOffer();
    if (!offer) return;
    LocalizingStringManager::Instance().SetLangValue(*TextTitle, offer->titleKey);
    LocalizingStringManager::Instance().SetLangValue(*TextDesc, offer->descriptionKey);
    ImageBoosterIcon->SetSprite(offer->sprite);
    TextPrice->text = std::to_string(offer->price);
}

void PopupBoosterShop::OnPressBuyItem() const {
    // The price is for the whole set: with the default prices, three hammers cost 1600 together.
    // The sale's description and id keep their defaults.
    if (const auto offer = CurrentOffer()) BoosterSale{boosterType, kBoostersSold, offer->price}.Buy();
}

void PopupBoosterShop::OnEventClose() {
    Popup::OnEventClose();
    // `BoosterSale::HandOver()` relies on this call, as it does not hide the layer itself when it
    // closes this popup.
    UIManager::Instance().HideCoinCurrentMenuLayer();
}

}  // namespace hm
