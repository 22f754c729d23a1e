/*
 * Turns the widget's public fields into a TextStyle and feeds it, with the text and the rectangle,
 * to a cached TextLayout. Both measuring and drawing go through Layout(), which hands over the
 * current fields on each call, so callers may change a field without telling anyone. Draw reads
 * layout_ directly only after that call has brought it up to date.
 */
#include "platform/widgets/Text.h"

#include "platform/render/DrawList.h"

namespace hm {
namespace {

// Each font comes in one weight, so bold letters are thickened by an outline of this share of their size.
constexpr float kBoldOutline = 0.02f;

// Rounds each share to 0, 1 or 2 and counts the rows from the top, so y is flipped: the centre
// (0.5, 0.5) gives 1 + 3 * (2 - 1) = 4, and the top left (0, 1) gives 0.
TextAnchor AnchorOf(Vec2 alignment) {
    const auto third = [](float share) { return int(std::round(Clamp01(share) * 2)); };
    return TextAnchor(third(alignment.x) + 3 * (2 - third(alignment.y)));
}

}  // namespace

Vec2 Text::PreferredSize() {
    return Layout().PreferredSize(horizontalOverflow == HorizontalOverflow::Wrap ? rectTransform().Size().x : 0);
}

const TextLayout& Text::Layout() {
    layout_.SetText(text);
    layout_.SetStyle(Style());
    layout_.SetBox(rectTransform().LocalRect());
    return layout_;
}

// The colour's alpha is left out, so that a fade does not rebuild the letters.
TextStyle Text::Style() const {
    // An outline set by the user wins over the bold thickening, because there is only one outline
    // to give.
    const bool thickened = fontStyle == FontStyle::Bold && outlineWidth == 0;
    return {.font = font,
            .size = fontSize,
            .color = color.WithAlpha(1),
            .bottomColor = bottomColor,
            .anchor = AnchorOf(alignment),
            .outline = thickened ? fontSize * kBoldOutline : outlineWidth,
            .outlineColor = thickened ? color.WithAlpha(1) : outlineColor,
            .shadow = shadowColor.a > 0 ? shadowOffset : Vec2(0),
            .shadowColor = shadowColor,
            .wrap = horizontalOverflow == HorizontalOverflow::Wrap,
            .minSize = bestFit ? std::min(minFontSize, fontSize) : 0,
            .lineSpacing = lineSpacing,
            .richText = richText};
}

void Text::Draw(DrawList& list) {
    const Rect& rect = rectTransform().LocalRect();
    // An empty rectangle says nothing about where the letters land, so it does not rule out
    // drawing.
    if (text.empty() || color.a <= 0 || (!rect.IsEmpty() && !list.IsVisible(rect))) return;

    const DrawList::Scope scope(list);
    const std::span<const Quad> quads = Layout().Quads(list.PixelsPerUnit());
    if (verticalOverflow == VerticalOverflow::Truncate && layout_.Overflows()) list.Clip(rect);

    const TextStyle& style = layout_.style();
    const std::size_t passes = 1u + (style.outline > 0) + (style.shadow != Vec2(0));
    // The passes have equal shares of the quads, with the letters last: 30 quads with outline and
    // shadow make 3 passes, so the last 10 are letters and the first 20 lie behind them.
    const std::size_t letters = quads.size() / passes;
    // The layout's colours are opaque in the letters, so the fade has to be multiplied in here.
    const Color fade = Color::White().WithAlpha(color.a);
    list.Add(quads.first(quads.size() - letters), fade * stateTint.Value(), blend);
    Submit(list, quads.last(letters), fade);
}

}  // namespace hm
