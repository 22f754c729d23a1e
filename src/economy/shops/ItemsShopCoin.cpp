/*
 * Runs the rows of the coin shop. A pack row shows its price and goods, starts the store purchase
 * under a loading veil, and lifts the veil on either outcome; the coins it then displays were
 * granted elsewhere. The package row adds the counts of its other items. The advertisement row
 * works without the store: it gives its coins itself once the advertisement has been watched, then
 * hides.
 */
#include "economy/shops/ItemsShopCoin.h"

#include <fmt/core.h>

#include "analytics/AppEventManager.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "economy/store/IAPManager.h"
#include "frame/Utils.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRewardItems.h"

namespace hm {

void ItemsShopCoin::SetData(const ShopCoinData& data) {
    shopCoinData = data;
    TextRewardCoin->text = Utils::GetCurrencyNumberString(data.coinValue);
    const IAPManager& store = IAPManager::Instance();
    // Before the store is ready there is no price to ask for, so the price text and the button
    // stay as they were; the coin amount is already filled in.
    if (!store.IsStoreInitialized) return;

    TextPrice->text = IAPManager::GetPrettyLocalizedPriceString(store.GetProductPrice(data.storeProductType));
    TextPrice->gameObject().Parent()->Get<Button>()->SetInteractable(
        store.AvailableToPurchaseProduct(data.storeProductType));
}

// The callbacks have no owner: the veil must come down even if this row is gone by then.
void ItemsShopCoin::OnPressPurchaseButton() {
    // The row is held by a `Ref` and tested before use, because the shop may close while the
    // purchase is running. The veil is lifted first, whether or not the row remains.
    const auto succeeded = [row = Ref<ItemsShopCoin>(this)](const Purchase&) {
        UIManager::Instance().HideLoading();
        if (row) row->OnPurchaseSuccess();
    };
    // The veil goes up only if the purchase really began; otherwise no callback could be counted
    // on to take it down.
    if (IAPManager::Instance().BuyProduct(shopCoinData.storeProductType, succeeded, &OnPurchaseFailed)) {
        UIManager::Instance().ShowLoading();
    }
}

void ItemsShopCoin::OnPurchaseSuccess() const {
    UIManager::holdOnUpdateCoin = true;
    // The effect starts at the coin text, moved by the offset, and shows the pack's total coins.
    UIManager::Instance().ShowGetCoinEffect(TextRewardCoin->gameObject(), coinEffectOffset, {},
                                            ShopGoods::TotalCoins(shopCoinData));
}

void ItemsShopCoin::OnPurchaseFailed(PurchaseFailure reason) {
    UIManager::Instance().HideLoading();
    // A player who cancels has chosen to stop, so no error is shown.
    if (reason != PurchaseFailure::UserCancelled) PopupManager::Instance().OpenConnectionError();
}

void ItemsShopCoinPackage::SetData(const ShopCoinPackageData& coinPackageData) {
    ItemsShopCoin::SetData(coinPackageData);
    const auto items = coinPackageData.listRewardItemDatas;
    // `at()` throws if the package has more items than the row has texts, so the layout must
    // provide enough of them. A value of 3 reads "x3".
    for (std::size_t i = 0; i < items.size(); ++i) TextRewardValue.at(i)->text = fmt::format("x{}", items[i].value);
}

void CoinShopAdCoinItem::Start() { gameObject().SetActive(PlayerDataManager::Instance().IsHighLevelNonPayingUser()); }

void CoinShopAdCoinItem::OnRewardADButtonEvent() {
    const auto finished = [this](bool watched) {
        // An advertisement that was not watched gives nothing and leaves the offer in place.
        if (!watched) return;
        GiveRewardCoin();
        gameObject().SetActive(false);
    };
    // This callback is tied to the row, unlike those of a purchase, because it uses `this`
    // unchecked.
    AdNetworkManager::Instance().ShowRewardAVIAd({this, finished});
}

void CoinShopAdCoinItem::GiveRewardCoin() {
    AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::Coin_Store_Popup);
    PlayerDataManager::Instance().RewardServerItem(ServerItemIndex::Coin, kCoins, ItemEarnedBy::AD_Watching_Reward, -1,
                                                   true);
    auto* reward = PopupManager::Instance().Open<PopupRewardItems>(
        PopupType::PopupRewardItems, {.enableBackCloseButton = true, .enableOverlapPopup = true});
    // The coins have been given by now, so if the popup does not open, only the display is lost.
    if (reward) reward->SetData(ServerItemIndex::Coin, kCoins, false);
}

}  // namespace hm
