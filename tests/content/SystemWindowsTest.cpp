/*
 * Opens the desktop's test checkout and advertisement windows over a booted game and reads their
 * labels. One test compares exact wording and price formats in a few languages; the other checks
 * in every listed language that the labels fit and stay legible. Both find the open window by the
 * name SystemDialog, so one is closed before the next opens.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>

#include "autoplay/LevelDriver.h"
#include "autoplay/Widgets.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/widgets/Text.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using namespace testing;

constexpr std::array kLanguageCodes{"en", "ko",    "ja",    "fr", "it", "de", "es", "ru", "id", "pt",
                                    "ar", "zh-CN", "zh-TW", "th", "fi", "nl", "tr", "vi", "uk", "pl"};
constexpr const char* kPack = "hm_shop_pack_1";
constexpr float kSmallestLegible = 12;          // logical pixels
constexpr float kSmallestLegibleShare = 0.62f;  // of the size that the label was designed with

// The store and the advertisements of the desktop, over the game booted in a language.
struct DesktopWindows {
    // The language is set while the device is being configured, before the game boots. The pack's
    // title is then taken from the device's own store, which has to know kPack because the result
    // is dereferenced unchecked. Both kinds of advertisement are loaded here so that a test can
    // show them directly.
    explicit DesktopWindows(std::string_view code)
        : app([code](HeadlessDevice& device) { device.system.info.language = LanguageFromCode(code); }) {
        LevelDriver(app.device).Boot();
        const StoreProduct& pack = *app.device.store.FindProduct(kPack);
        store.Initialize({{kPack, pack.localizedTitle, 49.99f}});
        ads.Initialize("");
        ads.Load(AdKind::Interstitial);
        ads.Load(AdKind::Rewarded);
        app.Step(2);
    }
    void Close() {
        app.device.TapKey(Key::Escape);
        app.Step(2);
    }

    DesktopStore store;  // these outlive the application that they join
    DesktopAds ads;
    TestApp app;
};

std::string TextAt(std::string_view path) { return RequireWidget(path).GetInChildren<Text>()->text; }

// Every label in full, at a size that can be read, and none of them a bare key.
void ExpectReadable(std::string_view code, std::string_view window) {
    RequireWidget("SystemDialog").ForEachInChildren<Text>(false, [&](Text& text) {
        const TextLayout& layout = text.Layout();
        const std::string where = fmt::format("{} {}: {}", code, window, text.text);
        EXPECT_FALSE(layout.Overflows()) << where;
        // The stricter limit counts: a label designed at size 30 may shrink to 18.6, but one
        // designed at 16 has to stay at 12 or more, not 9.92.
        EXPECT_GE(layout.FittedSize(), std::max(kSmallestLegible, layout.style().size * kSmallestLegibleShare))
            << where;
        // Catches a key shown in place of its translation, such as SHOP_BUY, and a placeholder
        // that was never filled in. Capitals alone pass, as in TEST PURCHASE, since a key needs an
        // underscore.
        EXPECT_THAT(text.text, Not(AnyOf(ContainsRegex("^[A-Z]+_[A-Z_]+$"), HasSubstr("{0}")))) << where;
    });
}

TEST(SystemWindows, TheTestCheckoutSpeaksThePlayersLanguageAndWritesItsMoney) {
    struct Checkout {
        const char *code, *tag, *title, *price, *cancel, *buy;
    };
    // The prices differ in decimal mark and in the side of the dollar sign, with a no-break space
    // before a trailing one.
    const Checkout kCheckouts[] = {
        {"en", "TEST PURCHASE", "10,000 coins and boosters", "$49.99", "Cancel", "Buy"},
        {"de", "TESTKAUF", "10.000 Münzen und Booster", "49,99\u00a0$", "Abbrechen", "Kaufen"},
        {"ar", "شراء تجريبي", "10,000 عملة ومعززات", "49.99\u00a0$", "إلغاء", "شراء"},
        {"ja", "テスト購入", "10,000コインとブースター", "$49.99", "キャンセル", "購入"},
        {"ru", "ТЕСТОВАЯ ПОКУПКА", "Монеты: 10\u00a0000 и бустеры", "49,99\u00a0$", "Отмена", "Купить"},
    };
    for (const Checkout& expected : kCheckouts) {
        DesktopWindows windows(expected.code);
        windows.store.Buy(kPack);
        windows.app.Step(2);
        EXPECT_EQ(TextAt("SystemDialog/Tag"), expected.tag);
        EXPECT_EQ(TextAt("SystemDialog/Title"), expected.title);
        // The price stands on a line of its own, set apart as a left-to-right run.
        EXPECT_THAT(TextAt("SystemDialog/Message"), StartsWith("\u2066" + std::string(expected.price) + "\u2069\n"));
        // The buttons are named after their translated labels, so the lookup itself already
        // depends on the language.
        EXPECT_EQ(TextAt(std::string("SystemDialog/") + expected.cancel), expected.cancel);
        EXPECT_EQ(TextAt(std::string("SystemDialog/") + expected.buy), expected.buy);
    }
}

TEST(SystemWindows, EveryLanguageFitsTheTestPurchaseAndAdvertisements) {
    for (const char* code : kLanguageCodes) {
        DesktopWindows windows(code);
        windows.store.Buy(kPack);
        windows.app.Step(2);
        ExpectReadable(code, "checkout");
        windows.Close();

        windows.ads.Show(AdKind::Interstitial);
        windows.app.Step(2);
        ExpectReadable(code, "break");
        windows.Close();

        windows.ads.Show(AdKind::Rewarded);
        windows.app.Step(2);
        EXPECT_THAT(TextAt("SystemDialog/Message"), HasSubstr("3")) << code;
        ExpectReadable(code, "video");
        // The message counts from 3, so after 3.1 s the window has passed its countdown, and the
        // labels it shows by then are checked as well.
        windows.app.Run(3.1);
        ExpectReadable(code, "rewarded video");
        windows.Close();
    }
}

}  // namespace
}  // namespace hm
