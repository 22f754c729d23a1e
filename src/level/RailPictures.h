#pragma once

#include <array>

#include "frame/Side.h"

namespace hm {

// The sides through which a rail enters and leaves a cell.
struct RailPiece {
    Side entry = Side::Null;
    Side exit = Side::Null;

    constexpr bool operator==(const RailPiece&) const = default;
};

// By picture number; 0 is no picture. 13 to 16 repeat the four straight pieces.
inline constexpr std::array<RailPiece, 17> kRailPieces = {{
    {},
    {Side::Left, Side::Right},
    {Side::Right, Side::Left},
    {Side::Top, Side::Bottom},
    {Side::Bottom, Side::Top},
    {Side::Bottom, Side::Right},
    {Side::Left, Side::Bottom},
    {Side::Top, Side::Left},
    {Side::Right, Side::Top},
    {Side::Right, Side::Bottom},
    {Side::Top, Side::Right},
    {Side::Left, Side::Top},
    {Side::Bottom, Side::Left},
    {Side::Left, Side::Right},
    {Side::Right, Side::Left},
    {Side::Top, Side::Bottom},
    {Side::Bottom, Side::Top},
}};

// Both sides are Null for a number without a picture.
constexpr RailPiece RailPieceOf(int railImage) {
    const auto index = static_cast<std::size_t>(railImage);
    return index < kRailPieces.size() ? kRailPieces[index] : RailPiece{};
}

}  // namespace hm
