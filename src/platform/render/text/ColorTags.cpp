/*
 * Separates tagged text into plain text and a list of colour switches, each holding from a byte
 * position in the plain text. `Parse` keeps a stack of open colours, so a closing tag returns to
 * the enclosing one.
 */
#include "platform/render/text/ColorTags.h"

#include <pango/pango.h>

namespace hm {
namespace {

constexpr std::string_view kColorTag = "<color=";
constexpr std::string_view kDroppedTags[] = {"<b>", "</b>", "<i>", "</i>"};

std::optional<Color> ColorOfTag(std::string_view tag) {
    if (!tag.starts_with(kColorTag)) return std::nullopt;
    // The last character left off is the closing bracket.
    std::string value(tag.substr(kColorTag.size(), tag.size() - kColorTag.size() - 1));
    std::erase(value, '"');

    PangoColor color;
    guint16 alpha;
    // An unreadable colour makes the tag unknown, so it stays in the text.
    if (!pango_color_parse_with_alpha(&color, &alpha, value.c_str())) return std::nullopt;
    return Color{float(color.red), float(color.green), float(color.blue), float(alpha)} * (1.0f / G_MAXUINT16);
}

// Whether it was a known tag.
bool Obey(std::string_view tag, std::vector<Color>& open) {
    if (const auto color = ColorOfTag(tag)) {
        open.push_back(*color);
        return true;
    }
    if (tag == "</color>" && !open.empty()) {
        open.pop_back();
        return true;
    }
    return std::ranges::count(kDroppedTags, tag) > 0;
}

}  // namespace

TaggedText TaggedText::Parse(std::string_view text) {
    TaggedText parsed;
    std::vector<Color> open;
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : text.npos;
        if (close != text.npos && Obey(text.substr(0, close + 1), open)) {
            // "a<color=red>b</color>c" gives "abc", with red from 1 and no colour from 2. Dropped
            // tags add a switch too, repeating the current colour.
            parsed.switches.push_back({parsed.plain.size(), open.empty() ? std::nullopt : std::optional(open.back())});
            text.remove_prefix(close + 1);
        } else {
            parsed.plain += text.front();
            text.remove_prefix(1);
        }
    }
    return parsed;
}

std::optional<Color> TaggedText::ColorAt(std::size_t byteIndex) const {
    // Of several switches at one position the last wins.
    const auto after = std::ranges::upper_bound(switches, byteIndex, {}, &Switch::from);
    return after == switches.begin() ? std::nullopt : after[-1].color;
}

}  // namespace hm
