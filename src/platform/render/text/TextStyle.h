#pragma once

#include <optional>

#include "platform/scene/Geometry.h"

namespace hm {

enum class Font { Body, Heading };

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Lengths are logical pixels. The outline and the shadow shrink with the letters.
struct TextStyle {
    Font font = Font::Body;
    float size = 24;
    Color color;
    std::optional<Color> bottomColor;  ///< Shades each line from `color` down to this.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    float outline = 0;  ///< How far it reaches beyond the letters.
    Color outlineColor = Color::Black();
    Vec2 shadow{0};  ///< Its offset, y up; none when zero.
    Color shadowColor{0, 0, 0, 0.4f};
    bool wrap = true;
    float minSize = 0;  ///< When above zero, the text shrinks as far as this to fit its box.
    float lineSpacing = 1;
    bool richText = true;  ///< Obeys <color=#rrggbb[aa]>, <color=name> and </color>, and drops <b> and <i>.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace hm
