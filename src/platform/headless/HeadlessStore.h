#pragma once

#include <stdexcept>

#include "platform/services/LocalStoreService.h"

namespace hm {

/// A scripted store. A checkout stays open until the test ends it, and the ledger outlives a launch.
class HeadlessStore final : public LocalStoreService {
public:
    bool runtimeStarts = true;
    bool reachable = true;
    bool answers = true;  ///< Off, an initialisation never ends.
    bool hearsConfirmations = true;
    std::string environment;
    std::string checkout;  ///< The product being bought, if any.
    std::vector<Purchase> unconfirmed;

    void Approve() { Pay({std::exchange(checkout, {}), "receipt-" + std::to_string(++payments_)}); }
    void Decline(PurchaseFailure reason) { Refuse(std::exchange(checkout, {}), reason); }
    void Defer() { deferred(checkout); }
    /// What the store says of the catalogue since it was initialised.
    std::vector<StoreProduct>& Products() { return products_; }

    void StartRuntime(std::string_view name) override {
        environment = name;
        if (!runtimeStarts) throw std::runtime_error("The services did not start");
    }
    void Initialize(const std::vector<CatalogueEntry>& catalogue) override {
        if (answers) LocalStoreService::Initialize(catalogue);
    }
    void Confirm(const Purchase& purchase) override {
        if (hearsConfirmations) LocalStoreService::Confirm(purchase);
    }

private:
    bool IsReachable() const override { return reachable; }
    void OpenCheckout(const StoreProduct& product) override { checkout = product.id; }
    std::vector<Purchase> ReadLedger() const override { return unconfirmed; }
    bool WriteLedger(const std::vector<Purchase>& purchases) override {
        unconfirmed = purchases;
        return true;
    }

    int payments_ = 0;
};

}  // namespace hm
