/*
 * Builds level records from a MapData and converts records to and from JSON. Tables pair each key
 * with a pointer to its member, so the reader and the writers walk the same fields. The move count
 * stays outside the tables because the base record lacks it. Reading a list is all or nothing: one
 * entry that fails to convert discards the whole list.
 */
#include "level/PacketGameLevelData.h"

#include <fmt/core.h>

#include <utility>

#include "level/MapData.h"
#include "platform/data/Json.h"

namespace hm {
namespace {

using Record = ReqPacketSaveGameData;

constexpr const char* kMoveCountKey = "move_count";

// A new number field needs a row here, or it is neither read nor written; the same holds for texts
// in kTextFields.
constexpr std::pair<const char*, int Record::*> kNumberFields[] = {
    {"gid", &Record::gid},
    {"game_mode", &Record::game_mode},
    {"star_point_1", &Record::star_point_1},
    {"star_point_2", &Record::star_point_2},
    {"star_point_3", &Record::star_point_3},
};

constexpr std::pair<const char*, std::string Record::*> kTextFields[] = {
    {"collect_data", &Record::collect_data},       {"map_mode", &Record::map_mode},
    {"board_data", &Record::board_data},           {"drop", &Record::drop},
    {"drop_block_prob", &Record::drop_block_prob}, {"map_param", &Record::map_param},
};

// The fixed drops come first, and the comma is added only when there are some, so the text does
// not start with a separator.
std::string JoinDropLists(const MapBoardData& board) {
    const std::string fixed = board.GetGeneratorDropJsonFormat();
    return (fixed.empty() ? "" : fixed + ",") + board.GetGeneratorSpecialDropJsonFormat();
}

}  // namespace

ReqPacketSaveGameData::ReqPacketSaveGameData(const MapData& mapData)
    : gid(mapData.gid),
      collect_data(mapData.GetCollectJsonFormat()),
      game_mode(static_cast<int>(mapData.target)),
      map_mode(mapData.GetParamJsonFormat()),
      star_point_1(mapData.scorePoint[0]),
      star_point_2(mapData.scorePoint[1]),
      star_point_3(mapData.scorePoint[2]),
      board_data(mapData.listBoardData.GetBoardJsonFormat(mapData.target)),
      drop(JoinDropLists(mapData.listBoardData)),
      drop_block_prob(mapData.listBoardData.GetDropBlockProbJsonFormat()),
      map_param(mapData.listBoardData.GetMapParamJsonFormat()) {}

PacketGameLevelData::PacketGameLevelData(const MapData& mapData)
    : ReqPacketSaveGameData(mapData), move_count(mapData.moveCount) {}

LevelRecordError::LevelRecordError(int gid, std::string_view field, std::string_view reason)
    : std::runtime_error(fmt::format("Level {}, {}: {}", gid, field, reason)) {}

void from_json(const nlohmann::json& json, PacketGameLevelData& record) {
    // ReadLevelList catches this like any other conversion error and returns nothing.
    if (!json.is_object()) throw std::invalid_argument("a level record is a JSON object");
    for (const auto& [key, field] : kNumberFields) Json::ReadField(json, key, record.*field);
    for (const auto& [key, field] : kTextFields) Json::ReadField(json, key, record.*field);
    Json::ReadField(json, kMoveCountKey, record.move_count);
}

void to_json(nlohmann::json& json, const ReqPacketSaveGameData& record) {
    for (const auto& [key, field] : kNumberFields) json[key] = record.*field;
    for (const auto& [key, field] : kTextFields) json[key] = record.*field;
}

void to_json(nlohmann::json& json, const PacketGameLevelData& record) {
    // The cast selects the overload for the base record. Without it this function would call
    // itself endlessly.
    to_json(json, static_cast<const Record&>(record));
    json[kMoveCountKey] = record.move_count;
}

// An empty array gives an empty list, which callers can tell from the nullopt of an unreadable
// text.
std::optional<std::vector<PacketGameLevelData>> ReadLevelList(std::string_view jsonText) {
    const auto list = Json::Parse(jsonText);
    if (!list || !list->is_array()) return std::nullopt;
    try {
        std::vector<PacketGameLevelData> records;
        for (const auto& entry : *list) {
            if (!entry.is_null()) records.push_back(entry.get<PacketGameLevelData>());
        }
        return records;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string WriteLevelList(const std::vector<PacketGameLevelData>& records) {
    // The conversion finds to_json by the element type, so each record is written with its move
    // count.
    return Json::Write(nlohmann::json(records));
}

std::string WriteLevelRecord(const PacketGameLevelData& record) { return Json::Write(nlohmann::json(record)); }

}  // namespace hm
