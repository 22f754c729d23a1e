/*
 * Converts between a figure's size value and its width and height. Both directions use one table,
 * whose order must match the enum's: a new size needs its entry at the same place.
 */
#include "frame/RescueGingerManSize.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hm::Utils {
namespace {

using Footprint = std::pair<int, int>;

// By RescueGingerManSize.
constexpr std::array<Footprint, 9> kFootprints = {
    {{0, 0}, {1, 2}, {2, 1}, {2, 4}, {4, 2}, {3, 6}, {6, 3}, {4, 8}, {8, 4}}};

Footprint FootprintOf(RescueGingerManSize size) {
    const auto index = static_cast<std::size_t>(size);
    // A negative value becomes a huge index, so this one check covers both ends.
    return index < kFootprints.size() ? kFootprints[index] : Footprint();
}

}  // namespace

int GetRescueGingerManSizeWidth(RescueGingerManSize size) { return FootprintOf(size).first; }

int GetRescueGingerManSizeHeight(RescueGingerManSize size) { return FootprintOf(size).second; }

RescueGingerManSize GetRescueGingerManSize(int w, int h) {
    const auto* found = std::ranges::find(kFootprints, Footprint(w, h));
    if (found == kFootprints.end()) return RescueGingerManSize::Null;
    // The position is the enum value: 3 by 6 is found at 5, which is Size3x6.
    return static_cast<RescueGingerManSize>(found - kFootprints.begin());
}

}  // namespace hm::Utils
