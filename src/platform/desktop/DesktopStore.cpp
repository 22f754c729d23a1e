#include "platform/desktop/DesktopStore.h"

#include <fmt/core.h>

#include <sstream>

#include "platform/desktop/SystemDialog.h"
#include "platform/scene/DateTime.h"
#include "platform/scene/Random.h"
#include "platform/services/SystemTexts.h"
#include "platform/storage/DataFiles.h"

namespace hm {
namespace {

// A line for each purchase: its product and its receipt.
constexpr const char* kLedgerFile = "unconfirmed-purchases.txt";

// A price alone on a label reads from left to right in every language. In a paragraph of right-to-left words its
// sign would move to the other side of its digits, unless it is set apart as a left-to-right run of its own.
std::string LeftToRight(const std::string& price) { return "\u2066" + price + "\u2069"; }

std::string NewReceipt() { return fmt::format("{}-{:08x}", DateTime::UtcNow().ToString(), Random::Cosmetic().Next()); }

}  // namespace

void DesktopStore::OpenCheckout(const StoreProduct& product) {
    const Action cancel = [this, id = product.id] { Refuse(id, PurchaseFailure::UserCancelled); };
    const Action buy = [this, id = product.id] { Pay({id, NewReceipt()}); };
    SystemDialog::Open(
        {SystemTexts::Get("SYSTEM_PURCHASE_TAG"),
         product.localizedTitle,
         LeftToRight(product.localizedPrice) + "\n" + SystemTexts::Get("SYSTEM_PURCHASE_NOTE"),
         {{SystemTexts::Get("SYSTEM_PURCHASE_CANCEL"), cancel}, {SystemTexts::Get("SYSTEM_PURCHASE_BUY"), buy}}});
}

std::vector<Purchase> DesktopStore::ReadLedger() const {
    std::istringstream lines(DataFiles::Read(kLedgerFile).value_or(""));
    std::vector<Purchase> purchases;
    for (Purchase purchase; lines >> purchase.productId >> purchase.receipt;) purchases.push_back(purchase);
    return purchases;
}

bool DesktopStore::WriteLedger(const std::vector<Purchase>& purchases) {
    std::string lines;
    for (const Purchase& purchase : purchases) lines += fmt::format("{} {}\n", purchase.productId, purchase.receipt);
    return DataFiles::Write(kLedgerFile, lines);
}

}  // namespace hm
