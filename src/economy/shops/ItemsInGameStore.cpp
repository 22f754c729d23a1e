/*
 * Shows one booster pack and sells it for coins or for a watched advertisement. `SetItem()` stores
 * the pack and fills the row; the button handlers then build a `BoosterSale` from the stored
 * values. The coin path runs the full sale, while the advertisement path skips payment and records
 * that today's gift was taken.
 */
#include "economy/shops/ItemsInGameStore.h"

#include <fmt/core.h>

#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventEnums.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/shops/BoosterSale.h"
#include "economy/shops/PopupInGameItemStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

void ShowOnly(std::span<const Ref<GameObject>> objects, int index) {
    // An index that matches no object hides them all.
    for (int i = 0; const Ref<GameObject>& object : objects) object->SetActive(i++ == index);
}

}  // namespace

void ItemsInGameStore::SetItem(const PacketDataSpecItemData& data, BoosterType type, int listIndex) {
    itemData = data;
    boosterType = type;
    buyingItemListIndex = listIndex;
    ShowOnly(ObjsBoosterIcon, int(type));
    // Marks count from 1, so mark 1 shows the first object, and mark 0 gives -1 and shows none.
    ShowOnly(ObjsMark, data.mark - 1);
    ShowOnly(ObjsMarkBG, data.mark - 1);

    const bool onSale = data.sale_rate > 0;
    if (SaleTag) SaleTag->SetActive(onSale);
    // The discount text sits inside a badge, so its parent is switched to hide the background too.
    TextDiscount->gameObject().Parent()->SetActive(onSale);
    TextDiscount->text = fmt::format("{}%\noff", data.sale_rate);
    TextCount->text = fmt::format("x{}", data.normal_cnt);
    if (TextCost) TextCost->text = std::to_string(data.normal_price);
}

void ItemsInGameStore::OnPressBuyItem() const {
    if (!itemData) return;
    const int itemCount = itemData->normal_cnt, itemPrice = itemData->normal_price;
    // The list index starts at 0 but the description counts from 1: index 0 with 3 items ends in
    // "Pack 1 : 3 Items".
    const std::string description =
        fmt::format("{} Pack {} : {} Items", AppEventCommonParameters::GetBoosterName(boosterType),
                    buyingItemListIndex + 1, itemCount);
    BoosterSale{boosterType, itemCount, itemPrice, description, itemData->iid}.Buy();
}

void ItemsInGameStore::OnPressBuyItemByRewardAVI() {
    if (itemData) AdNetworkManager::Instance().ShowRewardAVIAd({this, &ItemsInGameStore::GiveAdItem});
}

void ItemsInGameStore::GiveAdItem(bool watched) const {
    if (!watched) return;
    // Covers both the boosters and the day's mark, so that the gift is not stored without the
    // record that it was taken.
    const Preferences::Transaction boosterAndDay;
    // `itemData` is certain to be set here: the advertisement starts only with a pack, and
    // `SetItem()` never clears it.
    BoosterSale{boosterType, itemData->normal_cnt}.HandOver(ItemEarnedBy::AD_Watching_Reward);
    PopupInGameItemStore::SetAdItemReceived(boosterType);
    gameObject().SetActive(false);  // the store stays open, and today's has been taken
}

}  // namespace hm
