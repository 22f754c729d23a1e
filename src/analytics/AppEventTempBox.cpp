/*
 * Clears the per-level fields of the box when a level begins and sums up the level's collection
 * goals.
 */
#include "analytics/AppEventTempBox.h"

#include "frame/helpers/Saturated.h"

namespace hm {

void AppEventTempBox::InitGamePlay() {
    dateTimeGameStart = DateTime::Now();
    listUsedBoosterOrder.clear();
    itemTypeUsedRightBefore = BoosterType::NONE;
    NumOfItemsAlreadyUsedInLevel = UsedMoveCount = GameUnMatchedMoveBlockCount = 0;
    howManyMakeBlock2x2 = howManyMakeBlock3x3 = howManyMakeBlock4x1 = howManyMakeBlock5x1 = 0;
    // The total goes back to 0 here, so SetTotalCollectCount must be called after InitGamePlay.
    gameContinueCount = totalCollectCount = GetTokenCountInLevel = 0;
    CompleteToGetToken = false;
}

void AppEventTempBox::SetTotalCollectCount(std::span<const int> countOfEachTargetCount) {
    totalCollectCount = SaturatedSum(countOfEachTargetCount);
}

}  // namespace hm
