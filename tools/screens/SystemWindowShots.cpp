#include "economy/store/IAPManager.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/Shots.h"

namespace hm {
namespace {

using enum StoreProductType;

// The desktop's stand-ins for the phone's store and advertisements, over the game as they would open on a desktop.
// They outlive every application that they join.
DesktopStore& TestStore() {
    static DesktopStore store;
    return store;
}
DesktopAds& TestAds() {
    static DesktopAds ads;
    return ads;
}

// The player buys the large package in the coin shop, and the desktop's checkout opens for it.
void TestPurchase(Tour& tour) {
    tour.Lobby(14, 1250);
    tour.Click("AddCoins");
    tour.Await(PopupType::PopupShopCoin);
    tour.Click("Package1/Buy");

    const std::string id(IAPManager::productIds.at(std::size_t(CoinPackage_1)));
    const StoreProduct& product = *tour.device.store.FindProduct(id);
    TestStore().Initialize({{id, product.localizedTitle, ShopGoods::Of(CoinPackage_1).priceDollar}});
    tour.Step(2);
    TestStore().Buy(id);
    tour.Wait(0.2);
}

// An advertisement over a level, that many seconds after it opened.
Shot TestAdvertisement(std::string name, AdKind kind, double seconds) {
    return {std::move(name), [=](Tour& tour) {
                tour.Playing(2);
                TestAds().Initialize("");
                TestAds().Load(kind);
                tour.Step(2);
                TestAds().Show(kind);
                tour.Wait(seconds);
            }};
}

}  // namespace

Shots SystemWindowShots() {
    return {
        {"test-purchase", TestPurchase},
        TestAdvertisement("test-advertisement", AdKind::Interstitial, 0.2),
        TestAdvertisement("test-advertisement-rewarded", AdKind::Rewarded, 1.2),
        TestAdvertisement("test-advertisement-rewarded-done", AdKind::Rewarded, 3.2),
    };
}

}  // namespace hm
