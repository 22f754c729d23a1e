/*
 * Plays the prize popups as a player would: the daily wheel, the seasonal wheel with its packs,
 * and the boxes after a bonus level. Draws are random, so the tests read which prize was picked
 * and then check that display, payment and storage agree with it. The share of each row is checked
 * apart from the popups, by feeding chosen rolls to the weight tables. Timing matters throughout,
 * since a price is taken at the press while a prize is paid when its animation has run.
 */
#include "economy/EconomyFixture.h"
#include "economy/prizes/PopupBonusLevelClearReward.h"
#include "economy/prizes/PopupDailySpinReward.h"
#include "economy/prizes/PopupSeasonSpinEventNormal.h"
#include "economy/prizes/SeasonSpinEventData.h"
#include "economy/prizes/Weights.h"
#include "frame/tables/ServerDataTable.h"
#include "platform/storage/Preferences.h"

namespace hm {
namespace {

using testing::ElementsAre;

// Takes the rolls by value and overwrites each with the row that it falls in, or -1 when it lies
// past the last share.
template <class Rows>
std::vector<int> RowsAt(const Rows& rows, std::vector<int> rolls) {
    for (int& roll : rolls) roll = Weights::RowAt(rows, roll);
    return rolls;
}

TEST(Weights, EachRowOwnsExactlyItsShareOfTheRolls) {
    // Row 0 owns rolls 0 and 1, row 1 owns 2, and row 2 begins at 3. The weights add up to 77, so
    // 76 is the last valid roll and 77 belongs to no row.
    EXPECT_THAT(RowsAt(PopupDailySpinReward::itemDataFree, {0, 1, 2, 3, 75, 76, 77}),
                ElementsAre(0, 0, 1, 2, 6, 7, -1));
    EXPECT_THAT(RowsAt(PopupDailySpinReward::itemDataPremium, {0, 1, 71, 72, 99, 100}), ElementsAre(0, 1, 6, 7, 7, -1));
    EXPECT_THAT(RowsAt(hm::PopupBonusLevelClearReward::listProbTable, {299, 300, 429, 430, 431, 432, 999, 1000}),
                ElementsAre(0, 1, 2, 3, 4, 5, 11, -1));
    // Rows 3 to 5 have no share at all: 9499 is still row 2 and 9500 is already row 6. The price
    // table in the season test can therefore do with slots 0, 1, 2 and 6.
    EXPECT_THAT(RowsAt(PopupSeasonSpinEventNormal().spinItemDataFirst(), {4999, 5000, 9499, 9500, 9999}),
                ElementsAre(0, 1, 2, 6, 6));
}

struct DailySpin : EconomyFixture {
    static int Owned(ServerItemIndex item) {
        return item == ServerItemIndex::Coin ? Player().Coin
                                             : Stock(ServerDataTable::GetBoosterTypeFromServerItemIndex(item));
    }

