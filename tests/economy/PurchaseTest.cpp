/*
 * Follows purchases from the shop row through the store to the profile, including failures and
 * crashes on the way. The headless store holds a checkout until the test approves or declines it,
 * and lists a paid purchase as unconfirmed until the game confirms it. A grant must therefore be
 * stored before it is confirmed, and a repeated delivery must be recognised. The later tests cover
 * a store that does not come up, the desktop store with its own dialog, and the layout of price
 * texts.
 */
#include "analytics/AppEventCommonParameters.h"
#include "analytics/CurrentLevelCache.h"
#include "economy/EconomyFixture.h"
#include "economy/ads/AdNetworkManager.h"
#include "economy/store/IAPManager.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/widgets/controls/Button.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Purchases : EconomyFixture {
    // Reading the device here already builds the lobby app, so this refers to the same device that
    // Launch uses. It stays valid over a relaunch, which lets a test change the store between two
    // runs of the game.
    HeadlessStore& store = device().store;

    void CheckOut(const std::string& row) {
        // The shop may still be open from an earlier purchase, in which case its button in the
        // lobby must not be pressed again.
        if (Top() != PopupType::PopupShopCoin) Press("AddCoins");
        Press(row + "/Buy");
    }
    void Buy(const std::string& row) {
        CheckOut(row);
        store.Approve();
        app().Run(2);
    }
    // The complete result of one Package2 on a fresh profile: 2000 coins, three more of each of
    // the first three boosters, one payment and nothing left to confirm. A second grant would
    // change the coins, the boosters and both payment values.
    void ExpectOneSmallPackage() {
        EXPECT_EQ(Player().Coin, 2000);
        EXPECT_THAT(Player().BoosterCount, ElementsAre(4, 4, 4, 1, 1, 1));
        EXPECT_EQ(Player().PayCount, 1);
        EXPECT_FLOAT_EQ(Player().PayTotalDollar, 19.99f);
        EXPECT_THAT(store.unconfirmed, IsEmpty());
    }
};

TEST_F(Purchases, EveryRowSellsItsOwnProductAtTheStoresPrice) {
    Launch();
    const std::tuple<const char*, const char*, const char*, int> kRows[] = {
        {"Pack1", "hm_coin_01", "$ 4.99", 2500},        {"Pack2", "hm_coin_02", "$ 9.99", 5000},
        {"Pack3", "hm_coin_03", "$ 19.99", 10000},      {"Pack4", "hm_coin_04", "$ 38.99", 20000},
        {"Pack5", "hm_coin_05", "$ 79.99", 40000},      {"Package1", "hm_shop_pack_1", "$ 49.99", 10000},
        {"Package2", "hm_shop_pack_2", "$ 19.99", 2000}};
    for (const auto& [row, id, price, coins] : kRows) {
        const int before = Player().Coin;
        CheckOut(row);
        EXPECT_EQ(TextAt(std::string(row) + "/Buy"), price);
        EXPECT_EQ(store.checkout, id);
        store.Approve();
        app().Run(2);
        EXPECT_EQ(Player().Coin - before, coins) << row;
    }
    // The stock starts at one each. Package1 adds 10, 10 and 5, and Package2 adds 3 to each of the
    // three, so the third becomes 1 + 5 + 3 = 9.
    EXPECT_THAT(Player().BoosterCount, ElementsAre(14, 14, 9, 1, 1, 1));
    EXPECT_THAT(CurrentLevelCache::Instance().IAPProductStack, ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Sent("FIRST_TIME_PURCHASE_M"), 1);
    EXPECT_EQ(Sent("COIN_PURCHASED_M"), 7);
}

TEST_F(Purchases, APackageIsOneWriteAndTheLabelWaitsForTheCoins) {
    Launch();
    AdNetworkManager::Instance().GameClearedCountForAD = 2;
    CheckOut("Package2");
    EXPECT_TRUE(UIManager::Instance().IsModalLoading);
    // Read after the checkout, so the difference counts just the writes made by the grant.
    const int commits = device().storage.commits;
    store.Approve();
    app().Run(0.5);

    // Coins, boosters and payment go into storage together, so a crash cannot leave half a package
    // behind.
    EXPECT_EQ(device().storage.commits - commits, 1);
    ExpectOneSmallPackage();
    EXPECT_FALSE(UIManager::Instance().IsModalLoading);
    EXPECT_EQ(AdNetworkManager::Instance().GameClearedCountForAD, 0);
    // The profile already holds the coins, while the label keeps the old amount until the coins
    // have flown to it.
    EXPECT_EQ(TextAt("AddCoins/Coins"), "0");
    app().Run(1);
    EXPECT_EQ(TextAt("AddCoins/Coins"), "2,000");
}

