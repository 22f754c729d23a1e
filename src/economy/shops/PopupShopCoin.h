/*
 * Declares the coin shop popup and binds its rows to slices of the shared goods table at compile
 * time. The first five goods feed the fixed rows and the last two the package rows, so the order
 * of ShopGoods::kAll decides what is shown where.
 */
#pragma once

#include "analytics/AppEventEnums.h"
#include "economy/store/ShopCoinData.h"
#include "ui/popups/Popup.h"

namespace hm {

class Image;
class ItemsShopCoin;
class ItemsShopCoinPackage;

/// Sells coin packs and packages for money, and gives coins once a day for an advertisement.
class PopupShopCoin final : public Popup {
public:
    enum class SaleType { Normal, BestValue, MostPopular };
    enum class CoinShopType {
        Regular,
        PushOpened,
        DoubleCoin,
        StepDoubleCoin,
        CoinSaleEvent,
        StepSalePackage,
        GameOver
    };

    static constexpr int kDailyFreeCoins = 200;
    // Five from the front and two from the back cover the seven goods exactly. An eighth entry
    // would belong to neither slice or shift the packages, so change these counts together with
    // the table.
    static constexpr auto shopCoinData = std::span(ShopGoods::kAll).first<5>();
    static constexpr auto shopCoinPackageData = std::span(ShopGoods::kAll).last<2>();

    void OnEventClose() override;
    void OnPressDailyFreeCoin();

    CoinShopType coinShopType = CoinShopType::Regular;
    PurchaseTypeOfPopup purchaseTypeOfPopup = PurchaseTypeOfPopup::Regual_Coin_Store;
    PurchaseReachedStep purchaseReachedStep = PurchaseReachedStep::PopupOpened;
    // Sized from the slice, so a larger slice also demands more rows here.
    std::array<Ref<ItemsShopCoin>, shopCoinData.size()> shopCoinBehavior;
    std::vector<Ref<ItemsShopCoinPackage>> shopCoinPackageBehavior;
    Ref<Image> ImageBackBlocking;      ///< Optional.
    Ref<GameObject> ObjDailyFreeCoin;  ///< Optional.

protected:
    void Start() override;
    void Update() override;

private:
    void InitViewMain() const;
    void InitCoinPackageData() const;
    void GiveDailyFreeCoins(bool watched) const;
};

}  // namespace hm
