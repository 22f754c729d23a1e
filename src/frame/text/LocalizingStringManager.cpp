/*
 * Loads the sheets once, in Awake, and keeps just the column of the current language in one map
 * from key to text. The lookups and the widget helpers then only read that map, so a later change
 * of language would not alter the texts, although SetFont asks for the language on each call.
 */
#include "frame/text/LocalizingStringManager.h"

#include "frame/settings/GlobalSetting.h"
#include "frame/text/LanguageSheet.h"
#include "platform/render/text/TextLayout.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

// Chinese characters have regional forms, which one font draws according to the language.
std::string_view ShapingTag(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Japanese: return "ja";
        case SystemLanguage::Korean: return "ko";
        case SystemLanguage::ChineseSimplified: return "zh-CN";
        case SystemLanguage::ChineseTraditional: return "zh-TW";
        default: return "en";
    }
}

}  // namespace

void LocalizingStringManager::Awake() {
    MonoSingleton::Awake();
    const SystemLanguage language = GlobalSetting::GetSystemLanguage();
    TextLayout::SetLanguage(ShapingTag(language));
    // The order matters: a key found in both sheets ends with the text of the second, because each
    // assignment overwrites the one before. The same holds for a key repeated within a sheet.
    for (const char* name : {"LangKovalCommon", "LangKovalHarrowmere"}) {
        LanguageSheet sheet = LanguageSheet::Load(name);
        for (LanguageRow& row : sheet.dataArray) {
            // Moving the text out is fine because the sheet is a local copy that is dropped after
            // its loop.
            dicStringByKey[row.key] = std::move(row.cells[LanguageRow::ColumnOf(language)]);
        }
    }
}

std::string LocalizingStringManager::GetLangValue(std::string_view key) const {
    const auto entry = dicStringByKey.find(key);
    return entry == dicStringByKey.end() ? "" : entry->second;
}

void LocalizingStringManager::SetFont(Text& text) const {
    using enum SystemLanguage;
    const SystemLanguage language = GlobalSetting::GetSystemLanguage();
    const bool usesJapaneseFont =
        language == Japanese || language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
    // The Chinese variants share the Japanese font slot; Korean has its own.
    if (usesJapaneseFont && FontJapanese) text.font = *FontJapanese;
    if (language == Korean && FontKorean) text.font = *FontKorean;
}

void LocalizingStringManager::SetLangValue(Text& text, std::string_view key) const {
    SetFont(text);
    // A key that the sheets lack empties the widget here, whereas LocalizingText::Refresh keeps
    // the text it had.
    text.text = GetLangValue(key);
}

}  // namespace hm
