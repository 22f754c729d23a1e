#pragma once

#include <vector>

#include "economy/store/ShopCoinData.h"
#include "platform/scene/Component.h"

namespace hm {

class Text;
enum class PurchaseFailure;

/// A coin pack on sale. It starts the purchase and shows its outcome; `IAPManager` grants the goods.
class ItemsShopCoin : public Component {
public:
    virtual void SetData(const ShopCoinData& data);
    void OnPressPurchaseButton();

    Ref<Text> TextPrice;  ///< Its parent is the button.
    Ref<Text> TextRewardCoin;
    Vec2 coinEffectOffset{-164, 0};

private:
    void OnPurchaseSuccess() const;
    static void OnPurchaseFailed(PurchaseFailure reason);

    ShopCoinData shopCoinData;
};

/// The same for coins with boosters.
class ItemsShopCoinPackage final : public ItemsShopCoin {
public:
    void SetData(const ShopCoinPackageData& coinPackageData) override;

    std::vector<Ref<Text>> TextRewardValue;  ///< One for each item.
};

/// A few coins for an advertisement, offered to players who have come far and never paid.
class CoinShopAdCoinItem final : public Component {
public:
    static constexpr int kCoins = 2;

    void OnRewardADButtonEvent();
    static void GiveRewardCoin();

protected:
    void Start() override;
};

}  // namespace hm
