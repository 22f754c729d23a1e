#include "Targets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analytics/services/LuCrossPromotion.h"
#include "analytics/services/MarketVersionChecker.h"
#include "autoplay/LevelDriver.h"
#include "autoplay/Policy.h"
#include "economy/server/NetRequests.h"
#include "frame/DatabaseHandler.h"
#include "frame/helpers/ByteHelpers.h"
#include "frame/helpers/StringDataTable.h"
#include "frame/helpers/XMLNode.h"
#include "frame/settings/KovalGameSettings.h"
#include "frame/tables/DataEncryption.h"
#include "frame/tables/GameDataLoadManager.h"
#include "frame/tables/LocalDataManager.h"
#include "frame/tables/ServerDataTable.h"
#include "level/MapData.h"
#include "level/PacketGameLevelData.h"
#include "platform/data/Codecs.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"
#include "play/GameMain.h"

namespace hm::fuzz {
namespace {

constexpr int kTurns = 3;
constexpr int kFramesPerTurn = 100;  // a level may cascade for ever, so a turn is not waited out beyond this
constexpr const char* kServer = "https://server.test/";

// An application without the shipped tables, which only slow each input down. A logged exception is a fault.
struct Launch {
    HeadlessDevice device;
    Application application{device};
    LevelDriver driver{device};

    Launch() {
        device.storage.resources["tbl/map"] = std::nullopt;
        device.storage.resources["tbl/opt"] = std::nullopt;
        for (const char* address :
             {"FirebaseDatabaseURL", "FirebaseStorageURL", "AndroidUrl", "databaseURL", "GameServerURL"}) {
            device.storage.settings[address] = kServer;
        }
    }
};

std::optional<Launch> sharedLaunch;

// Launching costs far more than reading one input, so readers share a launch, with their traces wiped.
Launch& SharedLaunch() {
    if (!sharedLaunch) sharedLaunch.emplace();
    HeadlessDevice& device = sharedLaunch->device;
    device.log.clear();
    device.storage.files.clear();
    device.network.requests.clear();
    device.network.answers.clear();
    return *sharedLaunch;
}

// Refusing damaged input with an error is the right answer.
template <class Read>
void MayRefuse(const Read& read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

// The record's fields, one a line: the JSON around them is the other targets' business.
PacketGameLevelData RecordOf(std::string_view input) {
    std::istringstream lines{std::string(input)};
    PacketGameLevelData record;
    record.gid = 1;
    lines >> record.game_mode >> record.move_count >> record.star_point_1 >> record.star_point_2 >> record.star_point_3;
    lines.ignore();
    for (std::string* text : {&record.collect_data, &record.map_mode, &record.drop, &record.drop_block_prob,
                              &record.map_param, &record.board_data}) {
        std::getline(lines, *text);
    }
    return record;
}

std::optional<MapData> LevelOf(const PacketGameLevelData& record) {
    try {
        return MapData(record);
    } catch (const LevelRecordError&) {
        return std::nullopt;
    }
}

void ReadLevel(std::string_view input) {
    const std::optional<MapData> level = LevelOf(RecordOf(input));
    if (!level) return;
    *MapData::main = MapData(PacketGameLevelData(*level));  // what the writer writes, the reader must take
    MapData::main->CurrentMapBoardData().InitForGamePlay();
}

void PlayLevel(std::string_view input) {
    const std::array records{RecordOf(input)};
    if (!LevelOf(records[0])) return;
    Launch launch;
    launch.driver.Boot();
    MapData::ReceiveServerGameData(records);
    launch.driver.Enter(1);
    launch.device.TapKey(Key::Escape);  // the goal message would hold the first turn back for seconds
    launch.driver.AwaitStart();
    RandomStream random;
    for (int turn = 0; turn < kTurns; ++turn) {
        launch.driver.RestWithin(kFramesPerTurn);
        if (!GameMain::main || GameMain::main->isGameResult) return;
        if (const auto swap = ChooseSwap(Policy::Random, random)) launch.driver.Drag(swap->from, swap->to);
    }
    launch.driver.RestWithin(kFramesPerTurn);
}

void ReadCacheFiles(std::string_view input) {
    Launch& launch = SharedLaunch();
    launch.device.storage.files["map.txt"] = input;
    LocalDataManager::GetFileContents("map.txt", true);

    // Enciphered as well, or no input would get past the cipher.
    const std::string enciphered = DataEncryption::EncryptString(input);
    for (const char* file : {"ver.txt", "opt.txt", "map.txt"}) launch.device.storage.files[file] = enciphered;
    ServerDataTable::Instance().LoadTableFromLocalFile();
    LocalDataManager::GetTableVersion();
}

void AskEveryServer() {
    GameDataLoadManager::Instance().StartLoadData();
    LuCrossPromotion::Instance().LoadData();
    GameDataLoadManager::Instance().gameObject().GetOrAdd<MarketVersionChecker>().Initialize();
    DatabaseHandler::GetUser("11", {});
    DatabaseHandler::GetUsers({});
    NetRequestUserCSReward::Request({});
    NetRequestLoadUserData::Request([](const ResPacketLoadUserData* answer) {
        if (answer && answer->f_USER_DATA) answer->f_USER_DATA->LoadData();
    });
}

void ReadServerAnswers(std::string_view input) {
    Launch& launch = SharedLaunch();
    launch.device.network.otherAnswers = {.status = 200, .body = std::string(input)};
    AskEveryServer();
    launch.driver.Step(2);

    // The tables are only fetched when their versions are newer.
    launch.device.network.Answer(std::string(kServer) + "table_version/.json", R"({"map":99999,"option":99999})");
    GameDataLoadManager::Instance().StartLoadData();
    launch.driver.Step(2);
    GameDataLoadManager::Instance().StopAllRoutines();  // they wait for a lobby
}

void ReadXml(std::string_view input) {
    MayRefuse([input] { XMLParser::Parse(input).GetValue(input.substr(0, input.find('<'))); });
    MayRefuse([input] { StringDataTable().LoadXML(input, LanguageCode::en); });
}

void Decompress(std::string_view input) {
    constexpr std::size_t kLargest = 1 << 20;
    Gzip::Decompress(input, kLargest);
    Base64::Decode(input);
    MayRefuse([input] { ByteCompressor::decompress(input); });
    MayRefuse([input] { AESWrapper::AESDecrypt128(input, "0123456789abcdef"); });
}

// The input is what the gzip stream holds, or none would get past it.
void UnpackArchive(std::string_view input) {
    namespace fs = std::filesystem;
    const fs::path yard = fs::temp_directory_path() / ("harrowmere-fuzz-" + std::to_string(getpid()));
    fs::create_directories(yard / "inside");
    std::ofstream(yard / "archive", std::ios::binary) << Gzip::Compress(input, 1);
    MayRefuse([&yard] { Utils::DecompressToDirectory(yard / "archive", yard / "inside"); });
    const auto entries = std::distance(fs::directory_iterator(yard), {});
    fs::remove_all(yard);
    if (entries != 2) throw std::logic_error("An entry left its folder");
}

constexpr Target kTargets[] = {
    {"level-record", "level-record", ReadLevel},
    {"level-play", "level-record", PlayLevel, true},
    {"cache-file", "json", ReadCacheFiles},
    {"server-answer", "json", ReadServerAnswers},
    {"xml", "xml", ReadXml},
    {"decompress", "packed", Decompress},
    {"archive", "archive", UnpackArchive},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

void EndRun() { sharedLaunch.reset(); }

}  // namespace hm::fuzz
