#pragma once

namespace hm {

// The footprint of a rescue figure, width by height in cells.
enum class RescueGingerManSize { Null, Size1x2, Size2x1, Size2x4, Size4x2, Size3x6, Size6x3, Size4x8, Size8x4 };

namespace Utils {

// In cells; 0 for Null or a value that is no size.
int GetRescueGingerManSizeWidth(RescueGingerManSize size);
int GetRescueGingerManSizeHeight(RescueGingerManSize size);
// Null for a footprint that no figure has.
RescueGingerManSize GetRescueGingerManSize(int w, int h);

}  // namespace Utils
}  // namespace hm
