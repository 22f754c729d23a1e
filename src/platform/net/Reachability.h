#pragma once

#include <string>

#include "platform/scene/Callback.h"

namespace hm {

enum class NetStatus { Offline, PendingVerification, Error, Mismatch, NetVerified };

/// Whether the network really leads somewhere. With the setting "ReachabilityURL" it is proved by fetching that
/// address, which must answer with an empty page; without it, being connected is enough.
namespace Reachability {

NetStatus Status();
std::string LastError();
Event<NetStatus>& StatusChanged();

}  // namespace Reachability
}  // namespace hm
