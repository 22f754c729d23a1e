#pragma once

#include <cstdint>

#include "autoplay/Play.h"

namespace hm {

class MapData;

// A level that the seed decides, mixing every block, wall, tunnel, rail, fall direction and section with no regard for
// whether they make sense together.
MapData RandomLevel(std::uint64_t seed);

// Plays that level with random swaps and boosters.
PlayResult PlayRandomLevel(std::uint64_t seed);

}  // namespace hm
