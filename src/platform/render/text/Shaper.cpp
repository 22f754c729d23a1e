/*
 * Turns a text into glyphs with positions, measured in font sizes. `Shape` looks for the request
 * among the recent ones; failing that, it repairs the UTF-8, takes out the tags, has Pango break
 * the lines, and then places first the lines and then the glyphs on them. Pango chooses fonts,
 * breaks and advances, while the baselines and the alignment are worked out here. The language is
 * not part of a request, so changing it empties the cache and moves the epoch on. Results are
 * shared, so those still held outlive the cache.
 */
#include "platform/render/text/Shaper.h"

#include <span>

#include "platform/render/text/ColorTags.h"

namespace hm {
namespace {

// Unhinted outlines scale exactly, so all text is shaped at one size and each font is loaded once.
constexpr int kPangoUnitsPerSize = 64 * PANGO_SCALE;
// On reaching this many, the whole cache is dropped rather than its oldest entry.
constexpr std::size_t kRecentTexts = 512;

// A line has one height whatever the script, so that a translation sits where the English does.
constexpr float kLineHeight = 1.25f;
// From the top of a line down to its baseline, which leaves 0.26 of the 1.25 below it.
constexpr float kFirstBaseline = 0.99f;

// Scripts that stack marks or fill their squares need more room from one line to the next.
struct Leading {
    gunichar first, last;
    float distance;
};
// Both ends of a range belong to it.
constexpr Leading kLeadings[] = {
    {0x0600, 0x06ff, 1.55f},  // Arabic
    {0x0e00, 0x0e7f, 1.5f},   // Thai
    {0x1ea0, 0x1ef9, 1.42f},  // Vietnamese
    {0x3000, 0xd7af, 1.38f},  // Chinese, Japanese and Korean
};

// Undoes the one size at which all is shaped: with 1024 Pango units to the pixel, a size is 65536
// units, and 32768 give 0.5.
float InSizes(int pangoUnits) { return float(pangoUnits) / kPangoUnitsPerSize; }

std::string Families(Font font, std::string_view language) {
    // The order matters: the traditional forms must be picked out before the test for any "zh".
    // Languages that are neither Korean nor Chinese, English among them, get "JP".
    const char* han = language.starts_with("ko")                               ? "KR"
                      : language == "zh-TW" || language.starts_with("zh-Hant") ? "TC"
                      : language.starts_with("zh")                             ? "SC"
                                                                               : "JP";
    return std::string(font == Font::Heading ? "Lemonada," : "") +
           "Comfortaa,Noto Sans Arabic UI,Noto Sans Thai UI,Noto Sans Devanagari UI,Noto Sans CJK " + han;
}

// Comfortaa's boldest weight is thin beside the other fonts, most of all where it stands in for Lemonada.
float Thickening(PangoFont* font, Font role) {
    // Asks the font that Pango really picked for the run, which need not be the first one in
    // `Families`.
    const std::string_view family = pango_font_family_get_name(pango_font_face_get_family(pango_font_get_face(font)));
    if (!family.starts_with("Comfortaa")) return 0;
    return role == Font::Heading ? 0.03f : 0.014f;
}

GObjectPtr<PangoContext> NewContext() {
    const GObjectPtr<PangoFontMap> fonts(pango_cairo_font_map_new());  // the default one belongs to a single thread
    // The context keeps its own reference to the font map, so the local one may go.
    GObjectPtr<PangoContext> context(pango_font_map_create_context(fonts.get()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    // Rounded positions would be right for the shaping size only, and show as uneven gaps once
    // scaled.
    pango_context_set_round_glyph_positions(context.get(), false);
    return context;
}

std::string ValidUtf8(const std::string& text) {
    // A replacement character takes three bytes, so byte indexes from here on count in the
    // repaired text.
    const std::unique_ptr<gchar, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), gssize(text.size())), g_free);
    return valid.get();
}

float WidthOf(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return InSizes(logical.width);
}

float LineDistance(const char* text) {
    for (; *text; text = g_utf8_next_char(text)) {
        const gunichar character = g_utf8_get_char(text);
        for (const auto& [first, last, distance] : kLeadings) {
            if (first <= character && character <= last) return distance;
        }
    }
    return kLineHeight;
}

// Korean may break after any syllable, but reads better broken at its spaces.
void KeepWordsWhole(PangoLayout* layout, std::string_view text) {
    PangoAttrList* attributes = pango_attr_list_new();
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        // In "가나 다" the words cover bytes 0 to 6 and 7 to 10, which leaves the space free to
        // break. Two spaces in a row only give an empty range.
        end = std::min(text.find_first_of(" \n", start), text.size());
        PangoAttribute* word = pango_attr_allow_breaks_new(false);
        word->start_index = guint(start);
        word->end_index = guint(end);
        // The list takes over the attribute, and the layout takes its own reference to the list.
        pango_attr_list_insert(attributes, word);
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

void PlaceLines(ShapedText& shaped, const Shaper::Request& request) {
    const float distance = LineDistance(pango_layout_get_text(shaped.layout.get())) * request.lineSpacing;
    for (GSList* node = pango_layout_get_lines_readonly(shaped.layout.get()); node; node = node->next) {
        // Three lines at a distance of 1.25 have baselines at 0.99, 2.24 and 3.49, and a height of
        // 3.75. The distance counts only between lines, so a single line is 1.25 high in any
        // script.
        const float baseline = kFirstBaseline + float(shaped.lines.size()) * distance;
        shaped.lines.push_back({static_cast<PangoLayoutLine*>(node->data), 0, baseline});
        shaped.size = {std::max(shaped.size.x, WidthOf(shaped.lines.back().source)),
                       baseline - kFirstBaseline + kLineHeight};
    }
    for (ShapedText::Line& line : shaped.lines) line.left = (shaped.size.x - WidthOf(line.source)) * request.alignment;
}

void PlaceGlyphs(ShapedText& shaped, const ShapedText::Line& line, const TaggedText& text, Font role) {
    float x = line.left;
    for (GSList* node = line.source->runs; node; node = node->next) {
        const auto& run = *static_cast<PangoGlyphItem*>(node->data);
        PangoFont* font = run.item->analysis.font;
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const auto& [id, geometry, attributes] = run.glyphs->glyphs[i];
            const Vec2 pen(x + InSizes(geometry.x_offset), line.baseline + InSizes(geometry.y_offset));
            // Clusters count bytes from the start of their run, and the run's offset makes that an
            // index into the plain text, as `ColorAt` wants.
            const auto color = text.ColorAt(std::size_t(run.item->offset + run.glyphs->log_clusters[i]));
            if (id & PANGO_GLYPH_UNKNOWN_FLAG) {
                ++shaped.missingGlyphs;
            } else if (id != PANGO_GLYPH_EMPTY) {
                shaped.glyphs.push_back({font, id, pen, line.baseline, Thickening(font, role), color});
            }
            // Glyphs that are missing or empty still take up their width.
            x += InSizes(geometry.width);
        }
    }
}

bool SplitsWord(const ShapedText& shaped) {
    int count;
    const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(shaped.layout.get(), &count);
    const char* text = pango_layout_get_text(shaped.layout.get());
    // The first line starts no break. Pango gives even an empty text one line, so there is always
    // one to skip.
    return std::ranges::any_of(std::span(shaped.lines).subspan(1), [&](const ShapedText::Line& line) {
        // The attributes go by character, the line's start by byte. "wonderful" broken before
        // "ful" has no line break allowed at character 6, so the word was split.
        return !characters[g_utf8_pointer_to_offset(text, text + line.source->start_index)].is_line_break;
    });
}

}  // namespace

