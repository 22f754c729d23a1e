#pragma once

#include "level/MapBoardData.h"

namespace hm {

// The board as it stands, as a level record would store it: its writer gives the cell codes.
MapBoardData LiveBoard();

}  // namespace hm