TEST_F(Purchases, APurchaseInterruptedAtAnyStepIsGrantedExactlyOnce) {
    // The cases stop the purchase one step later each time. Approving without running the app
    // leaves it undelivered, a full disk loses the grant, and an unheard confirmation makes the
    // store deliver goods that are already stored.
    const std::pair<const char*, std::function<void()>> kInterruptions[] = {
        {"paid, not delivered", [&] { store.Approve(); }},
        {"granted, not stored", [&] { device().storage.diskFull = true, store.Approve(), app().Run(1); }},
        {"stored, not confirmed", [&] { store.hearsConfirmations = false, store.Approve(), app().Run(1); }},
        {"confirmed", [&] { store.Approve(), app().Run(1); }},
    };
    for (const auto& [step, interrupt] : kInterruptions) {
        SCOPED_TRACE(step);
        // Gives each case an empty profile, as the device and its storage are shared by all four.
        device().storage.preferences.clear();
        CrashAndLaunch();
        CheckOut("Package2");
        interrupt();

        // Ends the old run while the fault is still in place, so it cannot store or confirm
        // anything late.
        app().Relaunch();
        device().storage.diskFull = false;
        store.hearsConfirmations = true;
        Launch();
        ExpectOneSmallPackage();
        // Launching once more shows that the purchase was really settled and is not granted again.
        CrashAndLaunch();
        ExpectOneSmallPackage();
    }
}

// The days since a purchase are counted in calendar days of universal time.
TEST_F(Purchases, APurchaseStoresItsTimeAndTheDaysSinceItAreCountedFromThere) {
    constexpr int kPaidAt = 1779231600;  // 2026-05-19 23:00 UTC
    const auto daysSincePurchase = [] {
        EventParameters parameters;
        AppEventCommonParameters::SetParam(parameters, AppEventCommonParam::ParamType::PLAYER_DAYS_SINCE_LAST_PURCHASE);
        return std::get<int>(parameters.Entries().at(0).second);
    };
    device().utcOffsetHours = 9;
    Launch();
    CheckOut("Pack1");
    // The clock moves between checkout and approval, so the stored time is that of the delivery.
    // Eight in the morning at an offset of nine hours is 23:00 of the day before in universal
    // time.
    device().SetLocalNow({2026, 5, 20, 8});
    store.Approve();
    app().Run(0.5);
    EXPECT_EQ(device().storage.preferences["P_Date"], PreferenceValue(kPaidAt));
    EXPECT_EQ(daysSincePurchase(), 0);
    // Two hours later it is 01:00 in universal time, a new day there, so the count is 1 although
    // the local date is the same.
    for (const auto& [later, days] : {std::pair{DateTime(2026, 5, 20, 10), 1}, {DateTime(2026, 6, 19, 8), 30}}) {
        device().SetLocalNow(later);
        EXPECT_EQ(daysSincePurchase(), days) << later.ToString();
    }
}

TEST_F(Purchases, ALateDeliveryAddsItsOwnGoodsAndAnUnknownOneIsKept) {
    Launch();
    Buy("Pack1");
    // Puts two older purchases into the store by hand. The known one adds its 10000 coins to the
    // 2500 already there and 19.99 to the 4.99 paid.
    store.unconfirmed = {{"hm_coin_03", "old"}, {"hm_coin_99", "newer"}};
    CrashAndLaunch();
    EXPECT_EQ(Player().Coin, 12500);
    EXPECT_FLOAT_EQ(Player().PayTotalDollar, 24.98f);
    // A product that the game does not know must not be confirmed, because the store would then
    // stop delivering it and the buyer would get nothing.
    EXPECT_THAT(store.unconfirmed, ElementsAre(Purchase{"hm_coin_99", "newer"}));
}

TEST_F(Purchases, TheGoodsArriveAndTheVeilLiftsWhenTheShopIsGone) {
    Launch();
    CheckOut("Package2");
    // Closes the shop while the payment is still open, so granting the goods and lifting the veil
    // must not depend on the popup.
    PopupManager::Instance().CloseAllPopup();
    store.Approve();
    app().Run(1);
    ExpectOneSmallPackage();
    EXPECT_FALSE(UIManager::Instance().IsModalLoading);
    EXPECT_EQ(TextAt("AddCoins/Coins"), "2,000");
}

TEST_F(Purchases, AFailureGrantsNothingAndOnlyCancellingIsSilent) {
    Launch();
    store.Products().back().availableToPurchase = false;
    // Cancelling was the player's own choice, so the shop simply stays. A declined payment has to
    // be explained in a popup.
    for (const auto& [reason, top] : {std::pair{PurchaseFailure::UserCancelled, PopupType::PopupShopCoin},
                                      std::pair{PurchaseFailure::PaymentDeclined, PopupType::PopupCommonInfo}}) {
        CheckOut("Package2");
        EXPECT_EQ(store.checkout, "") << "an unavailable product's button is off";
        CheckOut("Pack1");
        store.Decline(reason);
        app().Run(1);
        EXPECT_EQ(Top(), top);
        EXPECT_FALSE(UIManager::Instance().IsModalLoading);
    }
    EXPECT_EQ(Player().Coin, 0);
    EXPECT_EQ(Player().PayCount, 0);
}