Rect ShapedText::Caret(std::size_t byteIndex) const {
    const std::string_view text = pango_layout_get_text(layout.get());
    int row, x;
    // An index past the end gives the caret after the last character.
    pango_layout_index_to_line_x(layout.get(), int(std::min(byteIndex, text.size())), false, &row, &x);
    const Line& line = lines.at(std::size_t(row));
    return {line.left + InSizes(x), line.baseline - kFirstBaseline, 0, kLineHeight};
}

std::size_t ShapedText::IndexAt(Vec2 point) const {
    const auto distance = [point](const Line& line) {
        return std::abs(line.baseline - kFirstBaseline + kLineHeight / 2 - point.y);
    };
    // A point above or below the text takes the nearest line, by the distance to its middle.
    const Line& line = *std::ranges::min_element(lines, {}, distance);
    int index, trailing;
    pango_layout_line_x_to_index(line.source, int((point.x - line.left) * kPangoUnitsPerSize), &index, &trailing);
    const char* text = pango_layout_get_text(layout.get());
    // `trailing` counts characters, not bytes: past an "é" it is 1, but the index must move by 2.
    return std::size_t(g_utf8_offset_to_pointer(text + index, trailing) - text);
}

Shaper& Shaper::Shared() {
    static Shaper shaper;
    return shaper;
}

void Shaper::LoadFonts() {
    // One short text for each role is enough to create the context and have the fonts found.
    for (const Font font : {Font::Heading, Font::Body}) Shape({.text = "0", .font = font, .lineSpacing = 1});
}

void Shaper::SetLanguage(std::string_view tag) {
    if (tag == language_) return;
    language_ = tag;
    recent_.clear();
    ++epoch_;
}

std::shared_ptr<const ShapedText> Shaper::Shape(const Request& request) {
    if (const auto found = recent_.find(request); found != recent_.end()) return found->second;

    const std::string valid = ValidUtf8(request.text);
    const TaggedText text = request.richText ? TaggedText::Parse(valid) : TaggedText{valid};
    const auto shaped = std::make_shared<ShapedText>();
    // The lines and glyphs point into this layout, so it is kept with them and must not be changed
    // later.
    shaped->layout = NewLayout(request, text.plain);
    PlaceLines(*shaped, request);
    for (const ShapedText::Line& line : shaped->lines) PlaceGlyphs(*shaped, line, text, request.font);
    shaped->splitsWord = SplitsWord(*shaped);

    if (recent_.size() >= kRecentTexts) recent_.clear();
    return recent_[request] = shaped;
}

GObjectPtr<PangoLayout> Shaper::NewLayout(const Request& request, const std::string& plain) {
    if (!context_) context_ = NewContext();
    GObjectPtr<PangoLayout> layout(pango_layout_new(context_.get()));

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, Families(request.font, language_).c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, kPangoUnitsPerSize);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // Without a width Pango breaks only at the text's own newlines.
    if (request.wrapWidth > 0) pango_layout_set_width(layout.get(), int(request.wrapWidth * kPangoUnitsPerSize));
    pango_layout_set_text(layout.get(), plain.data(), int(plain.size()));
    if (language_.starts_with("ko")) KeepWordsWhole(layout.get(), plain);
    return layout;
}

}  // namespace hm
