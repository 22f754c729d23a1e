/*
 * Notes each request, then either passes it to `real` or queues a scripted answer in `due_`, which
 * `Poll` hands over later.
 */
#include "platform/headless/HeadlessNetwork.h"

namespace hm {

void HeadlessNetwork::Answer(const std::string& url, std::string body, int status) {
    answers[url] = {.status = status, .body = std::move(body)};
}

std::vector<std::string> HeadlessNetwork::RequestLines() const {
    std::vector<std::string> lines;
    for (const HttpRequest& request : requests) lines.push_back(request.method + ' ' + request.url);
    return lines;
}

void HeadlessNetwork::Start(std::uint64_t id, HttpRequest request) {
    requests.push_back(request);
    if (real) return real->Start(id, std::move(request));
    const auto answer = answers.find(request.url);
    // Being offline wins over a scripted answer, yet the failure still arrives through `Poll`
    // under the request's id.
    if (!connected) return due_.push_back({id, {.outcome = HttpOutcome::Failed, .error = "Unreachable"}});
    due_.push_back({id, answer == answers.end() ? otherAnswers : answer->second});
}

void HeadlessNetwork::Poll(std::vector<Completion>& completions) {
    // Held answers stay in `due_` and arrive together once the hold ends.
    if (holdAnswers) return;
    if (real) real->Poll(completions);
    for (Completion& completion : std::exchange(due_, {})) completions.push_back(std::move(completion));
}

void HeadlessNetwork::CancelAll() {
    due_.clear();
    if (real) real->CancelAll();
}

}  // namespace hm
