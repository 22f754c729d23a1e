/*
 * Writes generator drop lists as level record text and draws chips from the weighted ones. A
 * weighted list has one slot for each entry of kSpecialDropCodes, so a code's index there is its
 * slot. Draw relies on totalProb having been set from SumOfWeights beforehand. A list that is all
 * random, or has no weight, is written as an empty string.
 */
#include "level/GeneratorDrops.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "level/MapData.h"
#include "platform/scene/Random.h"

namespace hm {

int GetGeneratorSpecialBlockIndex(std::string_view strBlockName) {
    const auto* found = std::ranges::find(kSpecialDropCodes, strBlockName);
    return found == kSpecialDropCodes.end() ? -1 : static_cast<int>(found - kSpecialDropCodes.begin());
}

MapDataDropBlock MapDataDropBlock::FromCode(std::string_view chipCode) {
    return {MapData::GetChipTypeFromString(chipCode), MapData::GetChipColorFromString(chipCode)};
}

bool MapDataGeneratorDrop::IsAllRandomValue() const {
    return std::ranges::all_of(dropBlocks, &MapDataDropBlock::IsRandom);
}

std::string MapDataGeneratorDrop::GetJsonFormat() const {
    if (IsAllRandomValue()) return "";
    std::vector<std::string> entries;
    for (const auto& entry : dropBlocks) {
        entries.push_back(entry.IsRandom() ? "0" : MapData::GetChipJsonFormat(entry.chipType, entry.chipColor));
    }
    return fmt::format("{}{}={}", generatorParseX, generatorParseY, fmt::join(entries, ":"));
}

int MapDataGeneratorSpecialDrop::SumOfWeights() const {
    // Summed in 64 bits, since 27 large int weights could overflow an int before the cap applies.
    std::int64_t sum = 0;
    for (const auto& slot : dropBlocks) sum += std::max(slot.prob, 0);
    return static_cast<int>(std::min<std::int64_t>(sum, kMaxDrawWeight));
}

const MapDataDropProbBlock* MapDataGeneratorSpecialDrop::Draw() const {
    if (totalProb <= 0) return nullptr;
    int rest = Random::Below(totalProb);
    // With weights 3, 0 and 5 and a total of 8, a draw of 4 passes the first slot and becomes 1,
    // passes the empty slot and picks the third.
    for (const auto& slot : dropBlocks) {
        if (rest < slot.prob) return &slot;
        rest -= std::max(slot.prob, 0);
    }
    // Reached when totalProb is larger than the weights now in the slots.
    return nullptr;
}

std::string MapDataGeneratorSpecialDrop::GetJsonFormat() const {
    std::vector<std::string> entries;
    for (const auto& slot : dropBlocks) {
        if (slot.prob <= 0) continue;
        entries.push_back(fmt::format("{}-{}", MapData::GetChipJsonFormat(slot.chipType, slot.chipColor), slot.prob));
    }
    if (entries.empty()) return "";
    return fmt::format("GS|{}{}={}", generatorParseX, generatorParseY, fmt::join(entries, ":"));
}

}  // namespace hm
