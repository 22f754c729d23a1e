#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/text/TextLayout.h"

namespace hm {

/// A text in the world, anchored at its object.
class TextRenderer final : public Renderer {
public:
    explicit TextRenderer(const TextStyle& style = {}, std::string_view text = {}, int order = 0);

    TextLayout layout;
    /// Multiplies all of the style's colours: fade this.
    Color color;

    void SetText(std::string_view text) { layout.SetText(text); }
    const std::string& text() const { return layout.text(); }

    void Draw(DrawList& list) override;
};

}  // namespace hm
