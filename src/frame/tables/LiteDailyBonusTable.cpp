/*
 * Picks a gift in two steps: a weighted draw chooses coins or one of two boosters, then a second
 * draw sets the amount within that item's own range.
 */
#include "frame/tables/LiteDailyBonusTable.h"

#include "platform/scene/Random.h"

namespace hm {

// Assigning a whole new object resets each field that is not listed to 0, so both booster weights
// become 0 here.
void LiteDailyBonusTable::SetTableFromOptionTable() {
    *this = {.coinValueMin = 5,
             .coinValueMax = 6,
             .boosterHammerValueMin = 1,
             .boosterHammerValueMax = 1,
             .boosterCandyPackValueMin = 1,
             .boosterCandyPackValueMax = 1,
             .priorityCoin = 100};
}

RewardItemData LiteDailyBonusTable::GetRandRewardItemData() const {
    const auto grant = [](ServerItemIndex item, int least, int most) {
        return RewardItemData{item, Random::Range(least, most + 1)};
    };
    const int draw = Random::Below(priorityCoin + prioriyBoosterHammer + priorityBoosterCandyPack);
    // The weights lie end to end: with 50, 30 and 20, a draw of 0 to 49 gives coins, 50 to 79 the
    // hammer, and the rest the last booster.
    if (draw < priorityCoin) return grant(ServerItemIndex::Coin, coinValueMin, coinValueMax);
    if (draw < priorityCoin + prioriyBoosterHammer) {
        return grant(ServerItemIndex::BoosterHammer, boosterHammerValueMin, boosterHammerValueMax);
    }
    return grant(ServerItemIndex::BoosterRainbow, boosterCandyPackValueMin, boosterCandyPackValueMax);
}

}  // namespace hm
