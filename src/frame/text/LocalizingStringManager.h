#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frame/MonoSingleton.h"

namespace hm {

class Text;
enum class Font;

/// Every text that the player reads, in the device's language. The sheets are in `assets/text`.
class LocalizingStringManager : public MonoSingleton<LocalizingStringManager> {
public:
    /// One that is not set leaves a widget's own font. The game sets none: both of its fonts fall back on the Chinese,
    /// Japanese or Korean face of the device's language, and so keep their look for digits.
    std::optional<Font> FontDefault, FontJapanese, FontKorean;

    std::map<std::string, std::string, std::less<>> dicStringByKey;

    /// "" for a key that the sheets lack.
    std::string GetLangValue(std::string_view key) const;
    /// Gives the widget the font that the language needs, if it needs one.
    void SetFont(Text& text) const;
    void SetLangValue(Text& text, std::string_view key) const;

protected:
    void Awake() override;
};

/// The text of the key in the device's language.
inline std::string Localized(std::string_view key) { return LocalizingStringManager::Instance().GetLangValue(key); }

}  // namespace hm
