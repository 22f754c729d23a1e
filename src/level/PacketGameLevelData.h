#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class MapData;

// A level record without its moves: what the editor sends when it creates an episode.
// The field names are the JSON keys; docs/levels.md describes the texts. A text may be empty or "NULL".
struct ReqPacketSaveGameData {
    int gid = 0;
    std::string collect_data;
    int game_mode = 0;
    std::string map_mode;
    int star_point_1 = 0;
    int star_point_2 = 0;
    int star_point_3 = 0;
    std::string board_data;
    std::string drop;
    std::string drop_block_prob;
    std::string map_param;

    ReqPacketSaveGameData() = default;
    explicit ReqPacketSaveGameData(const MapData& mapData);
    bool operator==(const ReqPacketSaveGameData&) const = default;
};

// One level as it travels and is stored.
struct PacketGameLevelData : ReqPacketSaveGameData {
    int move_count = 0;

    PacketGameLevelData() = default;
    explicit PacketGameLevelData(const MapData& mapData);
    bool operator==(const PacketGameLevelData&) const = default;
};

// A record breaks a limit of the level model. The message names the level and the field.
class LevelRecordError : public std::runtime_error {
public:
    LevelRecordError(int gid, std::string_view field, std::string_view reason);
};

// A missing or null key reads as 0 or the empty text; a value of another type throws.
void from_json(const nlohmann::json& json, PacketGameLevelData& record);
void to_json(nlohmann::json& json, const PacketGameLevelData& record);
void to_json(nlohmann::json& json, const ReqPacketSaveGameData& record);

// The records of a JSON array, without its null entries. Nothing when the text is not such an array.
std::optional<std::vector<PacketGameLevelData>> ReadLevelList(std::string_view jsonText);
std::string WriteLevelList(const std::vector<PacketGameLevelData>& records);
std::string WriteLevelRecord(const PacketGameLevelData& record);

}  // namespace hm
