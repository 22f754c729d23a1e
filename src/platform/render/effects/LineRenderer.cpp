/*
 * Builds a band as a strip of quads, one between each two successive points, with width, colour
 * and texture column following the distance travelled.
 */
#include "platform/render/effects/LineRenderer.h"

#include "platform/render/DrawList.h"

namespace hm {
namespace {

// The unit vector across the band at a point, square to the way between its neighbours.
Vec2 Across(const std::vector<Vec2>& points, std::size_t i) {
    // The first and last points have one neighbour, so the point itself stands in for the other.
    // When both ends coincide there is no direction, and the band narrows to nothing there.
    const Vec2 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
    const float length = Length(along);
    return length > 0 ? Vec2(-along.y, along.x) / length : Vec2(0);
}

}  // namespace

void DrawBand(DrawList& list, const std::vector<Vec2>& points, const LineStyle& style, Color tint) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Length(points[i] - points[i - 1]);
    // No points, one point or coinciding points have no length, and `t` would divide by zero.
    if (total <= 0) return;

    std::vector<Quad>& quads = list.Scratch();
    float travelled = 0;
    Vertex lastLower, lastUpper;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += Length(points[i] - points[i - 1]);
        // Points (0, 0), (30, 0) and (30, 10) give 0, 0.75 and 1, so a width from 8 to 0 is 8, 2
        // and 0.
        const float t = travelled / total;
        const Vec2 reach = Across(points, i) * (Lerp(style.startWidth, style.endWidth, t) / 2);
        const Color color = Lerp(style.startColor, style.endColor, t);
        const Vertex lower{points[i] - reach, style.sprite.Uv({t, 0}), color};
        const Vertex upper{points[i] + reach, style.sprite.Uv({t, 1}), color};
        if (i > 0) quads.push_back({{lastLower, lower, upper, lastUpper}, style.sprite.data().texture});
        lastLower = lower;
        lastUpper = upper;
    }
    // The points are already in world coordinates.
    list.SetTransform({});
    list.Add(quads, tint, style.blend);
}

void LineRenderer::Draw(DrawList& list) { DrawBand(list, points, style, color); }

}  // namespace hm
