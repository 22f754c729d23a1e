/*
 * Keeps timed positions in ascending order, so that `At` can find the stops around a moment by
 * binary search and interpolate.
 */
#include "platform/render/effects/Path.h"

namespace hm {

void Path::Record(double time, Vec2 position, float memory) {
    if (!stops_.empty() && stops_.back().time == time) stops_.pop_back();
    stops_.push_back({time, position});

    const auto firstRecent = std::ranges::upper_bound(stops_, time - memory, {}, &Stop::time);
    // Spares one stop at or before the horizon: with stops at 1, 2 and 3 and memory 0.5, 2 stays
    // to interpolate from 2.5.
    if (firstRecent != stops_.begin()) stops_.erase(stops_.begin(), firstRecent - 1);
}

Vec2 Path::At(double time) const {
    const auto after = std::ranges::upper_bound(stops_, time, {}, &Stop::time);
    if (after == stops_.begin()) return after->position;
    const Stop& before = after[-1];
    if (after == stops_.end()) return before.position;
    return Lerp(before.position, after->position, float((time - before.time) / (after->time - before.time)));
}

}  // namespace hm
