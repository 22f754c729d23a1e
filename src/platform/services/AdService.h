#pragma once

#include <string>

#include "platform/scene/Callback.h"

namespace hm {

enum class AdKind { Rewarded, Interstitial };

enum class AdEvent { Loaded, LoadFailed, Opened, Shown, ShowFailed, Clicked, Rewarded, Closed };

/// The advertisement network. Its answers come as events, in a later frame than the call that caused them.
class AdService {
public:
    /// The running application's.
    static AdService& Current();

    virtual ~AdService() = default;

    Event<> initialized;
    Event<AdKind, AdEvent> happened;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual void Load(AdKind kind) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;

    /// What a network may want to hear or be asked before it starts; ours need none of it.
    virtual void UseClientSideCallbacks() {}
    virtual std::string AdvertiserId() const { return {}; }
    virtual void ValidateIntegration() {}
    virtual void NotifyPause(bool /*paused*/) {}
};

}  // namespace hm