TEST_F(Purchases, AFailedStoreComesBackWithTheNetwork) {
    // Set before the launch, because the game starts the store while booting.
    store.reachable = store.runtimeStarts = device().network.connected = false;
    Launch();
    EXPECT_TRUE(IAPManager::Instance().IsStoreInitFailed);
    EXPECT_FALSE(IAPManager::Instance().BuyProduct(StoreProductType::Coin1, {}, {}));
    Press("AddCoins");
    EXPECT_EQ(Top(), PopupType::PopupCommonInfo);

    // Nothing is pressed here: the return of the connection alone must start the store again. The
    // runtime flag stays false, so the store has to come up without it.
    store.reachable = device().network.connected = true;
    app().Run(0.5);
    EXPECT_EQ(IAPManager::Instance().GetProductPrice(StoreProductType::Coin4), "$38.99");
    EXPECT_EQ(store.environment, "production");
}

TEST_F(Purchases, TheCoinBarTriesTheStoreAgainAndWaitsFifteenSecondsAtMost) {
    store.reachable = false;
    Launch();
    Press("AddCoins");
    EXPECT_EQ(Top(), PopupType::PopupCommonInfo);
    PressBack();
    // The network was connected all along, so it is the press that makes the game try again.
    store.reachable = true;
    Press("AddCoins");
    EXPECT_EQ(Top(), PopupType::PopupShopCoin);

    // The store now neither succeeds nor fails. The veil is still there after 14.5 s and gone
    // after 15.5 s, on either side of the limit.
    store.answers = false;
    CrashAndLaunch();
    Press("AddCoins", 14.5);
    EXPECT_TRUE(UIManager::Instance().IsModalLoading);
    app().Run(1);
    EXPECT_EQ(Top(), PopupType::PopupCommonInfo);
    EXPECT_FALSE(UIManager::Instance().IsModalLoading);
}

TEST_F(Purchases, TheDesktopStoreDeliversAgainAtEachLaunchUntilConfirmed) {
    DesktopStore desktop;
    std::vector<Purchase> delivered;
    int cancelled = 0;
    desktop.delivered.Add([&](const Purchase& purchase) { delivered.push_back(purchase); });
    desktop.purchaseFailed.Add(
        [&](const std::string&, PurchaseFailure why) { cancelled += why == PurchaseFailure::UserCancelled; });
    // The relaunch comes first, because the store joins the app that is running when it is
    // initialized.
    const auto launch = [&] {
        app().Relaunch();
        desktop.Initialize({{"sweets", "Sweets", 1.5f}});
        app().Step(2);
    };
    const auto checkOut = [&](std::string_view choice) {
        desktop.Buy("sweets");
        app().Step(2);
        device().Tap(ScreenCenter(RequireWidget(choice)));
        app().Step(5);
    };
    launch();
    for (const char* choice : {"Cancel", "Buy", "Buy"}) checkOut(choice);
    EXPECT_EQ(cancelled, 1);
    ASSERT_EQ(delivered.size(), 2u);
    // Two purchases of the same product need different receipts, or confirming one would settle
    // both.
    EXPECT_NE(delivered[0].receipt, delivered[1].receipt);

    desktop.Confirm(delivered[0]);
    // Keeps the second purchase and empties the list in one step, so that the list afterwards
    // holds just what the next launch delivers.
    const Purchase unconfirmed = std::exchange(delivered, {})[1];
    launch();
    EXPECT_THAT(delivered, ElementsAre(unconfirmed));
    app().Relaunch();  // the store must outlive the application that it joined
}

TEST(PriceText, OnlyALoneLeadingSignIsSetOff) {
    // A space is added when one sign stands directly before the number. The euro sign takes
    // several bytes in UTF-8 but counts as one, whereas R$ is two characters and stays as it is. A
    // sign with nothing after it and an empty text also come back unchanged.
    const std::pair<const char*, const char*> kCases[] = {
        {"$4.99", "$ 4.99"}, {"€4,99", "€ 4,99"}, {"4,99 €", "4,99 €"}, {"R$4,99", "R$4,99"}, {"$", "$"}, {"", ""}};
    for (const auto& [raw, pretty] : kCases) EXPECT_EQ(IAPManager::GetPrettyLocalizedPriceString(raw), pretty);
}

}  // namespace
}  // namespace hm
