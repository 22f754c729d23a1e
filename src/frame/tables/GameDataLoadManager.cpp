/*
 * Brings the option and map tables up to date and moves the player from the boot to the lobby. The
 * version answer starts a fetch for each table that is newer on the server; each usable answer is
 * cached and put to use. Bits in loadTablesTag mark the tables still awaited, and waitLoadTables
 * watches them before it tells the lobby.
 */
#include "frame/tables/GameDataLoadManager.h"

#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "economy/profile/PlayerDataManager.h"
#include "frame/SceneControlManager.h"
#include "frame/Utils.h"
#include "frame/scenes/LobbyManager.h"
#include "frame/settings/GlobalSetting.h"
#include "frame/settings/KovalGameSettings.h"
#include "frame/tables/LocalDataManager.h"
#include "frame/tables/ServerDataTable.h"
#include "level/MapData.h"
#include "level/PacketGameLevelData.h"
#include "platform/net/Http.h"
#include "platform/storage/Preferences.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace hm {
namespace {

// What the session-start event reports in place of the hours since the last session.
constexpr int kFirstInstall = -1;
// These codes are negative so that they cannot be mistaken for a count of hours.
constexpr int kNoSessionStored = -100;
constexpr int kSessionEndInFuture = -101;

// Without a readable version record the default one stands in, so callers have something to
// compare.
PacketDataTableVersion LocalVersion() { return LocalDataManager::GetTableVersion().value_or(PacketDataTableVersion()); }

// A player who had run out of levels moves on to the first new one.
void OpenNewLevels() {
    PlayerDataManager& player = PlayerDataManager::Instance();
    // A player who cleared level 100 moves to 101 once MAX_LEVEL is above 100. While it is not,
    // the flag stays set for a later table.
    if (!player.AllLevelCleared || player.CurrentLevelNo >= *ServerDataTable::MAX_LEVEL) return;
    player.AllLevelCleared = false;
    ++player.CurrentLevelNo;
    player.SaveCurrentLevel();
}

void NoteLogin() {
    // Read before the new time is stored below, or the days would never differ. A stored time of 0
    // or less counts as no earlier login.
    const int lastLogin = Preferences::GetInt("LastLoginTime");
    if (lastLogin > 0 && AppEventCommonParameters::IsDifferentDay(Utils::UnixTimeStampToDateTime(lastLogin))) {
        AppEventManager::Instance().SendAppEventDailyPlayerStatus();
    }
    Preferences::SetInt("LastLoginTime", Utils::ConvertToTimestamp(DateTime::Now()));
}

// Nothing while the last session is recent enough to count as still going on.
std::optional<int> HoursSinceLastSession() {
    // The stored end of the session is preferred, and its start stands in when the end cannot be
    // parsed.
    const auto end = DateTime::Parse(PlayerDataManager::GetSessionEndDateTimeString());
    const auto last = end ? end : DateTime::Parse(PlayerDataManager::GetSessionStartDateTimeString());
    if (!last) return kNoSessionStored;
    // An end later than now can come from a clock that was set back, and gets its own code instead
    // of a negative time.
    if (end && *end > DateTime::Now()) return kSessionEndInFuture;
    const double minutes = (DateTime::Now() - *last) / 60;
    if (minutes < ServerDataTable::Instance().SessionTimeMinute) return std::nullopt;
    // Part hours are cut off: 150 minutes give 2.
    return int(minutes / 60);
}

void ReportSessionStart() {
    AppEventManager& events = AppEventManager::Instance();
    if (PlayerDataManager::Instance().IsFirstAppInstall) {
        events.SendAppEventPlayerSessionStart(kFirstInstall, SessionStartedAs::First_Launch);
    } else if (const auto hours = HoursSinceLastSession()) {
        events.SendAppEventPlayerSessionStart(*hours, SessionStartedAs::Relaunched);
    }
    events.SendAppEventPlayerADSource();
}

}  // namespace

void GameDataLoadManager::Fetch(const char* document, const HttpCallback& onAnswer) {
    const auto take = [this, onAnswer](const HttpResponse& response) {
        // The count goes down before the handler runs, so a handler that fetches again finds it
        // correct. The handler is captured by copy, because the answer may come after Fetch has
        // returned.
        --openRequests_;
        onAnswer(response);
    };
    ++openRequests_;
    Http::Get(KovalGameSettings::FirebaseDatabaseURL() + document + "/.json", {this, take});
}

void GameDataLoadManager::NetworkCheckTableVersion() {
    Fetch("table_version", {this, &GameDataLoadManager::OnVersionAnswer});
}

