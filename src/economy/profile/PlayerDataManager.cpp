/*
 * Loads the player's state from preferences into plain fields at start and writes it back as it
 * changes. Changes to coins, boosters, progress, purchases and the daily spins go through a save
 * that also requests a server sync; the free coin day, session times and sound switches are only
 * stored locally. Code that writes a public field directly has to call the matching save method
 * afterwards.
 */
#include "economy/profile/PlayerDataManager.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "analytics/AppEventManager.h"
#include "economy/server/NetworkManager.h"
#include "frame/SceneControlManager.h"
#include "frame/Utils.h"
#include "frame/helpers/Saturated.h"
#include "frame/tables/ServerDataTable.h"
#include "platform/audio/Audio.h"
#include "platform/data/Json.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/Preferences.h"
#include "ui/UIManager.h"
#include "ui/hud/CPanelGameUI.h"

namespace hm {
namespace {

namespace Key {
// These strings name data already stored on players' devices. Changing one makes the old value
// unreachable, and the field falls back to its default at the next load.
constexpr const char* kCoins = "CCC";
constexpr const char* kLevel = "LocalGid";
constexpr const char* kAllCleared = "AllClearedLevel";
constexpr const char* kScores = "LvS";
constexpr const char* kStars = "LvP";
constexpr const char* kFailStreak = "lastLevelStreakFailCount";
constexpr const char* kPayCount = "P_Count";
constexpr const char* kPayTotal = "P_Total";
constexpr const char* kPayDate = "P_Date";
constexpr const char* kDoubleShop = "P_DoubleShop";
constexpr const char* kStepPackage = "StepP_Index";
constexpr const char* kDailySpin = "LastDailyBonus";
constexpr const char* kDailyPremiumSpin = "LastDailyBonusPremium";
constexpr const char* kFreeCoinDay = "lastDailyFreeCoinDayOfYear";
constexpr const char* kLastLogin = "LastLoginDateTime";
constexpr const char* kFirstLaunch = "FirstGameLaunchTick_2";
constexpr const char* kFirstPlay = "FirstPlay";
constexpr const char* kSessionStart = "SessionStartDateTime";
constexpr const char* kSessionEnd = "SessionEndDateTime";
constexpr const char* kMusic = "SoundBGM";
constexpr const char* kEffects = "SoundEffect";
constexpr const char* kDevice = "Device";
std::string Booster(int index) { return fmt::format("Booster_{}", index); }
}  // namespace Key

// Applies to each booster whose key has never been stored; a stored 0 stays 0.
constexpr int kStartingBoosters = 1;
constexpr int kLastStepPackage = 4;

void RequestSync() { NetworkManager::Instance().SyncUserDataToServer(); }

std::optional<DateTime> StoredTime(const char* key) { return DateTime::Parse(Preferences::GetString(key)); }
// The fallback is a day old, so a daily spin with no stored date does not look as if it was taken
// today.
DateTime StoredTimeOrYesterday(const char* key) { return StoredTime(key).value_or(DateTime::Now().AddDays(-1)); }

DateTime StoreNow(const char* key) {
    const DateTime now = DateTime::Now();
    Preferences::SetString(key, now.ToString());
    return now;
}

// Entry i of the stored array belongs to level i + 1.
std::map<int, int> LoadPerLevel(const char* key) {
    // With nothing stored, the default text yields a single entry: level 1 with 0.
    const auto array = Json::Parse(Preferences::GetString(key, "[0]"));
    std::map<int, int> table;
    if (!array || !array->is_array()) return table;
    for (const auto& entry : *array) {
        // One entry that is not an integer discards the whole table, because skipping it would
        // shift every later entry to the wrong level.
        if (!entry.is_number_integer()) return {};
        table.emplace(int(table.size()) + 1, entry.get<int>());
    }
    return table;
}

// Writes one entry for each level below the frontier, with 0 for gaps, so that positions match
// levels again on loading. Frontier 4 writes levels 1, 2 and 3; table entries from the frontier on
// are left out.
void SavePerLevel(const char* key, const std::map<int, int>& table, int frontier) {
    auto array = nlohmann::json::array();
    for (int level = 1; level < frontier; ++level) array.push_back(table.contains(level) ? table.at(level) : 0);
    Preferences::SetString(key, Json::Write(array));
}

// Counts can change in any scene, but the labels belong to the game scene, and even there the
// panel may not exist yet.
void RefreshBoosterLabels() {
    if (SceneControlManager::Instance().CurrentSceneType != SceneType::Game) return;
    if (CPanelGameUI* display = CPanelGameUI::Existing()) display->UpdateTextBoosterCount();
}

template <class List>
int IndexIn(const List& list, BoosterType type, int whenAbsent) {
    const auto found = std::ranges::find(list, type);
    return found == list.end() ? whenAbsent : int(found - list.begin());
}

}  // namespace

// The sound flags must be read before ApplySoundOptions uses them. The map tool does not load the
// server table from the local file here.
void PlayerDataManager::Start() {
    LoadWallet();
    LoadProgress();
    NoteLaunch();
    IsOnSoundBGM = Preferences::GetInt(Key::kMusic, 1) == 1;
    IsOnSoundEffect = Preferences::GetInt(Key::kEffects, 1) == 1;
    ApplySoundOptions();
    if (SceneControlManager::Instance().CurrentSceneType != SceneType::MapTool) {
        ServerDataTable::Instance().LoadTableFromLocalFile();
    }
}

void PlayerDataManager::LoadWallet() {
    Coin = Preferences::GetInt(Key::kCoins);
    for (int i = 0; i < kBoosterTypeCount; ++i)
        BoosterCount[i] = Preferences::GetInt(Key::Booster(i), kStartingBoosters);
    PayCount = Preferences::GetInt(Key::kPayCount);
    PayTotalDollar = Preferences::GetFloat(Key::kPayTotal);
    LastPayUnixTimeStamp = Preferences::GetInt(Key::kPayDate);
    EnabledDoubleShopCoin = Preferences::GetInt(Key::kDoubleShop) != 0;
    StepPackageIndex = Preferences::GetInt(Key::kStepPackage);
}

void PlayerDataManager::LoadProgress() {
    CurrentLevelNo = Preferences::GetInt(Key::kLevel, 1);
    AllLevelCleared = Preferences::GetBool(Key::kAllCleared);
    dicPlayedLevelScore = LoadPerLevel(Key::kScores);
    dicPlayedLevelStarPoint = LoadPerLevel(Key::kStars);
    lastLevelStreakFailCount = Preferences::GetInt(Key::kFailStreak);
}

void PlayerDataManager::NoteLaunch() {
    const Preferences::Transaction transaction;
    // The default is the current time and the result is written straight back, so the first launch
    // fixes the value and later launches read the same one.
    firstGameLaunchTick = Preferences::GetInt(Key::kFirstLaunch, Utils::ConvertToTimestamp(DateTime::Now()));
    Preferences::SetInt(Key::kFirstLaunch, firstGameLaunchTick);

    IsFirstPlayer = Preferences::GetInt(Key::kFirstPlay, 1) == 1;
    // Clearing the stored flag now makes the next launch read 0, while the field stays true for
    // this run.
    if (IsFirstPlayer) Preferences::SetInt(Key::kFirstPlay, 0);

    // Read this before StoreNow replaces it below. A missing value is what marks the first
    // session, and afterwards the previous login time is gone from storage.
    const std::optional<DateTime> lastLogin = StoredTime(Key::kLastLogin);
    IsFirstAppInstall = IsFirstSession = !lastLogin;
    lastLoginDateTime = lastLogin.value_or(DateTime::Now());
    StoreNow(Key::kLastLogin);
}

// The sum is made in double because an int sum could overflow before it is limited. Adding 10 to a
// balance of 2147483647 leaves it there.
void PlayerDataManager::IncreaseCoin(int incCoin) { SetCoin(Saturated(double(Coin) + incCoin)); }
// The lower limit is that of int, not zero: taking 5 from 3 stores -2, so the caller has to check
// the balance first.
void PlayerDataManager::DecreaseCoin(int decCoin) { SetCoin(Saturated(double(Coin) - decCoin)); }

void PlayerDataManager::SetCoin(int coin) {
    Coin = coin;
    SaveCoinData();
}

void PlayerDataManager::SaveCoinData() const {
    Preferences::SetInt(Key::kCoins, Coin);
    RequestSync();
}

void PlayerDataManager::IncreaseBoosterData(BoosterType boosterType, int incValue, ItemEarnedBy earnedBy) {
    // The event reports the stock before the gain, so it is read before UpdateBoosterData changes
    // it.
    const int stock = BoosterCount[boosterType];
    AppEventManager::Instance().SendAppEventInGameItemEarned(boosterType, earnedBy, incValue, 0, stock);
    UpdateBoosterData(boosterType, Saturated(double(stock) + incValue));
}

void PlayerDataManager::IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, ItemEarnedBy earnedBy) {
    const BoosterType type = ServerDataTable::GetBoosterTypeFromServerItemIndex(itemIndex);
    // An item that maps to no booster is dropped without an event or a save.
    if (type != BoosterType::NONE) IncreaseBoosterData(type, incValue, earnedBy);
}

