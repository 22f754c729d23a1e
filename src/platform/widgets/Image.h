#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/widgets/Graphic.h"

namespace hm {

struct Sprite;

enum class ImageType {
    Simple,
    Sliced,  ///< The sprite's border keeps its size, unless the rectangle is too small for it.
    Filled   ///< Only `fillAmount` of it is drawn.
};
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// A sprite, or without one a plain rectangle, in the graphic's colour.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string_view sprite, ImageType imageType = ImageType::Simple) : type(imageType) {
        SetSprite(sprite);
    }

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

    /// The empty name is no sprite.
    void SetSprite(std::string_view name);
    const std::string& SpriteName() const { return spriteName_; }
    /// Shows a picture that was made at run time, and keeps it alive.
    void SetPicture(std::shared_ptr<const Sprite> picture);
    /// Shown in place of its own sprite until the empty name is set.
    void SetOverrideSprite(std::string_view name);
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    void Paint(GraphicPainter& painter) override;

private:
    std::string spriteName_;
    std::shared_ptr<const Sprite> picture_;
    const Sprite* sprite_ = nullptr;
    const Sprite* override_ = nullptr;
};

}  // namespace hm
