/*
 * Reports a position off the board as std::out_of_range, naming its coordinates.
 */
#include "level/Grid.h"

#include <fmt/core.h>

#include <stdexcept>

namespace hm {

void ThrowOffBoard(BoardPosition position) {
    throw std::out_of_range(fmt::format("({}, {}) is off the board", position.x, position.y));
}

}  // namespace hm
