#pragma once

#include "economy/server/NetRequests.h"

namespace hm {

/// Builds the log packets of a level's start and clear. The server has no command for them, so they are not sent.
struct NetRequestLevelClearRateLog : NetRequestBase {
    static ReqPacketLevelClearRateLog RequestLevelStart(int gid);
    static ReqPacketLevelClearRateLog RequestLevelClear(int gid) { return RequestLevelStart(gid); }
};

}  // namespace hm
