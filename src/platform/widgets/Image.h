#pragma once

#include "platform/render/Sprite.h"
#include "platform/widgets/Graphic.h"

namespace hm {

enum class ImageType {
    Simple,
    Sliced,  ///< The sprite's border keeps its size, unless the rectangle is too small for it.
    Filled   ///< Only `fillAmount` of it is drawn.
};
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
/// How the window beside a narrower screen continues an image that spans the screen's width.
enum class SideFill {
    Nothing,
    Mirrored,     ///< The picture, mirrored at each of the screen's edges, so that its horizon runs on unbroken.
    Colour,       ///< Its colour alone, as a veil with a hole in it needs.
    Overflowing,  ///< The picture as it stands, running on past the screen's edges, as a glow wider than the screen.
    SidesOnly     ///< Only continued, as `Mirrored`, over what lies under it in the sides: a patch for them.
};

/// A sprite, or without one a plain rectangle, in the graphic's colour.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite picture, ImageType imageType = ImageType::Simple)
        : sprite(std::move(picture)), type(imageType) {}

    Sprite sprite;
    Sprite overrideSprite;  ///< Shown in place of `sprite` when there is one.
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  ///< Fits a simple or filled sprite into the rectangle.

    bool fillCenter = true;
    float borderScale = 1;  ///< Of a sliced sprite.

    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: left, right. Vertical: bottom, top. Radial90: the corners, clockwise from the bottom left.
    /// Radial180: the sides, clockwise from the bottom. Radial360: bottom, right, top, left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;

    /// For the scenery behind everything and the veils over it. Only the part of it on the screen is continued.
    SideFill sideFill = SideFill::Nothing;
    /// Continued in place of the sprite when there is one: the same scenery, without what is to be seen only once.
    Sprite sideSprite;

    void SetSprite(Sprite picture) { sprite = std::move(picture); }
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    void Draw(DrawList& list) override;

private:
    void KeepForSides(DrawList& list, std::span<const Quad> quads, const Rect& area) const;
    void AppendFilled(std::vector<Quad>& quads, const Sprite& shown, const Rect& area) const;
};

}  // namespace hm