void PlayerDataManager::UpdateBoosterData(BoosterType boosterType, int count) {
    // A negative count is stored as 0.
    BoosterCount[boosterType] = std::max(0, count);
    SaveBoosterData();
    RefreshBoosterLabels();
}

void PlayerDataManager::SaveBoosterData() const {
    // Groups the writes for all the booster kinds; every save stores the full set, even when one
    // count changed.
    const Preferences::Transaction transaction;
    for (int i = 0; i < kBoosterTypeCount; ++i) Preferences::SetInt(Key::Booster(i), BoosterCount[i]);
    RequestSync();
}

// Changes memory and labels only. The extra boosters reach storage with the next SaveBoosterData.
void PlayerDataManager::CheatGetMoreBooster() {
    for (int& count : BoosterCount) count = Saturated(double(count) + 1);
    RefreshBoosterLabels();
}

int PlayerDataManager::GetBoosterUiIndexesFromBoosterType(BoosterType boosterType, bool needException) {
    // Index 0 is also the Hammer button, so with needException the result does not tell a missing
    // booster from Hammer.
    return IndexIn(enableBoosterIndexes, boosterType, needException ? 0 : -1);
}

int PlayerDataManager::GetPreBoosterIndex(BoosterType boosterType) {
    // A type that is not in the list gets 0, the same index as PrePlusMove.
    return IndexIn(enablePreBoosterIndexes, boosterType, 0);
}

