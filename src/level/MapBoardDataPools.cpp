/*
 * Builds the weighted pools from which random chips are drawn, and fills the board for the start
 * of play. A pool repeats each index as often as its weight says, so an even draw from it follows
 * the weights. The pools must be built before anything draws, which InitForGamePlay does. The
 * first fill then works through the chips grid in passes: blocks and presets, random colours, and
 * the change from 1-based to 0-based numbers.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "level/CodeText.h"
#include "level/MapData.h"
#include "platform/scene/Random.h"

namespace hm {
namespace {

// Some cells match with whatever colour the pool offers. The cap ends the redraws there, and the
// last colour drawn stays.
constexpr int kMaxRedraws = 100;
constexpr std::size_t kAddedColorEntries = 20;
constexpr int kAddedGeneratorWeight = 30;

// The cells that would join a chip at (0, 0) in a line of three or a square of four. A line names a cell twice.
constexpr BoardPosition kMatchPatterns[][3] = {
    {{0, 1}, {0, 2}, {0, 2}},     {{1, 0}, {2, 0}, {2, 0}},   {{0, -1}, {0, -2}, {0, -2}}, {{-1, 0}, {-2, 0}, {-2, 0}},
    {{-1, 0}, {1, 0}, {1, 0}},    {{0, -1}, {0, 1}, {0, 1}},  {{-1, 1}, {0, 1}, {-1, 0}},  {{0, 1}, {1, 1}, {1, 0}},
    {{-1, 0}, {-1, -1}, {0, -1}}, {{0, -1}, {1, -1}, {1, 0}},
};

bool FormsMatch(const MapBoardData& board, int x, int y) {
    // Offsets are relative to the tested cell: for a chip at (3, 3), the first pattern looks at
    // (3, 4) and (3, 5). One complete pattern is enough for a match.
    const auto hasSameColor = [&](BoardPosition at) { return board.GetChip(x + at.x, y + at.y) == board.chips(x, y); };
    return std::ranges::any_of(kMatchPatterns,
                               [&](const auto& pattern) { return std::ranges::all_of(pattern, hasSameColor); });
}

// What the first fill starts from, once the cell's block has had its say.
int ChipBeforeFill(const MapBoardData& board, BoardPosition cell) {
    const IBlockType block = board.blocks[cell];
    if (!board.slots[cell]) return kNoChip;
    // A value below kRandomChip is raised to it, so that the next pass of the fill draws a chip
    // for this cell; a preset colour stays.
    if (MapData::IsBlockTypeIncludingChip(block)) return std::max(board.chips[cell], kRandomChip);
    // The block's distance from NumberChocolate serves as a 1-based colour: the block three values
    // further on gives 3, which the last pass of the fill lowers to 2.
    if (MapData::IsNumberChocolate(block) && board.inOrder[cell] == 1) return block - IBlockType::NumberChocolate;
    return block == IBlockType::None ? board.chips[cell] : kNoChip;
}

int DrawFrom(const std::vector<int>& pool) {
    // The pool must not be empty, because at() accepts no index then.
    return pool.at(static_cast<std::size_t>(Random::Below(static_cast<int>(pool.size()))));
}

void BuildPool(std::vector<int>& pool, std::span<const int> weights, std::span<const int> defaultWeights) {
    MapBoardData::GenerateRandomList(pool, weights);
    // Weights that are all zero or negative give an empty pool, and the defaults step in so that
    // later draws have something to pick from.
    if (pool.empty()) MapBoardData::GenerateRandomList(pool, defaultWeights);
}

// A 0-based colour for which the test fails, when there is one.
std::optional<int> DrawUnusedColor(const auto& isUsed) {
    std::vector<int> unused;
    for (int color = 0; color < kChipColorCount; ++color) {
        if (!isUsed(color)) unused.push_back(color);
    }
    if (unused.empty()) return std::nullopt;
    return DrawFrom(unused);
}

bool AnyGeneratorDrops(const MapBoardData& board, int color) {
    for (const auto& [cell, generator] : board.dicGeneratorSpecialDropBlock) {
        for (const auto& slot : generator.dropBlocks) {
            // Drop lists hold 1-based colours while the pools hold 0-based ones, so pool colour 2
            // is looked up as 3. An entry without a positive weight does not count as dropping.
            if (slot.prob > 0 && slot.chipColor == color + 1) return true;
        }
    }
    return false;
}

}  // namespace

void MapBoardData::InitForGamePlay() {
    chipCount = GetChipCount();
    BuildPool(dropRandomChipColor, dropBlockProb, kDefaultColorWeights);
    // This pool belongs to the main level and not to this board, so preparing any board for play
    // rebuilds it.
    BuildPool(MapData::main->dropRandomBringDown, MapData::main->dropBringDownProb, kDefaultBringDownWeights);
    for (auto& section : listMovingSlot) section.InitForGamePlay();
    for (auto& section : listRotationSlot) section.InitForGamePlay();
}

int MapBoardData::GetChipCount() const {
    return static_cast<int>(std::ranges::count_if(dropBlockProb, [](int weight) { return weight > 0; }));
}

void MapBoardData::RequirePoolFits(std::span<const int> weights) {
    // The wide sum keeps large weights from overflowing before they are compared with the limit.
    // Negative weights count as zero, just as they do when the pool is built.
    std::int64_t sum = 0;
    for (const int weight : weights) sum += std::max(weight, 0);
    code::Require(sum <= kMaxPoolSize, fmt::to_string(fmt::join(weights, ",")), "is too much weight for a pool");
}

void MapBoardData::GenerateRandomList(std::vector<int>& randomList, std::span<const int> objProb) {
    RequirePoolFits(objProb);
    randomList.clear();
    int index = 0;
    for (const int weight : objProb) {
        // The index moves on for a weight of zero as well, which keeps the entries equal to colour
        // numbers: weights 2, 0, 1 give the pool 0, 0, 2.
        randomList.insert(randomList.end(), static_cast<std::size_t>(std::max(weight, 0)), index++);
    }
}

int MapBoardData::GetRandomChip() const { return DrawFrom(dropRandomChipColor); }

int MapBoardData::GetRandomChipExceptOneColor(int exceptColorId) const {
    // Without this exit the loop below would never end for a pool that holds nothing but the
    // excluded colour. An empty pool also returns here, before any draw.
    if (std::ranges::all_of(dropRandomChipColor, [&](int color) { return color == exceptColorId; })) {
        return exceptColorId;
    }
    int color = exceptColorId;
    while (color == exceptColorId) color = GetRandomChip();
    return color;
}

int MapBoardData::GetRandomBringDown() const { return DrawFrom(MapData::main->dropRandomBringDown); }

void MapBoardData::FirstChipGeneration() {
    // This pass has to cover the whole board before the first draw, so that random colours are
    // also checked against presets in cells further on.
    for (const BoardPosition cell : kAllBoardPositions) chips[cell] = ChipBeforeFill(*this, cell);
    for (const BoardPosition cell : kAllBoardPositions) {
        if (chips[cell] == kRandomChip) NewRandomChipFirstGeneration(cell.x, cell.y, true);
    }
    // Lowers the 1-based colours to 0-based ones, 4 to 3. It has to wait until the fill is
    // complete, because the match test compares 1-based colours.
    for (const BoardPosition cell : kAllBoardPositions) {
        const bool standsForNoChip = chips[cell] == 9 || chips[cell] == 10;
        if (chips[cell] > 0 && !standsForNoChip) --chips[cell];
    }
}

// The colour is 1-based here, so that neither an unfilled cell nor one off the board ever matches it.
void MapBoardData::NewRandomChipFirstGeneration(int x, int y, bool unmatching) {
    chips(x, y) = GetRandomChip() + 1;
    for (int redraws = 0; unmatching && redraws < kMaxRedraws && FormsMatch(*this, x, y); ++redraws) {
        chips(x, y) = GetRandomChip() + 1;
    }
}

void MapBoardData::AddChipTypeInRandomList() {
    const auto isInPool = [&](int color) { return std::ranges::count(dropRandomChipColor, color) > 0; };
    // Adds one colour that the pool lacks, if there is one. In a pool of 100 entries, the 20 new
    // ones give it 20 chances in 120. The weights in dropBlockProb stay as they are, so building
    // the pool again removes the colour.
    if (const auto color = DrawUnusedColor(isInPool)) {
        dropRandomChipColor.insert(dropRandomChipColor.end(), kAddedColorEntries, *color);
    }
    if (dicGeneratorSpecialDropBlock.empty()) return;

    // This choice is made apart from the one above, so the generators may receive a different
    // colour from the pool.
    const auto color = DrawUnusedColor([&](int candidate) { return AnyGeneratorDrops(*this, candidate); });
    if (!color) return;
    for (auto& [cell, generator] : dicGeneratorSpecialDropBlock) {
        // The total grows by exactly the weight that the new entry brings, to keep it in step with
        // the list.
        generator.totalProb += kAddedGeneratorWeight;
        generator.dropBlocks.at(static_cast<std::size_t>(*color)) = {{ChipType::SimpleChip, *color + 1},
                                                                     kAddedGeneratorWeight};
    }
}

}  // namespace hm
