#pragma once

#include "frame/Side.h"
#include "level/BoardPosition.h"

namespace hm {

// The position so many steps towards a side. It may lie off the board.
constexpr BoardPosition Beside(BoardPosition from, Side side, int steps = 1) {
    return {from.x + Utils::SideOffsetX(side) * steps, from.y + Utils::SideOffsetY(side) * steps};
}

}  // namespace hm
