#pragma once

#include <array>

#include "platform/scene/Geometry.h"

namespace hm {

class Texture;

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// The unit of drawing. A triangle repeats its last corner.
struct Quad {
    std::array<Vertex, 4> corners;     ///< Lower left, lower right, upper right, upper left.
    const Texture* texture = nullptr;  ///< None is plain colour.

    /// `uv` has its lower left corner where the area has its own, so its height is negative for an upright picture.
    static Quad Upright(const Rect& area, Color color, const Texture* texture = nullptr, const Rect& uv = {}) {
        const Vec2 min = area.Min(), max = area.Max(), from = uv.Min(), to = uv.Max();
        return {{{{min, from, color},
                  {{max.x, min.y}, {to.x, from.y}, color},
                  {max, to, color},
                  {{min.x, max.y}, {from.x, to.y}, color}}},
                texture};
    }
};

enum class Blend { Normal, Additive };

}  // namespace hm
