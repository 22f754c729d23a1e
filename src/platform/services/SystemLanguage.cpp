/*
 * Reduces a language code to lower-case words joined by underscores and compares it with a table
 * of prefixes. The first match wins, so the longer Chinese codes must stand before plain "zh".
 */
#include "platform/services/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace hm {
namespace {

using enum SystemLanguage;

// The first entry that a code starts with decides.
// clang-format off
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"zh_hans", ChineseSimplified},  {"zh_cn", ChineseSimplified},  {"zh_sg", ChineseSimplified},
    {"zh_hant", ChineseTraditional}, {"zh_tw", ChineseTraditional}, {"zh_hk", ChineseTraditional},
    {"zh_mo", ChineseTraditional},   {"cn", ChineseSimplified},     {"tw", ChineseTraditional},
    {"zh", Chinese},  {"ar", Arabic},     {"de", German},  {"en", English},  {"es", Spanish},   {"fi", Finnish},
    {"fr", French},   {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"jp", Japanese},  {"ko", Korean},
    {"kr", Korean},   {"nl", Dutch},      {"pl", Polish},  {"ru", Russian},  {"pt", Portuguese},
    {"th", Thai},     {"tr", Turkish},    {"uk", Ukrainian}, {"vi", Vietnamese},
};
// clang-format on

}  // namespace

SystemLanguage LanguageFromCode(std::string_view code) {
    std::string words;
    // Each character that is not a letter becomes an underscore: "zh_TW.UTF-8" turns into
    // "zh_tw_utf__". The unsigned char matters because isalpha is undefined for negative values.
    for (const unsigned char c : code) words += std::isalpha(c) ? char(std::tolower(c)) : '_';
    // The closing underscore ends the last word, so a bare "fr" matches too.
    words += '_';
    for (const auto& [prefix, language] : kCodes) {
        // Only whole words count: "fil" starts with "fi" but goes on with a letter, so it is not
        // Finnish.
        if (words.starts_with(prefix) && words[prefix.size()] == '_') return language;
    }
    return Unknown;
}

}  // namespace hm
