/*
 * Turns directions into unit steps and back, so that mirroring a side or keeping one of its axes
 * is plain arithmetic on x and y. The offset functions split a side into two parts of -1, 0 or 1,
 * and a table joins two such parts into a side again.
 */
#pragma once

#include <array>

namespace hm {

/// The direction of a neighbour; y grows upwards.
enum class Side { Null, Top, Bottom, Right, Left, TopRight, TopLeft, BottomRight, BottomLeft };

// Counts Null too, so an array of this size has a place for each Side value.
inline constexpr int kSideCount = 9;

namespace Utils {

inline constexpr std::array allSides{Side::Top,     Side::Bottom,   Side::Right,       Side::Left,
                                     Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
inline constexpr std::array straightSides{Side::Top, Side::Bottom, Side::Right, Side::Left};
inline constexpr std::array slantedSides{Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};

constexpr int SideOffsetX(Side side) {
    using enum Side;
    return int(side == Right || side == TopRight || side == BottomRight) -
           int(side == Left || side == TopLeft || side == BottomLeft);
}

constexpr int SideOffsetY(Side side) {
    using enum Side;
    return int(side == Top || side == TopRight || side == TopLeft) -
           int(side == Bottom || side == BottomRight || side == BottomLeft);
}

/// The side of a step whose parts are -1, 0 or 1.
constexpr Side SideOfOffset(int x, int y) {
    using enum Side;
    // Rows run from y = -1 up and columns from x = -1 up: the step (1, -1) reads kByStep[0][2],
    // BottomRight. Larger parts would index beyond the table.
    constexpr Side kByStep[3][3] = {{BottomLeft, Bottom, BottomRight}, {Left, Null, Right}, {TopLeft, Top, TopRight}};
    return kByStep[y + 1][x + 1];
}

// TopRight is (1, 1), so its mirror is the side of (-1, -1), BottomLeft. Null mirrors to itself.
constexpr Side MirrorSide(Side side) { return SideOfOffset(-SideOffsetX(side), -SideOffsetY(side)); }
// A side with no horizontal part, such as Top, gives Null.
constexpr Side SideHorizontal(Side side) { return SideOfOffset(SideOffsetX(side), 0); }
constexpr Side SideVertical(Side side) { return SideOfOffset(0, SideOffsetY(side)); }
constexpr bool IsDiagonalSide(Side side) { return SideOffsetX(side) != 0 && SideOffsetY(side) != 0; }

}  // namespace Utils
}  // namespace hm
