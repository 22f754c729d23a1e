#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace hm {

/// The look of a band along some points, from the first to the last.
struct LineStyle {
    Sprite sprite;  ///< Stretched along the band, left to right; plain colour without one.
    Blend blend = Blend::Normal;
    float startWidth = 8, endWidth = 8;
    Color startColor, endColor;
};

void DrawBand(DrawList& list, const std::vector<Vec2>& points, const LineStyle& style, Color tint);

/// Draws a band through points of the world.
class LineRenderer final : public Renderer {
public:
    explicit LineRenderer(LineStyle look = {}, int order = 0) : style(std::move(look)) { sortingOrder = order; }

    LineStyle style;
    std::vector<Vec2> points;
    /// Multiplies the style's colours: fade this.
    Color color;

    void Draw(DrawList& list) override;
};

}  // namespace hm
