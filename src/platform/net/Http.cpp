/*
 * Sends each request either to the device's network or to a local answer, and holds its callback
 * until the `Requests` phase of a frame hands the answer over. Both routes end in the same list of
 * completions, which an id matched to the waiting callback resolves. The free functions that send
 * only shape a request and pass it to the `Requests` service. The two encoders stand apart from
 * this and build text for addresses and form bodies.
 */
#include "platform/net/Http.h"

#include <fmt/core.h>

#include <map>

#include "platform/net/EmbeddedDatabase.h"
#include "platform/net/Network.h"
#include "platform/scene/Application.h"
#include "platform/scene/Device.h"

namespace hm::Http {
namespace {

bool IsForTheNetwork(const HttpRequest& request) {
    if (request.method == Network::kFtpStore) return request.url.starts_with("ftp://");
    return request.url.starts_with("http://") || request.url.starts_with("https://");
}

HttpResponse AnswerLocally(const HttpRequest& request) {
    if (request.url.starts_with(EmbeddedDatabase::kScheme)) return EmbeddedDatabase::Answer(request);
    return {.outcome = HttpOutcome::Failed, .error = "No address"};
}

class Requests {
public:
    Requests() {
        Application::Current().On(FramePhase::Requests, [this] { Deliver(); });
    }
    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;
    ~Requests() { network_.CancelAll(); }

    void Send(HttpRequest request, HttpCallback done) {
        const std::uint64_t id = ++lastId_;
        if (IsForTheNetwork(request)) {
            network_.Start(id, std::move(request));
        } else {
            // The answer is known at once but waits for `Deliver`, so that the callback does not
            // run inside `Send`.
            answeredLocally_.push_back({id, AnswerLocally(request)});
        }
        waiting_.emplace(id, std::move(done));
    }

private:
    void Deliver() {
        // `Send` leaves an entry even without a callback, so an empty map means that no transfer
        // needs polling.
        if (waiting_.empty()) return;
        // Emptied before the callbacks run, because one of them may call `Send` and append here.
        // That answer then waits for the next `Deliver`.
        auto completions = std::exchange(answeredLocally_, {});
        network_.Poll(completions);
        for (const auto& [id, response] : completions) {
            // The entry leaves the map before its callback runs, so a repeated id finds nothing
            // and the callback is free to send again.
            if (const auto entry = waiting_.extract(id)) entry.mapped()(response);
        }
    }

    Network& network_ = Application::Current().device().Net();
    std::map<std::uint64_t, HttpCallback> waiting_;
    std::vector<Network::Completion> answeredLocally_;
    std::uint64_t lastId_ = 0;
};

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

void Send(HttpRequest request, HttpCallback done) { Service<Requests>().Send(std::move(request), std::move(done)); }

void Get(std::string url, HttpCallback done) { Send({.url = std::move(url)}, std::move(done)); }

void PutJson(std::string url, std::string json, HttpCallback done) {
    Send({"PUT", std::move(url), {{"Content-Type", "application/json"}}, std::move(json)}, std::move(done));
}

void FtpUpload(std::string url, std::string username, std::string password, std::string bytes, HttpCallback done) {
    Send({.method = std::string(Network::kFtpStore),
          .url = std::move(url),
          .body = std::move(bytes),
          .username = std::move(username),
          .password = std::move(password)},
         std::move(done));
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being negative: the two bytes of a UTF-8 "é" become
        // "%C3%A9".
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string FormEncode(const FieldList& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Fields (a, 1) and (b, "x y") give "a=1&b=x%20y". The "=" is written even for empty
        // fields, so the body is empty only before the first.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return body;
}

}  // namespace hm::Http
