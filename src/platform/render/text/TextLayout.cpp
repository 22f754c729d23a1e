/*
 * Fits a text into a box and turns it into textured quads. The setters only mark what is stale;
 * `Shaped` runs `Fit` when the shaping is gone or the shaper's epoch has moved, and `Quads`
 * rebuilds when the raster size or the atlas's epoch differs. `Origin` goes through `Shaped`, so
 * methods that call it first may then read `shaped_` and `fittedSize_` directly. Shaped lengths
 * are in font sizes with y down, and are scaled by the fitted size and flipped on the way out.
 */
#include "platform/render/text/TextLayout.h"

#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/Shaper.h"

namespace hm {
namespace {

// A box made to a text's preferred size must hold it, whatever the rounding.
constexpr float kSlack = 0.5f;
constexpr float kShrinkStep = 0.94f;
constexpr int kBalancingTrials = 4;
// The shading from `color` to `bottomColor` runs over the height of a capital, and on beyond it, so that joined
// letters of different heights meet in one colour.
constexpr float kCapitalHeight = 0.75f;

// From (0, 0) for the upper left to (1, 1) for the lower right.
Vec2 FractionOf(TextAnchor anchor) { return Vec2(int(anchor) % 3, int(anchor) / 3) / 2.0f; }

std::shared_ptr<const ShapedText> Shape(const std::string& text, const TextStyle& style, float size, float width) {
    Shaper::Request request{text, style.font, 0, FractionOf(style.anchor).x, style.lineSpacing, style.richText};
    // Without a wrap width the request is the same at every size, so `Fit` can shrink a text and
    // find this one in the cache.
    auto unwrapped = Shaper::Shared().Shape(request);
    if (!style.wrap || width <= 0 || unwrapped->size.x * size <= width + kSlack) return unwrapped;
    // A width of 240 at size 24 wraps at 240.5 / 24, about 10.02 font sizes.
    request.wrapWidth = (width + kSlack) / size;
    return Shaper::Shared().Shape(request);
}

// The same number of lines in the least width, so that the last one is not left with a word of its own.
std::shared_ptr<const ShapedText> Balanced(std::shared_ptr<const ShapedText> best, const std::string& text,
                                           const TextStyle& style) {
    // With no more lines than its newlines ask for, nothing was wrapped and there is nothing to
    // balance.
    if (best->lines.size() <= std::size_t(std::ranges::count(text, '\n')) + 1) return best;
    float tooNarrow = best->size.x / 2;
    for (int trial = 0; trial < kBalancingTrials; ++trial) {
        // Halves the gap between a width that fails and the best so far. From 10, the first trial
        // is at 7.5; if that takes another line or splits a word, the next is at 8.75.
        const float width = (tooNarrow + best->size.x) / 2;
        auto shaped = Shape(text, style, style.size, width * style.size);
        if (shaped->lines.size() > best->lines.size() || shaped->splitsWord) {
            tooNarrow = width;
        } else {
            best = std::move(shaped);
        }
    }
    return best;
}

bool Exceeds(Vec2 size, const Rect& box) {
    // A box without width is never exceeded, even when it has a height.
    return box.width > 0 && (size.x > box.width + kSlack || (box.height > 0 && size.y > box.height + kSlack));
}

Color LetterColor(const TextStyle& style, const ShapedText::Glyph& glyph, float aboveBaseline) {
    // A tag's colour is not shaded, but still fades with the style's alpha.
    if (glyph.color) return glyph.color->WithAlpha(glyph.color->a * style.color.a);
    return Lerp(style.bottomColor.value_or(style.color), style.color, aboveBaseline / kCapitalHeight);
}

}  // namespace

void TextLayout::SetLanguage(std::string_view tag) { Shaper::Shared().SetLanguage(tag); }

void TextLayout::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    shaped_.reset();
}

void TextLayout::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    shaped_.reset();
}

void TextLayout::SetBox(const Rect& box) {
    if (box.Size() != box_.Size()) shaped_.reset();
    // No raster size is 0, so this makes `Quads` rebuild. A box that only moved keeps its shaping.
    if (box != box_) rasterSize_ = 0;
    box_ = box;
}

Vec2 TextLayout::PreferredSize(float width) const {
    return Shape(text_, style_, style_.size, width)->size * style_.size;
}

const ShapedText& TextLayout::Shaped() const {
    if (!shaped_ || language_ != Shaper::Shared().Epoch()) Fit();
    return *shaped_;
}

