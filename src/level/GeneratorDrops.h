#pragma once

#include <array>
#include <string>
#include <string_view>

#include "level/Vocabulary.h"

namespace hm {

inline constexpr int kFixedDropCount = 7;

// The weights of one generator add up to less than this.
inline constexpr int kMaxDrawWeight = 2'000'000'000;

// The chip code of each slot of a weighted drop list.
inline constexpr std::array<std::string_view, 27> kSpecialDropCodes = {
    "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N1H", "N2H", "N3H", "N4H", "N5H", "N6H", "N1V", "N2V",
    "N3V", "N4V", "N5V", "N6V", "N1B", "N2B", "N3B", "N4B", "N5B", "N6B", "N0W", "N0L", "N0R"};

// The slot of a chip code in a weighted drop list, or -1.
int GetGeneratorSpecialBlockIndex(std::string_view strBlockName);

// One entry of a drop list. The colour is 1 to 6, or 0 for one drawn from the level's pool.
struct MapDataDropBlock {
    ChipType chipType = ChipType::SimpleChip;
    int chipColor = 0;

    static MapDataDropBlock FromCode(std::string_view chipCode);
    bool IsRandom() const { return chipType == ChipType::SimpleChip && chipColor == 0; }
    bool operator==(const MapDataDropBlock&) const = default;
};

// One slot of a weighted drop list; a weight of 0 is an empty slot.
struct MapDataDropProbBlock : MapDataDropBlock {
    int prob = 0;

    bool operator==(const MapDataDropProbBlock&) const = default;
};

// The first chips that a generator makes, in order. After them it makes random ones.
struct MapDataGeneratorDrop {
    std::array<MapDataDropBlock, kFixedDropCount> dropBlocks{};
    int generatorParseX = 0;
    int generatorParseY = 0;

    MapDataGeneratorDrop() = default;
    MapDataGeneratorDrop(int x, int y) : generatorParseX(x), generatorParseY(y) {}

    bool IsAllRandomValue() const;
    std::string GetJsonFormat() const;
    bool operator==(const MapDataGeneratorDrop&) const = default;
};

// The weighted list that a special generator draws every chip from.
struct MapDataGeneratorSpecialDrop {
    std::array<MapDataDropProbBlock, kSpecialDropCodes.size()> dropBlocks{};
    int generatorParseX = 0;
    int generatorParseY = 0;
    int totalProb = 0;  // Not stored: the board build sets it to SumOfWeights().

    MapDataGeneratorSpecialDrop() = default;
    MapDataGeneratorSpecialDrop(int x, int y) : generatorParseX(x), generatorParseY(y) {}

    // Negative weights count as 0, and the sum stops at kMaxDrawWeight.
    int SumOfWeights() const;
    // The slot that a draw below `totalProb` picks; null when the list has no weight.
    const MapDataDropProbBlock* Draw() const;

    std::string GetJsonFormat() const;
    bool operator==(const MapDataGeneratorSpecialDrop&) const = default;
};

}  // namespace hm
