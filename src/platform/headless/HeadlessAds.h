/*
 * Stands in for an advertising service: the load hook notes each attempt, the show hook each
 * success, and both answer with whatever the two switches say.
 */
#pragma once

#include <vector>

#include "platform/scene/Time.h"
#include "platform/services/LocalAdService.h"

namespace hm {

/// Scripted advertisements. An interstitial closes by itself; a rewarded one stays until the test calls `Finish`.
class HeadlessAds final : public LocalAdService {
public:
    struct Request {
        AdKind kind;
        double time;
    };

    bool loadsSucceed = true;
    bool showsSucceed = true;
    std::vector<Request> loads;
    std::vector<AdKind> shown;

    void WatchToTheEnd() { Finish(AdKind::Rewarded, true); }
    void LeaveEarly() { Finish(AdKind::Rewarded, false); }

    void Show(AdKind kind) override {
        // `shown` grows only when `Present` accepts, so an interstitial that was refused, or that
        // the base class never presented, is not finished here.
        const std::size_t before = shown.size();
        LocalAdService::Show(kind);
        if (kind == AdKind::Interstitial && shown.size() > before) Finish(kind, false);
    }

private:
    bool CanLoad(AdKind kind) override {
        loads.push_back({kind, Time::Now()});
        return loadsSucceed;
    }

    bool Present(AdKind kind) override {
        if (showsSucceed) shown.push_back(kind);
        return showsSucceed;
    }
};

}  // namespace hm
