/*
 * Keeps the received level records in one map that all levels share, and builds levels from them.
 * ReceiveServerGameData replaces the map; a level made by number then looks up its record, passes
 * it to its board and parses goals and options itself. The static queries read a record directly,
 * without building a level, and fall back to a default when the number is unknown. The format
 * methods turn goals and options back into text.
 */
#include "level/MapData.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "level/RecordField.h"

namespace hm {
namespace {

using namespace code;

// Levels from this number on are kept for trying things out and belong to no episode.
constexpr int kFirstTestLevel = 10000;

const PacketGameLevelData* FindRecord(int level) {
    const auto found = MapData::dicServerGameData->find(level);
    // The pointer leads into the shared map, so it must not be kept across a call that clears the
    // map.
    return found == MapData::dicServerGameData->end() ? nullptr : &found->second;
}

// N1:30,J:45
void ReadGoals(MapData& level, std::string_view text) {
    const auto entries = Split(text, ',');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto parts = Split(entries[i], ':');
        // A skipped entry still uses up its place: in J:45,x,N1:30 the last goal goes to index 2,
        // and index 1 stays as it was.
        if (parts.size() != 2) continue;
        Require(i < level.collectBlocks.size(), entries[i], "is one goal too many");
        level.collectBlocks[i] = {std::string(parts[0]), IntOrZero(parts[1])};
    }
}

// What follows the option's name and one separator, when the entry is that option.
std::optional<std::string_view> OptionValue(std::string_view entry, std::string_view name) {
    if (!entry.starts_with(name)) return std::nullopt;
    return After(entry, name.size() + 1);
}

void ReadBringDownWeights(MapData& level, std::string_view text) {
    auto weights = Split(text, '/');
    // Surplus weights are cut off here instead of being rejected, since transform would write past
    // the end of the array. Missing ones leave the later weights unchanged.
    weights.resize(std::min(weights.size(), level.dropBringDownProb.size()));
    std::ranges::transform(weights, level.dropBringDownProb.begin(), IntOrZero);
    MapBoardData::RequirePoolFits(level.dropBringDownProb);
}

// ReducingMoveCount:2,KeepShow:3,Prob:33/33/34
void ReadOptions(MapData& level, std::string_view text) {
    for (const std::string_view entry : Split(text, ',')) {
        if (const auto value = OptionValue(entry, "ReducingMoveCount")) level.reducingMoveCount = IntOrZero(*value);
        // The remaining options count only for bring-down levels, so target must be set before
        // this runs; the constructor does that in its initialiser list.
        if (level.target != GoalTarget::BringDown) continue;
        if (const auto value = OptionValue(entry, "KeepShow")) level.keepShowBringDownObjectCount = IntOrZero(*value);
        if (const auto value = OptionValue(entry, "Prob")) ReadBringDownWeights(level, *value);
    }
}

int CountOfGoal(const MapData& level, std::string_view goalCode) {
    const auto* goal = std::ranges::find(level.collectBlocks, goalCode, &MapDataCollectBlock::blockType);
    return goal == level.collectBlocks.end() ? 0 : goal->count;
}

}  // namespace

PerLaunch<MapData> MapData::main;
PerLaunch<std::map<int, PacketGameLevelData>> MapData::dicServerGameData;
PerLaunch<int> MapData::MaxEpisode{1};

MapData::MapData(int newGid) : isNewLevel(dicServerGameData->empty()) {
    // A stored record replaces the whole object, including the isNewLevel value set just before.
    // For an unknown number the level stays blank.
    if (const auto* record = FindRecord(newGid)) *this = MapData(*record);
}

MapData::MapData(const PacketGameLevelData& record)
    : gid(record.gid),
      target(static_cast<GoalTarget>(record.game_mode)),
      moveCount(record.move_count),
      orgMoveCount(record.move_count),
      scorePoint{record.star_point_1, record.star_point_2, record.star_point_3},
      listBoardData(record) {
    ReadRecordField(gid, "collect_data", record.collect_data, *this, ReadGoals);
    ReadRecordField(gid, "map_mode", record.map_mode, *this, ReadOptions);
}

