/*
 * Runs an HTTP server on a thread of its own, records what reaches it and answers from a table of
 * pages. Test code and the server's handlers meet in `State`, whose mutex guards the pages, the
 * requests and the stop flag. The helpers at the end give the headless device a real network and
 * run frames until an exchange is done.
 */
#include "support/Loopback.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/net/CurlNetwork.h"
#include "support/TestApp.h"

namespace hm {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // A copy, because a hanging page gives up the mutex while it waits, and `Serve` may change
        // the table meanwhile.
        const Page page = pages.contains(request.target) ? pages[request.target] : Page{.status = 404};
        if (page.hangs) stopped.wait(lock, [this] { return stopping; });
        response.status = page.status;
        response.set_content(page.body, "application/octet-stream");
        if (!page.location.empty()) response.set_header("Location", page.location);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Page> pages;
    std::vector<HttpRequest> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, state_.get());
    // One request per connection, so that an idle kept-open connection does not hold up a handler
    // thread.
    server.Get(".*", answer).Put(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known to `Url`, and lets a failure be thrown
    // from here.
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("No port on the loopback interface");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag changes under the mutex so that a handler cannot miss it between its check and
        // its sleep. Hanging handlers must be woken before the join, as the server's thread waits
        // for them to finish.
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server.stop();
    state_->thread.join();
}

void LoopbackServer::Serve(const std::string& target, Page page) {
    const std::lock_guard lock(state_->mutex);
    state_->pages[target] = std::move(page);
}

std::string LoopbackServer::Url(const std::string& target) const {
    return fmt::format("http://127.0.0.1:{}{}", state_->port, target);
}

std::vector<HttpRequest> LoopbackServer::Requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void UseRealNetwork(HeadlessDevice& device) {
    // Keeps curl from sending loopback requests through a proxy named in the environment. This
    // holds for the whole process.
    setenv("no_proxy", "127.0.0.1", 1);
    device.network.real = std::make_unique<CurlNetwork>();
}

bool AwaitNetwork(TestApp& app, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
        app.Step();
    }
    return true;
}

}  // namespace hm
