#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/RescueGingerManSize.h"
#include "level/GeneratorDrops.h"
#include "level/Grid.h"
#include "level/Sections.h"
#include "level/Vocabulary.h"

namespace hm {

struct PacketGameLevelData;

inline constexpr int kChipColorCount = 6;
inline constexpr int kNoChip = -1;
inline constexpr int kRandomChip = 0;  // Only before the first fill.
inline constexpr std::array<int, kChipColorCount> kDefaultColorWeights = {25, 25, 25, 25, 0, 0};

// The largest sum of the weights behind a pool, which holds one entry for each unit of weight.
inline constexpr int kMaxPoolSize = 1'000'000;

// The content of one level's board, one grid per layer. A new board is full of random chips that fall down.
// Operations that take a cell throw std::out_of_range for one off the board, unless they say otherwise.
class MapBoardData {
public:
    static constexpr int width = kBoardWidth;
    static constexpr int height = kBoardHeight;

    MapBoardData() = default;
    // Throws LevelRecordError.
    explicit MapBoardData(const PacketGameLevelData& packetData);

    // Off the board these answer false and 0.
    bool GetSlot(int x, int y) const { return BoardPosition(x, y).IsOnBoard() && slots(x, y); }
    int GetChip(int x, int y) const { return BoardPosition(x, y).IsOnBoard() ? chips(x, y) : 0; }
    bool IsExitPosition(int x, int y) const { return x == gateExitX && y == gateExitY; }
    bool HasTutorial() const { return tutorial1X != -1 && tutorial1Y != -1 && tutorial2X != -1 && tutorial2Y != -1; }
    bool IsTutorialSwap(BoardPosition a, BoardPosition b) const {
        const BoardPosition first(tutorial1X, tutorial1Y), second(tutorial2X, tutorial2Y);
        return (a == first && b == second) || (a == second && b == first);
    }

    // --- First fill and drop pools (MapBoardDataPools.cpp) ---

    // Builds the colour pool and the bring-down pool of MapData::main, and puts the sections back to their start.
    void InitForGamePlay();
    int GetChipCount() const;
    // A list that holds each index as often as its weight says, so that a uniform draw from it is a weighted one.
    // Throws std::invalid_argument for weights beyond kMaxPoolSize, as RequirePoolFits does.
    static void GenerateRandomList(std::vector<int>& randomList, std::span<const int> objProb);
    static void RequirePoolFits(std::span<const int> weights);
    int GetRandomChip() const;
    // The excepted colour itself when the pool holds no other.
    int GetRandomChipExceptOneColor(int exceptColorId) const;
    int GetRandomBringDown() const;
    // Colours the random cells so that they form no match, and makes `chips` 0-based.
    void FirstChipGeneration();
    void NewRandomChipFirstGeneration(int x, int y, bool unmatching);
    // Adds a colour that the pool lacks, and one that the weighted generators lack, so that cascades die down.
    void AddChipTypeInRandomList();

    // --- Editing (MapBoardDataEditing.cpp) ---

    // The colour is 1-based. Removes a block that keeps no chip.
    void SetChip(int x, int y, ChipType chipType, int chipID);
    void SetBlock(int x, int y, IBlockType iblockType) { blocks(x, y) = iblockType; }
    void SetRescueBear(int x, int y, int sizeW, int sizeH);
    void RemoveRescueBear(int x, int y) { rescueGinerManSize(x, y) = RescueGingerManSize::Null; }
    void SetRailNextPosition(int x, int y, int nextX, int nextY);
    void RemoveRail(int x, int y);
    // Adding keeps a list that the cell already has; setting an entry adds the generator when it is missing.
    void AddGeneratorDropList(BoardPosition pos);
    void RemoveGeneratorDropList(BoardPosition pos) { dicGeneratorDropBlock.erase(pos); }
    void SetGeneratorDropBlock(BoardPosition pos, int index, std::string_view blockName);
    void AddGeneratorSpecialDropList(BoardPosition pos);
    void RemoveGeneratorSpecialDropList(BoardPosition pos) { dicGeneratorSpecialDropBlock.erase(pos); }
    void SetGeneratorSpecialDropBlock(BoardPosition pos, int index, std::string_view blockName, int prob);
    // A start cell or a centre identifies a section: adding a second one there does nothing.
    void AddMovingSlot(int sx, int sy, MovingDirection movingDirection, int sizeWidth, int sizeHeight, int moveCount);
    void RemoveMovingSlot(int sx, int sy);
    void AddRotationSlot(bool isGrid, int cx, int cy, int size, bool isClockwork);
    void RemoveRotationSlot(int cx, int cy);

