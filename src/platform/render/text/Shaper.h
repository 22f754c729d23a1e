#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "platform/render/text/TextStyle.h"

namespace hm {

struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

/// A text's glyphs in their places. Lengths are in font sizes, from the upper left corner with y down, so that one
/// shaping serves every size.
struct ShapedText {
    struct Glyph {
        PangoFont* font;
        PangoGlyph id;
        Vec2 pen;
        float baseline;
        float thickening;  ///< By how much to grow its shape.
        std::optional<Color> color;
    };
    struct Line {
        PangoLayoutLine* source;
        float left, baseline;
    };

    GObjectPtr<PangoLayout> layout;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size{0};
    int missingGlyphs = 0;
    bool splitsWord = false;

    Rect Caret(std::size_t byteIndex) const;
    std::size_t IndexAt(Vec2 point) const;
};

/// Shapes texts with Pango, remembering the recent ones.
class Shaper {
public:
    struct Request {
        std::string text;
        Font font;
        float wrapWidth;  ///< In font sizes; 0 for none.
        float alignment;  ///< From 0 for left to 1 for right.
        float lineSpacing;
        bool richText;

        auto operator<=>(const Request&) const = default;
    };

    /// Fonts are slow to find, so one shaper serves every launch.
    static Shaper& Shared();

    /// Does the slow part of the first `Shape` ahead of time. Any thread may, while no other uses the shaper.
    void LoadFonts();
    std::shared_ptr<const ShapedText> Shape(const Request& request);
    void SetLanguage(std::string_view tag);
    /// Changes whenever what was shaped before is out of date.
    unsigned Epoch() const { return epoch_; }

private:
    GObjectPtr<PangoLayout> NewLayout(const Request& request, const std::string& plain);

    GObjectPtr<PangoContext> context_;
    std::string language_ = "en";
    unsigned epoch_ = 1;
    std::map<Request, std::shared_ptr<const ShapedText>> recent_;
};

}  // namespace hm
