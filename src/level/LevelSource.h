#pragma once

#include <string_view>

#include "level/PacketGameLevelData.h"

namespace hm {

// Turns the text of a level source file (docs/levels.md) into the record of level `gid`.
// Where the record reader passes over what it does not know, this refuses it, so that a slip of the hand cannot
// reach a player: it throws std::invalid_argument, saying which line or cell is wrong.
PacketGameLevelData CompileLevelSource(int gid, std::string_view source);

}  // namespace hm
