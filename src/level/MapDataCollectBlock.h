#pragma once

#include <string>
#include <string_view>

#include "level/Vocabulary.h"

namespace hm {

// One goal: a goal code such as "N1" or "J", and how many to collect. An empty code or a count of 0 is no goal.
struct MapDataCollectBlock {
    std::string blockType;
    int count = 0;

    // Null for a text that is not a goal code.
    static CollectBlockType GetCollectBlockTypeFromString(std::string_view blockType);
    CollectBlockType GetCollectBlockType() const { return GetCollectBlockTypeFromString(blockType); }

    bool IsEmpty() const { return blockType.empty() || count == 0; }
    std::string GetJsonFormat() const;

    bool operator==(const MapDataCollectBlock&) const = default;
};

}  // namespace hm
