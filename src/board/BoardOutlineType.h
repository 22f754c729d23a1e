#pragma once

namespace hm {

// The outline piece at a corner point of the cell lattice. Its template is "BoardOutline_" + the member's name, and is
// placed with its origin at the offset from the point that is given here.
enum class BoardOutlineType {
    Null = -1,
    LT,       // Inner corner; only the cell down-right of the point is missing. (17, -17)
    RoundLT,  // Outer corner; only the cell down-right is there. (16, -16)
    RT,       // (-17, -17)
    RoundRT,  // (-16, -16)
    LB,       // (17, 17)
    RoundLB,  // (16, 16)
    RB,       // (-17, 17)
    RoundRB,  // (-16, 16)
    HT,       // Straight, above two cells. (0, -2)
    HB,       // Below two cells. (0, 2)
    VL,       // Left of two cells. (2, 0)
    VR,       // Right of two cells. (-2, 0)
    LT_RB,    // The cells up-right and down-left touch at the point. (-17, 17)
    RT_LB,    // The cells up-left and down-right touch. (17, 17)
    LT_Edge,  // The four edge kinds are never placed.
    RT_Edge,
    LB_Edge,
    RB_Edge,
    Max,
};

// The open sides of a section's cell, as bits.
enum class SideCheckFill { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

constexpr SideCheckFill operator|(SideCheckFill a, SideCheckFill b) {
    return static_cast<SideCheckFill>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasSide(SideCheckFill sides, SideCheckFill side) {
    return (static_cast<int>(sides) & static_cast<int>(side)) != 0;
}

}  // namespace hm
