/*
 * Covers how the game chooses its level and option tables: the copy it ships, the copy cached on
 * disk, or a newer one from the server. Each launch asks for the version table first, fetches just
 * the tables whose number is higher, and records a version after its table has been stored. The
 * tests prepare answers and files, launch, and then look at the requests, the files and the values
 * in use. Later cases cover the cipher of stored files, the version text and a sample exchange
 * with a database.
 */
#include <gmock/gmock.h>

#include "economy/profile/PlayerDataManager.h"
#include "frame/DatabaseHandler.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/tables/DataEncryption.h"
#include "frame/tables/EmbeddedTables.h"
#include "frame/tables/GameDataLoadManager.h"
#include "frame/tables/LocalDataManager.h"
#include "frame/tables/ServerDataTable.h"
#include "level/MapData.h"
#include "platform/storage/Preferences.h"
#include "support/Loopback.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using namespace testing;
using Versions = PacketDataTableVersion;

const std::string kRoot = "https://tables.test/";
// The null stands for a gap in the numbering. It is skipped, so this counts as three levels.
const std::string kThreeLevels = R"([{"gid":1},null,{"gid":2},{"gid":3}])";

// A game that ships one level, a highest level of 40, and versions 5 and 2.
class Tables : public Test {
protected:
    Tables() {
        // Shipped tables are stored encrypted like cached ones, so they pass through the same
        // reading code.
        storage.resources = {{"tbl/ver", DataEncryption::EncryptString(R"({"map":5,"option":2})")},
                             {"tbl/opt", DataEncryption::EncryptString(R"({"MAX_LEVEL":40,"TUTORIAL_LV_2":6})")},
                             {"tbl/map", DataEncryption::EncryptString(R"([{"gid":1}])")}};
        storage.settings["FirebaseDatabaseURL"] = kRoot;
    }

    // Restarts the game on the same device. Files, preferences and prepared answers carry over
    // from one launch to the next, while the request list starts empty so that it counts a single
    // launch.
    void Launch() {
        network.requests.clear();
        app.Relaunch();
        RegisterEmbeddedTables();
        PlayerDataManager::Instance();
        GameDataLoadManager::Instance().StartLoadData();
        app.Step(5);
    }

    // An answer stays in place for later launches until it is replaced.
    void Answer(const std::string& document, std::string body, int status = 200) {
        network.Answer(kRoot + document + "/.json", std::move(body), status);
    }

    // Declared before the two references, which are bound to its device and would otherwise refer
    // to an object not yet built.
    TestApp app;
    HeadlessStorage& storage = app.device.storage;
    HeadlessNetwork& network = app.device.network;
};

TEST_F(Tables, OnlyANewerTableIsFetchedAndItOpensNewLevels) {
    // A player who has finished level 40, the highest one shipped.
    storage.preferences = {{"LocalGid", 40}, {"AllClearedLevel", 1}};
    Answer("table_version", R"({"map":5,"option":2})");
    Launch();
    // The versions are equal, so the version table is the single request and nothing is written.
    EXPECT_THAT(network.requests, SizeIs(1));
    EXPECT_THAT(storage.files, IsEmpty());
    EXPECT_EQ(Preferences::GetInt("LastVer"), 100000);
    EXPECT_EQ(ServerDataTable::Instance().GetTutorialIndex(6), 1);

    const std::string option =
        R"({ "MAX_LEVEL": 60, "CP_ENABLE": 2, "AD_INT_COUNT_ANDROID": 3, "AD_INT_COUNT_IOS": 9 })";
    Answer("table_version", R"({"map":5,"option":3})");
    Answer("option", option);
    Launch();
    // The option number alone has risen, so the map is not asked for.
    EXPECT_THAT(network.RequestLines(), ElementsAre(_, "GET " + kRoot + "option/.json"));
    // The text is kept exactly as received, spaces included.
    EXPECT_EQ(LocalDataManager::GetFileContents("opt.txt", true), option);
    // The Android count, 3, is taken and not the 9 for iOS.
    EXPECT_EQ(ServerDataTable::Instance().InterstitalGameClearCount, 3);
    EXPECT_FALSE(ServerDataTable::Instance().EnableTarnwickCrossPromotion);

    // With no connection, the new limit must come from the file stored by the launch before.
    network.connected = false;
    Launch();
    EXPECT_EQ(*ServerDataTable::MAX_LEVEL, 60);
    // The limit rose from 40 to 60, so the player moves on to 41 and no longer counts as finished.
    EXPECT_EQ(PlayerDataManager::Instance().CurrentLevelNo, 41);
    EXPECT_FALSE(PlayerDataManager::Instance().AllLevelCleared);
}

