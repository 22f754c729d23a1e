#pragma once

#include "platform/services/StoreService.h"

namespace hm {

/// A store without a server: it prices the catalogue in dollars, written as the device's language writes money, and
/// keeps the ledger of unconfirmed purchases.
class LocalStoreService : public StoreService {
public:
    void Initialize(const std::vector<CatalogueEntry>& catalogue) override;
    const StoreProduct* FindProduct(std::string_view id) const override;
    void Buy(const std::string& productId) override;
    void Confirm(const Purchase& purchase) override;

protected:
    /// The two ways out of a checkout.
    void Pay(const Purchase& purchase);
    void Refuse(const std::string& productId, PurchaseFailure reason);

    std::vector<StoreProduct> products_;

private:
    virtual bool IsReachable() const { return true; }
    virtual void OpenCheckout(const StoreProduct& product) = 0;
    virtual std::vector<Purchase> ReadLedger() const = 0;
    virtual bool WriteLedger(const std::vector<Purchase>& purchases) = 0;

    void JoinApplication();
    void Deliver(const Purchase& purchase);

    std::vector<Action> posted_;
    bool joined_ = false;
};

}  // namespace hm
