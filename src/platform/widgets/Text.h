#pragma once

#include <string>

#include "platform/render/text/TextLayout.h"
#include "platform/widgets/Graphic.h"

namespace hm {

enum class FontStyle { Normal, Bold };
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

/// UTF-8 text in a rectangle. It is shaped when it is first drawn after a change, and never without a window.
class Text : public Graphic {
public:
    explicit Text(std::string initial = {}) : text(std::move(initial)) {}

    std::string text;
    Font font = Font::Body;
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
    float maxFontSize = 40;  ///< Kept for style presets; a text never grows.

    std::optional<Color> bottomColor;  ///< Shades each line from `color` down to this.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Clear();

    /// The room that it takes at the rectangle's width. This shapes the text, window or not.
    Vec2 PreferredSize();
    /// Up to date with the fields and the rectangle.
    const TextLayout& Layout();

    void Draw(DrawList& list) override;

private:
    TextStyle Style() const;

    TextLayout layout_;
};

}  // namespace hm
