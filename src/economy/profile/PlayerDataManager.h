#pragma once

#include <array>
#include <map>
#include <string>

#include "frame/BoosterType.h"
#include "frame/MonoSingleton.h"
#include "frame/RewardItemData.h"
#include "platform/scene/DateTime.h"

namespace hm {

enum class ItemEarnedBy;

/// Everything that the player has and has done. Each change is stored at once; wrap changes that belong together in a
/// preference transaction. Coin and booster counts stop at the ends of `int`.
class PlayerDataManager final : public MonoSingleton<PlayerDataManager> {
public:
    static constexpr int nonPayingUserLevelThreshold = 300;
    /// The in-level boosters, in the order of their buttons.
    static constexpr std::array enableBoosterIndexes{BoosterType::Hammer, BoosterType::HVBomb, BoosterType::Rainbow};
    static constexpr std::array enablePreBoosterIndexes{BoosterType::PrePlusMove, BoosterType::PreHBomb,
                                                        BoosterType::PreSimpleBomb};

    /// A count for each kind of booster, indexed by the kind or by its number.
    struct BoosterCounts : std::array<int, kBoosterTypeCount> {
        using array::operator[];
        int& operator[](BoosterType type) { return at(std::size_t(type)); }
        int operator[](BoosterType type) const { return at(std::size_t(type)); }
    };

    // Coins. Spenders check the balance first.
    int Coin = 0;
    void IncreaseCoin(int incCoin);
    void DecreaseCoin(int decCoin);
    void SetCoin(int coin);
    void SaveCoinData() const;

    // Boosters. A booster is spent by lowering its count and saving.
    BoosterCounts BoosterCount{};
    std::array<bool, enablePreBoosterIndexes.size()> markPreBooster{};  ///< The player's choice.
    std::array<bool, enablePreBoosterIndexes.size()> runPreBooster{};   ///< What the next level start applies.
    void IncreaseBoosterData(BoosterType boosterType, int incValue, ItemEarnedBy earnedBy);
    void IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, ItemEarnedBy earnedBy);
    void UpdateBoosterData(BoosterType boosterType, int count);
    void SaveBoosterData() const;
    void CheatGetMoreBooster();
    /// The booster's button; for one that has none -1, or 0 with `needException`.
    static int GetBoosterUiIndexesFromBoosterType(BoosterType boosterType, bool needException = false);
    static int GetPreBoosterIndex(BoosterType boosterType);

    /// The way in for every reward. `gid` is -1 outside a level. With `holdOnUpdateCoin` the coin label keeps its old
    /// number until flying coins release it.
    void RewardServerItem(ServerItemIndex itemIndex, int count, ItemEarnedBy earnedBy, int gid = -1,
                          bool holdOnUpdateCoin = false);
    /// "x 3"
    static std::string GetRewardCountValue(ServerItemIndex item, int count);

    // Level progress.
    int CurrentLevelNo = 1;  ///< The first level not yet beaten, or the last one.
    bool AllLevelCleared = false;
    int lastPlayedLevel = -1;
    int lastLevelStreakFailCount = 0;  ///< The level play keeps and stores it.
    int addedStarCount = 0;
    bool isBonusLevelClear = false;
    bool isSeansonSpinEventLevelClear = false;
    std::map<int, int> dicPlayedLevelScore, dicPlayedLevelStarPoint;
    /// A win. It moves the frontier on; the score and the stars are not kept.
    void UpdateLevelScore(int gid, int score, int starPoint);
    void SaveLocalScoreAndStarPoint() const;
    void SaveCurrentLevel() const;

    // Purchases. The buyer raises the figures and then saves them.
    int PayCount = 0;
    float PayTotalDollar = 0;
    int LastPayUnixTimeStamp = 0;  ///< The universal time of the last purchase, in seconds since 1970.
    bool EnabledDoubleShopCoin = false;
    int StepPackageIndex = 0;
    bool IsPayUser() const { return PayCount > 0; }
    bool IsHighLevelNonPayingUser() const { return !IsPayUser() && CurrentLevelNo >= nonPayingUserLevelThreshold; }
    void SavePayInfo() const;
    void IncStepPackageIndex();

    // Daily gifts. Both spins count as taken until the lobby has loaded their dates.
    DateTime lastRecvDailyBonusDateTime = DateTime::Now();
    DateTime lastRecvDailyBonusPremiumDateTime = DateTime::Now();
    void LoadLastDailyBonusDate();
    void LoadLastDailyBonusPremiumDate();
    void SetDailyBonusReceived();
    void SetDailyBonusPremiumReceived();
    static bool CanRecvFreeCoin();
    static void SetFreeCoinReceived();

    // Sessions and the device.
    static inline PerLaunch<int> firstGameLaunchTick;
    DateTime lastLoginDateTime;
    bool IsFirstAppInstall = true;
    bool IsFirstSession = true;
    bool IsFirstPlayer = false;
    bool IsIPad = false;
    int adsCount = 0;
    std::map<std::string, int> dicSyncToServerEtc;  ///< Extra flags of the cloud save record.
    static std::string GetSessionStartDateTimeString();
    static std::string GetSessionEndDateTimeString();
    static void SetSessionStartDateTimeString();
    static void SetSessionEndDateTimeString();
    /// The identifier that the device had when it was first asked.
    static std::string GetDeviceID();
    std::string GetJsonSaveDataForBackup() const;

    // Sound switches.
    bool IsOnSoundBGM = true;
    bool IsOnSoundEffect = true;
    /// Stores and applies them.
    void SaveOptionSound() const;

protected:
    void Start() override;

private:
    void LoadWallet();
    void LoadProgress();
    void NoteLaunch();
    void ApplySoundOptions() const;
};

}  // namespace hm
