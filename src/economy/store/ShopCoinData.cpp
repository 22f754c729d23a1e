/*
 * Hands a bought product to the player and reports it. Grant adds the coins and items first, then
 * sends the analytics events, and updates the pay statistics last; the events rely on that order
 * for their balances and for spotting a first purchase.
 */
#include "economy/store/ShopCoinData.h"

#include "analytics/AppEventManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/Utils.h"
#include "level/MapData.h"

namespace hm {
namespace {

void ReportPurchase(const ShopCoinData& goods, int coinsBefore) {
    const PlayerDataManager& player = PlayerDataManager::Instance();
    const bool inLevel = SceneControlManager::Instance().CurrentSceneType == SceneType::Game;
    // Outside a level -1 stands in for the level's id, and MapData::main is not touched.
    const int gid = inLevel ? MapData::main->gid : -1;
    const int coins = ShopGoods::TotalCoins(goods);
    const int seconds = int(DateTime::Now() - AppEventManager::m_TempBox->PurchaseFunnelStepElapsedTime);

    AppEventManager& events = AppEventManager::Instance();
    events.SendAppEventCoinPurchased(gid, coinsBefore, coins, 0, goods.priceDollar);
    events.SendAppEventPurchased(gid, coinsBefore, coins, 0, goods.priceDollar);
    events.SendAppEventCoinEarned(gid, coinsBefore, coins, player.Coin, ItemEarnedBy::Purchased_with_Real_Money);
    // Asked before Grant raises PayCount, so this purchase does not yet count towards the answer.
    if (!player.IsPayUser()) events.SendAppEventFirstTimePurchase(gid, coinsBefore, coins, 0, goods.priceDollar, 0);
    events.SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup::Regual_Coin_Store, coinsBefore, 0,
                                               goods.priceDollar, seconds);
}

}  // namespace

// Coin1 gives 2500. CoinPackage_1 gives 10000, since its items are all boosters and add 0.
int ShopGoods::TotalCoins(const ShopCoinData& goods) {
    int coins = goods.coinValue;
    for (const auto& [item, count] : goods.listRewardItemDatas) coins += item == ServerItemIndex::Coin ? count : 0;
    return coins;
}

void ShopGoods::Grant(const ShopCoinData& goods) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    // Must be read before anything is added, because the reports need the old balance.
    const int coinsBefore = player.Coin;
    player.IncreaseCoin(goods.coinValue);
    for (const auto& [item, count] : goods.listRewardItemDatas) {
        player.RewardServerItem(item, count, ItemEarnedBy::Purchased_with_Coins);
    }
    ReportPurchase(goods, coinsBefore);

    ++player.PayCount;
    player.PayTotalDollar += goods.priceDollar;
    player.LastPayUnixTimeStamp = Utils::ConvertToTimestamp(DateTime::UtcNow());
    player.SavePayInfo();
}

}  // namespace hm
