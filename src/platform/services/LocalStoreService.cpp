/*
 * Runs a store on the device, with subclasses supplying the checkout and the ledger. Each answer
 * is queued as an action in posted_ and runs in a later Requests phase. A purchase enters the
 * ledger before it is delivered and stays there until Confirm removes it, so each successful
 * Initialize delivers it again.
 */
#include "platform/services/LocalStoreService.h"

#include <algorithm>

#include "platform/scene/Application.h"
#include "platform/scene/Device.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/SystemServices.h"

namespace hm {

StoreService& StoreService::Current() { return Application::Current().device().Purchases(); }

void LocalStoreService::Initialize(const std::vector<CatalogueEntry>& catalogue) {
    JoinApplication();
    products_.clear();
    if (catalogue.empty() || !IsReachable()) {
        // An empty catalogue is reported as NoProducts even when the store is also unreachable.
        const auto reason = catalogue.empty() ? StoreInitFailure::NoProducts : StoreInitFailure::Unreachable;
        posted_.emplace_back([this, reason] { initializeFailed(reason); });
        return;
    }
    const SystemLanguage language = SystemServices::Current().Info().language;
    for (const auto& [id, title, price] : catalogue) products_.push_back({id, title, FormatDollars(price, language)});
    posted_.emplace_back([this] { initialized(); });
    // Queued after the announcement, so the game hears that the store is ready before old
    // purchases arrive.
    for (const Purchase& purchase : ReadLedger()) Deliver(purchase);
}

void LocalStoreService::JoinApplication() {
    // Initialize may run more than once; a second registration would add the same callbacks again.
    // The end of the application clears the mark, so the next Initialize registers anew.
    if (std::exchange(joined_, true)) return;
    Application::Current().On(FramePhase::Requests, [this] {
        // Answers queued by these handlers go into the emptied list and wait for the next pass.
        for (const Action& answer : std::exchange(posted_, {})) answer();
    });
    Application::Current().AtEnd([this] {
        posted_.clear();
        joined_ = false;
    });
}

// The pointer leads into products_, which Initialize clears, so it must not be kept across that
// call.
const StoreProduct* LocalStoreService::FindProduct(std::string_view id) const {
    const auto product = std::ranges::find(products_, id, &StoreProduct::id);
    return product == products_.end() ? nullptr : &*product;
}

void LocalStoreService::Buy(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    if (!product || !product->availableToPurchase) return Refuse(productId, PurchaseFailure::ProductUnavailable);
    OpenCheckout(*product);
}

void LocalStoreService::Pay(const Purchase& purchase) {
    std::vector<Purchase> ledger = ReadLedger();
    ledger.push_back(purchase);
    // When the ledger cannot be written, the purchase fails and is not delivered, because
    // Initialize could not deliver it again.
    if (!WriteLedger(ledger)) return Refuse(purchase.productId, PurchaseFailure::Unknown);
    Deliver(purchase);
}

void LocalStoreService::Refuse(const std::string& productId, PurchaseFailure reason) {
    // The id is captured by value, as the action outlives this call.
    posted_.emplace_back([this, productId, reason] { purchaseFailed(productId, reason); });
}

void LocalStoreService::Deliver(const Purchase& purchase) {
    posted_.emplace_back([this, purchase] { delivered(purchase); });
}

void LocalStoreService::Confirm(const Purchase& purchase) {
    std::vector<Purchase> ledger = ReadLedger();
    // Both product and receipt must match, so another purchase of the same product stays. The
    // ledger is written only if something was removed.
    if (std::erase(ledger, purchase) > 0) WriteLedger(ledger);
}

}  // namespace hm
