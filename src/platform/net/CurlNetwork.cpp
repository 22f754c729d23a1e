/*
 * Runs HTTP and FTP requests side by side on curl's multi interface. `Start` builds a `Transfer`,
 * which sets up one easy handle and joins it to the shared multi handle. `Poll` lets curl work,
 * during which curl calls back into `Receive` and `Supply`, then turns each ended transfer into a
 * completion and destroys it. Transfers advance only inside `Poll`, so it has to be called
 * repeatedly until the answers are in.
 */
#include "platform/net/CurlNetwork.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>

namespace hm {
namespace {

constexpr long kMostRedirects = 5;

// Cuts off fractions: 2.5 gives 2500, and anything under a millisecond gives 0, which curl takes
// as its default limit.
long Milliseconds(double seconds) { return long(seconds * 1000); }

// One request on its way. curl keeps pointers into it, so it never moves.
class Transfer {
public:
    Transfer(CURLM* multi, std::uint64_t id, HttpRequest request)
        : multi_(multi), id_(id), request_(std::move(request)) {
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // a name lookup that hangs is abandoned, not waited for
        Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request_.connectSeconds));
        Set(CURLOPT_TIMEOUT_MS, Milliseconds(request_.timeoutSeconds));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        request_.method == Network::kFtpStore ? SetUpFtp() : SetUpHttp();
        curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle leaves the multi handle before it is freed, and the header list goes last
        // because the easy handle refers to it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool Uses(const CURL* easy) const { return easy == easy_; }

    Network::Completion Finish(CURLcode result) {
        // An HTTP error is no curl error: a 404 arrives as `CURLE_OK` and is reported by its
        // status, with its body.
        if (result != CURLE_OK) return {id_, {.outcome = OutcomeOf(result), .error = curl_easy_strerror(result)}};
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return {id_, {.status = int(status), .body = std::move(received_)}};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    void SetUpHttp() {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_ACCEPT_ENCODING, "");
        if (request_.method == "GET") {
            // Only plain reads follow redirects, so neither a body nor a key is ever sent on to another host.
            Set(CURLOPT_FOLLOWLOCATION, long(request_.headers.empty()));
            Set(CURLOPT_MAXREDIRS, kMostRedirects);
            // A request that began on https is not led down to plain http; one on http may move
            // up.
            Set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : "http,https");
        } else {
            Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.body.size()));
            // curl does not copy these bytes, so `request_` has to live as long as the handle; the
            // explicit size lets a body contain zero bytes.
            Set(CURLOPT_POSTFIELDS, request_.body.data());
        }
        headers_ = curl_slist_append(headers_, "Expect:");  // no 100-continue handshake
        for (const auto& [name, value] : request_.headers) {
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_);
    }

    void SetUpFtp() {
        Set(CURLOPT_PROTOCOLS_STR, "ftp");
        Set(CURLOPT_USERNAME, request_.username.c_str());
        Set(CURLOPT_PASSWORD, request_.password.c_str());
        Set(CURLOPT_UPLOAD, 1L);
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_INFILESIZE_LARGE, curl_off_t(request_.body.size()));
        Set(CURLOPT_READFUNCTION, &Transfer::Supply);
        Set(CURLOPT_READDATA, this);
    }

    HttpOutcome OutcomeOf(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return HttpOutcome::Aborted;
        if (result != CURLE_OPERATION_TIMEDOUT) return HttpOutcome::Failed;
        curl_off_t untilSending = 0;
        curl_easy_getinfo(easy_, CURLINFO_PRETRANSFER_TIME_T, &untilSending);
        // Zero means that the time ran out before the connection was ready to send.
        return untilSending > 0 ? HttpOutcome::TimedOut : HttpOutcome::ConnectionTimedOut;
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Accepting less than was offered makes curl end with a write error, which `OutcomeOf`
        // reports as `Aborted`. With a limit of 100 and 90 received, 10 more bytes fit and 11 do
        // not.
        if (count > transfer.request_.sizeLimit - transfer.received_.size()) return 0;
        transfer.received_.append(bytes, count);
        return count;
    }

    static std::size_t Supply(char* buffer, std::size_t size, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // At the end of the body this copies 0 bytes, which tells curl that the upload is
        // complete.
        const std::size_t copied = transfer.request_.body.copy(buffer, size * count, transfer.sent_);
        transfer.sent_ += copied;
        return copied;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::uint64_t id_;
    HttpRequest request_;
    std::string received_;
    std::size_t sent_ = 0;
};

}  // namespace

struct CurlNetwork::Transfers {
    // Declared before `running` so that it is destroyed after it: each transfer's destructor still
    // needs the multi handle.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::list<Transfer> running;
};

CurlNetwork::CurlNetwork() = default;
CurlNetwork::~CurlNetwork() = default;

void CurlNetwork::Start(std::uint64_t id, HttpRequest request) {
    if (!transfers_) {
        // Static, so that it runs once per process even though `CancelAll` discards the transfers.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        transfers_ = std::make_unique<Transfers>();
    }
    transfers_->running.emplace_back(transfers_->multi.get(), id, std::move(request));
}

void CurlNetwork::Poll(std::vector<Completion>& completions) {
    if (!transfers_) return;
    int unused = 0;
    curl_multi_perform(transfers_->multi.get(), &unused);
    while (const CURLMsg* message = curl_multi_info_read(transfers_->multi.get(), &unused)) {
        const auto ended = std::ranges::find_if(
            transfers_->running, [message](const Transfer& transfer) { return transfer.Uses(message->easy_handle); });
        // The result is read before erasing, since the message does not outlive the handle's
        // removal.
        completions.push_back(ended->Finish(message->data.result));
        transfers_->running.erase(ended);
    }
}

// Cancelled requests get no completion; the next `Start` sets up a new multi handle.
void CurlNetwork::CancelAll() { transfers_.reset(); }

}  // namespace hm
