#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level/MapBoardData.h"
#include "level/MapDataCollectBlock.h"
#include "level/PacketGameLevelData.h"
#include "platform/scene/PerLaunch.h"

namespace hm {

inline constexpr std::array kDefaultBringDownWeights = {33, 33, 34};

// One level. The class also keeps the level list, and the level being played or edited.
class MapData {
public:
    static constexpr int LEVEL_NORMAL_COUNT_PER_EPISODE = 45;
    static constexpr int MaxBlockColor = kChipColorCount;
    static constexpr int MaxCollect = 4;
    static constexpr int MaxWidth = kBoardWidth;
    static constexpr int MaxHeight = kBoardHeight;
    static constexpr int MaxDropList = kFixedDropCount;
    static constexpr int MaxDropProbList = kSpecialDropCodes.size();
    static constexpr int MaxKindOfBringDown = kDefaultBringDownWeights.size();

    // The level being played or edited; the default level until one is entered with `*MapData::main = MapData(gid)`.
    // It keeps its address, so a reference to it or to its board never dangles.
    static PerLaunch<MapData> main;
    static PerLaunch<std::map<int, PacketGameLevelData>> dicServerGameData;
    static PerLaunch<int> MaxEpisode;

    MapData() = default;
    // The level of that number, or the default level when the list lacks it. Both throw LevelRecordError.
    explicit MapData(int newGid);
    explicit MapData(const PacketGameLevelData& record);

    // Back to the default level, but for `gid` and `keepShowBringDownObjectCount`.
    void Reset();

    MapBoardData& CurrentMapBoardData() { return listBoardData; }
    const MapBoardData& CurrentMapBoardData() const { return listBoardData; }
    int GetRescueGingerManCount() const;
    int GetBringDownCount() const;
    int GetRescueBlockCount() const { return 0; }

    // --- The level list ---

    // Replaces the list. Of two records with one number the first stays.
    static void ReceiveServerGameData(std::span<const PacketGameLevelData> lists);
    static int LevelCount();
    static int GetEpsidoeNoByLevel(int level);
    static GoalTarget GetGoalTarget(int level);
    static bool IsCollectMakeSpecial(int level);

    // --- The vocabulary and its text codes (MapDataCodes.cpp) ---

    static Powerup ChipTypeToPowerup(ChipType chipType);
    static ChipType GetChipTypeFromPower(Powerup powerup);
    static constexpr bool IsBlockTypeIncludingChip(IBlockType blockType) {
        return blockType == IBlockType::ChocolateJail || blockType == IBlockType::GreenSlimeChild;
    }
    static constexpr int GetBlockLayerNo(IBlockType blockType) { return IsBlockTypeIncludingChip(blockType) ? 2 : 1; }
    static constexpr bool IsNumberChocolate(IBlockType blockType) {
        return IsBetween(blockType, IBlockType::NumberChocolate, IBlockType::NumberChocolate_6);
    }

    static ChipType GetChipTypeFromString(std::string_view blockName);
    static int GetChipColorFromString(std::string_view chipName);
    static std::string GetChipJsonFormat(ChipType chipType, int chipID);
    // None for an unknown family. Throws std::invalid_argument when a number is missing or leads to no kind.
    static IBlockType GetBlockTypeFromString(std::string_view blockName);
    // Empty for a kind without a code.
    static std::string GetBlockJsonFormat(IBlockType blockType);
    std::string GetCollectJsonFormat() const;
    std::string GetParamJsonFormat() const;

    // --- Editing ---

    // Turns a reset level into the editor's blank one.
    void MapToolReset();
    // Lends level `toGid` the content of level `fromGid` while the editor reloads its level from the list.
    // Throws std::out_of_range when the list lacks `toGid`.
    static void CopyAndPasteGameData(int toGid, int fromGid, const std::function<void(int gid)>& changeLevel);

    // --- A board that scrolls as it is dug out; no level uses it (MapDataDigging.cpp) ---

    bool DigCheckLastLine(int x, int y) const;
    BoardPosition GetDiggingDirectionXYDelta() const;
    BoardPosition TransformXYConsiderCurrentLineDataIndex(int x, int y) const;
    BoardPosition TransformXYToBoardDataXY(int digX, int digY) const;
    static std::string_view GetDefaultBoardData() { return "R/N1/N12/N12:42/P"; }

    int gid = 1;
    GoalTarget target = GoalTarget::Score;
    int moveCount = 30;
    int orgMoveCount = 30;
    int reducingMoveCount = 0;
    std::array<int, 3> scorePoint = {1000, 3000, 5000};  // The scores of one, two and three stars.
    std::array<MapDataCollectBlock, MaxCollect> collectBlocks{};
    MapBoardData listBoardData;
    bool isNewLevel = false;  // It was asked for while the level list was empty.

    int keepShowBringDownObjectCount = 3;  // How many the generators keep on the board at once.
    std::array<int, MaxKindOfBringDown> dropBringDownProb = kDefaultBringDownWeights;
    std::vector<int> dropRandomBringDown;  // The pool of bring-down kinds; empty until the board is prepared.

    int diggingScrollDirection = 1;  // 1 up, 2 down, 3 right, 4 left.
    int currentBoardDataIndex = 0;
    int currentLineDataIndex = 0;
    int widthDig = 0;
    int heightDig = 0;
};

}  // namespace hm
