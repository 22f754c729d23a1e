#pragma once

#include <cstdint>
#include <vector>

#include "platform/net/Http.h"

namespace hm {

/// A device's way out. The game reaches it through `Http` and `Reachability`.
class Network {
public:
    /// The method of a request that uploads its body over FTP.
    static constexpr std::string_view kFtpStore = "STOR";

    struct Completion {
        std::uint64_t id = 0;
        HttpResponse response;
    };

    virtual ~Network() = default;

    virtual bool IsConnected() const = 0;
    virtual void Start(std::uint64_t id, HttpRequest request) = 0;
    /// Advances the transfers without waiting, and appends those that have ended.
    virtual void Poll(std::vector<Completion>& completions) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace hm
