#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "frame/text/LanguageSheet.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/scene/World.h"
#include "platform/widgets/Text.h"
#include "screens/Shots.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using namespace testing;

// In the order of the sheets' columns.
constexpr std::array<const char*, LanguageRow::kColumnCount> kLanguageTags{
    "en", "ko",    "ja",    "fr", "it", "de", "es", "ru", "id", "pt",
    "ar", "zh-CN", "zh-TW", "th", "fi", "nl", "tr", "vi", "uk", "pl"};

// The few words that are the same in every language, colour tags, and the device's id.
constexpr const char* kAlwaysEnglish = "^Lv\\. |^Level [0-9]|%[ \n]off$|^Ver : |^Copied to|^<color|^[0-9a-f]{32}$";

constexpr float kSmallestReadable = 12;  // logical pixels
constexpr float kSmallestShare = 0.62f;  // of the size that the label was designed with

struct SeenLabel {
    std::string shot;
    std::string text;
    TextStyle style;
    Rect box;
};

std::vector<LanguageRow> ShippedRows() {
    const TestApp app;
    std::vector<LanguageRow> rows = LanguageSheet::Load("LangKovalCommon").dataArray;
    std::ranges::move(LanguageSheet::Load("LangKovalHarrowmere").dataArray, std::back_inserter(rows));
    return rows;
}

// Each distinct label of the game's screens in English, the hidden ones too.
std::vector<SeenLabel> LabelsOfAllScreens() {
    std::vector<SeenLabel> labels;
    for (const Shot& shot : AllShots()) {
        // The editor's, and the device's own windows over screens that other shots show.
        if (shot.name.starts_with("editor") || shot.name.starts_with("test-")) continue;
        TestApp app;
        Tour tour(app.device);
        shot.reach(tour);
        const auto note = [&](const TextLayout& layout) {
            const auto same = [&layout](const SeenLabel& seen) {
                return seen.text == layout.text() && seen.style == layout.style() && seen.box == layout.box();
            };
            if (layout.text().empty() || std::ranges::any_of(labels, same)) return;
            labels.push_back({shot.name, layout.text(), layout.style(), layout.box()});
        };
        const GameObject& root = World::Current().Root();
        root.ForEachInChildren<Text>(true, [&](Text& text) { note(text.Layout()); });
        root.ForEachInChildren<TextRenderer>(true, [&](TextRenderer& text) { note(text.layout); });
    }
    return labels;
}

TextLayout InPlaceOf(const SeenLabel& label, std::string_view text) {
    TextLayout layout;
    layout.SetText(text);
    layout.SetStyle(label.style);
    layout.SetBox(label.box);
    return layout;
}

void ExpectReadable(const SeenLabel& label, std::string_view text, std::string_view language) {
    const TextLayout layout = InPlaceOf(label, text);
    const std::string where = fmt::format("{}, {}: {}", label.shot, language, text);
    EXPECT_FALSE(layout.Overflows()) << where;
    EXPECT_GE(layout.FittedSize(), std::max(kSmallestReadable, label.style.size * kSmallestShare)) << where;
}

TEST(Languages, EveryKeyHasOneRowAndEveryCellCanBeDrawn) {
    std::set<std::string> keys;
    for (const LanguageRow& row : ShippedRows()) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        for (std::size_t column = 0; const std::string& cell : row.cells) {
            const char* language = kLanguageTags[column++];
            EXPECT_NE(cell, "") << row.key << " " << language;
            EXPECT_EQ(InPlaceOf({}, cell).MissingGlyphs(), 0) << row.key << " " << language;
        }
    }
}

// No box depends on the language, so one tour finds the labels, and each is then laid out with every translation.
TEST(Languages, EveryTextFitsItsLabelsAtAReadableSize) {
    const std::vector<LanguageRow> rows = ShippedRows();
    const std::vector<SeenLabel> labels = LabelsOfAllScreens();
    for (const SeenLabel& label : labels) {
        ExpectReadable(label, label.text, "en");
        const auto english = [](const LanguageRow& row) { return row.cells[LanguageRow::En]; };
        if (std::ranges::count(rows, label.text, english) > 0) continue;
        EXPECT_THAT(label.text, AnyOf(Not(ContainsRegex("[A-Za-z]{2}")), ContainsRegex(kAlwaysEnglish))) << label.shot;
    }

    std::set<std::string> unseen;
    for (const LanguageRow& row : rows) unseen.insert(row.key);
    for (std::size_t column = LanguageRow::En + 1; column < kLanguageTags.size(); ++column) {
        TextLayout::SetLanguage(kLanguageTags[column]);
        for (const LanguageRow& row : rows) {
            for (const SeenLabel& label : labels) {
                if (label.text != row.cells[LanguageRow::En]) continue;
                unseen.erase(row.key);
                ExpectReadable(label, row.cells[column], kLanguageTags[column]);
            }
        }
    }
    TextLayout::SetLanguage("en");
    // The device's own windows are no screens of the game; their test lays them out in every language.
    std::erase_if(unseen, [](const std::string& key) { return key.starts_with("SYSTEM_"); });
    // No screen shows the episode row, or a buy button that is still without its price.
    EXPECT_THAT(unseen, ElementsAre("LOBBY_EPISODE_PREFIX", "LOBBY_LEVELS", "SHOP_BUY"));
}

}  // namespace
}  // namespace hm
