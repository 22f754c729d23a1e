#pragma once

#include "frame/RewardItemData.h"

namespace hm {

/// The odds and amounts of a simple daily gift.
struct LiteDailyBonusTable {
    int coinValueMin = 0;
    int coinValueMax = 0;
    int boosterHammerValueMin = 0;
    int boosterHammerValueMax = 0;
    int boosterCandyPackValueMin = 0;
    int boosterCandyPackValueMax = 0;
    int priorityCoin = 0;
    int prioriyBoosterHammer = 0;
    int priorityBoosterCandyPack = 0;

    void SetTableFromOptionTable();
    RewardItemData GetRandRewardItemData() const;
};

}  // namespace hm
