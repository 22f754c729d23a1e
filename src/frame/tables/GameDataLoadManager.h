#pragma once

#include <string>

#include "frame/MonoSingleton.h"
#include "frame/tables/TableRecords.h"

namespace hm {

struct HttpResponse;

/// Brings the tables up to date in the background, and takes the game from the boot scene to the lobby.
class GameDataLoadManager : public MonoSingleton<GameDataLoadManager> {
public:
    enum TABLE_NAME_TAG { OPTION = 1, MAP = 2 };

    int loadTablesTag = 0;  ///< The tables that were asked for and have not been applied.
    int LobbyLoadedLevelBallCount = 0;

    /// Asks for the version record and returns at once. Nothing is retried; the game runs on the tables it has.
    void StartLoadData() { NetworkCheckTableVersion(); }
    /// Until every request of that load has been answered or has failed.
    bool IsLoading() const { return openRequests_ > 0; }

    /// Does the day's bookkeeping and switches to the lobby.
    void MoveToLobbyScene();
    /// Builds the lobby again when it shows fewer levels than there now are.
    void OnEventCloseNewLevelPopup();

private:
    void Fetch(const char* document, const Callback<const HttpResponse&>& onAnswer);
    void NetworkCheckTableVersion();
    void OnVersionAnswer(const HttpResponse& response);
    void OnOptionAnswer(const HttpResponse& response);
    void OnMapAnswer(const HttpResponse& response);
    void CacheTable(const std::string& fileName, const std::string& text, int PacketDataTableVersion::*version) const;
    Routine waitLoadTables();

    PacketDataTableVersion remoteVersion_;
    int openRequests_ = 0;
};

}  // namespace hm
