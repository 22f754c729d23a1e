#include <gmock/gmock.h>

#include <algorithm>

#include "autoplay/Widgets.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/SystemTexts.h"
#include "platform/widgets/Text.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using namespace testing;

constexpr const char* kPack = "pack";
constexpr float kPackDollars = 49.99f;

// The desktop's checkout and advertisements on an empty application, which has said nothing of their words.
struct DesktopServices {
    explicit DesktopServices(SystemLanguage language = SystemLanguage::English)
        : app([language](HeadlessDevice& device) { device.system.info.language = language; }) {
        store.Initialize({{kPack, "A pack of coins", kPackDollars}});
        ads.Initialize("");
        ads.Load(AdKind::Interstitial);
        ads.Load(AdKind::Rewarded);
        app.Step(2);
    }
    void Buy() {
        Then([this] { store.Buy(kPack); });
    }
    void Show(AdKind kind) {
        Then([this, kind] { ads.Show(kind); });
    }
    void Close() {
        Then([this] { app.device.TapKey(Key::Escape); });
    }

    DesktopStore store;  // these outlive the application that they join
    DesktopAds ads;
    TestApp app;

private:
    void Then(const std::function<void()>& action) {
        action();
        app.Step(2);
    }
};

// What the open window says, from its tag down to its buttons.
std::vector<std::string> Words() {
    std::vector<std::string> words;
    RequireWidget("SystemDialog").ForEachInChildren<Text>(false, [&](Text& text) { words.push_back(text.text); });
    return words;
}

TEST(DesktopWindows, SayInEnglishWhatTheGameGivesNoWordsFor) {
    DesktopServices services;
    services.Buy();
    EXPECT_THAT(Words(), ElementsAre("TEST PURCHASE", "A pack of coins",
                                     EndsWith("\nThis is a test: nothing is charged."), "Cancel", "Buy"));
    services.Close();

    services.Show(AdKind::Interstitial);
    EXPECT_THAT(Words(), ElementsAre("TEST ADVERTISEMENT", "A short break",
                                     "On a phone an advertisement would appear here.", "Close"));
    services.Close();

    services.Show(AdKind::Rewarded);
    EXPECT_THAT(Words(), ElementsAre("TEST ADVERTISEMENT", "Rewarded video",
                                     "On a phone a video would play here.\nReward in 3…", "Leave without the reward"));
    services.app.Run(3.1);
    EXPECT_THAT(Words(), ElementsAre("TEST ADVERTISEMENT", "Rewarded video",
                                     "Thank you for watching.\nThe reward is yours.", "Close"));
    services.Close();

    // Where the game's words lack a key, and for a key that only the game knows.
    SystemTexts::Use([](std::string_view key) { return key == "SYSTEM_PURCHASE_BUY" ? "Kaufen" : ""; });
    services.Buy();
    EXPECT_THAT(Words(), ElementsAre("TEST PURCHASE", _, _, "Cancel", "Kaufen"));
    EXPECT_EQ(SystemTexts::Get("SHOP_TITLE"), "SHOP_TITLE");
}

// The price's own characters as they stand from left to right, where the price begins at byte `from`.
std::string FromLeftToRight(const TextLayout& layout, std::size_t from, std::string_view price) {
    std::vector<std::pair<float, char>> placed;
    for (std::size_t i = 0; i < price.size(); ++i) {
        const bool shown = price[i] != ' ' && static_cast<unsigned char>(price[i]) < 0x80;  // not the space's bytes
        if (shown) placed.emplace_back(layout.Caret(from + i).x, price[i]);
    }
    std::ranges::sort(placed);
    std::string order;
    for (const auto& [x, character] : placed) order += character;
    return order;
}

// A label that holds a price alone, as the shop's buttons do, and the checkout's message in a right-to-left language
// show it in the same order.
TEST(DesktopWindows, ThePriceInARightToLeftCheckoutReadsAsItDoesAlone) {
    DesktopServices services(SystemLanguage::Arabic);
    SystemTexts::Use([](std::string_view key) {
        return key == "SYSTEM_PURCHASE_NOTE" ? "هذه عملية تجريبية: لن يُخصم أي مبلغ." : "";
    });
    services.Buy();
    const std::string price = FormatDollars(kPackDollars, SystemLanguage::Arabic);
    TextLayout alone;
    alone.SetText(price);
    ASSERT_EQ(FromLeftToRight(alone, 0, price), "49.99$");

    Text& message = *RequireWidget("SystemDialog/Message").GetInChildren<Text>();
    const std::size_t at = message.text.find(price);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(FromLeftToRight(message.Layout(), at, price), "49.99$");
    EXPECT_EQ(message.Layout().MissingGlyphs(), 0);
}

}  // namespace
}  // namespace hm
