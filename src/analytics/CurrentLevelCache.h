/*
 * Keeps, in one shared instance, what was spent and used during a level until Reset blanks it.
 */
#pragma once

#include <array>
#include <vector>

#include "platform/scene/PerLaunch.h"

namespace hm {

/// What was bought during the level being played.
struct CurrentLevelCache {
    static CurrentLevelCache& Instance() {
        static PerLaunch<CurrentLevelCache> instance;
        return *instance;
    }

    // Reset sets this to -1, while a newly made cache holds 0.
    int GameKey = 0;
    bool HadShopOpened = false;
    bool HadPaidBefore = false;
    // Reset reads this afresh from the player's data, unlike HadPaidBefore, which it carries over.
    bool PaidBeforeLevel = false;
    bool IsLevelEndedWithSuccess = false;
    int InitialCoin = 0;
    int InitialMoveCount = 0;
    int CoinMoveCount = 0;
    int ADMoveCount = 0;
    std::vector<int> IAPProductStack;
    std::vector<int> CoinItemStack;
    std::array<int, 8> UsedBoosterCounts{};

    void Reset();
    void LogAppEvent(bool /*IsLevelCleared*/) const {}
};

}  // namespace hm
