#pragma once

#include <array>
#include <span>

#include "frame/RewardItemData.h"

namespace hm {

/// A product's place in the catalogue.
enum class StoreProductType { Coin1, Coin2, Coin3, Coin4, Coin5, CoinPackage_1, CoinPackage_2 };

/// What a product gives. Its dollar price is for statistics; the player is shown the store's.
struct ShopCoinData {
    StoreProductType storeProductType{};
    int coinValue = 0;
    float priceDollar = 0;
    std::span<const RewardItemData> listRewardItemDatas{};  ///< Empty but for a package.
};
using ShopCoinPackageData = ShopCoinData;

namespace ShopGoods {

using enum StoreProductType;
using enum ServerItemIndex;

inline constexpr RewardItemData kLargePackage[] = {{BoosterRainbow, 5}, {BoosterHVBomb, 10}, {BoosterHammer, 10}};
inline constexpr RewardItemData kSmallPackage[] = {{BoosterRainbow, 3}, {BoosterHVBomb, 3}, {BoosterHammer, 3}};

inline constexpr std::array<ShopCoinData, 7> kAll{{
    {Coin1, 2500, 4.99f},
    {Coin2, 5000, 9.99f},
    {Coin3, 10000, 19.99f},
    {Coin4, 20000, 38.99f},
    {Coin5, 40000, 79.99f},
    {CoinPackage_1, 10000, 49.99f, kLargePackage},
    {CoinPackage_2, 2000, 19.99f, kSmallPackage},
}};

constexpr const ShopCoinData& Of(StoreProductType type) { return kAll.at(std::size_t(type)); }

/// The product's own coins and those among its items.
int TotalCoins(const ShopCoinData& goods);

/// Gives the goods to the player, reports the purchase and counts it in the pay statistics.
void Grant(const ShopCoinData& goods);

}  // namespace ShopGoods
}  // namespace hm
