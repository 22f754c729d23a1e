/*
 * Checks the commands that carry the profile and notices to the game server, from the request body
 * to the callback. Most tests talk over the real network code to a loopback server inside the
 * process, which records requests and serves prepared bodies. Requests are asynchronous, so a test
 * has to keep the app running until an answer is back before it looks at the result. The offline
 * test uses the headless network instead, where the connection can be cut.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "economy/profile/PlayerDataManager.h"
#include "economy/server/NetRequests.h"
#include "economy/server/WebCommand.h"
#include "platform/data/Codecs.h"
#include "support/Loopback.h"
#include "support/TestApp.h"

namespace hm {
namespace {

struct GameServer : testing::Test {
    LoopbackServer server;
    // The setup reads the server's address, so the server must be declared first. The ampersand in
    // the device id would split the form body if it were sent unescaped; the first test expects it
    // as a%26b.
    TestApp app{[this](HeadlessDevice& device) {
        UseRealNetwork(device);
        device.storage.settings["GameServerURL"] = server.Url();
        device.system.info.uniqueId = "a&b";
    }};

    // Commands are answered in turn, so when a later one is back, the earlier one has had its chance.
    void AwaitAnswers(std::size_t requests) {
        // The count is the total since the server started. The load request below acts as a marker
        // and adds one more to it, which is why callers in a loop have to read the size anew each
        // time.
        ASSERT_TRUE(AwaitNetwork(app, [&] { return server.Requests().size() == requests; }));
        bool done = false;
        NetRequestLoadUserData::Request([&done](auto*) { done = true; });
        ASSERT_TRUE(AwaitNetwork(app, [&done] { return done; }));
    }
};

TEST_F(GameServer, AProfileSurvivesSavingAndLoading) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    app.Step();
    player.CurrentLevelNo = 12;
    player.PayTotalDollar = 4.99f;
    player.BoosterCount[BoosterType::PreSimpleBomb] = 7;
    player.dicSyncToServerEtc["seen"] = 3;
    NetRequestSaveUserData::Request({});
    AwaitAnswers(1);
    const auto record = nlohmann::json::parse(server.Requests()[0].body).at("user_data");
    EXPECT_EQ(record.size(), 22u);
    // Money travels as whole cents, 4.99 as 499, and must come back as exactly the same float.
    EXPECT_EQ(record["pay_total"], 499);
    EXPECT_EQ(record["booster_6"], 7);
    EXPECT_EQ(server.Requests()[1].body, "device=android&device_id=a%26b&userversion=100000");

    server.Serve("/canvas/load", {nlohmann::json{{"f_USER_DATA", record}}.dump()});
    app.Relaunch();
    const PlayerDataManager& restored = PlayerDataManager::Instance();
    // Receiving the answer does not change the profile by itself here; the callback applies it
    // with LoadData.
    NetRequestLoadUserData::Request([](const ResPacketLoadUserData* answer) { answer->f_USER_DATA->LoadData(); });
    ASSERT_TRUE(AwaitNetwork(app, [&] { return restored.CurrentLevelNo == 12; }));
    EXPECT_EQ(restored.PayTotalDollar, 4.99f);
    EXPECT_EQ(restored.BoosterCount[BoosterType::PreSimpleBomb], 7);
    EXPECT_EQ(restored.dicSyncToServerEtc.at("seen"), 3);
}

TEST_F(GameServer, AnErrorAnswerIsSilentAndAnUnreadableOneIsEmpty) {
    // A refusal and an answer without the expected part leave the callback uncalled. A refusal
    // that carries crypt_fail does call it, with an empty list, and a body that is not JSON calls
    // it with null.
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"m_USER_NOTICE":{"result":"success","user_notice":[{"nid":4}]}})", "1 notices"},
        {R"({"m_USER_NOTICE":{"result":"fail"}})", "no call"},
        {R"({"m_USER_NOTICE":{"result":"fail"},"crypt_fail":1})", "0 notices"},
        {"{}", "no call"},
        {"<html>", "empty"},
    };
    for (const auto& [body, expected] : kCases) {
        server.Serve("/get_user_notice", {body});
        std::string heard = "no call";
        const std::size_t before = server.Requests().size();
        NetRequestUserCSReward::Request([&heard](const ResPacketUserCSReward* answer) {
            heard = answer ? fmt::format("{} notices", answer->m_USER_NOTICE->user_notice.size()) : "empty";
        });
        AwaitAnswers(before + 1);
        EXPECT_EQ(heard, expected) << body;
    }
}

TEST_F(GameServer, ACompressedAnswerIsReadUnlessItIsHuge) {
    // The padding is 0 or 9 << 20 = 9437184 spaces. Blanks after the object are legal JSON and
    // shrink to very little when packed, so it is the unpacked size that gets the second answer
    // turned down, seen as -1.
    for (const std::size_t padding : {std::size_t{0}, std::size_t{9} << 20}) {
        server.Serve("/packed", {Gzip::Compress(R"({"order":5})" + std::string(padding, ' '))});
        std::optional<int> order;
        auto command =
            WebCommand<ResPacketBase>::MakeCommand("packed", std::make_unique<ReqPacketBase>(),
                                                   [&order](auto* answer) { order = answer ? answer->order : -1; });
        // Must be set before the command is handed over, because the move leaves nothing to set it
        // on.
        command->IsRetComressed = true;
        NetworkManager::Instance().StartNetwork(std::move(command));
        ASSERT_TRUE(AwaitNetwork(app, [&order] { return order.has_value(); }));
        EXPECT_EQ(order, padding ? -1 : 5);
    }
}

TEST(GameServerOffline, NothingIsSentAndOneFailureDropsEveryWaitingCommand) {
    TestApp app([](HeadlessDevice& device) { device.storage.settings["GameServerURL"] = "https://game.test/"; });
    app.device.network.Answer("https://game.test/canvas/save", "{}");
    int calls = 0;
    NetRequestLoadUserData::Request([&calls](auto*) { ++calls; });
    NetRequestSaveUserData::Request([&calls](auto*) { ++calls; });
    app.Step(2);
    app.device.network.connected = false;
    app.Run(1);
    NetRequestSaveUserData::Request([&calls](auto*) { ++calls; });
    app.Step(2);
    // Any of the three callbacks would add one, so 0 means that neither success nor failure was
    // reported.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(app.device.network.requests.size(), 2u);
}

TEST(WebCommand, GivesUtf16Bytes) {
    // Little-endian pairs: a is 61 00, the euro sign U+20AC is ac 20, and the sweet U+1F36C needs
    // the surrogates d83c df6c. The length 8 is given because the literal holds a zero byte that
    // would otherwise end it.
    EXPECT_EQ(WebCommandBase::GetBytes("a€🍬"), std::string("a\0\xac\x20\x3c\xd8\x6c\xdf", 8));
}

}  // namespace
}  // namespace hm
