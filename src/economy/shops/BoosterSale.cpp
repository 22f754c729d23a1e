/*
 * Completes a booster sale for both stores. `Buy()` checks the coins, logs the spending, takes the
 * price and passes on to `HandOver()`, which advertisement rewards call directly because they cost
 * nothing. `HandOver()` gives the boosters through the game panel's effect and then tidies up the
 * store display.
 */
#include "economy/shops/BoosterSale.h"

#include "analytics/AppEventManager.h"
#include "board/spawn/SpawnStringEffect.h"
#include "economy/profile/PlayerDataManager.h"
#include "level/MapData.h"
#include "platform/storage/Preferences.h"
#include "ui/UIManager.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

SpawnStringEffectType EffectOf(BoosterType type) {
    switch (type) {
        case BoosterType::HVBomb: return SpawnStringEffectType::SuccessBuyBoosterHVBomb;
        case BoosterType::Rainbow: return SpawnStringEffectType::SuccessBuyRainbow;
        default: return SpawnStringEffectType::SuccessBuyMagicHammer;
    }
}

}  // namespace

void BoosterSale::Buy() const {
    PlayerDataManager& player = PlayerDataManager::Instance();
    // A balance equal to the price is enough: 1600 coins buy a pack for 1600 and leave 0.
    if (player.Coin < price) {
        AppEventManager::m_TempBox->coinCategory = CoinCategory::InGameItem;
        AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
        return PopupManager::Instance().OpenPopupShopCoin();
    }
    // Logged before the coins are taken, since both the old and the new balance are worked out
    // from `player.Coin`.
    AppEventManager::Instance().SendAppEventCoinConsumed(price, MapData::main->gid, player.Coin, player.Coin - price,
                                                         CoinCategory::InGameItem, description, iid);
    // Lives until the end of `Buy()`, so the payment and the hand-over fall into one transaction.
    const Preferences::Transaction coinsAndBoosters;
    player.DecreaseCoin(price);
    HandOver(ItemEarnedBy::Purchased_with_Coins);
}

void BoosterSale::HandOver(ItemEarnedBy earnedBy) const {
    CPanelGameUI::Instance().ThrowPurchasedBoosterItemEffect(EffectOf(boosterType), int(boosterType), count, earnedBy,
                                                             false);
    const PopupManager& popups = PopupManager::Instance();
    // `PopupBoosterShop` hides the coin layer in its own `OnEventClose()`, hence the early return;
    // otherwise just the layer is hidden.
    if (popups.CurrentPopupType == PopupType::PopupBoosterShop) return popups.CurrentPopup->OnEventClose();
    UIManager::Instance().HideCoinCurrentMenuLayer();
}

}  // namespace hm
