/*
 * Returns the level cache to a blank state while carrying three of its fields over.
 */
#include "analytics/CurrentLevelCache.h"

#include "economy/profile/PlayerDataManager.h"

namespace hm {

// The right side is built in full before the assignment, so the fields that are kept still read
// their old values.
void CurrentLevelCache::Reset() {
    *this = {.GameKey = -1,
             .HadPaidBefore = HadPaidBefore,
             .PaidBeforeLevel = PlayerDataManager::Instance().IsPayUser(),
             .InitialCoin = InitialCoin,
             .InitialMoveCount = InitialMoveCount};
}

}  // namespace hm
