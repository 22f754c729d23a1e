/*
 * Keeps a network status current by looking at the connection in the `Requests` phase and fetching
 * a test address when one is set. A lost connection leads to `Offline` from any state, and a
 * regained one starts a check. `Error` and `Mismatch` are checked again after a pause, while
 * `NetVerified` stays until the connection drops.
 */
#include "platform/net/Reachability.h"

#include "platform/net/Network.h"
#include "platform/scene/Application.h"
#include "platform/scene/Device.h"
#include "platform/scene/Time.h"
#include "platform/storage/Settings.h"

namespace hm::Reachability {
namespace {

constexpr double kRetrySeconds = 10;

class Verifier : public Object {
public:
    NetStatus status = NetStatus::Offline;
    std::string lastError;
    Event<NetStatus> statusChanged;

    Verifier() {
        Follow();
        Application::Current().On(FramePhase::Requests, [this] { Follow(); });
    }

private:
    void Follow() {
        if (!network_.IsConnected()) return Set(NetStatus::Offline);
        const bool failed = status == NetStatus::Error || status == NetStatus::Mismatch;
        if (status == NetStatus::Offline || (failed && Time::UnscaledNow() >= retryAt_)) Verify();
    }

    void Verify() {
        const std::string url = Settings::Get("ReachabilityURL");
        if (url.empty()) return Set(NetStatus::NetVerified);
        // The answer comes in a later frame, so the status is already pending when `OnAnswer`
        // looks at it.
        Http::Get(url, {this, &Verifier::OnAnswer});
        Set(NetStatus::PendingVerification);
    }

    // A page with content is somebody else's, such as a hotel's sign-in form.
    void OnAnswer(const HttpResponse& response) {
        // The connection may have dropped meanwhile, and a late answer must not replace `Offline`.
        if (status != NetStatus::PendingVerification) return;
        retryAt_ = Time::UnscaledNow() + kRetrySeconds;
        lastError = response.error;
        if (response.outcome != HttpOutcome::Finished) return Set(NetStatus::Error);
        Set(response.Ok() && response.body.empty() ? NetStatus::NetVerified : NetStatus::Mismatch);
    }

    void Set(NetStatus next) {
        // The new status is stored before the listeners run, and setting the same one again stays
        // silent.
        if (std::exchange(status, next) != next) statusChanged(next);
    }

    Network& network_ = Application::Current().device().Net();
    double retryAt_ = 0;
};

}  // namespace

NetStatus Status() { return Service<Verifier>().status; }
std::string LastError() { return Service<Verifier>().lastError; }
Event<NetStatus>& StatusChanged() { return Service<Verifier>().statusChanged; }

}  // namespace hm::Reachability
