/*
 * Lays out strings with the real fonts and checks the result by measuring it: missing glyphs,
 * bounds, fitted size, quads and caret places. No application is needed, since a layout works by
 * itself apart from the language, which all layouts share. Indices into a text count bytes of
 * UTF-8, not characters.
 */
#include <gtest/gtest.h>

#include "platform/render/text/TextLayout.h"

namespace hm {
namespace {

// An empty box sets no limits, so the text keeps its natural width and breaks only at its own line
// feeds.
TextLayout Laid(std::string_view text, const TextStyle& style = {}, const Rect& box = {}) {
    TextLayout layout;
    layout.SetText(text);
    layout.SetStyle(style);
    layout.SetBox(box);
    return layout;
}

TEST(TextLayout, BothFontsHaveEveryScript) {
    for (const Font font : {Font::Body, Font::Heading}) {
        for (const char* text : {"المستوى 12", "ด่านที่สิบ", "レベルをクリア", "레벨 완료", "关卡 關卡", "Рівень ґїє",
                                 "Tuyệt vời", "Łódź ğİş ßœ"}) {
            EXPECT_EQ(Laid(text, {.font = font}).MissingGlyphs(), 0) << text;
        }
    }
    // A private-use character that the fonts lack shows that the count does notice a gap.
    EXPECT_EQ(Laid("a\U0010FFFD").MissingGlyphs(), 1);
}

TEST(TextLayout, WrapsThenShrinksWithoutSplittingAWord) {
    const Rect box{0, 0, 150, 70};
    const TextLayout wrapped = Laid("Collect all the sweets before the moves run out", {}, box);
    EXPECT_LE(wrapped.Bounds().width, 151);
    EXPECT_TRUE(wrapped.Overflows());

    // Shrinking starts only with a minimum size; the default style above wraps and then overflows.
    const TextLayout shrunk = Laid(wrapped.text(), {.minSize = 8}, box);
    EXPECT_FALSE(shrunk.Overflows());
    EXPECT_GT(shrunk.FittedSize(), 10);

    const TextLayout word = Laid("Herausforderung", {.minSize = 8}, box);
    // Less than one and a half times the font size means a single line, so the long word shrank
    // instead of being split.
    EXPECT_LT(word.Bounds().height, 1.5f * word.FittedSize());
}

TEST(TextLayout, CentredLinesAreEvenedOutAndTallScriptsGetMoreRoom) {
    const char* text = "one two three four five six";
    // Ten less than the whole line needs, so the text takes two lines. Filled from the left the
    // first is nearly full; centred, both are of similar length.
    const Rect box{0, 0, Laid(text).Bounds().width - 10, 0};
    const Rect ragged = Laid(text, {.anchor = TextAnchor::MiddleLeft}, box).Bounds();
    const Rect even = Laid(text, {}, box).Bounds();
    EXPECT_EQ(even.height, ragged.height);
    EXPECT_LT(even.width, 0.75f * ragged.width);

    for (const char* tall : {"حلوى\nحلوى", "ที่\nที่", "kẹo\nkẹo"}) EXPECT_GT(Laid(tall).Bounds().height, even.height);
}

TEST(TextLayout, KoreanBreaksOnlyAtSpaces) {
    TextLayout::SetLanguage("ko");
    const TextLayout layout = Laid("사탕 이동횟수", {.anchor = TextAnchor::UpperLeft}, {0, 0, 110, 0});
    EXPECT_LT(layout.Caret(std::string_view("사탕 ").size()).y, layout.Caret(0).y);
    // The language is shared by all layouts, so it is put back for the tests that follow.
    TextLayout::SetLanguage("en");
}

TEST(TextLayout, ColourTagsColourAndAnythingElseStaysText) {
    const TextLayout tagged = Laid("a<color=#ff0000><b>b</b></color>c");
    const std::vector<Quad>& quads = tagged.Quads(1);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[1].corners[0].color, Color::Hex(0xff0000));
    EXPECT_EQ(quads[2].corners[0].color, Color::White());

    // Neither piece is a complete known tag, so all 11 characters are drawn.
    EXPECT_EQ(Laid("1<2><color=").Quads(1).size(), 11u);
    EXPECT_EQ(Laid("<b>", {.richText = false}).Quads(1).size(), 3u);
    // A byte that is not valid UTF-8 takes the place of one glyph.
    EXPECT_EQ(Laid("a\xff").Quads(1).size(), 2u);
}

TEST(TextLayout, CaretsAndPointsFindEachOtherInBothDirections) {
    const TextLayout latin = Laid("aé\nxyz", {}, {10, 20, 200, 100});
    // Index 2 is left out because it falls inside the two bytes of é.
    for (const std::size_t index : {0u, 1u, 3u, 4u, 7u}) EXPECT_EQ(latin.IndexAt(latin.Caret(index).Center()), index);
    EXPECT_EQ(Laid("").IndexAt({5, 5}), 0u);

    const TextLayout arabic = Laid("حلوى 12");
    EXPECT_GT(arabic.Caret(0).x, arabic.Caret(2).x);
    // The four letters take 8 bytes and the space one, so 9 is where the number begins, at the
    // left end of the line.
    EXPECT_LT(arabic.Caret(9).x, arabic.Caret(0).x);
}

}  // namespace
}  // namespace hm
