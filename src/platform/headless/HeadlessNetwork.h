#pragma once

#include <map>
#include <memory>

#include "platform/net/Network.h"

namespace hm {

/// Records every request and answers it from a script; by default, one that the script does not know fails.
class HeadlessNetwork : public Network {
public:
    bool connected = true;
    bool holdAnswers = false;  ///< While set, nothing arrives.
    std::vector<HttpRequest> requests;
    std::map<std::string, HttpResponse> answers;  ///< By address.
    HttpResponse otherAnswers{.outcome = HttpOutcome::Failed, .error = "Unreachable"};
    std::unique_ptr<Network> real;  ///< When set, it carries the requests in place of the script.

    void Answer(const std::string& url, std::string body, int status = 200);
    /// "GET https://…" for each request so far.
    std::vector<std::string> RequestLines() const;

    bool IsConnected() const override { return connected; }
    void Start(std::uint64_t id, HttpRequest request) override;
    void Poll(std::vector<Completion>& completions) override;
    void CancelAll() override;

private:
    std::vector<Completion> due_;
};

}  // namespace hm
