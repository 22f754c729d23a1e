#pragma once

#include <string_view>
#include <vector>

#include "level/MapData.h"

namespace hm {

/// How many pieces of a goal kind the board holds.
struct BoardCount {
    std::string_view kindName;
    int count = 0;  ///< 0 also for a kind that cannot be counted before play.
};
BoardCount CountOnBoard(const MapBoardData& board, CollectBlockType kind);

/// The names of what the level has and its record will not carry.
std::vector<std::string_view> PartsWithoutRecord(const MapData& level);

}  // namespace hm
