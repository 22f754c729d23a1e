#pragma once

#include "platform/services/LocalStoreService.h"

namespace hm {

/// Stands in for the store with a labelled dialog that charges nothing. Its ledger is a file in the data folder.
class DesktopStore final : public LocalStoreService {
private:
    void OpenCheckout(const StoreProduct& product) override;
    std::vector<Purchase> ReadLedger() const override;
    bool WriteLedger(const std::vector<Purchase>& purchases) override;
};

}  // namespace hm
