/*
 * Answers advertisement requests on the device itself. Calls queue events in posted_, and Deliver
 * hands them out in the Requests phase. Initialize must be called for that, as it registers
 * Deliver and the reset at the application's end.
 */
#include "platform/services/LocalAdService.h"

#include "platform/scene/Application.h"
#include "platform/scene/Device.h"

namespace hm {

AdService& AdService::Current() { return Application::Current().device().Ads(); }

void LocalAdService::Initialize(const std::string&) {
    Application::Current().On(FramePhase::Requests, [this] { Deliver(); });
    Application::Current().AtEnd([this] {
        ready_ = {};
        posted_.clear();
        announced_ = false;
    });
}

void LocalAdService::Load(AdKind kind) {
    if (!IsReady(kind)) Post(kind, CanLoad(kind) ? AdEvent::Loaded : AdEvent::LoadFailed);
}

void LocalAdService::Show(AdKind kind) {
    // The exchange uses up the loaded advertisement even when Present fails, so another try needs
    // a new Load.
    if (!std::exchange(ready_[std::size_t(kind)], false) || !Present(kind)) return Post(kind, AdEvent::ShowFailed);
    Post(kind, AdEvent::Opened);
    Post(kind, AdEvent::Shown);
}

void LocalAdService::Finish(AdKind kind, bool rewarded) {
    if (rewarded) Post(kind, AdEvent::Rewarded);
    Post(kind, AdEvent::Closed);
}

void LocalAdService::Deliver() {
    // The first pass only announces the start; events already queued wait for the next one.
    if (!std::exchange(announced_, true)) return initialized();
    // The queue is taken out first, so events that handlers post wait for the next pass and do not
    // disturb this loop.
    for (const auto& [kind, event] : std::exchange(posted_, {})) {
        // Set before the handlers run, so one that hears Loaded can call Show at once.
        if (event == AdEvent::Loaded) ready_[std::size_t(kind)] = true;
        happened(kind, event);
    }
}

}  // namespace hm