void PlayerDataManager::RewardServerItem(ServerItemIndex itemIndex, int count, ItemEarnedBy earnedBy, int gid,
                                         bool holdOnUpdateCoin) {
    if (itemIndex != ServerItemIndex::Coin) return IncreaseBoosterData(itemIndex, count, earnedBy);
    // Kept for the event, which reports the balance on both sides of the change; Coin may rise by
    // less than count at the int limit.
    const int before = Coin;
    IncreaseCoin(count);
    // Set on every coin reward, so a reward without the hold also ends one left by an earlier
    // reward. UpdateCoin reads the flag in LateUpdate.
    UIManager::holdOnUpdateCoin = holdOnUpdateCoin;
    AppEventManager::Instance().SendAppEventCoinEarned(gid, before, count, Coin, earnedBy);
}

std::string PlayerDataManager::GetRewardCountValue(ServerItemIndex, int count) { return fmt::format("x {}", count); }

void PlayerDataManager::UpdateLevelScore(int gid, int /*score*/, int /*starPoint*/) {
    // A win at or below the frontier resets the star count, but only a win exactly at the frontier
    // can advance it. With 100 levels, beating 99 as the frontier moves it to 100, and beating 100
    // sets AllLevelCleared and leaves the frontier at 100.
    if (gid <= CurrentLevelNo) addedStarCount = 0;
    if (gid == CurrentLevelNo) {
        // A table that offers fewer levels than the player has beaten must not take the frontier back.
        if (gid < *ServerDataTable::MAX_LEVEL)
            ++CurrentLevelNo;
        else
            AllLevelCleared = true;
    }
    SaveLocalScoreAndStarPoint();
}

void PlayerDataManager::SaveLocalScoreAndStarPoint() const {
    // Levels count from 1, so 0 means there is no progress to write, and the stored progress is
    // left alone.
    if (CurrentLevelNo == 0) return;
    // SaveCurrentLevel opens a transaction of its own inside this one, so scores, stars and
    // frontier are written as one group.
    const Preferences::Transaction transaction;
    SavePerLevel(Key::kScores, dicPlayedLevelScore, CurrentLevelNo);
    SavePerLevel(Key::kStars, dicPlayedLevelStarPoint, CurrentLevelNo);
    SaveCurrentLevel();
}

