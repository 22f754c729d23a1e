/*
 * Draws a text by asking its layout for quads at the draw list's resolution and passing them on
 * with `color`.
 */
#include "platform/render/text/TextRenderer.h"

#include "platform/render/DrawList.h"

namespace hm {

TextRenderer::TextRenderer(const TextStyle& style, std::string_view text, int order) {
    layout.SetStyle(style);
    layout.SetText(text);
    sortingOrder = order;
}

void TextRenderer::Draw(DrawList& list) { list.Add(layout.Quads(list.PixelsPerUnit()), color); }

}  // namespace hm
