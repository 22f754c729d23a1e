#pragma once

#include <compare>

namespace hm {

inline constexpr int kBoardWidth = 9;
inline constexpr int kBoardHeight = 9;

// A cell: x is the column from the left, y the row from the bottom. Positions sort row by row from the bottom.
struct BoardPosition {
    int y = 0;
    int x = 0;

    constexpr BoardPosition() = default;
    constexpr BoardPosition(int column, int row) : y(row), x(column) {}

    constexpr bool IsOnBoard() const { return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight; }
    constexpr auto operator<=>(const BoardPosition&) const = default;
};

}  // namespace hm