TEST_F(Tables, ABadAnswerChangesNothingAndIsAskedForAgain) {
    Answer("table_version", R"({"map":6,"option":3})");
    // Bodies of the wrong shape or type, a number too large for an int, good tables sent with an
    // error status, and 100,000 nested arrays, which must not exhaust the stack.
    const std::pair<std::string, int> answers[] = {{"null", 200},
                                                   {"", 200},
                                                   {"<html>", 200},
                                                   {"[]", 200},
                                                   {R"({"error":"denied"})", 200},
                                                   {kThreeLevels, 500},
                                                   {R"({"MAX_LEVEL":60})", 401},
                                                   {R"({"MAX_LEVEL":"60"})", 200},
                                                   {R"({"MAX_LEVEL":1e12})", 200},
                                                   {R"([{"gid":"one"}])", 200},
                                                   {std::string(100'000, '[') + std::string(100'000, ']'), 200}};
    for (const auto& [body, status] : answers) {
        SCOPED_TRACE(body.substr(0, 40));
        Answer("option", body, status);
        Answer("map", body, status);
        Launch();
        // Three requests on every round: the versions and both tables. Had a bad answer been
        // recorded as version 6 or 3, the next launch would ask for less.
        EXPECT_THAT(network.requests, SizeIs(3));
        EXPECT_THAT(storage.files, IsEmpty());
        EXPECT_EQ(*ServerDataTable::MAX_LEVEL, 40);
        EXPECT_EQ(MapData::LevelCount(), 1);
    }
}

TEST_F(Tables, AVersionIsRecordedOnlyOnceItsOwnTableIsOnDisk) {
    Answer("table_version", R"({"map":6,"option":3})");
    Answer("map", kThreeLevels);
    // The map still takes effect in memory when it cannot be written, but its version stays at 5,
    // so the next launch fetches it again.
    storage.diskFull = true;
    Launch();
    EXPECT_EQ(MapData::LevelCount(), 3);
    EXPECT_EQ(app.TakeLog("map.txt could not be written"), 1);
    EXPECT_EQ(LocalDataManager::GetTableVersion(), (Versions{5, 2}));

    storage.diskFull = false;
    Launch();
    // The map is now on disk and counts as 6. No answer was prepared for the option table, so it
    // stays at 2 and loading is left at that step.
    EXPECT_EQ(LocalDataManager::GetTableVersion(), (Versions{6, 2}));
    EXPECT_EQ(GameDataLoadManager::Instance().loadTablesTag, GameDataLoadManager::OPTION);
}

TEST_F(Tables, AnUnreadableCacheGivesWayToTheShippedCopyAndStays) {
    // Text of a wrong length, misplaced padding, readable encryption around broken JSON, and good
    // JSON under another key. Each is put in all three files.
    for (const std::string& cache : {std::string("abc"), std::string("ab=d"), DataEncryption::EncryptString("{broken"),
                                     DataEncryption::EncryptString(kThreeLevels, std::string(32, 'k'))}) {
        storage.files = {{"ver.txt", cache}, {"opt.txt", cache}, {"map.txt", cache}};
        Launch();
        EXPECT_EQ(LocalDataManager::GetTableVersion(), (Versions{5, 2}));
        EXPECT_EQ(ServerDataTable::Instance().GetTutorialIndex(6), 1);
        EXPECT_EQ(MapData::LevelCount(), 1);
        // The files are left where they are and are not deleted for being unreadable.
        EXPECT_THAT(storage.files, SizeIs(3));
    }
}

TEST_F(Tables, ALevelStoredInTheEmbeddedDatabaseArrivesAtTheNextLaunch) {
    // Without a server address the tables come from the embedded database. The first launch sets
    // it up, so it has to come before the write.
    storage.settings.clear();
    Launch();
    // Index 1 is the second place in the level list. Writing there also raises the map version
    // from 5 to 6, which makes the next launch load it.
    Http::PutJson("embedded://tables/map/1.json", R"({"gid":2})");
    Launch();
    EXPECT_EQ(MapData::LevelCount(), 2);
    EXPECT_EQ(LocalDataManager::GetTableVersion(), (Versions{6, 2}));
    EXPECT_THAT(network.requests, IsEmpty());
}

TEST_F(Tables, TheyArriveFromARealServer) {
    LoopbackServer server;
    server.Serve("/table_version/.json", {R"({"map":6,"option":3})"});
    server.Serve("/option/.json", {R"({"MAX_LEVEL":3})"});
    server.Serve("/map/.json", {kThreeLevels});
    storage.settings["FirebaseDatabaseURL"] = server.Url();
    UseRealNetwork(app.device);
    Launch();
    // A real connection takes real time, so a fixed number of frames is not enough. The wait is
    // for both versions, which are recorded after both tables have arrived.
    ASSERT_TRUE(AwaitNetwork(app, [] { return LocalDataManager::GetTableVersion() == Versions{6, 3}; }));
    EXPECT_EQ(*ServerDataTable::MAX_LEVEL, 3);
    EXPECT_EQ(MapData::LevelCount(), 3);
}

// The expected text is from `openssl enc -aes-256-ecb -a`.
TEST(DataEncryption, KeepsTheFormatOfStoredFiles) {
    // Thirty-two characters, a 256-bit key. The 20 bytes of the first text are padded to 32, which
    // makes 44 characters of base64.
    const std::string key = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(DataEncryption::EncryptString(R"({"map":5,"option":2})", key),
              "x3USgt760Bzo2lUTLxAoUNUJsWWqLie1U/jUU6q4ZnQ=");
    // No bytes and exactly one block are the lengths at which padding is easiest to get wrong.
    for (const std::string text : {"", "é", "sixteen bytes..."}) {
        EXPECT_EQ(DataEncryption::DecryptString(DataEncryption::EncryptString(text, key), key), text);
    }
}

TEST(GlobalSetting, AVersionNeedsThreeNumbers) {
    // Each call has its own app, so the log count belongs to one version. The tuple copies the
    // values before that app goes away.
    const auto load = [](const std::string& version) {
        TestApp app;
        app.device.storage.resources["config.json.android"] = R"({"AppVersion":")" + version + R"("})";
        GlobalSetting::LoadConfigData();
        const ConfigJson& config = *GlobalSetting::ConfigData;
        return std::tuple(config.AppContentVersion, config.AppVersionNumber, config.AppVersionCode,
                          app.TakeLog("version"));
    };
    // The number is 2 * 100000 + 10 * 100 + 7 = 201007, and the content version keeps the first
    // two parts.
    EXPECT_THAT(load("2.10.7"), FieldsAre("2.10", 201007, 200000, 0));
    // Too few parts, a letter, no text, an empty part, and 99999 * 100000, which does not fit in
    // 32 bits. All fall back to the defaults and log one line.
    for (const char* bad : {"2.10", "2.x.7", "", "2..7", "99999.0.0"}) {
        EXPECT_THAT(load(bad), FieldsAre("1.0.0", 100000, 0, 1)) << bad;
    }
}

TEST(SampleExchange, ReadsBackOnlyAfterTheFirstRecordWasStored) {
    TestApp app;
    app.device.storage.settings["databaseURL"] = kRoot;
    // Only the second record gets an answer. The first one is not stored, so neither of the reads
    // follows.
    app.device.network.Answer(kRoot + "users/12.json", "{}");
    Main::OnAppStart();
    app.Step(5);
    EXPECT_THAT(app.device.network.RequestLines(),
                ElementsAre("PUT " + kRoot + "users/11.json", "PUT " + kRoot + "users/12.json"));

    LoopbackServer server;
    server.Serve("/users/11.json", {"{}"});
    app.device.storage.settings["databaseURL"] = server.Url();
    UseRealNetwork(app.device);
    Main::OnAppStart();
    // Now the first record is stored, and two reads join the two writes. Their order over a real
    // connection is not fixed, so the checks below look for entries and not for a sequence.
    ASSERT_TRUE(AwaitNetwork(app, [&] { return server.Requests().size() == 4; }));
    EXPECT_THAT(app.device.network.RequestLines(),
                IsSupersetOf({"GET " + server.Url("/users/11.json"), "GET " + server.Url("/users.json")}));
    EXPECT_THAT(server.Requests(),
                Contains(Field(&HttpRequest::body, R"({"name":"Maren","surname":"Oakhollow","age":36})")));
}

}  // namespace
}  // namespace hm
