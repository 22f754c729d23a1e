#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Http.h"

namespace hm {

class HeadlessDevice;
class TestApp;

/// A real HTTP server on this machine. An address that it was not given gets 404.
class LoopbackServer {
public:
    struct Page {
        std::string body;
        int status = 200;
        std::string location;  ///< For a redirect.
        bool hangs = false;    ///< No answer comes for as long as the server lives.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// `target` is the path and the query as they travel, such as "/map/.json".
    void Serve(const std::string& target, Page page);
    std::string Url(const std::string& target = "/") const;
    /// What has arrived so far; each `url` is the target.
    std::vector<HttpRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Lets the device's requests out onto the real network.
void UseRealNetwork(HeadlessDevice& device);

/// Runs frames, leaving real time between them, until `done` holds; false when it did not in time.
[[nodiscard]] bool AwaitNetwork(TestApp& app, const std::function<bool()>& done);

}  // namespace hm
