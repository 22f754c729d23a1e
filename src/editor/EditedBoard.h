#pragma once

#include "level/MapData.h"

namespace hm {

/// The board of the level in the editor.
inline MapBoardData& EditedBoard() { return MapData::main->listBoardData; }

}  // namespace hm