void TextLayout::Fit() const {
    language_ = Shaper::Shared().Epoch();
    rasterSize_ = 0;
    // From 24 with a least size of 20 it tries 24, 22.56, 21.21 and 20, and keeps the last even if
    // it does not fit. A split word counts as not fitting, so text shrinks before a word is
    // broken.
    for (fittedSize_ = style_.size;; fittedSize_ = std::max(style_.minSize, fittedSize_ * kShrinkStep)) {
        shaped_ = Shape(text_, style_, fittedSize_, box_.width);
        const bool fits = !Exceeds(shaped_->size * fittedSize_, box_) && !shaped_->splitsWord;
        if (fits || style_.minSize <= 0 || fittedSize_ <= style_.minSize) break;
    }
    // Balancing never adds a line, so the fitted size still holds.
    if (style_.anchor == TextAnchor::MiddleCenter) shaped_ = Balanced(shaped_, text_, style_);
}

Vec2 TextLayout::Origin() const {
    const Vec2 size = Shaped().size;
    // A text of 120 by 40 centred in a box of 200 by 100 is inset by (40, 30). The inset turns
    // negative when the text is larger, so it runs over on both sides, and a box without size
    // centres it on a point.
    const Vec2 inset = (box_.Size() - size * fittedSize_) * FractionOf(style_.anchor);
    return {box_.x + inset.x, box_.Max().y - inset.y};
}

Rect TextLayout::Bounds() const {
    const Vec2 origin = Origin(), size = shaped_->size * fittedSize_;
    return {origin.x, origin.y - size.y, size.x, size.y};
}

float TextLayout::FittedSize() const {
    Shaped();
    return fittedSize_;
}

bool TextLayout::Overflows() const { return Exceeds(Bounds().Size(), box_); }
int TextLayout::MissingGlyphs() const { return Shaped().missingGlyphs; }

Rect TextLayout::Caret(std::size_t byteIndex) const {
    const Vec2 origin = Origin();
    const Rect caret = shaped_->Caret(byteIndex);
    // The caret's lower edge has the larger y in the shaped text, and becomes the rectangle's y
    // here.
    return {origin.x + caret.x * fittedSize_, origin.y - caret.Max().y * fittedSize_, 0, caret.height * fittedSize_};
}

std::size_t TextLayout::IndexAt(Vec2 point) const {
    const Vec2 origin = Origin();
    return shaped_->IndexAt(Vec2(point.x - origin.x, origin.y - point.y) / fittedSize_);
}

const std::vector<Quad>& TextLayout::Quads(float pixelsPerUnit) const {
    if (text_.empty()) {
        quads_.clear();
        return quads_;
    }
    // Must come before the comparison, because `FittedSize` may run `Fit`, which resets
    // `rasterSize_`. A fitted size of 24 at 2 pixels per unit is 48 pixels, and is kept at 76.
    const int rasterSize = GlyphAtlas::RasterSize(FittedSize() * pixelsPerUnit);
    if (rasterSize != rasterSize_ || atlasEpoch_ != GlyphAtlas::Shared().Epoch()) {
        rasterSize_ = rasterSize;
        atlasEpoch_ = GlyphAtlas::Shared().Epoch();
        BuildQuads();
    }
    return quads_;
}

void TextLayout::BuildQuads() const {
    const auto addLayer = [this, origin = Origin()](float outline, Vec2 offset, std::optional<Color> plainColor) {
        for (const ShapedText::Glyph& glyph : shaped_->glyphs) {
            // In quarter texels: an outline of 2 at size 24, kept at 76, gives 25.
            const int growth = int(std::lround((outline + glyph.thickening) * float(rasterSize_) * 4));
            const auto& [texture, uv, area] = GlyphAtlas::Shared().Find({glyph.font, glyph.id, rasterSize_, growth});
            if (!texture) continue;
            Quad& quad = quads_.emplace_back(Quad::Upright(area, {}, texture, uv));
            for (Vertex& corner : quad.corners) {
                const Vec2 place = corner.position + Vec2(glyph.pen.x, -glyph.pen.y);
                // `place` is measured up from the top of the text, so adding the baseline leaves
                // the height above it.
                corner.color = plainColor ? *plainColor : LetterColor(style_, glyph, place.y + glyph.baseline);
                corner.position = origin + (place + offset) * fittedSize_;
            }
        }
    };

    quads_.clear();
    // Divided by the style's size and later multiplied by the fitted one, so outline and shadow
    // shrink with the letters.
    const float outline = style_.outline / style_.size;
    if (style_.shadow != Vec2(0)) addLayer(outline, style_.shadow / style_.size, style_.shadowColor);
    if (outline > 0) addLayer(outline, Vec2(0), style_.outlineColor);
    addLayer(0, Vec2(0), std::nullopt);
}

}  // namespace hm
