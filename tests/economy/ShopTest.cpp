/*
 * Plays through the game's shops and checks the player's coins, booster stock, storage commits and
 * the popup on top. A test launches the game or enters a level through the fixture, sets level,
 * payments or coins straight on the player, then presses widgets by name. Whether an offer shows
 * depends on that state and the device's local date, so a popup is opened or filled anew after
 * each change before its buttons are looked at.
 */
#include "economy/EconomyFixture.h"
#include "economy/shops/ItemsInGameStore.h"
#include "economy/shops/PopupInGameItemStore.h"
#include "platform/render/Camera.h"
#include "platform/widgets/controls/Button.h"
#include "ui/popups/level/PopupGameStart.h"

namespace hm {
namespace {

using Shops = EconomyFixture;

TEST_F(Shops, TheFreeCoinsComeOnceADayForAWholeVideo) {
    Launch();
    Press("AddCoins");
    Press("FreeCoins");
    // Leaving early must neither pay nor use up the day's offer, which is why the same button can
    // be pressed again below.
    device().ads.LeaveEarly();
    app().Run(1);
    EXPECT_EQ(Player().Coin, 0);

    Press("FreeCoins");
    const int commits = device().storage.commits;
    WatchVideo();
    EXPECT_EQ(Player().Coin, 200);
    EXPECT_EQ(device().storage.commits - commits, 1);
    EXPECT_FALSE(Shown("FreeCoins"));
    EXPECT_FALSE(UIManager::Instance().ObjFreeCoinTag->ActiveSelf());

    // One minute separates the cases: at 23:59 the offer is still gone, at midnight it is back, so
    // the local date decides.
    for (const auto& [now, offered] :
         {std::pair{DateTime(2026, 3, 10, 23, 59), false}, std::pair{DateTime(2026, 3, 11), true}}) {
        PressBack();
        device().SetLocalNow(now);
        Press("AddCoins");
        EXPECT_EQ(Shown("FreeCoins"), offered);
    }
}

TEST_F(Shops, TheTwoCoinVideoIsForNonPayersFromLevel300) {
    Launch();
    // The first two cases each miss one condition, level or payments. The offered case comes last
    // because its open popup is used after the loop.
    for (const auto& [level, payments, offered] : {std::tuple{299, 0, false}, {300, 1, false}, {300, 0, true}}) {
        PopupManager::Instance().CloseAllPopup();
        Player().CurrentLevelNo = level;
        Player().PayCount = payments;
        Open(PopupType::PopupShopCoin);
        EXPECT_EQ(Shown("AdCoins"), offered) << level;
    }
    Press("AdCoins");
    WatchVideo();
    EXPECT_EQ(Player().Coin, 2);
    EXPECT_EQ(Top(), PopupType::PopupRewardItems);
    EXPECT_FALSE(Shown("AdCoins"));
}

TEST_F(Shops, AnEmptyBoosterButtonSellsThreeAtTheExactPriceAndNotForACoinLess) {
    Level& level = EnterLevel(0);
    for (const auto& [type, price] :
         {std::pair{BoosterType::Hammer, 1600}, {BoosterType::HVBomb, 2400}, {BoosterType::Rainbow, 3200}}) {
        Player().UpdateBoosterData(type, 0);
        // One coin short, so buying leads to the coin shop. Closing that uncovers the booster shop
        // again for the second attempt at the exact price.
        Player().SetCoin(price - 1);
        level.driver.PressBoosterButton(type);
        app().Run(1);
        Press("PopupBoosterShop/Buy");
        ASSERT_EQ(Top(), PopupType::PopupShopCoin);
        Press("PopupShopCoin/Close");
        EXPECT_EQ(Player().Coin, price - 1);
        EXPECT_TRUE(Shown("AddCoins"));
        EXPECT_GT(UIManager::Instance().CoinCurrencyCamera->depth, PopupManager::Instance().PopupCamera->depth);

        Player().SetCoin(price);
        const int commits = device().storage.commits;
        Press("PopupBoosterShop/Buy");
        // Coins and boosters must reach storage in a single commit.
        EXPECT_EQ(device().storage.commits - commits, 1);
        EXPECT_EQ(Player().Coin, 0);
        EXPECT_EQ(Stock(type), 3);
        EXPECT_EQ(Top(), PopupType::PopupNone);
        EXPECT_FALSE(Shown("AddCoins"));
    }
}

TEST_F(Shops, ThePackStoreStaysOpenAndGivesOneBoosterOfAKindADayForAVideo) {
    EnterLevel(40);
    Player().CurrentLevelNo = 300;
    auto& store = Open<PopupInGameItemStore>(PopupType::PopupInGameItemStore);
    const auto show = [&](BoosterType type) {
        store.SetPopup(type, false);
        app().Step();
    };
    show(BoosterType::Hammer);
    Click(app(), store.listItems.at(1)->ButtonBuy->gameObject());
    EXPECT_EQ(Player().Coin, 5);
    Press("Watch");
    WatchVideo();
    // In order of events: the stock at the start, the pack of three, then one for the video.
    EXPECT_EQ(Stock(BoosterType::Hammer), 1 + 3 + 1);
    EXPECT_FALSE(Shown("Watch"));

    show(BoosterType::Hammer);
    EXPECT_FALSE(Shown("Watch"));
    // The daily limit is kept per kind, so a used-up Hammer leaves Rainbow on offer.
    show(BoosterType::Rainbow);
    EXPECT_TRUE(Shown("Watch"));
    device().SetLocalNow({2026, 3, 11});
    show(BoosterType::Hammer);
    EXPECT_TRUE(Shown("Watch"));
}

TEST_F(Shops, TheStartPopupOffersTheStarterPackToNonPayersEveryFortyLevelsAndStartsItsLevel) {
    EnterLevel(0);
    auto& start = Open<PopupGameStart>(PopupType::PopupGameStart);
    for (const auto& [level, payments, offered] : {std::tuple{79, 0, false}, {80, 1, false}, {80, 0, true}}) {
        Player().PayCount = payments;
        start.SetPopupLevelStart(level);
        EXPECT_EQ(Top() == PopupType::PopupStarterPack, offered) << level;
    }
    // Closes the starter pack that the last case left on top.
    PressBack();
    start.SetPopupLevelStart(1);
    Press("PopupGameStart/Play", 0.1);
    EXPECT_EQ(Player().lastPlayedLevel, 1);
    EXPECT_TRUE(app().RunUntil([] { return Top() == PopupType::PopupGameMessageStart; }));
}

}  // namespace
}  // namespace hm
