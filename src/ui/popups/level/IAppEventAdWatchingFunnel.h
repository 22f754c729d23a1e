#pragma once

#include "analytics/AppEventEnums.h"

namespace hm {

/// A window that reports how far the player went towards watching its rewarded advertisement.
class IAppEventAdWatchingFunnel {
public:
    virtual void SetAdCompletedStepReached(AdCompletedStepReached step) = 0;
    /// Also stores the step.
    virtual void SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) = 0;

protected:
    ~IAppEventAdWatchingFunnel() = default;

    static void ReportFunnel(int beforeLife, AdCompletedStepReached step, AdRewardType reward, int count,
                             AdAccessedBy from);
};

}  // namespace hm
