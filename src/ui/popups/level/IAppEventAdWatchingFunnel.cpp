/*
 * Sends one advertisement funnel event, completing the caller's values with the player's current
 * coins and the seconds passed since the step time kept in the shared analytics box.
 */
#include "ui/popups/level/IAppEventAdWatchingFunnel.h"

#include "analytics/AppEventManager.h"
#include "economy/profile/PlayerDataManager.h"

namespace hm {

void IAppEventAdWatchingFunnel::ReportFunnel(int beforeLife, AdCompletedStepReached step, AdRewardType reward,
                                             int count, AdAccessedBy from) {
    const int seconds = int(DateTime::Now() - AppEventManager::m_TempBox->PurchaseFunnelStepElapsedTime);
    AppEventManager::Instance().SendAppEventAdWatchingFunnel(step, seconds, beforeLife,
                                                             PlayerDataManager::Instance().Coin, reward, count, from);
}

}  // namespace hm
