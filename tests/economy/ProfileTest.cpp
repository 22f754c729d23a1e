/*
 * Checks that the player's profile is kept on the device and read back correctly. Each launch
 * restarts the app over the same device, so whatever the second profile knows must have come from
 * storage. Starting values are planted as raw preferences under the stored keys, which therefore
 * have to be written before the launch that reads them.
 */
#include <gmock/gmock.h>

#include "analytics/AppEventManager.h"
#include "economy/profile/LocalDataString.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/tables/ServerDataTable.h"
#include "platform/storage/Preferences.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using testing::Each;
using testing::ElementsAre;

struct Profile : testing::Test {
    TestApp app;

    PlayerDataManager& Launch() {
        app.Relaunch();
        PlayerDataManager& player = PlayerDataManager::Instance();
        app.Step();
        return player;
    }
    static std::vector<int> Boosters(const PlayerDataManager& player) {
        return {player.BoosterCount.begin(), player.BoosterCount.end()};
    }
};

TEST_F(Profile, EveryChangeSurvivesACrash) {
    PlayerDataManager& before = Launch();
    EXPECT_TRUE(before.IsFirstAppInstall && before.IsFirstPlayer && before.IsFirstSession);
    EXPECT_THAT(Boosters(before), Each(1));
    before.RewardServerItem(ServerItemIndex::Coin, 500, ItemEarnedBy::Other_Reward);
    before.DecreaseCoin(120);
    before.RewardServerItem(ServerItemIndex::PreBoosterHBomb, 2, ItemEarnedBy::Other_Reward);
    before.RewardServerItem(ServerItemIndex::BoosterShuffle, 9, ItemEarnedBy::Other_Reward);
    // Asks for more than the one hammer in stock, so the count stops at 0 instead of going
    // negative.
    before.UpdateBoosterData(BoosterType::Hammer, -4);
    before.UpdateLevelScore(1, 9000, 3);
    before.IsOnSoundBGM = false;
    before.SaveOptionSound();
    const std::string deviceId = PlayerDataManager::GetDeviceID();
    // The id must come from storage after the first launch, not from the hardware again.
    app.device.system.info.uniqueId = "another";

    const PlayerDataManager& after = Launch();
    EXPECT_FALSE(after.IsFirstAppInstall || after.IsFirstPlayer || after.IsFirstSession);
    EXPECT_EQ(after.Coin, 380);
    // The fifth kind went from 1 to 1 + 2 = 3, and the nine shuffles change none of the six
    // counts.
    EXPECT_THAT(Boosters(after), ElementsAre(0, 1, 1, 1, 3, 1));
    EXPECT_EQ(after.CurrentLevelNo, 2);
    EXPECT_EQ(Preferences::GetString("LvS"), "[0]");
    EXPECT_EQ(app.device.audio.musicVolume, 0);
    EXPECT_EQ(PlayerDataManager::GetDeviceID(), deviceId);
}

TEST_F(Profile, OnlyAWinAtTheFrontierMovesItAndNeverBack) {
    struct Case {
        int frontier, won, maxLevel, newFrontier;
        bool allCleared;
    };
    // Winning level 5 at frontier 5 opens level 6, while winning 3 or 7 changes nothing. At the
    // last level the frontier stays and the game counts as cleared. A frontier of 50 above a
    // maximum of 40 is kept, not pulled down.
    for (const Case c : {Case{5, 5, 40, 6, false}, Case{5, 3, 40, 5, false}, Case{5, 7, 40, 5, false},
                         Case{40, 40, 40, 40, true}, Case{50, 50, 40, 50, true}}) {
        // Otherwise the cleared flag of an earlier case would still be set in the next one.
        Preferences::DeleteAll();
        Preferences::SetInt("LocalGid", c.frontier);
        PlayerDataManager& player = Launch();
        ServerDataTable::MAX_LEVEL = c.maxLevel;
        player.UpdateLevelScore(c.won, 0, 1);
        EXPECT_EQ(Preferences::GetInt("LocalGid"), c.newFrontier) << c.frontier << " won " << c.won;
        EXPECT_EQ(Preferences::GetBool("AllClearedLevel"), c.allCleared) << c.frontier << " won " << c.won;
    }
}

TEST_F(Profile, UnreadableTextsCountAsAbsentAndCountsSaturate) {
    // The text is valid JSON, but neither a date nor a list of numbers.
    for (const char* key : {"LastLoginDateTime", "LastDailyBonus", "LvS"}) Preferences::SetString(key, "[1, \"x\"]");
    Preferences::SetInt("CCC", INT32_MAX - 1);
    Preferences::SetInt("Booster_0", INT32_MAX);
    PlayerDataManager& player = Launch();
    player.LoadLastDailyBonusDate();
    EXPECT_TRUE(player.IsFirstAppInstall);
    EXPECT_TRUE(player.dicPlayedLevelScore.empty());
    // Without a readable date the last bonus counts as yesterday's, so one is due today.
    EXPECT_EQ(player.lastRecvDailyBonusDateTime, DateTime::Now().AddDays(-1));

    player.IncreaseCoin(50);
    player.IncreaseBoosterData(BoosterType::Hammer, 3, ItemEarnedBy::Other_Reward);
    // 50 more than INT32_MAX - 1 must stop at the limit, since wrapping round would leave the
    // player with a negative balance.
    EXPECT_EQ(player.Coin, INT32_MAX);
    EXPECT_EQ(player.BoosterCount[BoosterType::Hammer], INT32_MAX);
}

TEST(LocalDataString, KeepsTheStoredKeys) {
    // The stored key may differ from the enumerator's name. Changing one would cut players off
    // from the values already saved under it.
    EXPECT_EQ(LocalDataString::GetString(StringIndex::OCCID), "OCC_ID");
    EXPECT_EQ(LocalDataString::GetString(StringIndex::IsDecreasingLife), "IsDecreasingLife");
}

}  // namespace
}  // namespace hm
