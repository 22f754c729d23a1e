#pragma once

#include "platform/services/LocalAdService.h"

namespace hm {

/// Stands in for an advertisement network with a labelled placeholder. A rewarded one takes three seconds and can be
/// left early.
class DesktopAds final : public LocalAdService {
private:
    bool CanLoad(AdKind) override { return true; }
    bool Present(AdKind kind) override;
    void PresentRewarded();

    bool earned_ = false;
};

}  // namespace hm
