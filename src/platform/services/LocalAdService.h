#pragma once

#include <array>
#include <vector>

#include "platform/services/AdService.h"

namespace hm {

/// A network without a server: it keeps track of what is loaded and delivers its events at the next frame.
class LocalAdService : public AdService {
public:
    void Initialize(const std::string& appKey) override;
    void Load(AdKind kind) override;
    bool IsReady(AdKind kind) const override { return ready_[std::size_t(kind)]; }
    void Show(AdKind kind) override;

    void Post(AdKind kind, AdEvent event) { posted_.emplace_back(kind, event); }
    /// Ends the advertisement on show.
    void Finish(AdKind kind, bool rewarded);

private:
    virtual bool CanLoad(AdKind kind) = 0;
    /// Puts the advertisement on screen, and says whether it could.
    virtual bool Present(AdKind kind) = 0;

    void Deliver();

    std::array<bool, 2> ready_{};
    std::vector<std::pair<AdKind, AdEvent>> posted_;
    bool announced_ = false;
};

}  // namespace hm
