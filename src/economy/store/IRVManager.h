#pragma once

#include "frame/MonoSingleton.h"
#include "platform/net/Reachability.h"

namespace hm {

/// Watches whether the network can be reached, and starts a failed store again when it is back.
class IRVManager final : public MonoSingleton<IRVManager> {
public:
    static NetStatus CurrentNetStatus() { return Reachability::Status(); }
    static void CheckCurrentNetStatus();

protected:
    void Start() override;

private:
    static void netStatusChanged(NetStatus newStatus);
};

}  // namespace hm
