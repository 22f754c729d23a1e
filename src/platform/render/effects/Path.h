#pragma once

#include <vector>

#include "platform/scene/Geometry.h"

namespace hm {

/// Where something has lately been.
class Path {
public:
    struct Stop {
        double time;
        Vec2 position;
    };

    /// Adds the newest stop, and forgets what is not needed to look `memory` seconds back.
    void Record(double time, Vec2 position, float memory);
    void Clear() { stops_.clear(); }

    /// Between the stops around that time, or the nearest end. There must be a stop.
    Vec2 At(double time) const;
    /// The oldest first.
    const std::vector<Stop>& Stops() const { return stops_; }

private:
    std::vector<Stop> stops_;
};

}  // namespace hm