    // --- The record's texts (MapBoardDataWriter.cpp) ---

    std::string GetBoardJsonFormat(GoalTarget goalTarget) const;
    std::string GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const;
    std::string GetGeneratorDropJsonFormat() const;
    std::string GetGeneratorSpecialDropJsonFormat() const;
    std::string GetDropBlockProbJsonFormat() const;
    std::string GetMapParamJsonFormat() const;
    // No record has a field for these three.
    std::string GetRoadJsonFormat() const;
    std::string GetMovingJsonFormat() const;
    std::string GetRotaitonJsonFormat() const;

    // --- What stands in a cell ---

    Grid<bool> slots{true};  // The cell exists.
    // kNoChip, or as stored kRandomChip and the colours 1 to 6, or after the first fill the colours 0 to 5.
    Grid<int> chips;
    Grid<Powerup> powerUps;
    Grid<IBlockType> blocks;
    Grid<int> inOrder;  // A number chocolate's place in its order.
    Grid<int> param1;   // A pastry bag's two numbers.
    Grid<int> param2;

    // --- What lies under, over and beside it; 0 is none ---

    Grid<bool> jellyTile;
    Grid<bool> milkTile;
    Grid<int> rockCandyTile;
    Grid<RescueGingerManSize> rescueGinerManSize;  // The figure anchored at the cell.
    Grid<int> rescueGingerManSubPosX;
    Grid<int> rescueGingerManSubPosY;
    Grid<int> ribbon;
    Grid<int> knot;
    Grid<bool> yarn;
    Grid<int> clothButton;
    Grid<bool> safeObsSlot;
    Grid<bool> wallsH;      // On the top side.
    Grid<bool> wallsV;      // On the right side.
    Grid<bool> dropWallsH;  // These two stop only falling chips. No record carries them.
    Grid<bool> dropWallsV;

    // --- How chips arrive and travel ---

    Grid<DropDirection> dropDirection;
    Grid<bool> dropLock;
    Grid<int> tunnel;
    Grid<int> teleport;  // At an exit, the id of its entry cell. No record carries it.
    Grid<bool> bringDownGenerator;
    Grid<bool> bringDownGoal;
    Grid<bool> rail;
    Grid<int> railImage;
    std::map<BoardPosition, BoardPosition> dicRailNextPosition;  // A record's link may lead off the board.
    std::map<BoardPosition, MapDataGeneratorDrop> dicGeneratorDropBlock;
    std::map<BoardPosition, MapDataGeneratorSpecialDrop> dicGeneratorSpecialDropBlock;
    std::vector<MapDataMovingSlot> listMovingSlot;
    std::vector<MapDataRotationSlot> listRotationSlot;

    std::array<int, kChipColorCount> dropBlockProb = kDefaultColorWeights;
    std::vector<int> dropRandomChipColor;  // The colour pool; empty until InitForGamePlay.
    int chipCount = 0;                     // Colours with a weight.

    // The swap that a tutorial level asks for, and the gates of a path; -1 is none. No record carries the gates.
    int tutorial1X = -1, tutorial1Y = -1, tutorial2X = -1, tutorial2Y = -1;
    int gateEnterX = -1, gateEnterY = -1, gateExitX = -1, gateExitY = -1;
};

}  // namespace hm
