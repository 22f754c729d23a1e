/*
 * Turns each premultiplied quad into points with straight alpha, then either keeps it as one
 * upright rectangle or cuts it into a grid of small quads. Colour is converted first, so the tiles
 * blend between straight colours.
 */
#include "platform/render/SoftwareQuads.h"

namespace hm {
namespace {

using Point = DrawList::Point;
using Points = std::array<Point, 4>;

// In pixels: a triangle's area times a texel's coordinate must fit in 32 bits.
constexpr float kLongestSide = 256;

// Divides the alpha back out: red 64 at alpha 128 becomes 127. A light has no alpha to divide by,
// so its colour is kept and made opaque. The limits cover a zero alpha and a channel brighter than
// its alpha.
Rgba Unpremultiplied(Rgba color, bool light) {
    if (light) return {color.r, color.g, color.b, 255};
    const auto full = [&](int channel) {
        return std::uint8_t(std::min(255, channel * 255 / std::max<int>(color.a, 1)));
    };
    return {full(color.r), full(color.g), full(color.b), color.a};
}

// Whether SDL will copy it as a rectangle.
bool IsUpright(const Points& quad) {
    // Rows count downwards here, so a box runs from its upper left to its lower right corner; a
    // flipped or turned one fails.
    const auto& [lowerLeft, lowerRight, upperRight, upperLeft] = quad;
    const auto isBox = [&](Vec2 Point::*part) {
        const Vec2 from = upperLeft.*part, to = lowerRight.*part;
        return from.x < to.x && from.y < to.y && lowerLeft.*part == Vec2(from.x, to.y) &&
               upperRight.*part == Vec2(to.x, from.y);
    };
    return isBox(&Point::position) && isBox(&Point::uv) &&
           std::ranges::count(quad, lowerLeft.color, &Point::color) == 4;
}

Point Between(const Point& a, const Point& b, float t) {
    const auto mix = [&](std::uint8_t Rgba::*channel) {
        return std::uint8_t(std::lround(Lerp<float>(a.color.*channel, b.color.*channel, t)));
    };
    return {Lerp(a.position, b.position, t),
            {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)},
            Lerp(a.uv, b.uv, t)};
}

// A longest diagonal of 600 pixels gives 3 tiles each way, nine in all. Neighbours compute their
// shared corners from the same fractions, so no gaps open between them.
void AppendInTiles(std::vector<Point>& points, const Points& quad) {
    const float longest =
        std::max(Length(quad[2].position - quad[0].position), Length(quad[3].position - quad[1].position));
    const int tiles = int(longest / kLongestSide) + 1;
    const auto at = [&](int column, int row) {
        const float across = float(column) / float(tiles), up = float(row) / float(tiles);
        return Between(Between(quad[0], quad[1], across), Between(quad[3], quad[2], across), up);
    };
    for (int y = 0; y < tiles; ++y) {
        for (int x = 0; x < tiles; ++x)
            points.insert(points.end(), {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)});
    }
}

}  // namespace

// Premultiplied colour without alpha hides nothing beneath it and only adds.
bool SoftwareQuads::IsLight(Corners quad) {
    return std::ranges::all_of(quad, [](const Point& point) { return point.color.a == 0; });
}

void SoftwareQuads::Append(std::vector<Point>& points, Corners quad) {
    Points corners;
    std::ranges::transform(quad, corners.begin(), [light = IsLight(quad)](const Point& point) {
        return Point{point.position, Unpremultiplied(point.color, light), point.uv};
    });

    // Clipping may have left a rectangle starting at any of its corners.
    for (std::size_t turn = 0; turn < corners.size(); ++turn) {
        if (IsUpright(corners)) return void(points.insert(points.end(), corners.begin(), corners.end()));
        // Four turns bring the corners back to their first order, so tiling starts from the quad
        // as it came.
        std::ranges::rotate(corners, corners.begin() + 1);
    }
    AppendInTiles(points, corners);
}

}  // namespace hm
