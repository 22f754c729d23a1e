#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Quad.h"
#include "platform/render/text/TextStyle.h"

namespace hm {

struct ShapedText;

/// A text in a box. Setting costs nothing: it is shaped when it is first measured or drawn, and again only after a
/// change that moves its letters. A box without width neither wraps nor shrinks the text, and only anchors it; one
/// without height never limits it. Text that does not fit runs over the box.
class TextLayout {
public:
    /// Chooses between the regional forms of Chinese characters, by a tag such as "ja", "ko", "zh-CN" or "zh-TW".
    static void SetLanguage(std::string_view tag);

    /// UTF-8; bytes that are not show as replacement characters.
    void SetText(std::string_view text);
    void SetStyle(const TextStyle& style);
    void SetBox(const Rect& box);
    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    const Rect& box() const { return box_; }

    /// At the style's full size, wrapped at `width` when that is above zero. It does not depend on the box.
    Vec2 PreferredSize(float width = 0) const;

    /// Where the lines lie, after wrapping and shrinking.
    Rect Bounds() const;
    float FittedSize() const;
    bool Overflows() const;
    /// Characters that no font has.
    int MissingGlyphs() const;

    /// The caret, without width, before that byte of a text without tags.
    Rect Caret(std::size_t byteIndex) const;
    /// The byte index of the caret position nearest to the point.
    std::size_t IndexAt(Vec2 point) const;

    /// Shadow, outline and letters, from back to front, sharp at `DrawList::PixelsPerUnit`. Good for this frame only.
    const std::vector<Quad>& Quads(float pixelsPerUnit) const;

private:
    const ShapedText& Shaped() const;
    void Fit() const;
    Vec2 Origin() const;
    void BuildQuads() const;

    std::string text_;
    TextStyle style_;
    Rect box_;

    mutable std::shared_ptr<const ShapedText> shaped_;
    mutable float fittedSize_ = 0;
    mutable unsigned language_ = 0;
    mutable std::vector<Quad> quads_;
    mutable int rasterSize_ = 0;  // of `quads_`; 0 when they are stale
    mutable unsigned atlasEpoch_ = 0;
};

}  // namespace hm
