/*
 * Turns a sprite and a rectangle into quads: one stretched quad, a sliced set, or the pieces of a
 * partial fill. Draw gathers them in the list's scratch buffer, keeps them or a substitute for the
 * sides if asked, and submits them in the image's colour. Fills are worked out in fractions of the
 * picture, so that one pair of numbers gives both a corner's position and its place in the
 * texture.
 */
#include "platform/widgets/Image.h"

#include <glm/common.hpp>

#include "platform/render/DrawList.h"

namespace hm {
namespace {

// A radial fill, in fractions of the picture: its hub, and the angles that it sweeps anticlockwise when full.
struct Fan {
    Vec2 hub;
    float fromDegrees, degrees;
};

Fan FanOf(FillMethod method, int origin) {
    constexpr std::array kCorners{Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight};
    constexpr std::array kSides{Anchor::Bottom, Anchor::Left, Anchor::Top, Anchor::Right};
    // Origins above 3 wrap round. Radial180 from origin 1 has its hub at the middle of the left
    // side and sweeps from -90 to 90 degrees.
    const auto index = std::size_t(origin) % 4;
    const float quarters = 90 * float(index);
    if (method == FillMethod::Radial90) return {kCorners[index], -quarters, 90};
    if (method == FillMethod::Radial180) return {kSides[index], -quarters, 180};
    return {Anchor::Center, quarters - 90, 360};
}

// Where a ray from the hub leaves the picture. Every multiple of 45 degrees points at a corner or the middle of a side.
Vec2 Rim(Vec2 hub, float degrees) {
    const Vec2 ray(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree));
    // Dividing by the longer component puts the ray's end on a square around the hub, which is
    // then scaled to the farther edges. From the centre, 45 degrees gives (0.5, 0.5) + (1, 1) *
    // 0.5, the top right corner.
    return hub + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * glm::max(hub, 1.0f - hub);
}

Quad Cut(const Sprite& sprite, const Rect& area, const std::array<Vec2, 4>& fractions) {
    Quad quad = sprite.Stretched(area);
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        quad.corners[i] = {area.Min() + area.Size() * fractions[i], sprite.Uv(fractions[i])};
    }
    return quad;
}

Rect FitInto(const Rect& area, Vec2 size) {
    // The smaller ratio keeps both sides inside: a 50 x 50 picture in a 200 x 100 area is scaled
    // by 2, not 4, and centred.
    return Rect::Around(area.Center(), size * std::min(area.width / size.x, area.height / size.y));
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) rectTransform().SetSize(sprite.Size());
}

void Image::Draw(DrawList& list) {
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    const Rect& rect = rectTransform().LocalRect();
    if (color.a <= 0 || rect.IsEmpty() || !list.IsVisible(rect)) return;

    std::vector<Quad>& quads = list.Scratch();
    const Rect area = preserveAspect && shown ? FitInto(rect, shown.Size()) : rect;
    if (type == ImageType::Filled) {
        AppendFilled(quads, shown, area);
    } else if (type == ImageType::Sliced && shown) {
        // Slicing a rectangle shrunk by the scale and enlarging the result changes only the
        // borders. At scale 2, a width of 100 is sliced as 50, and a border of 10 comes out 20
        // wide.
        shown.AppendSliced(quads, Rect::Between(rect.Min() / borderScale, rect.Max() / borderScale), {}, fillCenter);
        for (Quad& quad : quads) {
            for (Vertex& corner : quad.corners) corner.position *= borderScale;
        }
    } else {
        quads.push_back(shown.Stretched(area));
    }
    if (sideFill != SideFill::Nothing) KeepForSides(list, quads, area);
    if (sideFill != SideFill::SidesOnly) Submit(list, quads, color);
}

void Image::KeepForSides(DrawList& list, std::span<const Quad> quads, const Rect& area) const {
    // These quads bypass Submit, so the state tint is applied here and mesh effects do not reach
    // the sides.
    const Color tint = color * stateTint.Value();
    if (sideFill == SideFill::Colour) return list.KeepForSides(Quad::Upright(area, {}), tint);
    if (sideFill == SideFill::Overflowing) return list.KeepOverflowing(quads, tint);
    if (sideSprite) return list.KeepForSides(sideSprite.Stretched(area), tint);
    list.KeepForSides(quads, tint);
}

void Image::AppendFilled(std::vector<Quad>& quads, const Sprite& shown, const Rect& area) const {
    const float amount = Clamp01(fillAmount);
    if (amount == 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        // The comparison with Vertical serves as the index, 0 for x and 1 for y. Origin 0 pulls in
        // the far edge, any other the near one: a quarter filled from the right has min.x = 0.75.
        Vec2 min(0), max(1);
        (fillOrigin == 0 ? max : min)[fillMethod == FillMethod::Vertical] = fillOrigin == 0 ? amount : 1 - amount;
        return quads.push_back(Cut(shown, area, {min, {max.x, min.y}, max, {min.x, max.y}}));
    }

    constexpr float kWedgeDegrees = 45;
    const Fan fan = FanOf(fillMethod, fillOrigin);
    // A clockwise fill starts at the far end of the fan and runs back through the same angles.
    const float start = fan.fromDegrees + (fillClockwise ? fan.degrees : 0), sense = fillClockwise ? -1 : 1;
    // Steps of 45 degrees put a boundary at each corner of the picture, so no wedge cuts across
    // one. An amount of 0.3 of a full circle is 108 degrees, in wedges of 45, 45 and 18. The
    // repeated last corner makes each quad a triangle.
    for (float swept = 0, sweep = fan.degrees * amount; swept < sweep; swept += kWedgeDegrees) {
        const Vec2 end = Rim(fan.hub, start + sense * std::min(swept + kWedgeDegrees, sweep));
        quads.push_back(Cut(shown, area, {fan.hub, Rim(fan.hub, start + sense * swept), end, end}));
    }
}

}  // namespace hm
