/*
 * Sends requests through three routes and checks how they end: real sockets against a loopback
 * server, a simulated network inside the headless device, and an embedded database that answers
 * without any network. Answers arrive while frames are stepped, so the tests alternate between
 * asking and stepping. The last test follows the connection status that a probe address proves or
 * disproves.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "platform/data/Json.h"
#include "platform/net/EmbeddedDatabase.h"
#include "platform/net/Reachability.h"
#include "platform/scene/GameObject.h"
#include "support/Loopback.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using namespace testing;

// Turns the asynchronous call into a blocking one by stepping frames until the callback has filled
// `answer`. If none comes in time, value() throws and ends the test there.
HttpResponse Fetch(TestApp& app, HttpRequest request) {
    std::optional<HttpResponse> answer;
    Http::Send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "An answer never comes in the call that asks for it";
    EXPECT_TRUE(AwaitNetwork(app, [&answer] { return answer.has_value(); }));
    return answer.value();
}

TEST(Http, ReportsHowARealRequestEnded) {
    LoopbackServer server;
    server.Serve("/page", {"hello"});
    server.Serve("/moved", {.status = 302, .location = "/page"});
    server.Serve("/local", {.status = 302, .location = "file:///etc/hostname"});
    server.Serve("/slow", {.hangs = true});
    TestApp app(UseRealNetwork);

    EXPECT_EQ(Fetch(app, {.url = server.Url("/moved")}).body, "hello");
    // A server's refusal is still an answer, told by its status; the outcome tells whether the
    // exchange itself worked.
    EXPECT_EQ(Fetch(app, {.url = server.Url("/absent")}).status, 404);
    // A redirect must not reach a scheme that a direct request may not use either, so both file
    // addresses fail alike.
    EXPECT_EQ(Fetch(app, {.url = server.Url("/local")}).outcome, HttpOutcome::Failed);
    EXPECT_EQ(Fetch(app, {.url = "file:///etc/hostname"}).outcome, HttpOutcome::Failed);
    EXPECT_EQ(Fetch(app, {.url = "http://127.0.0.1:1/"}).outcome, HttpOutcome::Failed);
    // The body "hello" has five bytes, one more than the limit.
    EXPECT_EQ(Fetch(app, {.url = server.Url("/page"), .sizeLimit = 4}).outcome, HttpOutcome::Aborted);
    EXPECT_EQ(Fetch(app, {.url = server.Url("/slow"), .timeoutSeconds = 0.3}).outcome, HttpOutcome::TimedOut);
}

TEST(Http, ASilentServerDelaysNeitherAFrameNorTheExit) {
    LoopbackServer server;
    server.Serve("/slow", {.hangs = true});
    TestApp app(UseRealNetwork);
    Http::Get(server.Url("/slow"), [](const HttpResponse&) { ADD_FAILURE(); });
    // Waits until the server holds the request, so that the frames and the relaunch below run with
    // a connection truly open.
    ASSERT_TRUE(AwaitNetwork(app, [&] { return !server.Requests().empty(); }));

    const auto start = std::chrono::steady_clock::now();
    app.Step(100);
    app.Relaunch();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(Http, ACallbackDiesWithItsOwner) {
    TestApp app;
    GameObject& owner = GameObject::Create();
    int answers = 0;
    // The steps of 10 and 1 tell the callbacks apart: 1 means that only the ownerless one ran, 11
    // would mean both.
    Http::Get("https://example.test/", {&owner, [&](const HttpResponse&) { answers += 10; }});
    Http::Get("https://example.test/", [&](const HttpResponse&) { ++answers; });
    owner.Destroy();
    app.Step(3);
    EXPECT_EQ(answers, 1);
}

TEST(EmbeddedDatabase, WritesLieOverTheSeedAndSurviveALaunch) {
    TestApp app;
    // The seed is a function held by the running application, so it is given again after the
    // relaunch; the writes come back from storage.
    const auto seed = [] {
        EmbeddedDatabase::SetSeed("db", [](const std::string&) { return nlohmann::json{"a", "b"}; });
    };
    const auto put = [&](std::string path, std::string body) {
        return Fetch(app, {"PUT", "embedded://db/" + path, {}, body}).status;
    };
    const auto get = [&](std::string path) { return Fetch(app, {.url = "embedded://db/" + path}).body; };
    seed();
    EXPECT_EQ(put("map/3.json", R"({"x":1})"), 200);
    EXPECT_EQ(put("map/3/y.json", "2"), 200);
    EXPECT_EQ(put("map/0.json", R"("a")"), 200);
    app.Relaunch();
    seed();
    // Index 2 was never written nor seeded, so the array fills it with null. The write to 3/y was
    // merged into the object at 3.
    EXPECT_EQ(get("map/.json"), R"(["a","b",null,{"x":1,"y":2}])");
    EXPECT_EQ(get("map/9/z.json"), "null");
    // Three writes were accepted but only two changed anything: index 0 already held "a" from the
    // seed.
    EXPECT_EQ(EmbeddedDatabase::Revision("db", "map"), 2);

    // A write replaces the whole value, so the earlier child y goes with it. The two refused
    // writes below leave index 1 at its seed "b".
    EXPECT_EQ(put("map/3.json", "7"), 200);
    EXPECT_EQ(put("map/1.json", "not JSON"), 400);
    app.device.storage.diskFull = true;
    EXPECT_EQ(put("map/1.json", "0"), 507);
    EXPECT_EQ(get("map.json"), R"(["a","b",null,7])");
    EXPECT_THAT(app.device.network.requests, IsEmpty());
}

TEST(Reachability, FollowsTheConnectionAndItsProof) {
    using enum NetStatus;
    const std::string probe = "https://probe.test/";
    // The probe address has to be in the settings before the application starts, hence the setup
    // callback.
    TestApp app([&](HeadlessDevice& device) { device.storage.settings["ReachabilityURL"] = probe; });
    // The signal tells only of changes, so the list begins with the status at the start.
    std::vector<NetStatus> seen{Reachability::Status()};
    Reachability::StatusChanged().Add([&seen](NetStatus status) { seen.push_back(status); });
    app.Run(1);
    app.device.network.Answer(probe, "Please sign in");
    app.Run(10);
    app.device.network.Answer(probe, "", 204);
    app.Run(30);
    app.device.network.connected = false;
    app.Step();
    // Each new probe passes through PendingVerification: no answer ends in Error, a page with
    // other content in Mismatch, an empty 204 in NetVerified. Losing the connection shows within
    // one frame.
    EXPECT_THAT(seen, ElementsAre(PendingVerification, Error, PendingVerification, Mismatch, PendingVerification,
                                  NetVerified, Offline));
}

}  // namespace
}  // namespace hm
