#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Geometry.h"

using PangoFont = struct _PangoFont;

namespace hm {

/// Pictures of glyphs, white on clear, drawn when first needed and packed into pages.
class GlyphAtlas {
public:
    struct Key {
        PangoFont* font;
        std::uint32_t glyph;
        int size;     ///< Texels to the font size.
        int outline;  ///< Quarter texels by which the shape is grown.

        auto operator<=>(const Key&) const = default;
    };
    struct Picture {
        const Texture* texture = nullptr;  ///< None for a blank.
        Rect uv;
        Rect area;  ///< In font sizes from the pen, y up.
    };

    static GlyphAtlas& Shared();

    /// The size at which to keep the glyphs of a text that is that many device pixels large. There are few such sizes,
    /// so a text that grows or shrinks does not fill the atlas.
    static int RasterSize(float pixels);

    const Picture& Find(const Key& key);

    /// Starts afresh. Never call it between gathering and painting.
    void Clear();
    /// Whether the pages have outgrown their budget.
    bool IsCrowded() const { return pages_.size() > pageBudget_; }
    /// When crowded, stretches the budget until the next `Clear`, to leave room beyond what is there now.
    void AllowMore();
    /// Changes whenever the pictures found before are gone.
    unsigned Epoch() const { return epoch_; }

private:
    class Page;

    GlyphAtlas();
    ~GlyphAtlas();
    Picture Rasterise(const Key& key);

    std::map<Key, Picture> pictures_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t pageBudget_;
    unsigned epoch_ = 1;
};

}  // namespace hm