    // From the fast spin to the reward popup: the prize is the one under the pointer, and is stored in one write.
    void ExpectPrizeOf(const PopupDailySpinReward::Wheel& wheel) {
        // Taken at the start, while the wheel is still the current popup; later the reward popup
        // takes its place.
        const Ref<PopupDailySpinReward> popup = PopupManager::Instance().CurrentPopup->Get<PopupDailySpinReward>();
        // The index stays negative until a prize has been drawn.
        ASSERT_TRUE(app().RunUntil([&] { return popup->selectedRewardItemDataIndex >= 0; }));
        // Long enough for the wheel to come to rest, yet short of the payment, so the stock read
        // further down is still the old one.
        app().Run(3.2);
        const auto& prize = wheel.at(std::size_t(popup->selectedRewardItemDataIndex));
        for (const Ref<Text>& label : popup->TextRewardItemValues) {
            // The label has to be level with the pointer sideways, within one unit, and above the
            // middle of the wheel. The second part excludes the label on the opposite side.
            const bool underPointer =
                std::abs(label->transform().Position().x - popup->selectBar->transform().Position().x) < 1 &&
                label->transform().Position().y > popup->rouletteBody->transform().Position().y;
            // Compares addresses, because the loop variable refers to the element itself. Exactly
            // the label at the drawn index may be under the pointer.
            EXPECT_EQ(underPointer,
                      &label == &popup->TextRewardItemValues.at(std::size_t(popup->selectedRewardItemDataIndex)));
        }
        const int before = Owned(prize.rewardIndex), commits = device().storage.commits;
        app().Run(2.5);
        EXPECT_EQ(Owned(prize.rewardIndex) - before, prize.rewardCount);
        EXPECT_EQ(device().storage.commits - commits, 1);
        EXPECT_EQ(Top(), PopupType::PopupRewardItems);
    }
    static bool LobbyButtonShown() {
        return SceneRoot().GetInChildren<SceneLobby>()->ObjDailyBonusButton->ActiveSelf();
    }
};

TEST_F(DailySpin, EachDayGivesAFreeSpinAndThenOneForAVideo) {
    Launch(true);
    Press("PopupEventDailySpinReward/Spin", 0.1);
    ExpectPrizeOf(PopupDailySpinReward::itemDataFree);
    Press("Claim");

    Press("SpinForAd");
    // A video left early earns no spin, but the button has to work again afterwards.
    device().ads.LeaveEarly();
    app().Run(6);
    Press("SpinForAd");
    WatchVideo(0.5);
    ExpectPrizeOf(PopupDailySpinReward::itemDataPremium);
    Press("Claim");
    EXPECT_EQ(Top(), PopupType::PopupNone);
    EXPECT_FALSE(LobbyButtonShown());

    // A later time on the same day and a clock set back by a day both offer nothing. The free spin
    // returns when the calendar day is later than the stored one, even if that is just two minutes
    // after 23:58.
    for (const auto& [now, offered] : {std::pair{DateTime(2026, 3, 10, 23, 58), false},
                                       {DateTime(2026, 3, 9), false},
                                       {DateTime(2026, 3, 11), true}}) {
        device().SetLocalNow(now);
        CrashAndLaunch(true);
        EXPECT_EQ(Shown("PopupEventDailySpinReward/Spin"), offered) << now.ToString();
        EXPECT_EQ(LobbyButtonShown(), offered);
    }
}

TEST_F(DailySpin, ATurningWheelCannotBeLeftEvenAfterAPopupAboveItAndACrashKeepsTheSpin) {
    Launch(true);
    Press("PopupEventDailySpinReward/Spin", 0.1);
    // Closing a popup above the wheel gives the focus back to it, which must not make it closable
    // in the middle of a spin.
    PopupManager::Instance().OpenConnectionError();
    PopupManager::Instance().Close();
    device().Tap({5, 5});
    app().Step(3);
    PressBack();
    EXPECT_EQ(Top(), PopupType::PopupEventDailySpinReward);
    EXPECT_FALSE(Shown("PopupEventDailySpinReward/Close"));

    // The prize had not been stored yet, so the free spin must not count as used.
    CrashAndLaunch(true);
    EXPECT_TRUE(Shown("PopupEventDailySpinReward/Spin"));
}

TEST_F(DailySpin, MidnightDuringTheVideoSpinKeepsItsWheelAndTheNewDaysFreeSpin) {
    Launch();
    // Uses up today's free spin, so the popup offers the one for a video.
    Player().SetDailyBonusReceived();
    Open(PopupType::PopupEventDailySpinReward);
    Press("SpinForAd");
    WatchVideo(0.5);
    device().SetLocalNow({2026, 3, 11});
    ExpectPrizeOf(PopupDailySpinReward::itemDataPremium);
    Press("Claim");
    // The video spin began on the old day and ends on the new one. Its payment must not mark the
    // new day's free spin as taken.
    EXPECT_TRUE(LobbyButtonShown());
    Open(PopupType::PopupEventDailySpinReward);
    EXPECT_TRUE(Shown("PopupEventDailySpinReward/Spin"));
}

struct SeasonSpin : EconomyFixture {
    static constexpr double kSpinSeconds = 7.5;
    // Reads the number at the front of the button's label.
    static int Price() { return std::stoi(TextAt("Buy")); }
};

TEST_F(SeasonSpin, RetriesRiseToFiveCoinsAndTheFirstPackCostsWhatTheWheelSays) {
    EnterLevel(100);
    const auto& popup = Open<PopupSeasonSpinEventNormal>(PopupType::PopupSeansonSpinEventBlackFriday);
    EXPECT_FALSE(Shown("PopupSeansonSpinEventBlackFriday/Close"));
    // On a first visit the price of the pack depends on the slot where the wheel stopped, and slot
    // 0 gives it away.
    const std::map<int, int> kPriceBySlot{{0, 0}, {1, 1}, {2, 2}, {6, 2}};
    // The first spin is free, and each retry costs one coin more up to five. Together they take 0
    // + 1 + 2 + 3 + 4 + 5 + 5 = 20 of the 100 coins.
    for (const int cost : {0, 1, 2, 3, 4, 5, 5}) {
        const int before = Player().Coin;
        Press(cost == 0 ? "Spin" : "Retry", kSpinSeconds);
        EXPECT_EQ(before - Player().Coin, cost);
        EXPECT_EQ(Price(), kPriceBySlot.at(popup.selectedRewardItemDataIndex));
    }
    EXPECT_TRUE(Preferences::GetBool("BlackFriday2026"));

    const int price = Price();
    Press("Buy", 0.1);
    // Of the 80 coins left the pack takes its price and gives 3 back. It also adds one booster of
    // the fourth kind and two of the fifth to a stock of one each.
    EXPECT_EQ(Player().Coin, 80 - price + 3);
    EXPECT_THAT(Player().BoosterCount, ElementsAre(1, 1, 1, 2, 3, 1));
    app().Run(1);
    EXPECT_EQ(Top(), PopupType::PopupRewardItems) << "the level's clear goes on";
}

TEST_F(SeasonSpin, LaterVisitsOfferTheFirstPackThatHoldsMoreCoinsThanThePlayer) {
    EnterLevel(0);
    // Marks the first visit as done, so the popup picks its pack by the player's coins.
    Preferences::SetBool("Valentine2026", true);
    // The step from 29 to 30 coins shows the strict comparison: the pack for 60 holds 30 coins,
    // which is more than 29 but not more than 30, so the next pack is offered.
    for (const auto& [coins, price, each] :
         {std::tuple{0, 10, "x1"}, {15, 40, "x2"}, {29, 60, "x2"}, {30, 70, "x3"}, {1000, 110, "x3"}}) {
        Player().SetCoin(coins);
        const auto& popup = Open<PopupSeasonSpinEventNormal>(PopupType::PopupSeansonSpinEventValentine);
        EXPECT_EQ(Price(), price);
        EXPECT_EQ(popup.TextRewardItems.back()->text, each);
        PopupManager::Instance().Close();
    }
    EXPECT_EQ(SeasonSpinEventData::GetPeriodEndDateTime(SeasonSpinEvent::Christmas), DateTime(2026, 12, 30));
}

TEST_F(SeasonSpin, TooFewCoinsLeadToAnUnboughtSeasonalPackAndThenTheShop) {
    EnterLevel(0);
    Open(PopupType::PopupSeansonSpinEventChristmas);
    Press("Spin", kSpinSeconds);
    for (const auto& [pack, key] : {std::pair{PopupType::PopupBoosterChristmasPack1, "BuyBoosterV2ChristmasPack_1"},
                                    std::pair{PopupType::PopupBoosterChristmasPack2, "BuyBoosterV2ChristmasPack_2"}}) {
        Press("Retry");
        EXPECT_EQ(Top(), pack);
        PressBack();
        EXPECT_EQ(Top(), PopupType::PopupShopCoin);
        PressBack();
        // Counts the pack as bought. The next retry then goes on to the second pack, and when both
        // are bought it leads straight to the shop.
        Preferences::SetInt(key, 1);
    }
    Press("Retry");
    EXPECT_EQ(Top(), PopupType::PopupShopCoin);
    EXPECT_EQ(Player().Coin, 0);
}

struct BonusBoxes : EconomyFixture {
    // Says what the click cost, before any prize is paid.
    int CostOf(const std::string& button) {
        const int before = Player().Coin;
        Click(app(), "PopupBonusLevelClearReward/" + button);
        const int cost = before - Player().Coin;
        app().Run(2.5);
        return cost;
    }
    // Counts the panel's direct children by name, since an opened box leaves such a widget behind.
    static std::size_t Revealed() {
        return std::size_t(std::ranges::count_if(RequireWidget("PopupBonusLevelClearReward/Panel").Children(),
                                                 [](const auto& child) { return child->name == "BonusBoxReward"; }));
    }
};

TEST_F(BonusBoxes, TheFirstIsFreeAndTheOthersCostThreeEachOrFiveTogether) {
    // Enough for all that is bought here, 3 + 3 + 5 = 11, even if no box holds coins.
    EnterLevel(20);
    Open(PopupType::PopupBonusLevelClearReward);
    EXPECT_FALSE(Shown("OpenAll"));
    for (const auto& [box, cost] : {std::pair{"2", 0}, {"0", 3}, {"1", 3}}) EXPECT_EQ(CostOf(box), cost);
    EXPECT_EQ(Revealed(), 3u);
    // A box pays either coins or an item, and which one is random, so the sum of both events is
    // checked.
    EXPECT_EQ(Sent("COIN_EARNED_M") + Sent("INGAME_ITEM_EARNED_M"), 3);
    PopupManager::Instance().Close();

    Open(PopupType::PopupBonusLevelClearReward);
    CostOf("1");
    EXPECT_EQ(CostOf("OpenAll"), 5);
    EXPECT_EQ(Revealed(), 3u);
    EXPECT_EQ(Sent("COIN_CONSUMED_M"), 2);
    Press("PopupBonusLevelClearReward/Close");
    EXPECT_EQ(Top(), PopupType::PopupRewardItems) << "the level's clear goes on";
}

TEST_F(BonusBoxes, NothingAnswersWhileABoxOpensAndTooFewCoinsOpenTheShop) {
    EnterLevel(0);
    Open(PopupType::PopupBonusLevelClearReward);
    // Clicks without letting time pass, so the back key and the next click meet a box that is
    // still opening.
    Click(app(), "PopupBonusLevelClearReward/0");
    PressBack();
    EXPECT_EQ(CostOf("1"), 0);
    EXPECT_EQ(Top(), PopupType::PopupBonusLevelClearReward);

    // Both cases are one coin short, 2 of 3 and 4 of 5. Nothing may be taken and no box may open.
    for (const auto& [button, coins] : {std::pair{"1", 2}, {"OpenAll", 4}}) {
        Player().SetCoin(coins);
        EXPECT_EQ(CostOf(button), 0);
        EXPECT_EQ(Top(), PopupType::PopupShopCoin);
        PressBack();
    }
    EXPECT_EQ(Revealed(), 1u);
}

TEST_F(BonusBoxes, AVeteranWhoNeverPaidPaysWithVideos) {
    EnterLevel(20);
    // A high level and no payments so far switch the price of the further boxes from coins to a
    // video. The box stays shut until the video has been watched.
    Player().CurrentLevelNo = 300;
    Open(PopupType::PopupBonusLevelClearReward);
    CostOf("0");
    EXPECT_FALSE(Shown("OpenAll"));
    EXPECT_EQ(CostOf("1"), 0);
    EXPECT_EQ(Revealed(), 1u);
    WatchVideo(3);
    EXPECT_EQ(Revealed(), 2u);
}

}  // namespace
}  // namespace hm
