/*
 * Exchanges levels between the realtime database and the list in memory over HTTP. Load fetches
 * the whole map and replaces the list in one go, while Store sends a single record and touches
 * memory only once the server has accepted it. Every path ends in the Done callback.
 */
#include "editor/LevelStore.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "frame/settings/KovalGameSettings.h"
#include "level/MapData.h"
#include "platform/net/Http.h"

namespace hm::LevelStore {
namespace {

// The key is one below the gid: gid 1 is kept at map/0.json.
std::string AddressOf(int gid) {
    return fmt::format("{0}map/{1}.json", KovalGameSettings::FirebaseDatabaseURL(), gid - 1);
}

std::string ErrorOf(const HttpResponse& response) {
    if (response.Ok()) return "";
    if (response.outcome == HttpOutcome::Finished) return fmt::format("status {}", response.status);
    return response.error.empty() ? "no answer" : response.error;
}

}  // namespace

void Load(const Done& done) {
    Http::Get(KovalGameSettings::FirebaseDatabaseURL() + "map/.json", [done](const HttpResponse& response) {
        if (!response.Ok()) return done(ErrorOf(response));
        const auto records = ReadLevelList(response.body == "null" ? "[]" : response.body);
        if (!records) return done("the answer is not a list of levels");
        MapData::ReceiveServerGameData(*records);
        done("");
    });
}

void Store(const PacketGameLevelData& record, const Done& done) {
    if (*MapData::MaxEpisode == 0) return done("the level list was never loaded, so an unseen level could be lost");
    try {
        // Built only to be thrown away: its constructor throws for a record the game could not
        // read, before anything is sent.
        const MapData readBack(record);
    } catch (const LevelRecordError& error) {
        return done(error.what());
    }
    // The lambda holds its own copy of the record, as the caller's may be gone when the answer
    // arrives.
    Http::PutJson(AddressOf(record.gid), WriteLevelRecord(record), [record, done](const HttpResponse& response) {
        if (response.Ok()) (*MapData::dicServerGameData)[record.gid] = record;
        done(ErrorOf(response));
    });
}

void StorePlaceholder(int gid, const Done& done) {
    MapData level;
    level.gid = gid;
    level.target = GoalTarget::NotAssign;
    Http::PutJson(AddressOf(gid), nlohmann::json(ReqPacketSaveGameData(level)).dump(),
                  [done](const HttpResponse& response) { done(ErrorOf(response)); });
}

}  // namespace hm::LevelStore