void MapData::Reset() {
    // Starting from a fresh level also resets members that are added later; only those copied
    // below survive.
    MapData blank;
    blank.gid = gid;
    blank.keepShowBringDownObjectCount = keepShowBringDownObjectCount;
    *this = std::move(blank);
}

int MapData::GetRescueGingerManCount() const { return CountOfGoal(*this, "RB"); }

int MapData::GetBringDownCount() const { return CountOfGoal(*this, "N0D"); }

void MapData::ReceiveServerGameData(std::span<const PacketGameLevelData> lists) {
    dicServerGameData->clear();
    int highest = 1;
    for (const auto& record : lists) {
        // When two records share a number, the first one is kept.
        dicServerGameData->try_emplace(record.gid, record);
        if (record.gid < kFirstTestLevel) highest = std::max(highest, record.gid);
    }
    *MaxEpisode = GetEpsidoeNoByLevel(highest);
}

int MapData::LevelCount() { return static_cast<int>(dicServerGameData->size()); }

int MapData::GetEpsidoeNoByLevel(int level) {
    // With N levels to an episode, levels 1 to N give 1 and level N + 1 gives 2. The wider type
    // keeps the subtraction from overflowing at the lowest int.
    return static_cast<int>((std::int64_t{level} - 1) / LEVEL_NORMAL_COUNT_PER_EPISODE + 1);
}

GoalTarget MapData::GetGoalTarget(int level) {
    const auto* record = FindRecord(level);
    return record ? static_cast<GoalTarget>(record->game_mode) : GoalTarget::Score;
}

bool MapData::IsCollectMakeSpecial(int level) {
    const auto* record = FindRecord(level);
    if (!record || GetGoalTarget(level) != GoalTarget::Score) return false;
    return std::ranges::any_of(Split(record->collect_data, ','), [](std::string_view goal) {
        // A goal reads as code and count, so N0H:5 is compared as N0H.
        const std::string_view goalCode = Split(goal, ':').front();
        return goalCode == "N0B" || goalCode == "N0H" || goalCode == "N0L" || goalCode == "N0W";
    });
}

std::string MapData::GetCollectJsonFormat() const {
    std::vector<std::string> goals;
    for (const auto& goal : collectBlocks) {
        if (!goal.IsEmpty()) goals.push_back(goal.GetJsonFormat());
    }
    return fmt::to_string(fmt::join(goals, ","));
}

std::string MapData::GetParamJsonFormat() const {
    // The comma is written even when nothing follows. ReadOptions copes with that, as the empty
    // entry behind it matches no option.
    std::string text = reducingMoveCount > 0 ? fmt::format("ReducingMoveCount:{},", reducingMoveCount) : "";
    if (target == GoalTarget::BringDown) {
        text += fmt::format("KeepShow:{},Prob:{}", keepShowBringDownObjectCount, fmt::join(dropBringDownProb, "/"));
    }
    return text;
}

// A goal that no test play reaches keeps a blank level running.
void MapData::MapToolReset() {
    collectBlocks[0] = {"O2.1", 555};
    // Makes the cell with the highest y in each column a generator; a list that is already there
    // is kept.
    for (int x = 0; x < MaxWidth; ++x) listBoardData.AddGeneratorDropList({x, MaxHeight - 1});
}

void MapData::CopyAndPasteGameData(int toGid, int fromGid, const std::function<void(int gid)>& changeLevel) {
    // Fails for an unknown target before anything has changed. The copy is needed because the
    // record itself is overwritten below and has to be restored.
    const PacketGameLevelData stored = dicServerGameData->at(toGid);
    PacketGameLevelData copy{MapData(fromGid)};
    // The packed level brings its own number along, which would not fit the key it is stored
    // under.
    copy.gid = stored.gid;

    (*dicServerGameData)[toGid] = std::move(copy);
    try {
        // The swapped record exists only during this call, so changeLevel has to read it before
        // returning. Afterwards the stored record comes back, also when the call throws.
        changeLevel(main->gid);
    } catch (...) {
        (*dicServerGameData)[toGid] = stored;
        throw;
    }
    (*dicServerGameData)[toGid] = stored;
}

}  // namespace hm
