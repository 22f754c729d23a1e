#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Callback.h"

namespace hm {

/// A consumable that the game sells. A real store needs only the id; one without a server also shows the rest.
struct CatalogueEntry {
    std::string id;
    std::string title;
    float priceDollar = 0;
};

struct StoreProduct {
    std::string id;
    std::string localizedTitle;
    std::string localizedPrice;
    bool availableToPurchase = true;
};

/// A payment that has been made.
struct Purchase {
    std::string productId;
    std::string receipt;  ///< No two payments have the same.

    bool operator==(const Purchase&) const = default;
};

enum class StoreInitFailure { Unreachable, NoProducts };
enum class PurchaseFailure { UserCancelled, ProductUnavailable, PaymentDeclined, Unknown };

/// The store that takes real money. Its answers come as events, in a later frame than the call that caused them.
/// A purchase is delivered again after every initialisation until the game has confirmed it.
class StoreService {
public:
    /// The running application's.
    static StoreService& Current();

    virtual ~StoreService() = default;

    Event<> initialized;
    Event<StoreInitFailure> initializeFailed;
    Event<const Purchase&> delivered;
    Event<const std::string&, PurchaseFailure> purchaseFailed;
    Event<const std::string&> deferred;  ///< The purchase waits for someone's approval.

    /// Starts the services that the store runs on. May throw; the store can work all the same.
    virtual void StartRuntime(std::string_view /*environment*/) {}
    virtual void Initialize(const std::vector<CatalogueEntry>& catalogue) = 0;
    /// Null for a product that the store does not know.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void Buy(const std::string& productId) = 0;
    virtual void Confirm(const Purchase& purchase) = 0;

    /// Only Apple's store has these.
    virtual bool CanMakePayments() const { return true; }
    virtual void RestoreTransactions(const Callback<bool>& done) { done(false); }
};

}  // namespace hm
