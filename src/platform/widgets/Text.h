#pragma once

#include <memory>
#include <string>

#include "platform/widgets/Graphic.h"

namespace hm {

enum class FontStyle { Normal, Bold };
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

/// UTF-8 text in a rectangle. It is shaped when it is first drawn after a change, and never without a window.
class Text : public Graphic {
public:
    explicit Text(std::string initial = {});
    ~Text() override;

    std::string text;
    std::string font;  ///< A font family; empty is the body font.
    float fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    Vec2 alignment = Anchor::Center;
    bool richText = true;  ///< Reads <color=#rrggbb> tags.
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    float lineSpacing = 1;

    /// Shrinks from `fontSize` as far as `minFontSize` until it fits the rectangle.
    bool bestFit = false;
    float minFontSize = 10;

    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Clear();

    /// The room that it takes at the rectangle's width. This shapes the text, window or not.
    Vec2 PreferredSize();

    void Paint(GraphicPainter& painter) override;

private:
    struct Shaped;
    std::unique_ptr<Shaped> shaped_;
};

}  // namespace hm
