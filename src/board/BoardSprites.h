#pragma once

#include <string>

#include "frame/Side.h"
#include "level/Vocabulary.h"

// The names of the board's pictures, for everything that shows a piece: the board, the editor and the tutorials.
namespace hm::BoardSprites {

// `color` is 0 to 5; any other value is "no particular colour". Empty for a kind without a picture.
std::string OfChip(ChipType type, int color);
// The block as the level starts. `number` is a number chocolate's. Empty for a kind without a picture.
std::string OfBlock(IBlockType kind, int number = 1);

// How to lay the "Straight" or the "Bend" picture of a rail or a tunnel.
struct Course {
    bool bend = false;
    float degrees = 0;
    bool flipY = false;

    bool operator==(const Course&) const = default;
};
Course CourseBetween(Side entry, Side exit);
// For the tunnel numbers 1 to 6.
Course CourseOfTunnel(int tunnel);

}  // namespace hm::BoardSprites