void PlayerDataManager::SaveCurrentLevel() const {
    const Preferences::Transaction transaction;
    Preferences::SetInt(Key::kLevel, CurrentLevelNo);
    Preferences::SetBool(Key::kAllCleared, AllLevelCleared);
    RequestSync();
}

void PlayerDataManager::SavePayInfo() const {
    const Preferences::Transaction transaction;
    Preferences::SetInt(Key::kPayCount, PayCount);
    Preferences::SetFloat(Key::kPayTotal, PayTotalDollar);
    Preferences::SetInt(Key::kPayDate, LastPayUnixTimeStamp);
    Preferences::SetBool(Key::kDoubleShop, EnabledDoubleShopCoin);
    RequestSync();
}

void PlayerDataManager::IncStepPackageIndex() {
    // Limiting before adding keeps the index at 4 or below and avoids overflow: 2 becomes 3, while
    // 4 is cut to 3 and returns to 4.
    StepPackageIndex = std::min(StepPackageIndex, kLastStepPackage - 1) + 1;
    Preferences::SetInt(Key::kStepPackage, StepPackageIndex);
    RequestSync();
}

void PlayerDataManager::LoadLastDailyBonusDate() {
    lastRecvDailyBonusDateTime = StoredTimeOrYesterday(Key::kDailySpin);
}

void PlayerDataManager::LoadLastDailyBonusPremiumDate() {
    lastRecvDailyBonusPremiumDateTime = StoredTimeOrYesterday(Key::kDailyPremiumSpin);
}

void PlayerDataManager::SetDailyBonusReceived() {
    // One clock reading serves both the field and the stored text.
    lastRecvDailyBonusDateTime = StoreNow(Key::kDailySpin);
    RequestSync();
}

void PlayerDataManager::SetDailyBonusPremiumReceived() {
    lastRecvDailyBonusPremiumDateTime = StoreNow(Key::kDailyPremiumSpin);
    RequestSync();
}

bool PlayerDataManager::CanRecvFreeCoin() {
    // Only the day of the year is compared, for example 32 on 1 February, so the gift opens when
    // the calendar day changes, not 24 hours after the last one.
    return Preferences::GetInt(Key::kFreeCoinDay) != DateTime::Now().DayOfYear();
}
void PlayerDataManager::SetFreeCoinReceived() { Preferences::SetInt(Key::kFreeCoinDay, DateTime::Now().DayOfYear()); }

std::string PlayerDataManager::GetSessionStartDateTimeString() { return Preferences::GetString(Key::kSessionStart); }
std::string PlayerDataManager::GetSessionEndDateTimeString() { return Preferences::GetString(Key::kSessionEnd); }
void PlayerDataManager::SetSessionStartDateTimeString() { StoreNow(Key::kSessionStart); }
void PlayerDataManager::SetSessionEndDateTimeString() { StoreNow(Key::kSessionEnd); }

std::string PlayerDataManager::GetDeviceID() {
    // The system's identifier is asked for only while none is stored; afterwards the stored one is
    // returned, even if the system would now report another.
    if (Preferences::GetString(Key::kDevice).empty()) {
        Preferences::SetString(Key::kDevice, SystemServices::Current().Info().uniqueId);
    }
    return Preferences::GetString(Key::kDevice);
}

std::string PlayerDataManager::GetJsonSaveDataForBackup() const {
    // Reads the stored identifier directly and does not create one as GetDeviceID does. The backup
    // carries the level and boosters, but not the coins.
    nlohmann::json backup{{Key::kDevice, Preferences::GetString(Key::kDevice)}, {Key::kLevel, CurrentLevelNo}};
    for (int i = 0; i < kBoosterTypeCount; ++i) backup[Key::Booster(i)] = BoosterCount[i];
    return Json::Write(backup);
}

void PlayerDataManager::SaveOptionSound() const {
    const Preferences::Transaction transaction;
    Preferences::SetBool(Key::kMusic, IsOnSoundBGM);
    Preferences::SetBool(Key::kEffects, IsOnSoundEffect);
    // Applied here as well, so a changed switch is heard without a restart.
    ApplySoundOptions();
}

void PlayerDataManager::ApplySoundOptions() const {
    Audio::SetMusicVolume(IsOnSoundBGM ? 1 : 0);
    Audio::SetEffectsOn(IsOnSoundEffect);
}

}  // namespace hm
