/*
 * Runs the game on a headless device and checks its crash reports, promotion, store version check,
 * build details, Android plug-in calls and FTP upload. The fixture prepares storage and launches
 * the game; a test then looks at what was requested, stored, logged or opened. Canned answers
 * serve most network tests, while some send real traffic to a server on the loopback interface.
 * Settings and canned answers must be in place before a launch, because the start-up itself sends
 * the requests.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <future>

#include "analytics/services/AndroidNativeUtils.h"
#include "analytics/services/BuildNumber.h"
#include "analytics/services/DeveloperLogs.h"
#include "analytics/services/LuCrossPromotionImage.h"
#include "analytics/services/MarketVersionChecker.h"
#include "content/Content.h"
#include "frame/SceneControlManager.h"
#include "frame/scenes/SceneLobby.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Disk.h"
#include "platform/widgets/RectTransform.h"
#include "support/Loopback.h"
#include "support/Pointer.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "ui/UIManager.h"
#include "ui/banners/BannerManager.h"

namespace hm {
namespace {

using namespace testing;
using VersionState = MarketVersionChecker::VersionState;

// The width tells one picture from another in the tests, as ShownWidth reports it. The bytes are
// read into the result before the folder object is destroyed.
std::string PictureFile(int width) {
    const TempFolder folder;
    Pixels(width, 8, {200, 60, 120, 255}).SavePng(folder / "picture");
    return Disk::Read(folder / "picture");
}

// Puts a version behind the label and nested tags among which the tests expect it to be found.
std::string StorePage(const std::string& version) {
    return "Current Version</div><span class=a><div><span class=b>" + version + "</span></div>";
}

// The real game at version 1.2.3, with today's spins taken so that no popup covers the lobby.
class AppServices : public Test {
protected:
    AppServices() {
        storage.resources["config.json.android"] = R"({"AppVersion":"1.2.3"})";
        storage.preferences["LastDailyBonus"] = DateTime::Now().ToString();
    }

    // Storage and canned answers carry over from one launch to the next, which the cache test
    // relies on. The recorded requests are cleared, so a test sees those of its latest launch
    // only.
    void Launch() {
        app.Relaunch();
        network.requests.clear();
        RegisterContent();
        Scenes::Load(kBootScene);
        app.Step(10);
    }

    // Replaces all the settings, not just the two addresses, then launches, so a picture has to be
    // served before this call.
    void Promote(int version, const std::string& game, int enable = 1) {
        storage.settings = {{"FirebaseDatabaseURL", "https://db.test/"},
                            {"FirebaseStorageURL", "https://files.test/o/"}};
        network.Answer("https://db.test/crosspromotion/.json",
                       fmt::format(R"({{"enable":{},"version":{},"game":"{}"}})", enable, version, game));
        Launch();
    }

    // The slashes of the path are written as %2F, but the game's name goes in unescaped, so it
    // must hold no character that needs escaping.
    void ServePicture(const std::string& game, std::string bytes) {
        network.Answer("https://files.test/o/CrossPromotion%2FBanner%2F" + game + ".jpg?alt=media", std::move(bytes));
    }

    // Gives 0 until a promotion is complete, so one number tells both whether a picture is shown
    // and which.
    static float ShownWidth() {
        return LuCrossPromotion::Instance().IsCompleted ? LuCrossPromotion::Instance().GetTexture().Size().x : 0;
    }

    // Declared first, because the two references below bind to its device.
    TestApp app;
    HeadlessStorage& storage = app.device.storage;
    HeadlessNetwork& network = app.device.network;
};

// No address is set here, so the exception is logged without being posted, and asking for the
// store page opens nothing.
TEST_F(AppServices, WithTheShippedSettingsNothingLeavesTheMachine) {
    Launch();
    Log::Write({LogType::Exception, "trouble"});
    app.Run(5);
    SystemServices::Current().OpenUrl(UIManager::StoreURL());
    EXPECT_EQ(app.TakeLog("trouble"), 1);
    EXPECT_THAT(network.requests, IsEmpty());
    EXPECT_THAT(app.device.system.openedUrls, IsEmpty());
}

TEST_F(AppServices, EachExceptionIsPostedOnceInAscii) {
    LoopbackServer server;
    storage.settings = {
        {"postURL", server.Url("/1/classes/CrashReport")}, {"parseAppID", "app"}, {"parseAPIKey", "secret"}};
    // Requests now go out over sockets but are still recorded in network, so the test can compare
    // both ends.
    UseRealNetwork(app.device);
    Launch();
    // Sent first: if plain errors were posted too, this one would take the place of requests[0]
    // below.
    Log::Error("only an error");
    // The Action has to catch the exception and report it, or it would escape and fail the test.
    Action([] { throw std::runtime_error("trouble one"); })();
    Log::Write({LogType::Exception, "trouble zwö 二", "at Board"});
    ASSERT_TRUE(AwaitNetwork(app, [&] { return server.Requests().size() == 2; }));

    EXPECT_THAT(network.RequestLines(), AllOf(SizeIs(2), Each("POST " + server.Url("/1/classes/CrashReport"))));
    EXPECT_THAT(network.requests[0].body, HasSubstr(R"(Exception std::runtime_error: trouble one\nat )"));
    EXPECT_THAT(network.requests[0].body, HasSubstr(R"(\n  tests+0x)")) << "a stack trace";
    // Each character outside ASCII becomes one question mark, however many bytes it has: "zwö 二"
    // turns into "zw? ?". The line break before the stack is escaped as JSON demands.
    const std::string record = R"({"AppName":"Harrowmere","AppVersion":"1.2.3","CCID":"","Device":"Headless:headless",)"
                               R"("DeviceUniqueKey":"0123456789abcdef0123456789abcdef",)"
                               R"("ExceptionLog":"Exception trouble zw? ?\nat Board","OS":"Headless OS 1.0",)"
                               R"("UID":"","UserName":""})";
    EXPECT_THAT(server.Requests(), Contains(Field(&HttpRequest::body, record)));
    EXPECT_THAT(server.Requests()[0].headers, IsSupersetOf(FieldList{{"X-Parse-Application-Id", "app"},
                                                                     {"X-Parse-REST-API-Key", "secret"},
                                                                     {"Content-Type", "application/json"}}));
    // The API key travels in a header and must not turn up in the log.
    EXPECT_EQ(app.TakeLog("secret"), 0);
    EXPECT_EQ(app.TakeLog("trouble"), 2);
}

TEST_F(AppServices, TheLobbyShowsAServedPromotionAndTheUpdateBanner) {
    LoopbackServer server;
    // The space in the name and the ampersand in the bundle are there to test escaping: they must
    // come out as %20 in the picture's address and %26 in the store's.
    server.Serve("/crosspromotion/.json", {R"({"enable":1,"version":1,"game":"Pebble ton","android_bundle":"a&b"})"});
    server.Serve("/o/CrossPromotion%2FBanner%2FPebble%20ton.jpg?alt=media", {PictureFile(60)});
    server.Serve("/app?id=com.ferncastle.harrowmere", {StorePage("1.3.0")});
    storage.settings = {{"FirebaseDatabaseURL", server.Url()},
                        {"FirebaseStorageURL", server.Url("/o/")},
                        {"AndroidUrl", server.Url("/app?id=")}};
    UseRealNetwork(app.device);
    Launch();
    ASSERT_TRUE(AwaitNetwork(app, [] { return BannerManager::Instance().OpenedBannerCount == 1; }));
    app.Run(0.5);
    Click(app, "Update");
    // The click must not close the banner at once. It is still counted after runs of 0.5 and 2.1,
    // and gone 0.4 later.
    app.Run(2.1);
    EXPECT_EQ(BannerManager::Instance().OpenedBannerCount, 1);
    app.Run(0.4);
    EXPECT_EQ(BannerManager::Instance().OpenedBannerCount, 0);

    ASSERT_TRUE(AwaitNetwork(app, [] { return ShownWidth() == 60; }));
    const auto& lobby = dynamic_cast<SceneLobby&>(*SceneControlManager::Instance().CurrentScene);
    EXPECT_EQ(lobby.RTLevelBallScrollPanel->SizeDelta(), Vec2(0, -421));
    Click(app, "Promotion/Card");
    // The order matters: first the game's own page, from the banner, then the promoted game's,
    // from the card.
    EXPECT_THAT(app.device.system.openedUrls,
                ElementsAre(server.Url("/app?id=com.ferncastle.harrowmere"), server.Url("/app?id=a%26b")));
}

TEST_F(AppServices, TheCachedPictureIsReplacedOnlyByANewerOneThatDecodes) {
    ServePicture("old", PictureFile(30));
    Promote(3, "old");
    ServePicture("old", PictureFile(31));
    // The same version and a lower one both keep the cached picture of width 30, although the
    // server now has one of 31.
    for (const int version : {3, 2}) {
        Promote(version, "old");
        EXPECT_EQ(ShownWidth(), 30);
    }
    // A cached file that doesn't decode is fetched again even at an unchanged version, hence 31.
    storage.files["old.jpg"] = "damaged";
    Promote(3, "old");
    EXPECT_EQ(ShownWidth(), 31);

    // A newer version whose bytes are no picture shows nothing, keeps the old file and writes no
    // new one.
    ServePicture("new", "<html>");
    Promote(4, "new");
    EXPECT_EQ(ShownWidth(), 0);
    EXPECT_THAT(storage.files, AllOf(Contains(testing::Key("old.jpg")), Not(Contains(testing::Key("new.jpg")))));
    // The failed attempt must not count as version 4 being cached, so the same version succeeds
    // now. Only then does the old file go and the new version get stored.
    ServePicture("new", PictureFile(40));
    Promote(4, "new");
    EXPECT_EQ(ShownWidth(), 40);
    EXPECT_THAT(storage.files, Not(Contains(testing::Key("old.jpg"))));
    EXPECT_EQ(storage.preferences["CrossPromotionVersion"], PreferenceValue(4));
}

TEST_F(AppServices, APromotionNamesNoFileOutsideTheDataFolder) {
    // A name with a parent folder, a leading slash or no characters is refused, and so is an
    // enable value of 2. No picture may even be requested.
    for (const auto& [game, enable] : {std::pair{"../photo", 1}, {"/photo", 1}, {"", 1}, {"fine", 2}}) {
        Promote(1, game, enable);
        EXPECT_FALSE(LuCrossPromotion::Instance().IsEnable) << game;
        EXPECT_THAT(network.RequestLines(), Not(Contains(HasSubstr("files.test"))));
    }
    // The remembered name is bad this time. Replacing the old picture must not delete or overwrite
    // the file that this name leads to.
    storage.preferences["CrossPromotionGame"] = "../photo";
    storage.files["../photo.jpg"] = "precious";
    ServePicture("fine", PictureFile(30));
    Promote(1, "fine");
    EXPECT_EQ(ShownWidth(), 30);
    EXPECT_EQ(storage.files["../photo.jpg"], "precious");
}

TEST_F(AppServices, OnlyANewerStoreVersionOpensTheBanner) {
    // Repeats the opening of the pattern for 8 MiB without ever giving a version, so the search
    // has to give up on every start and still finish.
    std::string hostile;
    while (hostile.size() < 8 << 20) hostile += "Current Version</div><span><div><span>";
    // Spaces inside a version are ignored, and parts compare as numbers, so 1.10 is newer than
    // 1.2. An older version, one of two parts and one with a letter all give None. The last page
    // shows that a version behind 8 MiB of other text is still found.
    const std::pair<std::string, VersionState> pages[] = {
        {StorePage("1. 2. 4"), VersionState::OldVersion},
        {StorePage("1.10.0.7"), VersionState::OldVersion},
        {StorePage("1.2.3"), VersionState::EqualMarketVersion},
        {StorePage("1.1.9"), VersionState::None},
        {StorePage("2.0"), VersionState::None},
        {StorePage("1.2.x"), VersionState::None},
        {hostile, VersionState::None},
        {std::string(8 << 20, 'C') + StorePage("2.0.0"), VersionState::OldVersion}};
    storage.settings["AndroidUrl"] = "https://store.test/";
    for (const auto& [page, state] : pages) {
        network.Answer("https://store.test/com.ferncastle.harrowmere", page);
        Launch();
        app.Run(1.2);
        EXPECT_EQ(UIManager::Instance().VersionChecker->CurrentVersionState, state) << page.substr(0, 80);
        // The comparison gives a bool, which counts as 1 or 0 banners.
        EXPECT_EQ(BannerManager::Instance().OpenedBannerCount, state == VersionState::OldVersion);
    }
}

TEST_F(AppServices, TheBuildDescribesItself) {
    EXPECT_THAT(BuildNumber::GetJenkinsBuildVersion(), MatchesRegex("[^\r\n]+"));
    // The Windows line ends must not stay in the results, and the date loses its offset and
    // weekday. The absent hash resource gives an empty string.
    storage.resources = {
        {"revision", "Last Changed Rev: 412\r\nLast Changed Date: 2026-03-01 18:05:09 +0900 (Sun)\r\n"},
        {"gitlasthash", std::nullopt}};
    EXPECT_EQ(BuildNumber::GetSVNRevision(), "412");
    EXPECT_EQ(BuildNumber::GetSVNRevisionDate(), "2026-03-01T18:05:09");
    EXPECT_EQ(BuildNumber::GetGitLashHash(), "");
}

TEST_F(AppServices, ThePlugInIsCalledOnAndroidOnly) {
    app.device.system.pluginResults["getMediaVolume"] = 7;
    AndroidNativeUtils::ShowToast("Hello");
    EXPECT_EQ(AndroidNativeUtils::GetMediaVolume(), 7);
    // On this platform the volume is 0 despite the prepared result, and no third call is recorded.
    app.device.system.info.platform = RuntimePlatform::IPhone;
    EXPECT_EQ(AndroidNativeUtils::GetMediaVolume(), 0);
    EXPECT_THAT(app.device.system.pluginCalls,
                ElementsAre(PluginCall{"com.tarnwick.androidutils.Util", "showToast", {"Hello"}}, _));
}

TEST_F(AppServices, TheRotationLockIsAskedAboutTheCurrentActivityOnAndroidOnly) {
    HeadlessSystem& system = app.device.system;
    const PluginValue activity = PluginObject{"game"};
    system.activity = activity;
    system.pluginResults["GetAutorotateSetting"] = 1;
    // Getting the activity makes no plug-in call of its own; the one recorded call comes from
    // AllowAutorotation, which passes the activity on.
    EXPECT_EQ(AndroidRotationLockUtil::GetCurrentActivity(), activity);
    EXPECT_TRUE(AndroidRotationLockUtil::AllowAutorotation());
    EXPECT_THAT(system.pluginCalls,
                ElementsAre(PluginCall{"com.tarnwick.androidutils.RotationLock", "GetAutorotateSetting", {activity}}));
    system.info.platform = RuntimePlatform::Desktop;
    EXPECT_EQ(AndroidRotationLockUtil::GetCurrentActivity(), PluginValue());
    EXPECT_FALSE(AndroidRotationLockUtil::AllowAutorotation());
    EXPECT_THAT(system.pluginCalls, SizeIs(1));
}

// A listening socket on the loopback interface.
class Listener {
public:
    Listener() {
        // The port stays 0, so the system picks a free one, and getsockname below reads it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* general = reinterpret_cast<sockaddr*>(&address);
        // Limits the wait in accept to 20 seconds, so a client that never connects can't hang the
        // test.
        const timeval patience{.tv_sec = 20};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_TRUE(bind(socket_, general, size) == 0 && listen(socket_, 1) == 0 &&
                    getsockname(socket_, general, &size) == 0);
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(socket_); }

    int Accept() const { return accept(socket_, nullptr, nullptr); }

    int port = 0;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

// Reads single bytes so that nothing after the end character is taken from the next command.
// Without an end character the comparison is always true, and it reads until the other side
// closes.
std::string ReadUpTo(int connection, std::optional<char> end) {
    std::string text;
    for (char c = 0; read(connection, &c, 1) == 1 && c != end;) text += c;
    return text;
}

// Serves one FTP upload, and gives the commands that it got followed by the file.
std::vector<std::string> ServeUpload(const Listener& control) {
    // Listens before the first command, as the EPSV reply has to name its port.
    const Listener data;
    const int connection = control.Accept();
    const auto reply = [connection](const std::string& line) { dprintf(connection, "%s\r\n", line.c_str()); };
    const std::map<std::string, std::string> replies{{"USER", "331 Password"},
                                                     {"PASS", "230 In"},
                                                     {"PWD", "257 \"/\""},
                                                     {"EPSV", fmt::format("229 (|||{}|)", data.port)},
                                                     {"STOR", "150 Go on"}};
    std::vector<std::string> heard;
    reply("220 Ready");
    // An empty read means that the connection has closed or failed, and ends the loop as QUIT
    // does.
    for (std::string line; !(line = ReadUpTo(connection, '\n')).empty() && !line.starts_with("QUIT");) {
        // Drops the carriage return, since ReadUpTo removes only the line feed.
        line.pop_back();
        heard.push_back(line);
        const std::string verb = line.substr(0, line.find(' '));
        reply(replies.contains(verb) ? replies.at(verb) : "200 Fine");
        if (verb != "STOR") continue;
        // The client sends the file over a second connection and closes it to mark the end; only
        // then is the transfer confirmed.
        const int transfer = data.Accept();
        heard.push_back(ReadUpTo(transfer, std::nullopt));
        close(transfer);
        reply("226 Stored");
    }
    reply("221 Bye");
    close(connection);
    return heard;
}

TEST_F(AppServices, AFileIsUploadedOverFtpAndAFailureIsLoggedWithoutThePassword) {
    const TempFolder folder;
    // Line feeds and a final null byte would show a transfer that converts text or stops at a
    // null.
    const std::string bytes = std::string(5000, '\n') + '\0';
    Disk::Replace(folder / "play log.txt", bytes);
    UseRealNetwork(app.device);
    const Listener control;
    // The server needs its own thread, because the test has to keep the app running meanwhile. The
    // listener is passed by reference and declared before the future, whose destructor waits for
    // the thread, so it outlives its use.
    auto heard = std::async(std::launch::async, ServeUpload, std::cref(control));
    FtpUploader::Upload(folder / "play log.txt", fmt::format("127.0.0.1:{}", control.port), "tester", "secret",
                        "/logs");
    ASSERT_TRUE(
        AwaitNetwork(app, [&] { return heard.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    // Leaves room for further commands and doesn't check the order.
    EXPECT_THAT(heard.get(), IsSupersetOf<std::string>(
                                 {"USER tester", "PASS secret", "CWD logs", "TYPE I", "STOR play log.txt", bytes}));
    EXPECT_EQ(app.TakeLog("failed"), 0);

    // Nothing is expected to listen on port 1, so the connection fails and leaves one message,
    // without the password.
    FtpUploader::Upload(folder / "play log.txt", "127.0.0.1:1", "tester", "secret", "");
    ASSERT_TRUE(AwaitNetwork(app, [&] { return !app.device.log.empty(); }));
    EXPECT_EQ(app.TakeLog("secret"), 0);
    EXPECT_EQ(app.TakeLog("failed"), 1);
    // A missing file is reported at once by an exception, not later through the log.
    EXPECT_THROW(FtpUploader::Upload(folder / "absent", "127.0.0.1", "", "", ""), std::runtime_error);
}

}  // namespace
}  // namespace hm
