/*
 * Connects the game to the device's store: it builds the catalogue, starts the store, begins
 * purchases and grants what is delivered. Awake attaches the handlers and then calls Initialize,
 * whose routine ends in OnInitialized or OnInitializeFailed. BuyProduct only sends the request;
 * the goods arrive through ProcessPurchase, which also receives purchases nobody is waiting for.
 * Three flags describe the start of the store, and buying and price queries are refused until
 * IsStoreInitialized is set.
 */
#include "economy/store/IAPManager.h"

#include <algorithm>

#include "analytics/CurrentLevelCache.h"
#include "economy/ads/AdNetworkManager.h"
#include "frame/Utils.h"
#include "frame/text/LocalizingStringManager.h"
#include "platform/data/Strings.h"
#include "platform/scene/Log.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/Preferences.h"

namespace hm {
namespace {

// With a receipt after it, the key that says that its goods have been granted.
constexpr const char* kGrantedKeyPrefix = "GrantedPurchase_";

RuntimePlatform Platform() { return SystemServices::Current().Info().platform; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// True for UTF-8 bytes of the form 10xxxxxx. The euro sign is E2 82 AC: 82 and AC continue the
// character, E2 begins it.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// What the store calls the product; a real store has its own, written in its console.
std::string TitleOf(const ShopCoinData& goods) {
    const char* key = goods.listRewardItemDatas.empty() ? "SYSTEM_PRODUCT_COINS" : "SYSTEM_PRODUCT_COINS_AND_BOOSTERS";
    return Strings::ReplaceAll(Localized(key), "{0}", Utils::GetCurrencyNumberString(goods.coinValue));
}

// A receipt whose key is already stored is skipped, so the store may deliver the same purchase
// repeatedly.
void GrantOnce(const Purchase& purchase, StoreProductType product) {
    const std::string key = kGrantedKeyPrefix + purchase.receipt;
    if (Preferences::HasKey(key)) return;

    // Holds the goods and the receipt's key together. Were the key written alone, the goods would
    // be lost; were the goods written alone, the next delivery would grant them again.
    const Preferences::Transaction goodsAndReceipt;
    CurrentLevelCache::Instance().IAPProductStack.push_back(int(product));
    ShopGoods::Grant(ShopGoods::Of(product));
    Preferences::SetBool(key, true);
    AdNetworkManager::Instance().ResetAdTime();
}

}  // namespace

void IAPManager::Awake() {
    MonoSingleton::Awake();
    StoreService& store = StoreService::Current();
    // The handlers are attached before the store is started, so that no early answer or delivery
    // is missed.
    store.initialized.Add({this, &IAPManager::OnInitialized});
    store.initializeFailed.Add({this, &IAPManager::OnInitializeFailed});
    store.delivered.Add({this, &IAPManager::ProcessPurchase});
    store.purchaseFailed.Add({this, &IAPManager::OnPurchaseFailed});
    store.deferred.Add({this, &IAPManager::OnDeferred});
    // On other platforms the catalogue stays empty and no start is made here, so BuyProduct keeps
    // returning false.
    if (Platform() != RuntimePlatform::Android && Platform() != RuntimePlatform::IPhone) return;

    IOSCanMakePayments = store.CanMakePayments();
    // Filled here rather than in Initialize, which can run again after a failure and would then
    // add every product twice.
    for (const ShopCoinData& goods : ShopGoods::kAll) {
        const std::string id(productIds.at(std::size_t(goods.storeProductType)));
        catalogue_.push_back({id, TitleOf(goods), goods.priceDollar});
    }
    Initialize();
}

// The state changes at once, so that a caller can start waiting for `Initializing` to end.
void IAPManager::Initialize() {
    // Clearing the failure flag also keeps IRVManager from starting the store again while this
    // attempt is running.
    IsStoreInitFailed = IsStoreInitialized = false;
    Initializing = true;
    StartRoutine(InitializeStore());
}

Routine IAPManager::InitializeStore() {
    try {
        StoreService::Current().StartRuntime("production");
    } catch (const std::runtime_error& error) {
        Log::Info("The store starts without its runtime: {}", error.what());
    }
    co_await NextFrame();  // the profile must have loaded before an old purchase arrives
    StoreService::Current().Initialize(catalogue_);
}

void IAPManager::OnInitialized() {
    IsStoreInitFailed = Initializing = false;
    IsStoreInitialized = true;
    // This index alone triggers no callback: ProcessPurchase also requires m_PurchaseInProgress,
    // which BuyProduct sets.
    m_SelectedItemIndex = 0;
}

void IAPManager::OnInitializeFailed(StoreInitFailure /*error*/) {
    IsStoreInitialized = Initializing = false;
    IsStoreInitFailed = true;
}

// The position in productIds is the enum value: "hm_coin_03" is at 2, which is Coin3. The ids must
// therefore keep the order of StoreProductType.
std::optional<StoreProductType> IAPManager::ProductOf(std::string_view productId) {
    const auto found = std::ranges::find(productIds, productId);
    if (found == productIds.end()) return std::nullopt;
    return StoreProductType(found - productIds.begin());
}

const StoreProduct* IAPManager::Find(StoreProductType product) const {
    return IsStoreInitialized ? StoreService::Current().FindProduct(productIds.at(std::size_t(product))) : nullptr;
}

std::string IAPManager::GetProductPrice(StoreProductType product) const {
    const StoreProduct* found = Find(product);
    return found ? found->localizedPrice : "";
}

bool IAPManager::AvailableToPurchaseProduct(StoreProductType product) const {
    const StoreProduct* found = Find(product);
    return found && found->availableToPurchase;
}

std::string IAPManager::GetPrettyLocalizedPriceString(std::string localizedPriceString) {
    std::string& text = localizedPriceString;
    if (text.empty() || IsDigit(text.front())) return text;
    // Skips the whole first character, however many bytes it has, and adds a space only if a digit
    // follows. "$4.99" becomes "$ 4.99", while "US$4.99", "4.99 $" and an already spaced "$ 4.99"
    // stay as they are.
    const auto second = std::find_if_not(text.begin() + 1, text.end(), ContinuesCharacter);
    if (second != text.end() && IsDigit(*second)) text.insert(second, ' ');
    return text;
}

bool IAPManager::BuyProduct(StoreProductType product, Success success, Failure fail) {
    return BuyProduct(std::string(productIds.at(std::size_t(product))), std::move(success), std::move(fail));
}

bool IAPManager::BuyProduct(const std::string& productId, Success success, Failure fail) {
    if (!IsStoreInitialized) return false;
    m_PurchaseInProgress = true;
    if (const auto product = ProductOf(productId)) m_SelectedItemIndex = int(*product);
    // Both callbacks are in place before Buy, in case the store answers during that call. There is
    // one pair, so a later purchase replaces it.
    actionPurchaseSuccess = std::move(success);
    actionPurchaseFail = std::move(fail);
    StoreService::Current().Buy(productId);
    return true;
}

// What is not confirmed comes again at the next launch: a product of a newer version, or a grant that was not saved.
void IAPManager::ProcessPurchase(const Purchase& purchase) {
    const auto product = ProductOf(purchase.productId);
    if (!product) return Log::Warning("The store delivered the unknown product {}", purchase.productId);

    GrantOnce(purchase, *product);
    // The flag is cleared only when the product matches, so an old purchase of something else does
    // not end the wait for the current one.
    if (int(*product) == m_SelectedItemIndex && std::exchange(m_PurchaseInProgress, false)) {
        actionPurchaseSuccess(purchase);
    }
    // Confirming comes last: if saving fails, the purchase stays open with the store, and the
    // receipt's key prevents a second grant when it returns.
    if (Preferences::Save()) StoreService::Current().Confirm(purchase);
}

void IAPManager::OnPurchaseFailed(const std::string& /*productId*/, PurchaseFailure reason) {
    m_PurchaseInProgress = false;
    actionPurchaseFail(reason);
}

void IAPManager::RestorePurchases() {
    // Does nothing outside the iPhone or before the store is initialised.
    if (Platform() != RuntimePlatform::IPhone || !IsStoreInitialized) return;
    StoreService::Current().RestoreTransactions({this, &IAPManager::OnTransactionsRestored});
}

}  // namespace hm
