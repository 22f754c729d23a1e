#pragma once

#include <array>
#include <optional>

#include "economy/store/ShopCoinData.h"
#include "frame/MonoSingleton.h"
#include "platform/services/StoreService.h"

namespace hm {

/// Sells the catalogue through the device's store. Whenever a paid purchase arrives, even launches later, its goods
/// are granted exactly once; the store hears of it only after they are on disk.
class IAPManager final : public MonoSingleton<IAPManager> {
public:
    using StoreProductType = hm::StoreProductType;
    /// Runs once the goods have been granted.
    using Success = Callback<const Purchase&>;
    using Failure = Callback<PurchaseFailure>;

    static constexpr std::array<std::string_view, ShopGoods::kAll.size()> productIds{
        "hm_coin_01", "hm_coin_02", "hm_coin_03", "hm_coin_04", "hm_coin_05", "hm_shop_pack_1", "hm_shop_pack_2"};

    bool Initializing = false;
    bool IsStoreInitialized = false;
    bool IsStoreInitFailed = false;
    bool IOSCanMakePayments = true;

    void Initialize();

    /// "" while the store is not initialised, or does not know the product.
    std::string GetProductPrice(StoreProductType product) const;
    bool AvailableToPurchaseProduct(StoreProductType product) const;
    /// Sets a leading currency sign off from its digits: "$ 4.99".
    static std::string GetPrettyLocalizedPriceString(std::string localizedPriceString);

    /// False, and neither callback runs, while the store is not initialised.
    bool BuyProduct(StoreProductType product, Success success, Failure fail);
    bool BuyProduct(const std::string& productId, Success success, Failure fail);
    void RestorePurchases();

protected:
    void Awake() override;

private:
    static std::optional<StoreProductType> ProductOf(std::string_view productId);
    const StoreProduct* Find(StoreProductType product) const;
    Routine InitializeStore();

    void OnInitialized();
    void OnInitializeFailed(StoreInitFailure error);
    void ProcessPurchase(const Purchase& purchase);
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason);
    void OnDeferred(const std::string& /*productId*/) {}
    void OnTransactionsRestored(bool /*success*/) {}

    std::vector<CatalogueEntry> catalogue_;
    int m_SelectedItemIndex = -1;
    bool m_PurchaseInProgress = false;
    Success actionPurchaseSuccess;
    Failure actionPurchaseFail;
};

}  // namespace hm
