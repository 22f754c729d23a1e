/*
 * Paints glyph outlines with Cairo and packs the pictures into pages that serve as textures.
 * `Find` answers from a map, and on a miss `Rasterise` measures the ink, paints it and adds the
 * picture to the last page. A page logs the shelf of each addition; the length of that log is its
 * revision, from which `Read` works out the rows to send. Pictures point to their pages, so
 * `Clear` drops both together and moves the epoch on.
 */
#include "platform/render/text/GlyphAtlas.h"

#include <span>
#include <utility>

#include "platform/render/text/Shaper.h"

namespace hm {
namespace {

// One page, as a rule: texts whose glyphs lie on two take a draw call every few letters.
constexpr int kPageWidth = 1024, kPageHeight = 2048;
constexpr std::size_t kPageBudget = 1;
constexpr int kShelfStep = 8;
constexpr std::array kRasterSizes{12, 16, 22, 30, 41, 56, 76, 104, 142, 194, 264};

// Small letters are kept larger than they show, so that they stay crisp wherever they fall between pixels.
constexpr float kOversampling = 1.4f;
constexpr float kMostExtraTexels = 16;

using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Cairo NewCairo(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    Cairo cairo(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return cairo;
}

void TraceGlyph(cairo_t* cairo, const GlyphAtlas::Key& key, Vec2 pen) {
    cairo_set_scaled_font(cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(key.font)));
    // Setting the scaled font replaces the font matrix as well, so the size has to come after it.
    cairo_set_font_size(cairo, key.size);
    const cairo_glyph_t glyph{key.glyph, pen.x, pen.y};
    cairo_glyph_path(cairo, &glyph, 1);
}

// In whole texels from the pen, y down, with a clear margin; empty for a blank.
Rect InkOf(const GlyphAtlas::Key& key) {
    const Cairo cairo = NewCairo(1, 1);
    TraceGlyph(cairo.get(), key, Vec2(0));
    double left, top, right, bottom;
    cairo_path_extents(cairo.get(), &left, &top, &right, &bottom);
    if (left >= right) return {};
    // `outline` counts quarter texels: 6 grows the shape by 1.5, which makes the margin 2.5 before
    // rounding outwards.
    const double margin = key.outline / 4.0 + 1;
    return Rect::Between(Vec2(std::floor(left - margin), std::floor(top - margin)),
                         Vec2(std::ceil(right + margin), std::ceil(bottom + margin)));
}

Cairo PaintGlyph(const GlyphAtlas::Key& key, const Rect& ink) {
    Cairo cairo = NewCairo(int(ink.width), int(ink.height));
    TraceGlyph(cairo.get(), key, -ink.Min());
    cairo_fill_preserve(cairo.get());
    // Half of a stroke lies inside the path, so its width is twice the growth: an outline of 6
    // gives 3 texels, 1.5 of them outside.
    cairo_set_line_width(cairo.get(), key.outline / 2.0);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    if (key.outline > 0) cairo_stroke(cairo.get());
    cairo_surface_flush(cairo_get_target(cairo.get()));
    return cairo;
}

}  // namespace

class GlyphAtlas::Page final : public Texture {
public:
    /// Copies the picture onto a shelf of its height, and says where; nothing when the page is full.
    std::optional<Vec2> Add(cairo_surface_t* picture) {
        const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
        // Rounding up lets glyphs of similar height share a shelf: 13 and 16 rows both take one of
        // 16.
        Shelf* shelf = ShelfFor(width, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
        if (!shelf) return std::nullopt;

        // New texels are clear. The extra step below the last shelf is there because `Read` may
        // ask for it.
        coverage_.resize(std::size_t(shelves_.back().top + shelves_.back().height + kShelfStep) * kPageWidth);
        const unsigned char* row = cairo_image_surface_get_data(picture);
        for (int y = 0; y < height; ++y, row += cairo_image_surface_get_stride(picture)) {
            std::copy_n(row, width, coverage_.begin() + (shelf->top + y) * kPageWidth + shelf->used);
        }
        changes_.push_back(*shelf);
        return Vec2(std::exchange(shelf->used, shelf->used + width), shelf->top);
    }

    glm::ivec2 Size() const override { return {kPageWidth, kPageHeight}; }
    std::size_t Revision() const override { return changes_.size(); }

    void Read(std::size_t revision, const Sink& sink) const override {
        // These start crossed, so a revision that is up to date sends nothing: 2048 is already
        // past 0 + 8.
        int top = kPageHeight, bottom = 0;
        for (const Shelf& shelf : std::span(changes_).subspan(revision)) {
            top = std::min(top, shelf.top);
            bottom = std::max(bottom, shelf.top + shelf.height);
        }
        // With a step to spare, so that filtering at the last shelf's edge finds clear texels.
        for (bottom = std::min(bottom + kShelfStep, kPageHeight); top < bottom; top += kShelfStep) {
            sink({0, top}, Rows(top, top + kShelfStep));
        }
    }

private:
    struct Shelf {
        int top, height, used;
    };

    Shelf* ShelfFor(int width, int height) {
        for (Shelf& shelf : shelves_) {
            if (shelf.height == height && shelf.used + width <= kPageWidth) return &shelf;
        }
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        return top + height <= kPageHeight ? &shelves_.emplace_back(Shelf{top, height, 0}) : nullptr;
    }

    Pixels Rows(int top, int bottom) const {
        Pixels rows(kPageWidth, bottom - top);
        const std::uint8_t* alpha = coverage_.data() + top * kPageWidth;
        for (Rgba& texel : rows.data) texel = {255, 255, 255, *alpha++};
        return rows;
    }

    std::vector<std::uint8_t> coverage_;  // down to a step below the last shelf
    std::vector<Shelf> shelves_, changes_;
};

GlyphAtlas::GlyphAtlas() : pageBudget_(kPageBudget) {}

GlyphAtlas::~GlyphAtlas() { Clear(); }

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

int GlyphAtlas::RasterSize(float pixels) {
    // The factor rules up to 40 pixels, the fixed extra above: 20 asks for 28 and gets 30, 100
    // asks for 116 and gets 142. The search leaves out the last size, which thus answers for all
    // that is larger.
    const float wanted = std::min(pixels * kOversampling, pixels + kMostExtraTexels);
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

const GlyphAtlas::Picture& GlyphAtlas::Find(const Key& key) {
    if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
    g_object_ref(key.font);  // so that no other font takes its address
    // Blanks are remembered too. The reference stays good while other glyphs are added, until
    // `Clear`.
    return pictures_[key] = Rasterise(key);
}

GlyphAtlas::Picture GlyphAtlas::Rasterise(const Key& key) {
    const Rect ink = InkOf(key);
    if (ink.IsEmpty() || ink.width > kPageWidth || ink.height > kPageHeight) return {};
    const Cairo cairo = PaintGlyph(key, ink);

    std::optional<Vec2> place = pages_.empty() ? std::nullopt : pages_.back()->Add(cairo_get_target(cairo.get()));
    // A fresh page has room for whatever passed the check above, since its height is a multiple of
    // the shelf step.
    if (!place) place = pages_.emplace_back(std::make_unique<Page>())->Add(cairo_get_target(cairo.get()));

    const float size = float(key.size);
    // Texture rows run down but `area` runs up, so `uv` starts at the picture's lower edge and has
    // a negative height.
    return {pages_.back().get(),
            {place->x / kPageWidth, (place->y + ink.height) / kPageHeight, ink.width / kPageWidth,
             -ink.height / kPageHeight},
            {ink.x / size, -ink.Max().y / size, ink.width / size, ink.height / size}};
}

void GlyphAtlas::Clear() {
    for (const auto& [key, picture] : pictures_) g_object_unref(key.font);
    pictures_.clear();
    pages_.clear();
    pageBudget_ = kPageBudget;
    ++epoch_;
}

void GlyphAtlas::AllowMore() {
    // Two pages on a budget of one raise it to three, so only a fourth makes the atlas crowded
    // again.
    if (IsCrowded()) pageBudget_ = pages_.size() + 1;
}

}  // namespace hm
