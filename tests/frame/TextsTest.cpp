/*
 * Checks how a text key becomes the text that the player sees. Speaking prepares a device with a
 * language code and two small tables, one common and one for the product, and TestApp starts on
 * it. Localized then looks keys up directly, while LocalizingText and LocalizingStringManager
 * write what they find into a label.
 */
#include <gmock/gmock.h>

#include "frame/text/LocalizingStringManager.h"
#include "frame/text/LocalizingText.h"
#include "platform/widgets/Text.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using namespace testing;

auto Speaking(std::string_view code) {
    return [code](HeadlessDevice& device) {
        device.system.info.language = LanguageFromCode(code);
        // Each cell of the COLUMN row repeats its own heading, so the text that comes back names
        // the column that was read.
        device.storage.resources["tbl/LangKovalCommon"] =
            "headings\n"
            "COLUMN\ten\tkr\tjp\tfr\tit\tde\tes\tru\tid\tpt\tar\tcn\ttw\tth\tfi\tnl\ttr\tvi\tuk\tpl\n"
            "SHARED\tcommon\n";
        device.storage.resources["tbl/LangKovalHarrowmere"] = "headings\nSHARED\t\nLINES\tone\\ntwo\n";
    };
}

TEST(Texts, TheDevicesLanguageChoosesTheColumn) {
    const std::pair<const char*, const char*> columns[] = {
        {"ko_KR.UTF-8", "kr"}, {"ja", "jp"}, {"fr_CA:en", "fr"}, {"it", "it"}, {"de_AT", "de"}, {"es", "es"},
        {"ru", "ru"},          {"id", "id"}, {"pt-BR", "pt"},    {"ar", "ar"}, {"zh_CN", "cn"}, {"zh-Hant-HK", "tw"},
        {"th", "th"},          {"fi", "fi"}, {"nl", "nl"},       {"tr", "tr"}, {"vi", "vi"},    {"uk", "uk"},
        {"pl", "pl"},          {"zh", "en"}, {"fil_PH", "en"},   {"C", "en"}};
    for (const auto& [code, column] : columns) {
        const TestApp app(Speaking(code));
        EXPECT_EQ(Localized("COLUMN"), column) << code;
    }
}

TEST(Texts, TheProductsSheetWinsAndAMissingKeyKeepsAnAuthoredText) {
    TestApp app(Speaking("en"));
    // An entry that is present but empty in the product's table still hides the common one.
    EXPECT_EQ(Localized("SHARED"), "");
    EXPECT_EQ(Localized("LINES"), "one\ntwo");

    Text& label = GameObject::Create().Add<Text>("authored");
    label.gameObject().Add<LocalizingText>("ABSENT");
    app.Step();
    EXPECT_EQ(label.text, "authored");
    // Unlike the component, which leaves the label alone when the key is absent, a direct call
    // overwrites it with an empty text.
    LocalizingStringManager::Instance().SetLangValue(label, "ABSENT");
    EXPECT_EQ(label.text, "");
}

}  // namespace
}  // namespace hm
