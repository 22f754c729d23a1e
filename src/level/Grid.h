#pragma once

#include <array>
#include <cstddef>

#include "level/BoardPosition.h"

namespace hm {

inline constexpr std::size_t kBoardCellCount = kBoardWidth * kBoardHeight;

// Every position of the board, column by column from the left and from the bottom within a column.
inline constexpr auto kAllBoardPositions = [] {
    std::array<BoardPosition, kBoardCellCount> positions;
    auto next = positions.begin();
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) *next++ = {x, y};
    }
    return positions;
}();

[[noreturn]] void ThrowOffBoard(BoardPosition position);

// One value per cell, reached as grid(x, y) or grid[position]. A cell off the board throws std::out_of_range.
template <typename T>
class Grid {
public:
    constexpr Grid() = default;
    constexpr explicit Grid(const T& everywhere) { cells_.fill(everywhere); }

    T& operator[](BoardPosition position) { return cells_[IndexOf(position)]; }
    const T& operator[](BoardPosition position) const { return cells_[IndexOf(position)]; }
    T& operator()(int x, int y) { return (*this)[{x, y}]; }
    const T& operator()(int x, int y) const { return (*this)[{x, y}]; }

    bool operator==(const Grid&) const = default;

private:
    static std::size_t IndexOf(BoardPosition position) {
        if (!position.IsOnBoard()) ThrowOffBoard(position);
        return static_cast<std::size_t>(position.x * kBoardHeight + position.y);
    }

    std::array<T, kBoardCellCount> cells_{};
};

}  // namespace hm