void GameDataLoadManager::OnVersionAnswer(const HttpResponse& response) {
    // Without a usable answer nothing below runs, and the tables already loaded stay in use.
    const auto remote = response.Ok() ? PacketDataTableVersion::Read(response.body) : std::nullopt;
    if (!remote) return;
    // Kept for CacheTable, which needs the server's numbers when the tables themselves arrive.
    remoteVersion_ = *remote;
    const PacketDataTableVersion local = LocalVersion();
    ServerDataTable::Instance().InitTable();
    Preferences::SetInt("LastVer", GlobalSetting::ConfigData->AppVersionNumber);

    // Just a lower local version causes a fetch: 3 against 5 does, 5 against 5 does not. The bit
    // is set before the request, so the wait started below already sees it.
    if (local.option < remote->option) {
        loadTablesTag |= OPTION;
        Fetch("option", {this, &GameDataLoadManager::OnOptionAnswer});
    }
    if (local.map < remote->map) {
        loadTablesTag |= MAP;
        Fetch("map", {this, &GameDataLoadManager::OnMapAnswer});
    }
    StartRoutine(waitLoadTables());
}

void GameDataLoadManager::OnOptionAnswer(const HttpResponse& response) {
    const auto option = response.Ok() ? PacketDataOption::Read(response.body) : std::nullopt;
    if (!option) return;
    loadTablesTag &= ~OPTION;
    CacheTable(LocalDataManager::FILE_NAME_TABLE_OPTION, response.body, &PacketDataTableVersion::option);
    // Runs whether or not the table could be cached, so this session has the new options even when
    // the disk write failed. OpenNewLevels follows it.
    ServerDataTable::Instance().LoadTableSpecOption(option);
    OpenNewLevels();
}

void GameDataLoadManager::OnMapAnswer(const HttpResponse& response) {
    const auto levels = response.Ok() ? ReadLevelList(response.body) : std::nullopt;
    // An empty list is refused as well, so it cannot replace the levels that are already there.
    if (!levels || levels->empty()) return;
    loadTablesTag &= ~MAP;
    CacheTable(LocalDataManager::FILE_NAME_TABLE_MAP_DATA, response.body, &PacketDataTableVersion::map);
    MapData::ReceiveServerGameData(*levels);
}

// The version goes last, so a table that did not reach the disk is fetched again at the next launch.
void GameDataLoadManager::CacheTable(const std::string& fileName, const std::string& text,
                                     int PacketDataTableVersion::*version) const {
    if (!LocalDataManager::SaveFile(fileName, text)) return;
    // Read afresh, since the two tables may arrive in either order. Just the member that was
    // passed is changed, which keeps the other table's version as it was last saved.
    PacketDataTableVersion local = LocalVersion();
    local.*version = remoteVersion_.*version;
    LocalDataManager::SaveTableVersion(local);
}

Routine GameDataLoadManager::waitLoadTables() {
    while (loadTablesTag != 0) co_await NextFrame();
    while (SceneControlManager::Instance().CurrentSceneType != SceneType::Lobby) co_await NextFrame();
    // One more frame passes after the scene type turns to Lobby. The manager may still be missing
    // or a scene still loading, so both are checked before the call.
    co_await NextFrame();
    LobbyManager* lobby = LobbyManager::Existing();
    if (lobby && !SceneControlManager::Instance().IsLoadingScene) lobby->OnEventRecvLevelData();
}

void GameDataLoadManager::MoveToLobbyScene() {
    SceneControlManager& scenes = SceneControlManager::Instance();
    NoteLogin();
    if (scenes.CurrentSceneType == SceneType::Title) ReportSessionStart();
    UIManager::Instance().HideLoading();
    // HoursSinceLastSession may read the stored start, so the new one is written after the report.
    PlayerDataManager::SetSessionStartDateTimeString();
    scenes.LoadScene(SceneType::Lobby);
}

void GameDataLoadManager::OnEventCloseNewLevelPopup() {
    SceneControlManager& scenes = SceneControlManager::Instance();
    // The lobby is rebuilt when it was made for fewer levels than there are now, such as 100 level
    // balls against a MAX_LEVEL of 120.
    if (scenes.CurrentSceneType != SceneType::Lobby || LobbyLoadedLevelBallCount >= *ServerDataTable::MAX_LEVEL) return;
    PopupManager::Instance().CloseAllPopup(false);
    // The lobby is being replaced by a new lobby, so the old one is removed before the load.
    scenes.RemoveCurrentScene();
    scenes.LoadScene(SceneType::Lobby, SceneChangeEffect::None);
}

}  // namespace hm
